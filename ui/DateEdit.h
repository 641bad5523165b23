#pragma once

// Date editors, "dd/mm/yyyy": TDateEdit and its data-aware twin TDBDateEdit. A date that
// does not exist (31/02/2024, a half-typed one) is refused when the editor is left, with a
// message, and never reaches the field.

#include <QDate>

#include "DBEdit.h"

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

class TDBDateEdit : public TDateEdit {
    Q_OBJECT

public:
    explicit TDBDateEdit(QWidget* parent = nullptr);

    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::Field* Field() const { return link_.Field(); }
    TFieldDataLink& DataLink() { return link_; }

protected:
    void CommitValue() override;

private:
    TFieldDataLink link_;
};
