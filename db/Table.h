#pragma once

#include "db/Query.h"

namespace db {

// A query over one table, "SELECT * FROM <TableName>" ordered by IndexFieldNames, that
// writes its rows with statements of its own: every column on insert and modify, the rows
// found by the key fields (KeyFieldNames, else IndexFieldNames) on modify and delete. An
// UpdateObject or OnUpdateRecord, when given, is used instead.
class Table : public Query {
    Q_OBJECT

public:
    explicit Table(QObject* parent = nullptr);

    const QString& TableName() const { return tableName_; }
    // A plain or schema-qualified name; anything else is refused.
    void SetTableName(const QString& name);
    // Fields separated by ';'.
    const QString& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& names);
    const QString& KeyFieldNames() const { return keyFieldNames_; }
    void SetKeyFieldNames(const QString& names) { keyFieldNames_ = names; }

protected:
    void ApplyRecord(UpdateKind kind) override;

private:
    void rebuildSql();
    QList<Field*> keyFields() const;

    QString tableName_;
    QString indexFieldNames_;
    QString keyFieldNames_;
};

}  // namespace db
