#pragma once

// Date editors, "dd/mm/yyyy": TDateEdit and its data-aware twin TDBDateEdit. A date that
// does not exist (31/02/2024, a half-typed one) is refused when the editor is left, with a
// message, and never reaches the field.

#include <QDate>

#include "ui/DBEdit.h"

class TDateEdit : public TEdit {
    Q_OBJECT

public:
    explicit TDateEdit(QWidget* parent = nullptr);

    // The date typed; null when the editor is empty or the text is not a date.
    QDate Date() const;
    void SetDate(const QDate& date);
    bool IsEmpty() const;
    // The date typed, null for an empty editor; an impossible date shows a message box and
    // raises ui::EAbort.
    QDate CheckedDate();

protected:
    void CommitValue() override { CheckedDate(); }
};

class TDBDateEdit : public TDateEdit, public TDataControl {
    Q_OBJECT

public:
    explicit TDBDateEdit(QWidget* parent = nullptr);

protected:
    void CommitValue() override;

private:
};
