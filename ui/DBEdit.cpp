/*
 * Line edits for plain text and for field-bound text. TEdit sends every text change to OnChange
 * through the virtual TextChanged, passes its focus events on to the exit handling, and can force
 * capitals with a validator. TDBEdit loads its field into the text on each data change. It shows
 * the plain value while focused and the display text otherwise, switching between them on focus
 * changes through reload. The reload suppresses OnChange and leaves alone any text the user has
 * modified. The user's keystrokes go to ui::LineEdited, which puts the link into editing before
 * marking it modified.
 */
#include "ui/DBEdit.h"

#include <QFocusEvent>
#include <QValidator>

#include "ui/Abort.h"
#include "ui/Modal.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), TExitControl(this) {
    connect(this, &QLineEdit::textChanged, this,
            [this] { ui::Guarded(this, [&] { TextChanged(); }); });
}

namespace {

// Every letter typed or pasted becomes a capital before the edit takes it.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

void TEdit::SetCharCase(TEditCharCase value) {
    charCase_ = value;
    // Normal clears the validator; each switch to UpperCase makes a new validator owned by the
    // edit.
    setValidator(value == TEditCharCase::UpperCase ? new UpperCase(this) : nullptr);
}

void TEdit::TextChanged() {
    if (OnChange) OnChange(this);
}

void TEdit::Mostra(const QString& text) {
    if (text != this->text()) setText(text);
}

void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    exitFocusIn(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    exitFocusOut(event);
}

TDBEdit::TDBEdit(QWidget* parent) : TEdit(parent), TDataControl(this) {
    link_.OnDataChange = [this] { load(); };
    link_.OnUpdateData = [this] { link_.Field()->SetAsString(text()); };
    connect(this, &QLineEdit::textEdited, this,
            [this] { ui::Guarded(this, [&] { ui::LineEdited(this, link_); }); });
    load();
}

void TDBEdit::load() {
    const db::Field* f = link_.Field();
    const int limite = ui::LimiteDoTexto(f);
    // A field with no positive limit from LimiteDoTexto gets 32767, which is QLineEdit's default
    // maximum length.
    const int length = limite > 0 ? limite : 32767;  // QLineEdit's own
    if (length != maxLength()) setMaxLength(length);
    Mostra(!f ? QString() : hasFocus() ? f->AsString() : f->DisplayText());
}

void TDBEdit::reload() {
    if (link_.IsModified()) return;  // what the user typed stays
    reloading_ = true;
    load();
    reloading_ = false;
}

void TDBEdit::TextChanged() {
    if (!reloading_) TEdit::TextChanged();
}

void TDBEdit::focusInEvent(QFocusEvent* event) {
    reload();  // before the line edit selects what it shows
    TEdit::focusInEvent(event);
}

void TDBEdit::focusOutEvent(QFocusEvent* event) {
    TEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Losing focus to another window or to a popup keeps the typing text. Only a move to another
    // widget switches back to the display text.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !hasFocus())
        reload();
}

void ui::LineEdited(QLineEdit* edit, TFieldDataLink& link) {
    if (link.Loading()) return;
    if (!link.Editing()) {
        // Editing may fill the record again (an empty result inserts); what was typed stays.
        const QString typed = edit->text();
        // The cursor position is saved with the typed text so that both can be restored if Edit
        // rewrites the edit.
        const int at = edit->cursorPosition();
        bool editing = false;
        try {
            editing = link.Edit();
        } catch (...) {
            // On an exception the link is reset and the error rethrown. A refused Edit also resets
            // the link and returns without marking it modified.
            link.Reset();
            throw;
        }
        if (!editing) {
            link.Reset();
            return;
        }
        if (edit->text() != typed) {
            edit->setText(typed);
            edit->setCursorPosition(at);
        }
    }
    link.Modified();
}

void TDBEdit::CommitValue() {
    link_.UpdateRecord();
}
