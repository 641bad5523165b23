/*
 * Presents an open Query's row buffer as a flat Qt table model, with the query's visible fields as
 * columns and its buffered rows as rows, growing as views call fetchMore. The DataSource member
 * relays the query's events, and each is turned into the matching begin/end insert, remove or
 * reset and dataChanged signals. The model keeps its own count in rows_ and changes it only
 * between those begin/end calls, so views never see a count that disagrees with the signals. Edits
 * through setData move the query to the row, enter edit state and write the field. Exceptions from
 * the query go to fail.
 */
#include "db/QueryModel.h"

#include "db/Errors.h"

namespace db {

// The connections are made before SetDataSet, so the model is already wired up when the query is
// attached.
QueryModel::QueryModel(Query* query, QObject* parent) : QAbstractTableModel(parent) {
    // A result replaced (reopened, refreshed, closed) is taken in at its Reset, when the new
    // columns are known: the views hold their own copy of the row count until then.
    connect(&source_, &DataSource::reset, this, &QueryModel::onReset);
    // A field's visibility or label changed: columns may appear or vanish, so the whole model is
    // reset rather than patched.
    connect(&source_, &DataSource::fieldsChanged, this, [this] {
        beginResetModel();
        rebuildColumns();
        rows_ = currentCount();
        endResetModel();
    });
    connect(&source_, &DataSource::rowsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&source_, &DataSource::rowsInserted, this, [this] {
        rows_ = currentCount();
        endInsertRows();
    });
    connect(&source_, &DataSource::rowsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(&source_, &DataSource::rowsRemoved, this, [this] {
        rows_ = currentCount();
        endRemoveRows();
    });
    connect(&source_, &DataSource::rowChanged, this, &QueryModel::onRowChanged);
    connect(&source_, &DataSource::dataChanged, this, &QueryModel::onDataChanged);
    connect(&source_, &DataSource::recordChanged, this,
            [this] { emit currentRowChanged(CurrentRow()); });
    source_.SetDataSet(query);
}

// The row count the query offers now: 0 without a query or when it is closed, so a closed query
// shows an empty table.
int QueryModel::currentCount() const {
    const Query* q = DataSet();
    return q && q->Active() ? q->BufferCount() : 0;
}

QList<Field*> QueryModel::visibleFields() const {
    QList<Field*> visible;
    const Query* q = DataSet();
    if (!q) return visible;
    // Asked at every reopen of every list: grown once.
    visible.reserve(q->Fields().size());
    for (Field* f : q->Fields())
        if (f->Visible()) visible.append(f);
    return visible;
}

void QueryModel::rebuildColumns() {
    columns_ = visibleFields();
    alignments_ = columnAlignments();
}

QList<Qt::Alignment> QueryModel::columnAlignments() const {
    QList<Qt::Alignment> alignments;
    alignments.reserve(columns_.size());
    for (const Field* f : columns_) alignments.append(f->Alignment());
    return alignments;
}

// Compares the new visible fields with the shown columns by pointer; any difference, including a
// new order, means a full reset.
void QueryModel::onReset() {
    QList<Field*> visible = visibleFields();
    if (visible != columns_) {
        beginResetModel();
        columns_ = std::move(visible);
        alignments_ = columnAlignments();
        rows_ = currentCount();
        endResetModel();
        return;
    }
    // The same columns (a list reopened): the header and its columns stay as they are, only
    // the rows are told apart; the widest lists were rebuilt column by column at every open.
    const int before = rows_;
    const int after = currentCount();
    // Only the difference is signalled: 50 rows before and 30 after removes rows 30..49, then
    // repaints rows 0..29.
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        rows_ = after;
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        rows_ = after;
        endInsertRows();
    }
    const int columns = static_cast<int>(columns_.size());
    const int kept = std::min(before, after);
    if (kept > 0 && columns > 0) emit dataChanged(index(0, 0), index(kept - 1, columns - 1));
    // A column's kind, and so its title's alignment, comes from the new result.
    QList<Qt::Alignment> alignments = columnAlignments();
    if (alignments != alignments_) {
        alignments_ = std::move(alignments);
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    }
    emit rowsReplaced();
}

// QList::value gives nullptr for a column out of range, which every caller checks.
Field* QueryModel::FieldForColumn(int column) const {
    return columns_.value(column);
}

// -1 when the field is hidden or not in this model.
int QueryModel::ColumnForField(const Field* field) const {
    return static_cast<int>(columns_.indexOf(const_cast<Field*>(field)));
}

int QueryModel::CurrentRow() const {
    const Query* q = DataSet();
    return q && q->Active() ? q->CurrentIndex() : -1;
}

// Must be called from inside a catch block, since it works on std::current_exception. With an
// ErrorHandler set, the exception goes there and lastError_ is left unchanged.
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

// True only when the query's current index afterwards equals row, because the move may be refused
// or end on another row.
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

// Answers from rows_, not from the query, so the count stays in step with the insert and remove
// signals already sent.
int QueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    const Query* q = DataSet();
    const Field* f = FieldForColumn(index.column());
    // The row is checked against the live buffer too, because rows_ can lag behind it while a
    // signal pair is in progress.
    if (!q || !f || !index.isValid() || !q->Active() || index.row() >= q->BufferCount()) return {};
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

// Editable only when neither the model nor the field is read-only.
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
        // After the move, the query may not be on the requested row, so the edit is refused rather
        // than written to another record.
        if (q->CurrentIndex() != index.row()) q->SetRecNo(RecNoForRow(index.row()));
        if (q->CurrentIndex() != index.row()) return false;
        // Edit is entered only from Browse, so a row being inserted or already edited stays in
        // that state. Nothing is posted here: the change stays pending until a move or Post.
        if (q->State() == DataSetState::Browse) q->Edit();
        // Text goes through SetAsString so the field parses it for its kind; any other value is
        // stored as given.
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

// AllFetched turns true once the cursor has been read to its end, which stops views from asking
// for more.
bool QueryModel::canFetchMore(const QModelIndex& parent) const {
    const Query* q = DataSet();
    return !parent.isValid() && q && q->Active() && !q->AllFetched();
}

void QueryModel::fetchMore(const QModelIndex& parent) {
    Query* q = DataSet();
    if (parent.isValid() || !q) return;
    try {
        // Reads up to fetchBatch_ more rows. rows_ is not touched here; it changes only through
        // the relayed row signals.
        q->FetchMore(fetchBatch_);
    } catch (...) {
        fail();
    }
}

void QueryModel::onRowChanged(int row) {
    // Rows outside the model's own count are ignored, so a notice for a row the views have not
    // been told of yet is dropped.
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
