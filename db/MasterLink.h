#pragma once

// A child query that follows the current row of its master: whenever the master shows a
// row with other key values (it opened, moved, inserted, cancelled), or opens again, the
// child's parameters named like the key fields take the master's values and it is run
// again (Query::Reopen); it closes with the master. A screen declares the link once
// instead of reopening its child lists in the master's scroll handler.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

namespace db {

class DataSource;
class Query;

class MasterLink : public QObject {
    Q_OBJECT

public:
    // `fields`: the master's key fields, "A;B"; the child has a parameter of each name.
    MasterLink(Query* detail, DataSource* master, const QString& fields);

    DataSource* Master() const { return master_; }
    const QStringList& Fields() const { return fields_; }
    // Brings the child to the master's current row (reopens only when the key changed).
    void Refresh();

private:
    Query* detail_;
    QPointer<DataSource> master_;
    QStringList fields_;
    QVariantList bound_;  // the key the child was opened with
};

// Declares `detail`'s master and key fields, replacing an earlier link; a null master
// removes it. The link belongs to the child query.
MasterLink* SetMasterSource(Query& detail, DataSource* master, const QString& fields);

}  // namespace db
