#include "db/UpdateSql.h"

#include "db/Errors.h"

namespace db {

UpdateSql::UpdateSql(QObject* parent) : QObject(parent) {}

UpdateSql::~UpdateSql() {
    if (dataSet_ && dataSet_->UpdateObject() == this) dataSet_->SetUpdateObject(nullptr);
}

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

Query* UpdateSql::DataSet() const {
    return dataSet_;
}

void UpdateSql::SetDataSet(Query* query) {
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
    db::Params& params = slot(kind).params;
    for (int i = 0; i < params.Count(); ++i) {
        Param& p = params[i];
        const bool old = p.Name().startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const Field* f = q.FieldByName(old ? p.Name().mid(4) : p.Name());
        p.SetValue(old ? f->OldValue() : f->Value());
        p.SetKind(f->Kind());
    }
}

void UpdateSql::ExecSQL(UpdateKind kind) {
    Query& q = checkedDataSet();
    Statement& s = slot(kind);
    const QString text = s.sql.Text();
    if (text.trimmed().isEmpty()) throw DatabaseError(QStringLiteral("No SQL statement available"));
    const std::unique_ptr<Cursor> cursor = q.OpenConnection().execute(text, s.params.ToBindList());
    rowsAffected_ = cursor ? cursor->rowsAffected() : 0;
}

void UpdateSql::Apply(UpdateKind kind) {
    SetParams(kind);
    ExecSQL(kind);
}

}  // namespace db
