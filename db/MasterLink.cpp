#include "db/MasterLink.h"

#include "db/DataSource.h"
#include "db/Query.h"

namespace db {

MasterLink::MasterLink(Query* detail, DataSource* master, const QString& fields)
    : QObject(detail),
      detail_(detail),
      master_(master),
      fields_(fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    for (QString& f : fields_) f = f.trimmed();
    connect(master, &DataSource::recordChanged, this, &MasterLink::Refresh);
    connect(master, &DataSource::datasetClosed, this, &MasterLink::Refresh);
    // A master run again (Reopen) is never closed in between: its child is read anew too.
    connect(master, &DataSource::datasetOpened, this, [this] {
        bound_.clear();
        Refresh();
    });
    Refresh();
}

void MasterLink::Refresh() {
    const Query* master = master_ && master_->Enabled() ? master_->DataSet() : nullptr;
    if (!master || !master->Active()) {
        detail_->Close();
        bound_.clear();
        return;
    }
    QVariantList key;
    for (const QString& f : std::as_const(fields_)) key << master->FieldByName(f)->Value();
    // The same key again (a post, a refresh) leaves the child and what is pending in it.
    if (detail_->Active() && key == bound_) return;
    for (qsizetype i = 0; i < fields_.size(); ++i)
        detail_->ParamByName(fields_[i]).SetValue(key[i]);
    bound_ = key;
    detail_->Reopen();
}

MasterLink* SetMasterSource(Query& detail, DataSource* master, const QString& fields) {
    delete detail.findChild<MasterLink*>(QString(), Qt::FindDirectChildrenOnly);
    return master ? new MasterLink(&detail, master, fields) : nullptr;
}

}  // namespace db
