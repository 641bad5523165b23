/*
 * A plain text editor that keeps to a character limit and runs an exit handler when left, plus a
 * version bound to a field. Each edit's position and added length are recorded, so text beyond the
 * limit can be cut from where it went in. The cut runs before OnChange, so listeners only see
 * trimmed text. The bound version takes its limit from the field's size and fills itself with the
 * field's text. Its first keystroke puts the dataset into edit state and restores what was typed
 * if that reload replaced it.
 */
#include "ui/DBMemo.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "db/Field.h"
#include "ui/Abort.h"
#include "ui/Modal.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), TExitControl(this) {
    setTabChangesFocus(true);
    // Records where each edit went in and how many characters it added; cortaExcesso reads these
    // on the textChanged that follows.
    connect(document(), &QTextDocument::contentsChange, this, [this](int at, int, int added) {
        inicio_ = at;
        inseridos_ = added;
    });
    // First, so that whoever hears of a change sees the text within the limit.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { cortaExcesso(); });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (OnChange) ui::Guarded(this, [&] { OnChange(this); });
    });
}

void TMemo::SetMaxLength(int length) {
    // A negative length counts as 0, no limit; text already longer is not trimmed here.
    maxLength_ = std::max(length, 0);
}

void TMemo::cortaExcesso() {
    if (maxLength_ <= 0) return;
    // the document's count holds one more: the end of its last paragraph
    const int tamanho = document()->characterCount() - 1;
    // Removing the excess changes the text again and re-enters this method, which then finds no
    // excess and returns.
    const int excesso = tamanho - maxLength_;
    if (excesso <= 0) return;
    QTextCursor c(document());
    const int fim = std::min(inicio_ + inseridos_, tamanho);
    // Example: limit 10, 8 characters, 5 pasted at 3: size 13, excess 3, end 8, so positions 5 to
    // 8 go and the first two pasted characters stay. When the excess exceeds what went in, the
    // else branch cuts everything past the limit.
    if (fim - excesso >= inicio_) {
        c.setPosition(fim - excesso);
        c.setPosition(fim, QTextCursor::KeepAnchor);
    } else {
        c.setPosition(maxLength_);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
}

void TMemo::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    exitFocusIn(event);
}

void TMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    exitFocusOut(event);
}

TDBMemo::TDBMemo(QWidget* parent) : TMemo(parent), TDataControl(this) {
    // Limit and text come from the field each time it is loaded, 0 and empty with no field.
    link_.OnDataChange = [this] {
        const db::Field* f = link_.Field();
        SetMaxLength(ui::LimiteDoTexto(f));
        const QString text = f ? f->AsString() : QString();
        // Laying the text out again is most of a reload, which mostly finds it unchanged.
        if (text != toPlainText()) setPlainText(text);
    };
    link_.OnUpdateData = [this] { link_.Field()->SetAsString(toPlainText()); };
    // Connected after TMemo's own handlers, so edited sees the trimmed text.
    connect(this, &QPlainTextEdit::textChanged, this,
            [this] { ui::Guarded(this, [&] { edited(); }); });
}

void TDBMemo::edited() {
    // Filling from the field also changes the text, and must not mark the link modified.
    if (link_.Loading()) return;
    if (!link_.Editing()) {
        const QString typed = toPlainText();
        // Going into edit state can reload the control and wipe what was just typed, so text and
        // cursor are saved first.
        const int at = textCursor().position();
        bool editing = false;
        try {
            editing = link_.Edit();
        } catch (...) {
            // The control shows the field again before the exception passes on.
            link_.Reset();
            throw;
        }
        if (!editing) {
            link_.Reset();
            return;
        }
        if (toPlainText() != typed) {
            link_.Modified();  // set before the text changes again, so this is not re-entered
            setPlainText(typed);
            QTextCursor c = textCursor();
            c.setPosition(at);
            setTextCursor(c);
        }
    }
    // UpdateRecord writes only a modified control, on exit or when the dataset asks.
    link_.Modified();
}

void TDBMemo::CommitValue() {
    link_.UpdateRecord();
}
