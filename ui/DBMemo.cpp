#include "ui/DBMemo.h"

#include <QTextCursor>

#include "ui/Abort.h"
#include "ui/Modal.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), TExitControl(this) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (OnChange) ui::Guarded(this, [&] { OnChange(this); });
    });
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
    link_.OnDataChange = [this] {
        const db::Field* f = link_.Field();
        const QString text = f ? f->AsString() : QString();
        // Laying the text out again is most of a reload, which mostly finds it unchanged.
        if (text != toPlainText()) setPlainText(text);
    };
    link_.OnUpdateData = [this] { link_.Field()->SetAsString(toPlainText()); };
    connect(this, &QPlainTextEdit::textChanged, this,
            [this] { ui::Guarded(this, [&] { edited(); }); });
}

void TDBMemo::edited() {
    if (link_.Loading()) return;
    if (!link_.Editing()) {
        const QString typed = toPlainText();
        const int at = textCursor().position();
        bool editing = false;
        try {
            editing = link_.Edit();
        } catch (...) {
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
    link_.Modified();
}

void TDBMemo::CommitValue() {
    link_.UpdateRecord();
}
