/*
 * A switchable bridge that relays a Query's data events to listeners as Qt signals. It registers
 * itself with the data set it points to and unregisters when changed or destroyed. Each change of
 * data set or of the enabled flag is framed by aboutToReset before and reset plus state signals
 * after, so listeners drop what they hold before it becomes invalid. While disabled, it emits
 * nothing for data events and reports the state as Inactive.
 */
#include "db/DataSource.h"

namespace db {

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::~DataSource() {
    // Unregistering stops the query from calling back into a destroyed source.
    if (dataSet_) dataSet_->removeDataSource(this);
}

void DataSource::SetDataSet(Query* query) {
    if (dataSet_ == query) return;
    // aboutToReset goes out while the old data set is still attached, so listeners can release
    // rows of it.
    if (enabled_) emit aboutToReset();
    if (dataSet_) dataSet_->removeDataSource(this);
    dataSet_ = query;
    if (dataSet_) dataSet_->addDataSource(this);
    if (enabled_) {
        emit reset();
        emit recordChanged();
        emit stateChanged();
    }
}

void DataSource::SetEnabled(bool value) {
    if (enabled_ == value) return;
    if (!value) {
        // Listeners hold nothing valid while the source is silent.
        emit aboutToReset();
        enabled_ = false;
        emit reset();
        emit stateChanged();
        return;
    }
    // The flag is set first so that State() already reports the query's state when listeners react
    // to these signals.
    enabled_ = true;
    emit aboutToReset();
    emit reset();
    emit recordChanged();
    emit stateChanged();
}

DataSetState DataSource::State() const {
    return dataSet_ && enabled_ ? dataSet_->State() : DataSetState::Inactive;
}

void DataSource::Edit() {
    // Only puts the query in edit mode when auto-edit is on and it is browsing; other states are
    // left alone.
    if (autoEdit_ && dataSet_ && dataSet_->State() == DataSetState::Browse) dataSet_->Edit();
}

void DataSource::dataEvent(DataEvent event, Field* field, int first, int last) {
    if (!enabled_) return;
    // While the query's controls are disabled, state, field and record changes are dropped; row
    // and reset events still pass.
    if (dataSet_ && dataSet_->ControlsDisabled() &&
        (event == DataEvent::StateChange || event == DataEvent::FieldChange ||
         event == DataEvent::RecordChange))
        return;  // EnableControls sends these once at the end
    switch (event) {
        case DataEvent::StateChange:
            emit stateChanged();
            break;
        case DataEvent::FieldChange:
            emit dataChanged(field);
            break;
        case DataEvent::RecordChange:
            emit recordChanged();
            break;
        case DataEvent::RowChange:
            emit rowChanged(first);
            break;
        case DataEvent::RowsAboutToBeInserted:
            emit rowsAboutToBeInserted(first, last);
            break;
        case DataEvent::RowsInserted:
            emit rowsInserted(first, last);
            break;
        case DataEvent::RowsAboutToBeRemoved:
            emit rowsAboutToBeRemoved(first, last);
            break;
        case DataEvent::RowsRemoved:
            emit rowsRemoved(first, last);
            break;
        case DataEvent::AboutToReset:
            emit aboutToReset();
            break;
        case DataEvent::Reset:
            emit reset();
            break;
        case DataEvent::Opened:
            emit datasetOpened();
            break;
        case DataEvent::Closed:
            emit datasetClosed();
            break;
        case DataEvent::FieldsChange:
            emit fieldsChanged();
            break;
        case DataEvent::UpdateRecord:
            emit updateRecordRequested();
            break;
    }
}

void DataSource::dataSetDestroyed() {
    // The pointer is cleared without calling removeDataSource, since the data set is already being
    // destroyed.
    if (enabled_) emit aboutToReset();
    dataSet_ = nullptr;
    if (enabled_) {
        emit reset();
        emit datasetClosed();
        emit stateChanged();
    }
}

}  // namespace db
