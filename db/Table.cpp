/*
 * Builds and writes the rows of a one-table query. Table and field names are checked against an
 * identifier pattern before they go into SQL text, and the SELECT is rebuilt whenever the table or
 * the order changes. On a save, ApplyRecord either hands the row to the query's own path or
 * composes an INSERT, UPDATE or DELETE whose values all travel as bind parameters.
 */
#include "db/Table.h"

#include <QRegularExpression>

#include "db/Errors.h"

namespace db {

namespace {

// Names go into the statement's text, so only plain identifiers are taken.
bool isIdentifier(const QString& name, bool qualified) {
    // Compiled once. A name starts with a letter or '_' and goes on with letters, digits, '_', '$'
    // or '#'. The dotted form allows one qualifier, so "S.T" passes and "A.B.C" does not.
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_$#]*$)"));
    static const QRegularExpression dotted(
        QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_$#]*(\.[A-Za-z_][A-Za-z0-9_$#]*)?$)"));
    return (qualified ? dotted : plain).match(name).hasMatch();
}

QString checkedName(const QString& name, bool qualified) {
    const QString n = name.trimmed();
    if (!isIdentifier(n, qualified))
        throw DatabaseError(QStringLiteral("Invalid name '%1'").arg(name));
    return n;
}

// Empty parts are skipped, so "NOME; ID;" gives NOME and ID. A part of blanks only, as in "A; ;B",
// is trimmed to nothing and throws.
QStringList splitNames(const QString& names) {
    QStringList list;
    for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        list.append(checkedName(n, false));
    return list;
}

}  // namespace

Table::Table(QObject* parent) : Query(parent) {}

void Table::SetTableName(const QString& name) {
    // An empty name clears the table and with it the statement; any other name must pass the
    // dotted check, or the old name stays and the error goes on.
    tableName_ = name.isEmpty() ? QString() : checkedName(name, true);
    rebuildSql();
}

void Table::SetIndexFieldNames(const QString& names) {
    // Called only to validate, so a bad name throws before anything is stored. The raw string is
    // kept and split again wherever it is used.
    splitNames(names);
    indexFieldNames_ = names;
    rebuildSql();
}

void Table::rebuildSql() {
    QStringList sql;
    if (!tableName_.isEmpty()) {
        // Example: CLIENTE with "NOME;ID" gives the lines "SELECT * FROM CLIENTE" and "ORDER BY
        // NOME, ID".
        sql << QStringLiteral("SELECT * FROM %1").arg(tableName_);
        const QStringList order = splitNames(indexFieldNames_);
        if (!order.isEmpty())
            sql << QStringLiteral("ORDER BY %1").arg(order.join(QStringLiteral(", ")));
    }
    SetSQL(sql);
}

QList<Field*> Table::keyFields() const {
    const QStringList names =
        splitNames(keyFieldNames_.isEmpty() ? indexFieldNames_ : keyFieldNames_);
    if (names.isEmpty())
        throw DatabaseError(QStringLiteral("Table '%1' has no key fields").arg(tableName_));
    QList<Field*> keys;
    for (const QString& n : names) keys.append(FieldByName(n));
    return keys;
}

void Table::ApplyRecord(UpdateKind kind) {
    // A handler or update object takes over the whole write, delete included, so nothing below
    // runs.
    if (OnUpdateRecord || UpdateObject()) {
        Query::ApplyRecord(kind);
        return;
    }
    if (tableName_.isEmpty()) throw DatabaseError(QStringLiteral("Missing TableName property"));
    // Values are bound as V1..Vn and keys as K1..Kn, so no column name is ever a bind name.
    BindList binds;
    QStringList columns;
    QStringList values;
    QStringList sets;
    for (int i = 0; i < FieldCount(); ++i) {
        const Field* f = Fields()[i];
        // Every field's name is checked for all three kinds, so one field with an odd name stops
        // even a delete.
        const QString column = checkedName(f->FieldName(), false);
        const QString bind = QStringLiteral("V%1").arg(i + 1);
        columns << column;
        values << QLatin1Char(':') + bind;
        sets << column + QStringLiteral(" = :") + bind;
        if (kind != UpdateKind::Delete) binds.append({bind, f->Value(), f->Kind()});
    }
    QStringList where;
    // An insert needs no key, so a table with no key fields can still insert.
    if (kind != UpdateKind::Insert) {
        const QList<Field*> keys = keyFields();
        for (int i = 0; i < keys.size(); ++i) {
            const QString bind = QStringLiteral("K%1").arg(i + 1);
            where << keys[i]->FieldName() + QStringLiteral(" = :") + bind;
            // Keys match on their old values, so a row whose key was edited is still found.
            binds.append({bind, keys[i]->OldValue(), keys[i]->Kind()});
        }
    }
    QString sql;
    switch (kind) {
        case UpdateKind::Insert:
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(tableName_, columns.join(QStringLiteral(", ")),
                           values.join(QStringLiteral(", ")));
            break;
        case UpdateKind::Modify:
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                      .arg(tableName_, sets.join(QStringLiteral(", ")),
                           where.join(QStringLiteral(" AND ")));
            break;
        case UpdateKind::Delete:
            sql = QStringLiteral("DELETE FROM %1 WHERE %2")
                      .arg(tableName_, where.join(QStringLiteral(" AND ")));
            break;
    }
    OpenConnection().execute(sql, binds);
}

}  // namespace db
