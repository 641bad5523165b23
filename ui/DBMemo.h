#pragma once

// Multi-line text: TMemo (with an exit handler) and its data-aware twin TDBMemo. Tab
// leaves the memo, as in every other control.

#include <QPlainTextEdit>
#include <functional>

#include "ui/ExitControl.h"
#include "ui/FieldDataLink.h"

class TMemo : public QPlainTextEdit, public TExitControl {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    QString Text() const { return toPlainText(); }
    void SetText(const QString& text) { setPlainText(text); }
    // At most this many characters (0: any). What is typed or pasted beyond it is dropped
    // where it went in, as a line edit drops it; a text loaded before is left as it is.
    void SetMaxLength(int length);
    int MaxLength() const { return maxLength_; }
    std::function<void(QWidget* Sender)> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void cortaExcesso();
    int maxLength_ = 0;
    // Where the last change went in and how long it was.
    int inicio_ = 0;
    int inseridos_ = 0;
};

// Keeps to its field's size when the field is text of a given size (a CLOB has none).
class TDBMemo : public TMemo, public TDataControl {
    Q_OBJECT

public:
    explicit TDBMemo(QWidget* parent = nullptr);

protected:
    void CommitValue() override;

private:
    void edited();
};
