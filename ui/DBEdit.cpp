#include "DBEdit.h"

#include "Abort.h"
#include "Modal.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), TExitControl(this) {
    connect(this, &QLineEdit::textChanged, this,
            [this] { ui::Guarded(this, [&] { TextChanged(); }); });
}

void TEdit::TextChanged() {
    if (OnChange) OnChange(this);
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
    setMaxLength(f && f->Kind() == db::FieldKind::Text && f->Size() > 0 ? f->Size() : 32767);
    setText(f ? f->AsString() : QString());
}

void ui::LineEdited(QLineEdit* edit, TFieldDataLink& link) {
    if (link.Loading()) return;
    if (!link.Editing()) {
        // Editing may fill the record again (an empty result inserts); what was typed stays.
        const QString typed = edit->text();
        const int at = edit->cursorPosition();
        bool editing = false;
        try {
            editing = link.Edit();
        } catch (...) {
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
