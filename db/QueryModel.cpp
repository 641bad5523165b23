#include "db/QueryModel.h"

#include "db/Errors.h"

namespace db {

QueryModel::QueryModel(Query* query, QObject* parent) : QAbstractTableModel(parent) {
    connect(&source_, &DataSource::aboutToReset, this, [this] {
        if (resetting_) return;
        resetting_ = true;
        beginResetModel();
    });
    connect(&source_, &DataSource::reset, this, [this] {
        rebuildColumns();
        if (!resetting_) beginResetModel();
        resetting_ = false;
        endResetModel();
    });
    connect(&source_, &DataSource::fieldsChanged, this, [this] {
        beginResetModel();
        rebuildColumns();
        endResetModel();
    });
    connect(&source_, &DataSource::rowsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&source_, &DataSource::rowsInserted, this, [this] { endInsertRows(); });
    connect(&source_, &DataSource::rowsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(&source_, &DataSource::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(&source_, &DataSource::rowChanged, this, &QueryModel::onRowChanged);
    connect(&source_, &DataSource::dataChanged, this, &QueryModel::onDataChanged);
    connect(&source_, &DataSource::recordChanged, this,
            [this] { emit currentRowChanged(CurrentRow()); });
    source_.SetDataSet(query);
}

void QueryModel::rebuildColumns() {
    columns_.clear();
    const Query* q = DataSet();
    if (!q) return;
    for (Field* f : q->Fields())
        if (f->Visible()) columns_.append(f);
}

Field* QueryModel::FieldForColumn(int column) const {
    return columns_.value(column);
}

int QueryModel::ColumnForField(const Field* field) const {
    return static_cast<int>(columns_.indexOf(const_cast<Field*>(field)));
}

int QueryModel::CurrentRow() const {
    const Query* q = DataSet();
    return q && q->Active() ? q->CurrentIndex() : -1;
}

void QueryModel::fail() {
    const std::exception_ptr error = std::current_exception();
    if (ErrorHandler) {
        ErrorHandler(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const DatabaseError& e) {
        lastError_ = e.message();
    } catch (const std::exception& e) {
        lastError_ = QString::fromStdString(e.what());
    } catch (...) {
        lastError_ = QStringLiteral("Unknown error");
    }
    emit errorOccurred(lastError_);
}

bool QueryModel::SetCurrentRow(int row) {
    Query* q = DataSet();
    if (!q || !q->Active() || row < 0 || row >= q->BufferCount()) return false;
    try {
        q->SetRecNo(RecNoForRow(row));
        return q->CurrentIndex() == row;
    } catch (...) {
        fail();
        return false;
    }
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    const Query* q = DataSet();
    return parent.isValid() || !q || !q->Active() ? 0 : q->BufferCount();
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    const Query* q = DataSet();
    const Field* f = FieldForColumn(index.column());
    if (!q || !f || !index.isValid() || index.row() >= q->BufferCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return f->TextOf(q->BufferValue(index.row(), f->Index()));
        case Qt::EditRole:
            return valueToText(f->Kind(), q->BufferValue(index.row(), f->Index()));
        case Qt::TextAlignmentRole:
            return static_cast<int>(f->Alignment().toInt());
        default:
            return {};
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        const Field* f = FieldForColumn(section);
        if (!f) return {};
        if (role == Qt::DisplayRole) return f->DisplayLabel();
        if (role == Qt::TextAlignmentRole) return static_cast<int>(f->Alignment().toInt());
        return {};
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    const Field* f = FieldForColumn(index.column());
    if (index.isValid() && f && !readOnly_ && !f->ReadOnly()) fl |= Qt::ItemIsEditable;
    return fl;
}

bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Query* q = DataSet();
    Field* f = FieldForColumn(index.column());
    if (role != Qt::EditRole || !q || !f || !index.isValid() || readOnly_ ||
        index.row() >= q->BufferCount())
        return false;
    try {
        if (q->CurrentIndex() != index.row()) q->SetRecNo(RecNoForRow(index.row()));
        if (q->CurrentIndex() != index.row()) return false;
        if (q->State() == DataSetState::Browse) q->Edit();
        if (value.metaType().id() == QMetaType::QString) {
            f->SetAsString(value.toString());
        } else {
            f->SetValue(value);
        }
        return true;
    } catch (...) {
        fail();
        return false;
    }
}

bool QueryModel::canFetchMore(const QModelIndex& parent) const {
    const Query* q = DataSet();
    return !parent.isValid() && q && q->Active() && !q->AllFetched();
}

void QueryModel::fetchMore(const QModelIndex& parent) {
    Query* q = DataSet();
    if (parent.isValid() || !q) return;
    try {
        q->FetchMore(fetchBatch_);
    } catch (...) {
        fail();
    }
}

void QueryModel::onRowChanged(int row) {
    if (row < 0 || row >= rowCount() || columns_.isEmpty()) return;
    emit dataChanged(index(row, 0), index(row, static_cast<int>(columns_.size()) - 1));
}

void QueryModel::onDataChanged(Field* field) {
    // A single field's change arrives as a row change too; a whole-record change may
    // follow a silent move (EnableControls), so the current row is repainted.
    if (field) return;
    onRowChanged(CurrentRow());
}

}  // namespace db
