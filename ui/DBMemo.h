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
    std::function<void(QWidget* Sender)> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class TDBMemo : public TMemo, public TDataControl {
    Q_OBJECT

public:
    explicit TDBMemo(QWidget* parent = nullptr);

protected:
    void CommitValue() override;

private:
    void edited();
};
