#pragma once

#include <QObject>
#include <QPointer>

#include "db/Query.h"

namespace db {

// Tells data-aware controls (and grids) what happens to a query. Several sources may
// watch one query. A disabled source says nothing; when it is enabled again it sends
// aboutToReset/reset, recordChanged and stateChanged so that listeners read everything
// again.
class DataSource : public QObject {
    Q_OBJECT

public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    Query* DataSet() const { return dataSet_; }
    void SetDataSet(Query* query);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Whether a control may put the query into edit state when the user types.
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool value) { autoEdit_ = value; }
    DataSetState State() const;
    // Puts the query into edit state when AutoEdit allows it and it is browsing.
    void Edit();

signals:
    void stateChanged();
    void dataChanged(db::Field* field);  // null: the whole record
    void recordChanged();                // another record became current
    void datasetOpened();
    void datasetClosed();
    void rowChanged(int row);
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void aboutToReset();
    void reset();
    void fieldsChanged();
    void updateRecordRequested();

private:
    friend class Query;
    void dataEvent(DataEvent event, Field* field, int first, int last);
    void dataSetDestroyed();

    QPointer<Query> dataSet_;
    bool enabled_ = true;
    bool autoEdit_ = true;
};

}  // namespace db
