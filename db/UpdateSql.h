#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "db/Param.h"
#include "db/Query.h"
#include "db/Strings.h"

namespace db {

// The insert, modify and delete statements that write a query's cached rows. In them
// ":FIELD" is the row's value of FIELD and ":OLD_FIELD" the value the database holds, both
// found by name without regard to case.
class UpdateSql : public QObject {
    Q_OBJECT

public:
    explicit UpdateSql(QObject* parent = nullptr);
    ~UpdateSql() override;

    db::Strings& InsertSQL() { return insert_.sql; }
    db::Strings& ModifySQL() { return modify_.sql; }
    db::Strings& DeleteSQL() { return delete_.sql; }
    void SetInsertSQL(const QStringList& lines) { insert_.sql = lines; }
    void SetModifySQL(const QStringList& lines) { modify_.sql = lines; }
    void SetDeleteSQL(const QStringList& lines) { delete_.sql = lines; }
    db::Strings& SQL(UpdateKind kind) { return slot(kind).sql; }
    void SetSQL(UpdateKind kind, const QStringList& lines) { slot(kind).sql = lines; }

    // Statements made from a table and its key for the kinds given none, as a table model
    // does: the insert of every column, the modify of every column where the key holds its
    // old values, the delete by the old key. The columns are `columns`, else every field of
    // the dataset when a statement is first needed. `tag` (a program tag) follows each
    // statement's first keyword.
    void SetTable(const QString& table, const QStringList& key, const QStringList& columns = {},
                  const QString& tag = {});
    const QString& Table() const { return table_; }

    Query* DataSet() const;
    void SetDataSet(Query* query);

    db::Params& Params(UpdateKind kind) { return slot(kind).params; }
    // Gives every parameter of the statement its value from the dataset's current row.
    void SetParams(UpdateKind kind);
    // Runs the statement with the parameters as they are.
    void ExecSQL(UpdateKind kind);
    // SetParams, then ExecSQL.
    void Apply(UpdateKind kind);
    qint64 RowsAffected() const { return rowsAffected_; }

private:
    struct Statement {
        db::Params params;
        db::Strings sql{{}, [this] {
                            params.ParseSQL(sql.Text());
                            fields.clear();
                        }};
        // The field of each parameter while the dataset's fields stay the same
        // (FieldsVersion): a save sets every parameter of a statement of a hundred columns.
        struct Origem {
            const Param* param;
            const Field* field;
            bool old;
        };
        std::vector<Origem> fields;
        quint64 fieldsVersion = 0;
    };
    Statement& slot(UpdateKind kind);
    // The slot, with its statement made from the table when it has none.
    Statement& statement(UpdateKind kind);
    QString generated(UpdateKind kind) const;
    Query& checkedDataSet() const;

    Statement insert_;
    Statement modify_;
    Statement delete_;
    QPointer<Query> dataSet_;
    QString table_;
    QStringList key_;
    QStringList columns_;
    QString tag_;
    qint64 rowsAffected_ = 0;
};

}  // namespace db
