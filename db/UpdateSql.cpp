/*
 * Holds one statement per write kind and runs it on the dataset's connection. A statement is the
 * text the caller set, or, when that is empty and a table was given, one generated from table, key
 * and columns. Setting the text reparses its parameters through the Strings hook. SetParams maps
 * each parameter to a field by name and caches the mapping while the dataset's fields keep their
 * version; ExecSQL then runs the text with those values.
 */
#include "db/UpdateSql.h"

#include "db/Errors.h"

namespace db {

UpdateSql::UpdateSql(QObject* parent) : QObject(parent) {}

// The query is unlinked only if it still points at this object; another update object it has taken
// on is left alone.
UpdateSql::~UpdateSql() {
    if (dataSet_ && dataSet_->UpdateObject() == this) dataSet_->SetUpdateObject(nullptr);
}

// Modify, and any value not listed, lands on modify_.
UpdateSql::Statement& UpdateSql::slot(UpdateKind kind) {
    switch (kind) {
        case UpdateKind::Insert:
            return insert_;
        case UpdateKind::Delete:
            return delete_;
        case UpdateKind::Modify:
            break;
    }
    return modify_;
}

void UpdateSql::SetTable(const QString& table, const QStringList& key, const QStringList& columns,
                         const QString& tag) {
    table_ = table;
    key_ = key;
    columns_ = columns;
    tag_ = tag;
}

UpdateSql::Statement& UpdateSql::statement(UpdateKind kind) {
    Statement& s = slot(kind);
    // Generated once: the text is kept, so later changes to table or columns don't reach a
    // statement already made, and a statement the caller gave is never replaced.
    if (!table_.isEmpty() && s.sql.Count() == 0) s.sql.SetText(generated(kind));
    return s;
}

QString UpdateSql::generated(UpdateKind kind) const {
    QStringList columns = columns_;
    // With no columns given, the field names are read at first need, which requires the dataset
    // then.
    if (columns.isEmpty())
        for (const Field* f : checkedDataSet().Fields()) columns << f->FieldName();
    const QString tag = tag_.isEmpty() ? QString() : QLatin1Char(' ') + tag_;
    QStringList keyMatch;
    for (const QString& k : key_) keyMatch << k + QStringLiteral(" = :OLD_") + k;
    const QString where = QStringLiteral("\n WHERE ") + keyMatch.join(QStringLiteral(" AND "));
    switch (kind) {
        case UpdateKind::Insert: {
            QStringList values;
            for (const QString& c : columns) values << QLatin1Char(':') + c;
            return QStringLiteral("INSERT%1 INTO %2 (%3)\nVALUES (%4)")
                .arg(tag, table_, columns.join(QStringLiteral(", ")),
                     values.join(QStringLiteral(", ")));
        }
        case UpdateKind::Modify: {
            QStringList sets;
            for (const QString& c : columns) sets << c + QStringLiteral(" = :") + c;
            return QStringLiteral("UPDATE%1 %2 SET %3")
                       .arg(tag, table_, sets.join(QStringLiteral(", "))) +
                   where;
        }
        case UpdateKind::Delete:
            return QStringLiteral("DELETE%1 FROM %2").arg(tag, table_) + where;
    }
    return {};
}

Query* UpdateSql::DataSet() const {
    return dataSet_;
}

void UpdateSql::SetDataSet(Query* query) {
    // Each side is changed only when it doesn't already point at the other, so setting the same
    // link twice changes nothing.
    if (dataSet_ == query) return;
    Query* previous = dataSet_;
    dataSet_ = query;
    if (previous && previous->UpdateObject() == this) previous->SetUpdateObject(nullptr);
    if (query && query->UpdateObject() != this) query->SetUpdateObject(this);
}

Query& UpdateSql::checkedDataSet() const {
    if (!dataSet_) throw DatabaseError(QStringLiteral("Missing DataSet property"));
    return *dataSet_;
}

void UpdateSql::SetParams(UpdateKind kind) {
    Query& q = checkedDataSet();
    Statement& s = statement(kind);
    db::Params& params = s.params;
    // A new field version or a changed parameter count throws away the whole mapping.
    if (s.fieldsVersion != q.FieldsVersion() || s.fields.size() != size_t(params.Count())) {
        s.fields.clear();
        s.fieldsVersion = q.FieldsVersion();
    }
    for (int i = 0; i < params.Count(); ++i) {
        Param& p = params[i];
        // An entry is rebuilt when it is missing or when its parameter object is no longer the one
        // at that index.
        if (size_t(i) == s.fields.size() || s.fields[i].param != &p) {
            // The OLD_ prefix, in any case, names the field by the rest: OLD_ID reads the old
            // value of ID.
            const bool old = p.Name().startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
            const Statement::Origem o{&p, q.FieldByName(old ? p.Name().mid(4) : p.Name()), old};
            if (size_t(i) == s.fields.size())
                s.fields.push_back(o);
            else
                s.fields[i] = o;
        }
        const Statement::Origem& o = s.fields[i];
        p.SetValue(o.old ? o.field->OldValue() : o.field->Value());
        p.SetKind(o.field->Kind());
    }
}

void UpdateSql::ExecSQL(UpdateKind kind) {
    Query& q = checkedDataSet();
    Statement& s = statement(kind);
    const QString text = s.sql.Text();
    if (text.trimmed().isEmpty()) throw DatabaseError(QStringLiteral("No SQL statement available"));
    const std::unique_ptr<Cursor> cursor = q.OpenConnection().execute(text, s.params.ToBindList());
    // A run that returns no cursor counts as zero rows.
    rowsAffected_ = cursor ? cursor->rowsAffected() : 0;
}

void UpdateSql::Apply(UpdateKind kind) {
    SetParams(kind);
    ExecSQL(kind);
}

}  // namespace db
