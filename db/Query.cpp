/*
 * Query runs a statement through a Database connection and keeps its result in a row buffer that
 * is read from the cursor only as far as needed, with one Field bound by index to each column.
 * Navigation, editing and searches move cur_ within rows_, and each change reaches DataSources
 * through notify and handlers through the Event members. Without cached updates a post or delete
 * is written at once through ApplyRecord, and fields then read the row being applied. With cached
 * updates changed rows collect in log_ and deleted_ until ApplyUpdates writes them and
 * confirmWritten settles them after commit.
 */
#include "db/Query.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "db/DataSource.h"
#include "db/Database.h"
#include "db/Errors.h"
#include "db/UpdateSql.h"

namespace db {

namespace {

DatabaseError notEditing() {
    return DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
}

bool isEditing(DataSetState s) {
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

void fire(const Query::Event& event, Query& q) {
    if (event) event(q);
}

bool isBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

}  // namespace

Query::Query(QObject* parent) : QObject(parent) {}

Query::~Query() {
    // The loop walks a copy, so a source that detaches itself during dataSetDestroyed does not
    // disturb it.
    const QList<DataSource*> sources = dataSources_;
    for (DataSource* s : sources) s->dataSetDestroyed();
    dataSources_.clear();
    // No events: whoever handles them may already be gone.
    clearBuffer();
    // This uses registered_ rather than Database(), so the query leaves the same database it was
    // added to.
    unregisterFromDatabase();
}

// ---------------------------------------------------------------------------------------
// connection and statement

void Query::SetDatabaseName(const QString& alias) {
    if (alias == databaseName_) return;
    // Closing first keeps an open result from outliving the connection setting it came from.
    Close();
    databaseName_ = alias;
}

db::Database* Query::Database() const {
    // An explicitly set database wins; otherwise the alias is looked up on each call.
    if (database_) return database_;
    return db::Database::find(databaseName_);
}

void Query::SetDatabase(db::Database* database) {
    if (database == database_) return;
    Close();
    database_ = database;
}

db::Connection& Query::OpenConnection() {
    db::Database* d = Database();
    if (!d) {
        throw DatabaseError(databaseName_.isEmpty()
                                ? QStringLiteral("Missing database name")
                                : QStringLiteral("Database '%1' not found").arg(databaseName_));
    }
    // The database is connected lazily, on the first statement that needs it.
    if (!d->Connected()) d->Open();
    return d->CheckedConnection();
}

// ---------------------------------------------------------------------------------------
// open and close

void Query::Open() {
    // Open does nothing on an active query; Reopen is what runs it again with new parameter
    // values.
    if (Active()) return;
    fire(BeforeOpen, *this);
    // BeforeOpen fires before this check, so its handler may still supply the SQL text.
    if (isBlank(sql_.Text())) throw DatabaseError(QStringLiteral("No SQL statement available"));
    db::Connection& conn = OpenConnection();
    // The statement is executed before the buffer is touched. If binding or execution throws, the
    // query stays closed with its earlier fields.
    std::unique_ptr<Cursor> cursor = conn.execute(SQLText(), params_.ToBindList());

    notify(DataEvent::AboutToReset);
    clearBuffer();
    buildFields(cursor);
    cursor_ = std::move(cursor);
    state_ = DataSetState::Browse;
    try {
        // Only the first row is read now; the rest arrive on demand. If that read throws, views
        // get a Reset for an inactive, empty query.
        fetch(1, false);
    } catch (...) {
        clearBuffer();
        state_ = DataSetState::Inactive;
        notify(DataEvent::Reset);
        throw;
    }
    cur_ = rows_.empty() ? -1 : 0;
    // bof_ is always true after an open, while eof_ is true only for an empty result.
    bof_ = true;
    eof_ = rows_.empty();
    registerWithDatabase();
    notify(DataEvent::Reset);
    notify(DataEvent::Opened);
    notify(DataEvent::StateChange);
    notify(DataEvent::RecordChange);
    notify(DataEvent::FieldChange);
    fire(AfterOpen, *this);
    if (!rows_.empty()) fire(AfterScroll, *this);
}

void Query::Close() {
    if (!Active()) return;
    fire(BeforeClose, *this);
    notify(DataEvent::AboutToReset);
    clearBuffer();
    state_ = DataSetState::Inactive;
    unregisterFromDatabase();
    notify(DataEvent::Reset);
    notify(DataEvent::Closed);
    notify(DataEvent::StateChange);
    notify(DataEvent::RecordChange);
    fire(AfterClose, *this);
}

void Query::Reopen() {
    if (!Active()) {
        Open();
        return;
    }
    {
        // Views hear nothing of the close, only the events of the following Open. BeforeClose and
        // AfterClose still fire, because quiet_ silences only notify. The guard clears quiet_ even
        // if a close handler throws.
        quiet_ = true;
        const auto heard = qScopeGuard([this] { quiet_ = false; });
        Close();
    }
    try {
        Open();
    } catch (...) {
        // What the close would have told, since no result follows it.
        notify(DataEvent::Reset);
        notify(DataEvent::Closed);
        notify(DataEvent::StateChange);
        notify(DataEvent::RecordChange);
        throw;
    }
}

void Query::ExecSQL() {
    if (isBlank(sql_.Text())) throw DatabaseError(QStringLiteral("No SQL statement available"));
    db::Connection& conn = OpenConnection();
    std::unique_ptr<Cursor> cursor = conn.execute(SQLText(), params_.ToBindList());
    // ExecSQL fires no open events and leaves the buffer alone. rowsAffected_ is 0 when the engine
    // returns no cursor.
    rowsAffected_ = cursor ? cursor->rowsAffected() : 0;
}

void Query::clearBuffer() {
    cursor_.reset();
    // A screen reopens its query again and again: the rows of its first screen are kept
    // to be read into once more, not allocated anew.
    for (auto& row : rows_) {
        // At most kSpareRows rows are kept; the rest are destroyed by rows_.clear().
        if (spare_.size() >= kSpareRows) break;
        row->original = QVector<QVariant>();  // so the values are no longer shared
        row->written = QVector<QVariant>();
        spare_.push_back(std::move(row));
    }
    rows_.clear();
    // All state tied to one result is reset here: let-go count, pending updates, position, edit
    // copies and field flags. The fields themselves keep their columns until buildFields runs.
    letGo_ = 0;
    log_.clear();
    deleted_.clear();
    cur_ = -1;
    bof_ = eof_ = true;
    editBackup_.clear();
    baseline_.clear();
    modified_ = false;
    applyRow_ = nullptr;
    clearFieldFlags();
}

void Query::clearFieldFlags() {
    for (Field* f : fields_) f->modified_ = false;
}

void Query::buildFields(const std::unique_ptr<Cursor>& cursor) {
    const int count = cursor->columnCount();
    // The same columns as the last result (the statement opened again): the fields take
    // them as they are.
    bool mesmas = count == columns_.size();
    // Names are compared exactly and in position: a previous A,B with a new A,B takes the fast
    // path, while B,A or a,B rebuilds.
    for (int i = 0; mesmas && i < count; ++i) mesmas = cursor->column(i).name == columns_[i].name;
    if (mesmas) {
        // In the fast path each field is rebound to the same position with the new ColumnInfo,
        // since kinds may differ between runs. fieldsVersion_ stays unchanged here.
        dateColumns_.clear();
        for (int i = 0; i < count; ++i) {
            const ColumnInfo& column = cursor->column(i);
            fields_[i]->bind(i, column);
            columns_[i] = column;
            if (isDateKind(column.kind)) dateColumns_.append(i);
        }
        return;
    }
    // Fields of an earlier result, by name, to take their columns again (and keep their
    // properties and handlers); names compared without regard to case.
    QHash<QString, Field*> livres;
    // Walking backwards means an earlier field of a name is inserted last and replaces a later one
    // in the hash. Every field is unbound first, so a field not taken again stays in allFields_
    // without a column.
    for (auto it = allFields_.rbegin(); it != allFields_.rend(); ++it) {
        (*it)->unbind();
        livres.insert((*it)->FieldName().toUpper(), it->get());  // the first of a name wins
    }
    fields_.clear();
    columns_.clear();
    dateColumns_.clear();
    porNome_.clear();
    porNome_.reserve(count);
    // The counter is static and shared by every Query, so each full rebuild of any query yields a
    // new fieldsVersion_.
    static quint64 versoes = 0;
    fieldsVersion_ = ++versoes;
    for (int i = 0; i < count; ++i) {
        ColumnInfo column = cursor->column(i);
        // Two columns of the same name: the later ones are NAME_1, NAME_2, ...
        QString name = column.name;
        QString chave = name.toUpper();
        // Columns ID, NAME, ID become ID, NAME, ID_1. If ID_1 is already taken, the suffix keeps
        // counting.
        for (int n = 1; porNome_.contains(chave); ++n) {
            name = column.name + QStringLiteral("_%1").arg(n);
            chave = name.toUpper();
        }
        column.name = name;
        // take() removes the field from livres, so one field never binds two columns.
        Field* field = livres.take(chave);
        if (!field) {
            allFields_.push_back(std::make_unique<Field>(this, name));
            field = allFields_.back().get();
        }
        porNome_.insert(chave, field);
        field->bind(i, column);
        fields_.append(field);
        columns_.append(column);
        if (isDateKind(column.kind)) dateColumns_.append(i);
    }
}

void Query::registerWithDatabase() {
    db::Database* d = Database();
    if (d) d->addDataSet(this);
    registered_ = d;
}

void Query::unregisterFromDatabase() {
    if (registered_) registered_->removeDataSet(this);
    registered_ = nullptr;
}

// ---------------------------------------------------------------------------------------
// fields

Field* Query::FindField(const QString& name) const {
    // While active, a lookup tries the name as given and then in upper case, since porNome_ keys
    // are upper-case. While closed, it scans allFields_, which includes fields with no column.
    if (Active()) {
        // Every bound control asks at each change: names are looked up, not compared in turn.
        if (Field* f = porNome_.value(name)) return f;
        return porNome_.value(name.toUpper());
    }
    for (const auto& f : allFields_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

Field* Query::FieldByName(const QString& name) const {
    if (Field* f = FindField(name)) return f;
    throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

Field* Query::AddField(const QString& name) {
    // No duplicate is ever created. A new field stays unbound until buildFields takes it by name
    // at the next open.
    for (const auto& f : allFields_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    allFields_.push_back(std::make_unique<Field>(this, name));
    return allFields_.back().get();
}

namespace {

// The value at `index`, or null: fields read their cells in place.
const QVariant& cell(const QVector<QVariant>& values, int index) {
    // An out-of-range index yields a static null rather than throwing. The result is a reference,
    // so callers read the cell in place.
    static const QVariant none;
    return index >= 0 && index < values.size() ? values.at(index) : none;
}

}  // namespace

const QVariant& Query::fieldValue(const Field& field) const {
    static const QVariant none;
    // During applyRow, fields read the row being written rather than the current row.
    const Row* row = applyRow_ ? applyRow_ : currentRow();
    if (!row || field.index_ < 0) return none;
    // A deleted row is found by what the database holds, whatever was edited before.
    if (row == applyRow_ && applyKind_ == UpdateKind::Delete)
        return cell(*applyStored_, field.index_);
    return cell(row->values, field.index_);
}

const QVariant& Query::fieldOldValue(const Field& field) const {
    static const QVariant none;
    const Row* row = applyRow_ ? applyRow_ : currentRow();
    if (!row || field.index_ < 0) return none;
    // During an apply, the old value is the stored vector passed to applyRow: the row's original,
    // or what this transaction already wrote.
    if (row == applyRow_) return cell(*applyStored_, field.index_);
    return cell(row->original, field.index_);
}

void Query::setFieldValue(Field& field, const QVariant& value) {
    if (!isEditing(state_)) throw notEditing();
    if (field.index_ < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(field.FieldName()));
    if (field.ReadOnly())
        throw DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field.FieldName()));
    Row* row = currentRow();
    if (!row) throw notEditing();
    // If the conversion throws, nothing has been changed yet.
    const QVariant converted = convertValue(field.Kind(), value, field.FieldName());
    const int i = field.index_;
    const QVariant previous = row->values[i];
    row->values[i] = converted;
    // OnValidate sees the new value in place; if it throws, the previous value is restored before
    // the exception goes on.
    if (field.OnValidate) {
        try {
            field.OnValidate(field);
        } catch (...) {
            row->values[i] = previous;
            throw;
        }
    }
    // Values set inside OnNewRecord do not mark the record modified. CheckBrowseMode therefore
    // cancels an insert that holds only its defaults.
    if (field.IsLargeObject() && !inNewRecord_) field.modified_ = true;
    if (!inNewRecord_) modified_ = true;
    notify(DataEvent::RowChange, nullptr, cur_, cur_);
    notify(DataEvent::FieldChange, &field);
    if (field.OnChange) field.OnChange(field);
}

bool Query::fieldChanged(const Field& field) const {
    const Row* row = currentRow();
    if (!row || field.index_ < 0) return false;
    if (field.IsLargeObject()) return field.modified_;
    const QVariant value = row->values.value(field.index_);
    // The comparison uses text forms: in Edit against the row's original, in Insert against
    // baseline_, the values after OnNewRecord. Large objects rely on the field's flag instead.
    if (state_ == DataSetState::Edit)
        return valueToText(field.Kind(), value) !=
               valueToText(field.Kind(), row->original.value(field.index_));
    if (state_ == DataSetState::Insert)
        return valueToText(field.Kind(), value) !=
               valueToText(field.Kind(), baseline_.value(field.index_));
    return false;
}

bool Query::RecordModified() const {
    if (!Active() || !currentRow()) return false;
    return std::any_of(fields_.begin(), fields_.end(),
                       [this](const Field* f) { return fieldChanged(*f); });
}

void Query::fieldsChanged() {
    notify(DataEvent::FieldsChange);
}

// ---------------------------------------------------------------------------------------
// buffer

void Query::checkActive() const {
    if (!Active())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

Query::Row* Query::currentRow() const {
    if (cur_ < 0 || cur_ >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[static_cast<size_t>(cur_)].get();
}

std::unique_ptr<Query::Row> Query::newRow() {
    // Each row gets a new id from nextRowId_, which only grows; bookmarks are these ids, and
    // GetBookmark uses 0 for no row.
    auto row = std::make_unique<Row>();
    row->values.resize(columns_.size());
    row->original.resize(columns_.size());
    row->id = nextRowId_++;
    return row;
}

bool Query::readRow(QVector<QVariant>& values) {
    if (!cursor_) return false;
    bool got = false;
    try {
        got = cursor_->next(values);
    } catch (...) {
        cursor_.reset();  // a broken cursor is not read again
        throw;
    }
    // Because the cursor is reset at end or on error, a null cursor_ later means nothing more can
    // be read.
    if (!got) cursor_.reset();  // the engine's statement is released at once
    return got;
}

std::unique_ptr<Query::Row> Query::spareRow() {
    if (spare_.empty()) return std::make_unique<Row>();
    std::unique_ptr<Row> row = std::move(spare_.back());
    spare_.pop_back();
    // kept without its original and written values (clearBuffer): only its values remain
    row->status = db::UpdateStatus::Unmodified;
    row->inserted = false;
    row->writtenIn = 0;
    row->writtenDeleted = false;
    return row;
}

int Query::fetch(int count, bool notifyRows) {
    // Rows are collected in batch_ and appended in one step, so views get a single insert for the
    // range. If a read throws, the guard drops the rows gathered in this call. Example: 10
    // buffered and 3 read gives rows 10..12 and returns 3.
    const auto done = qScopeGuard([this] { batch_.clear(); });
    while (static_cast<int>(batch_.size()) < count) {
        std::unique_ptr<Row> row = spareRow();
        QVector<QVariant>& values = row->values;
        if (!readRow(values)) {
            // The spare taken for an unsuccessful read is returned to the pool.
            spare_.push_back(std::move(row));
            break;
        }
        row->id = nextRowId_++;
        values.resize(columns_.size());
        // Non-UTC date-times in date columns pass through toWallClock, the same form the parameter
        // setters store; UTC values are kept as they are.
        for (int i : dateColumns_) {
            const QVariant& v = values.at(i);
            if (v.typeId() == QMetaType::QDateTime &&
                static_cast<const QDateTime*>(v.constData())->timeSpec() != Qt::UTC)
                values[i] = toWallClock(v.toDateTime());
        }
        // both share one copy until the row is edited
        row->original = values;
        batch_.push_back(std::move(row));
    }
    if (batch_.empty()) return 0;
    const int first = static_cast<int>(rows_.size());
    const int last = first + static_cast<int>(batch_.size()) - 1;
    if (notifyRows) notify(DataEvent::RowsAboutToBeInserted, nullptr, first, last);
    for (auto& r : batch_) rows_.push_back(std::move(r));
    if (notifyRows) notify(DataEvent::RowsInserted, nullptr, first, last);
    return last - first + 1;
}

int Query::FetchMore(int count) {
    if (!Active() || count <= 0) return 0;
    return fetch(count, true);
}

bool Query::ensureIndex(int index) {
    while (index >= static_cast<int>(rows_.size()))
        if (fetch(std::max(1, index + 1 - static_cast<int>(rows_.size())), true) == 0) return false;
    return index >= 0;
}

void Query::fetchAll() {
    // Reads the rest of the result in batches of 1000, sending the insert notifications.
    while (fetch(1000, true) > 0) {
    }
}

void Query::keepInvariant() {
    // An empty buffer means an empty result: rows still in the cursor are read now.
    if (rows_.empty()) fetch(1, true);
    const int n = static_cast<int>(rows_.size());
    // cur_ is clamped into the buffer, and -1 is left only when the buffer is empty.
    if (cur_ >= n) cur_ = n - 1;
    if (cur_ < 0 && n > 0) cur_ = 0;
}

QVariant Query::BufferValue(int row, int fieldIndex) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
    return rows_[static_cast<size_t>(row)]->values.value(fieldIndex);
}

db::UpdateStatus Query::BufferStatus(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return db::UpdateStatus::Unmodified;
    return rows_[static_cast<size_t>(row)]->status;
}

int Query::rowIndex(const Row* row) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].get() == row) return static_cast<int>(i);
    return -1;
}

std::unique_ptr<Query::Row> Query::takeRow(int index) {
    notify(DataEvent::RowsAboutToBeRemoved, nullptr, index, index);
    auto it = rows_.begin() + index;
    std::unique_ptr<Row> row = std::move(*it);
    rows_.erase(it);
    // A current row after the removed one shifts down. If it was the removed row itself, cur_ now
    // names the next row or points past the end, which callers correct through keepInvariant.
    if (cur_ > index) --cur_;
    notify(DataEvent::RowsRemoved, nullptr, index, index);
    return row;
}

// ---------------------------------------------------------------------------------------
// navigation

void Query::moveTo(int index, bool scrollEvents) {
    // moveTo does not touch bof_ or eof_; each caller sets them.
    cur_ = index;
    notify(DataEvent::RecordChange);
    notify(DataEvent::FieldChange);
    if (scrollEvents) fire(AfterScroll, *this);
}

int Query::letGoBefore(int index) {
    // Rows are dropped only for a unidirectional query with no pending cached updates. Example:
    // index 5 drops rows 0..4, adds 5 to letGo_ so absolute counts hold, and returns 0 as the new
    // index.
    if (!uniDirectional_ || index <= 0 || !log_.empty() || !deleted_.empty()) return index;
    notify(DataEvent::RowsAboutToBeRemoved, nullptr, 0, index - 1);
    for (int i = 0; i < index; ++i) {
        std::unique_ptr<Row>& row = rows_[static_cast<size_t>(i)];
        // Beyond the spare limit the row stays in its slot and is destroyed by the erase.
        if (spare_.size() >= kSpareRows) continue;
        row->original = QVector<QVariant>();  // so the values are read into in place
        row->written = QVector<QVariant>();
        spare_.push_back(std::move(row));
    }
    rows_.erase(rows_.begin(), rows_.begin() + index);
    letGo_ += index;
    cur_ -= index;
    notify(DataEvent::RowsRemoved, nullptr, 0, index - 1);
    return 0;
}

void Query::refuseLetGo() const {
    if (letGo_ > 0)
        throw DatabaseError(QStringLiteral("Operation not allowed on a unidirectional dataset"));
}

void Query::First() {
    checkActive();
    CheckBrowseMode();
    // Once rows have been let go, the first row is gone, so going back is refused.
    refuseLetGo();
    fire(BeforeScroll, *this);
    ensureIndex(0);
    bof_ = true;
    eof_ = rows_.empty();
    moveTo(rows_.empty() ? -1 : 0, true);
}

void Query::Last() {
    checkActive();
    CheckBrowseMode();
    fire(BeforeScroll, *this);
    fetchAll();
    eof_ = true;
    bof_ = rows_.empty();
    moveTo(static_cast<int>(rows_.size()) - 1, true);
}

int Query::MoveBy(int distance) {
    checkActive();
    CheckBrowseMode();
    fire(BeforeScroll, *this);
    // BeforeScroll has already fired even when nothing moves.
    if (distance == 0 || (distance > 0 && eof_) || (distance < 0 && bof_)) return 0;
    if (distance < 0) refuseLetGo();
    bof_ = eof_ = false;
    int target = cur_ + distance;
    if (distance > 0) {
        // Example: with cur_ 2 and four rows in total, MoveBy(5) cannot reach index 7, so it stops
        // at 3, sets eof_ and returns 1.
        if (!ensureIndex(target)) {
            target = static_cast<int>(rows_.size()) - 1;
            eof_ = true;
        }
    } else if (target < 0) {
        target = 0;
        bof_ = true;
    }
    const int moved = target - cur_;
    // Only forward moves let rows go.
    if (moved > 0) target = letGoBefore(target);
    moveTo(target, true);
    return moved;
}

void Query::SetRecNo(int recNo) {
    checkActive();
    if (recNo == RecNo()) return;
    CheckBrowseMode();
    refuseLetGo();
    fire(BeforeScroll, *this);
    // recNo counts from 1: values below 1 go to the first row and values past the end go to the
    // last.
    int target = recNo - 1;
    if (target < 0) target = 0;
    if (!ensureIndex(target)) target = static_cast<int>(rows_.size()) - 1;
    bof_ = eof_ = false;
    moveTo(target, true);
}

int Query::RecordCount() {
    if (!Active()) return 0;
    fetchAll();
    // The whole result is read. Rows already let go are counted, but the row being inserted is
    // not.
    const int n = static_cast<int>(rows_.size()) + letGo_;
    return state_ == DataSetState::Insert ? n - 1 : n;
}

void Query::EnableControls() {
    if (disableCount_ == 0) return;
    // Calls nest, and views are refreshed only when the last disable is undone.
    if (--disableCount_ > 0) return;
    notify(DataEvent::RecordChange);
    notify(DataEvent::FieldChange);
    notify(DataEvent::StateChange);
}

namespace {

bool sameValue(FieldKind kind, const QVariant& value, const QVariant& key, LocateOptions options) {
    const bool keyNull = !key.isValid() || key.isNull();
    const bool valueNull = !value.isValid() || value.isNull();
    // A null matches only a null. Kinds not listed in the switch never match.
    if (keyNull || valueNull) return keyNull && valueNull;
    switch (kind) {
        case FieldKind::Text:
        case FieldKind::Memo: {
            const Qt::CaseSensitivity cs = options.testFlag(LocateOption::CaseInsensitive)
                                               ? Qt::CaseInsensitive
                                               : Qt::CaseSensitive;
            const QString v = value.toString();
            const QString k = key.toString();
            return options.testFlag(LocateOption::PartialKey) ? v.startsWith(k, cs)
                                                              : v.compare(k, cs) == 0;
        }
        case FieldKind::Integer:
            return value.toLongLong() == key.toLongLong();
        case FieldKind::Float:
        case FieldKind::BCD: {
            const double a = value.toDouble();
            const double b = key.toDouble();
            // The tolerance is relative: for a=1000 it is 1e-6, and for |a| below 1 it is 1e-9.
            return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
        }
        case FieldKind::Date:
        case FieldKind::DateTime:
        case FieldKind::Time:
            return value.toDateTime() == key.toDateTime();
        case FieldKind::Boolean:
            return value.toBool() == key.toBool();
        case FieldKind::Blob:
            return value.toByteArray() == key.toByteArray();
    }
    return false;
}

}  // namespace

// The search starts at row 0 and fetches as it goes, so a search without a match reads the whole
// result; rows let go make it impossible. A single field accepts a plain value, while several need
// a list of the same length.
int Query::findRow(const QString& fieldNames, const QVariant& values, LocateOptions options) {
    checkActive();
    refuseLetGo();
    QList<Field*> keys;
    for (const QString& name : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        keys.append(FieldByName(name.trimmed()));
    if (keys.isEmpty()) throw DatabaseError(QStringLiteral("No fields to search"));
    QVariantList raw;
    if (keys.size() == 1 && values.metaType().id() != QMetaType::QVariantList) {
        raw.append(values);
    } else {
        raw = values.toList();
    }
    if (raw.size() != keys.size())
        throw DatabaseError(QStringLiteral("Number of values differs from number of fields"));
    QVariantList converted;
    for (int i = 0; i < keys.size(); ++i) {
        try {
            // Text keys keep their spelling: the comparison applies the options.
            const FieldKind kind = keys[i]->Kind();
            converted.append(kind == FieldKind::Text || kind == FieldKind::Memo
                                 ? (raw[i].isNull() ? QVariant() : QVariant(raw[i].toString()))
                                 : convertValue(kind, raw[i]));
        } catch (const DatabaseError&) {
            // A conversion failure ends the search with no match instead of propagating.
            return -1;  // a key that cannot be a value of the field matches no row
        }
    }
    for (int r = 0; ensureIndex(r); ++r) {
        const Row& row = *rows_[static_cast<size_t>(r)];
        bool all = true;
        for (int i = 0; i < keys.size() && all; ++i)
            all = sameValue(keys[i]->Kind(), row.values.value(keys[i]->Index()), converted[i],
                            options);
        if (all) return r;
    }
    return -1;
}

bool Query::Locate(const QString& fields, const QVariant& values, LocateOptions options) {
    checkActive();
    // Any edit in progress is first posted or cancelled. When nothing is found, BeforeScroll has
    // still fired but the position is unchanged.
    CheckBrowseMode();
    fire(BeforeScroll, *this);
    const int r = findRow(fields, values, options);
    if (r < 0) return false;
    bof_ = eof_ = false;
    moveTo(r, true);
    return true;
}

QVariant Query::Lookup(const QString& fields, const QVariant& values, const QString& resultFields) {
    checkActive();
    const int r = findRow(fields, values, {});
    QList<Field*> results;
    // The result names are resolved even when no row matches, so an unknown name throws either
    // way. One name gives a value, several give a list, and no match gives an invalid variant.
    for (const QString& name : resultFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        results.append(FieldByName(name.trimmed()));
    if (r < 0) return {};
    const Row& row = *rows_[static_cast<size_t>(r)];
    if (results.size() == 1) return row.values.value(results[0]->Index());
    QVariantList list;
    for (Field* f : results) list.append(row.values.value(f->Index()));
    return list;
}

Bookmark Query::GetBookmark() const {
    const Row* row = currentRow();
    return row ? row->id : 0;
}

bool Query::BookmarkValid(Bookmark bookmark) const {
    return bookmark != 0 && std::any_of(rows_.begin(), rows_.end(),
                                        [&](const auto& r) { return r->id == bookmark; });
}

void Query::GotoBookmark(Bookmark bookmark) {
    checkActive();
    CheckBrowseMode();
    // Only buffered rows are searched, so a row let go or deleted throws "Record not found".
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i]->id == bookmark) {
            fire(BeforeScroll, *this);
            bof_ = eof_ = false;
            moveTo(static_cast<int>(i), true);
            return;
        }
    }
    throw DatabaseError(QStringLiteral("Record not found"));
}

// ---------------------------------------------------------------------------------------
// editing

void Query::CheckBrowseMode() {
    checkActive();
    if (!isEditing(state_)) return;
    // UpdateRecord lets views push values still being typed. A post follows only if a field
    // changed outside OnNewRecord; otherwise the edit or insert is cancelled.
    UpdateRecord();
    if (modified_) {
        Post();
    } else {
        Cancel();
    }
}

void Query::UpdateRecord() {
    if (isEditing(state_)) notify(DataEvent::UpdateRecord);
}

void Query::Edit() {
    checkActive();
    if (isEditing(state_)) return;
    // Editing an empty dataset starts an insert instead.
    if (rows_.empty()) {
        Insert();
        return;
    }
    fire(BeforeEdit, *this);
    // editBackup_ is what Cancel restores and what Delete puts back after an edit.
    editBackup_ = currentRow()->values;
    modified_ = false;
    clearFieldFlags();
    state_ = DataSetState::Edit;
    notify(DataEvent::StateChange);
    fire(AfterEdit, *this);
}

void Query::Insert() {
    beginInsertOrAppend(false);
}

void Query::Append() {
    beginInsertOrAppend(true);
}

void Query::beginInsertOrAppend(bool append) {
    checkActive();
    CheckBrowseMode();
    fire(BeforeInsert, *this);
    fire(BeforeScroll, *this);
    if (append) fetchAll();
    const int previous = cur_;
    // Insert places the new row at the current position, pushing the current row down: with cur_ 3
    // the new row becomes 3 and the old one 4. Append reads the whole result and adds at the end.
    const int pos = append || cur_ < 0 ? static_cast<int>(rows_.size()) : cur_;
    notify(DataEvent::RowsAboutToBeInserted, nullptr, pos, pos);
    rows_.insert(rows_.begin() + pos, newRow());
    rows_[pos]->inserted = true;
    cur_ = pos;
    state_ = DataSetState::Insert;
    editBackup_.clear();
    modified_ = false;
    clearFieldFlags();
    bof_ = eof_ = false;
    notify(DataEvent::RowsInserted, nullptr, pos, pos);
    notify(DataEvent::StateChange);
    notify(DataEvent::RecordChange);
    notify(DataEvent::FieldChange);
    inNewRecord_ = true;
    // If OnNewRecord throws, the row is removed and the cursor returns to where it was.
    try {
        fire(OnNewRecord, *this);
    } catch (...) {
        inNewRecord_ = false;
        state_ = DataSetState::Browse;
        takeRow(pos);
        cur_ = previous;
        keepInvariant();
        notify(DataEvent::StateChange);
        notify(DataEvent::RecordChange);
        notify(DataEvent::FieldChange);
        throw;
    }
    inNewRecord_ = false;
    // baseline_ holds the defaults from OnNewRecord, which fieldChanged compares against in
    // Insert.
    baseline_ = currentRow()->values;
    fire(AfterInsert, *this);
    fire(AfterScroll, *this);
}

void Query::Post() {
    checkActive();
    // UpdateRecord runs before the state check so values held in views arrive first. A Required
    // field that is null throws, leaving the edit open.
    UpdateRecord();
    if (!isEditing(state_)) return;
    fire(BeforePost, *this);
    for (Field* f : fields_) {
        if (f->Required() && f->IsNull())
            throw DatabaseError(
                QStringLiteral("Field '%1' must have a value").arg(f->DisplayLabel()));
    }
    Row* row = currentRow();
    const bool inserting = state_ == DataSetState::Insert;
    if (cachedUpdates_) {
        // With cached updates a row enters log_ once; editing a row already Inserted or Modified
        // keeps its status. Without them, a failing write leaves the query in Edit or Insert with
        // original untouched.
        if (inserting) {
            row->status = db::UpdateStatus::Inserted;
            log_.push_back(row);
        } else if (row->status == db::UpdateStatus::Unmodified) {
            row->status = db::UpdateStatus::Modified;
            log_.push_back(row);
        }
    } else {
        applyRow(row, inserting ? UpdateKind::Insert : UpdateKind::Modify, row->original);
        row->original = row->values;
        row->inserted = false;
    }
    state_ = DataSetState::Browse;
    editBackup_.clear();
    baseline_.clear();
    modified_ = false;
    clearFieldFlags();
    notify(DataEvent::RowChange, nullptr, cur_, cur_);
    notify(DataEvent::StateChange);
    fire(AfterPost, *this);
}

void Query::Cancel() {
    if (!isEditing(state_)) return;
    fire(BeforeCancel, *this);
    const bool inserting = state_ == DataSetState::Insert;
    if (inserting) fire(BeforeScroll, *this);
    if (inserting) {
        // Browse first: a view whose current row moves as the row leaves must not post it.
        state_ = DataSetState::Browse;
        takeRow(cur_);
        keepInvariant();
    } else {
        currentRow()->values = editBackup_;
        state_ = DataSetState::Browse;
        notify(DataEvent::RowChange, nullptr, cur_, cur_);
    }
    editBackup_.clear();
    baseline_.clear();
    modified_ = false;
    clearFieldFlags();
    notify(DataEvent::StateChange);
    notify(DataEvent::RecordChange);
    notify(DataEvent::FieldChange);
    fire(AfterCancel, *this);
    if (inserting) fire(AfterScroll, *this);
}

void Query::Delete() {
    checkActive();
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (rows_.empty())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    fire(BeforeDelete, *this);
    fire(BeforeScroll, *this);
    Row* row = currentRow();
    // Written first: a refused delete keeps the row, and an edit in progress, as they were.
    if (!cachedUpdates_) applyRow(row, UpdateKind::Delete, row->original);
    // After a successful write an edit in progress is abandoned, and the row holds its values from
    // before the edit.
    if (state_ == DataSetState::Edit) row->values = editBackup_;
    const int index = cur_;
    if (cachedUpdates_) {
        // A new row the open transaction holds already must be deleted there too.
        const quint64 tx = openTransaction();
        // A cached new row that the open transaction has not written simply disappears. Any other
        // row waits in deleted_ with its next row and index, so CancelUpdates can put it back in
        // place.
        if (row->status == db::UpdateStatus::Inserted && (tx == 0 || row->writtenIn != tx)) {
            log_.erase(std::remove(log_.begin(), log_.end(), row), log_.end());
            takeRow(index);
        } else {
            if (row->status == db::UpdateStatus::Unmodified) log_.push_back(row);
            row->status = db::UpdateStatus::Deleted;
            const Row* next =
                index + 1 < static_cast<int>(rows_.size()) ? rows_[index + 1].get() : nullptr;
            deleted_.push_back({takeRow(index), next, index});
        }
    } else {
        takeRow(index);
    }
    state_ = DataSetState::Browse;
    editBackup_.clear();
    modified_ = false;
    clearFieldFlags();
    // The row that follows takes the deleted row's index. ensureIndex fetches it if the deleted
    // row was the last buffered, and keepInvariant clamps to the last row.
    cur_ = index;
    ensureIndex(cur_);
    keepInvariant();
    eof_ = cur_ < 0;
    bof_ = cur_ <= 0;
    notify(DataEvent::StateChange);
    notify(DataEvent::RecordChange);
    notify(DataEvent::FieldChange);
    fire(AfterDelete, *this);
    fire(AfterScroll, *this);
}

void Query::Refresh() {
    checkActive();
    CheckBrowseMode();
    // Rows written but not confirmed count: a rollback would make them pending again.
    if (!log_.empty())
        throw DatabaseError(QStringLiteral("Cannot refresh a dataset with pending updates"));
    fire(BeforeRefresh, *this);
    const int recNo = RecNo();
    // The statement runs before the buffer is cleared, so a failure leaves the current result as
    // it was. Rows are fetched up to the old position: RecNo 7 reads 7 rows and lands on index 6,
    // or on index 3 if only 4 rows remain.
    std::unique_ptr<Cursor> cursor = OpenConnection().execute(SQLText(), params_.ToBindList());
    notify(DataEvent::AboutToReset);
    clearBuffer();
    buildFields(cursor);
    cursor_ = std::move(cursor);
    try {
        fetch(std::max(1, recNo), false);
    } catch (...) {
        // Views get the Reset paired with AboutToReset, and then Close sends its own events.
        notify(DataEvent::Reset);
        Close();
        throw;
    }
    cur_ = std::min(recNo, static_cast<int>(rows_.size())) - 1;
    if (cur_ < 0 && !rows_.empty()) cur_ = 0;
    bof_ = cur_ <= 0;
    eof_ = rows_.empty();
    notify(DataEvent::Reset);
    notify(DataEvent::RecordChange);
    notify(DataEvent::FieldChange);
    fire(AfterRefresh, *this);
}

// ---------------------------------------------------------------------------------------
// cached updates

void Query::SetCachedUpdates(bool value) {
    if (value == cachedUpdates_) return;
    // Switching cached updates off on an open query discards what is pending.
    if (!value && Active()) CancelUpdates();
    cachedUpdates_ = value;
}

UpdateSql* Query::UpdateObject() const {
    return updateObject_;
}

void Query::SetUpdateObject(UpdateSql* updateObject) {
    if (updateObject_ == updateObject) return;
    UpdateSql* previous = updateObject_;
    updateObject_ = updateObject;
    // The two sides are kept linked, and the equality and DataSet checks stop a call that comes
    // back here.
    if (previous && previous->DataSet() == this) previous->SetDataSet(nullptr);
    if (updateObject && updateObject->DataSet() != this) updateObject->SetDataSet(this);
}

db::UpdateStatus Query::UpdateStatus() const {
    const Row* row = currentRow();
    return row ? row->status : db::UpdateStatus::Unmodified;
}

void Query::ApplyRecord(UpdateKind kind) {
    // An OnUpdateRecord handler replaces the update object entirely.
    if (OnUpdateRecord) {
        OnUpdateRecord(*this, kind);
        return;
    }
    if (!updateObject_) throw DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    updateObject_->Apply(kind);
}

void Query::applyRow(Row* row, UpdateKind kind, const QVector<QVariant>& stored) {
    // The previous apply context is saved and restored on both paths, so an apply nested inside a
    // handler hands fields back to the outer row.
    Row* const previousRow = applyRow_;
    const UpdateKind previousKind = applyKind_;
    const QVector<QVariant>* const previousStored = applyStored_;
    applyRow_ = row;
    applyKind_ = kind;
    applyStored_ = &stored;
    const auto restore = [&] {
        applyRow_ = previousRow;
        applyKind_ = previousKind;
        applyStored_ = previousStored;
    };
    try {
        ApplyRecord(kind);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

quint64 Query::openTransaction() const {
    const db::Database* d = Database();
    return d ? d->TransactionId() : 0;
}

std::optional<UpdateKind> Query::pendingWrite(const Row* row, quint64 tx) const {
    if (tx != 0 && row->writtenIn == tx) {
        // Written in this transaction: only what changed since is still to be written.
        if (row->status == db::UpdateStatus::Deleted)
            return row->writtenDeleted ? std::nullopt : std::optional(UpdateKind::Delete);
        // Example: a row written in tx 5 and then edited again gives Modify, and writePending
        // passes the written values as the stored ones.
        return row->values == row->written ? std::nullopt : std::optional(UpdateKind::Modify);
    }
    switch (row->status) {
        case db::UpdateStatus::Inserted:
            return UpdateKind::Insert;
        case db::UpdateStatus::Modified:
            return UpdateKind::Modify;
        case db::UpdateStatus::Deleted:
            // A new row deleted again after a rollback never reached the database.
            return row->inserted ? std::nullopt : std::optional(UpdateKind::Delete);
        case db::UpdateStatus::Unmodified:
            break;
    }
    return std::nullopt;
}

bool Query::UpdatesPending() const {
    const quint64 tx = openTransaction();
    // Rows written in the open transaction with no change since then are in log_ but are not
    // pending.
    return std::any_of(log_.begin(), log_.end(),
                       [&](const Row* row) { return pendingWrite(row, tx).has_value(); });
}

void Query::ApplyUpdates() {
    checkActive();
    CheckBrowseMode();
    if (log_.empty()) return;
    OpenConnection();
    db::Database& d = *Database();
    d.InOwnTransaction([&] { writePending(d); });
}

void Query::writePending(db::Database& d) {
    const quint64 tx = d.TransactionId();
    bool confirmation = false;
    // The loop walks a copy because forgetDeleted erases from log_. If a write throws, the loop
    // stops, and rows already written keep writtenIn set to tx.
    const std::vector<Row*> pending = log_;
    for (Row* row : pending) {
        const std::optional<UpdateKind> kind = pendingWrite(row, tx);
        if (!kind) {
            // A new row whose insert went with a rollback, deleted since: nothing is left.
            if (row->inserted && row->status == db::UpdateStatus::Deleted && row->writtenIn != tx)
                forgetDeleted(row);
            continue;
        }
        const bool again = row->writtenIn == tx;
        // On a second write in one transaction the stored values are what it already wrote, which
        // is what the database holds at that point.
        applyRow(row, *kind, again ? row->written : row->original);
        row->writtenIn = tx;
        row->writtenDeleted = *kind == UpdateKind::Delete;
        if (!row->writtenDeleted) row->written = row->values;
        // Asked for at the first row written, so that a later failure, which the owner of
        // the transaction may survive, still lets that row be confirmed at its commit.
        if (!confirmation) {
            confirmation = true;
            // The QPointer keeps a query destroyed before the commit from being touched.
            d.AfterCommit([self = QPointer<Query>(this), tx] {
                if (self) self->confirmWritten(tx);
            });
        }
    }
}

// Transaction `tx` committed: what it wrote is what the database holds now.
void Query::confirmWritten(quint64 tx) {
    const std::vector<Row*> pending = log_;
    for (Row* row : pending) {
        if (row->writtenIn != tx) continue;
        row->writtenIn = 0;
        if (row->writtenDeleted) {
            forgetDeleted(row);
            continue;
        }
        // What was written becomes the row's original.
        row->original = std::move(row->written);
        row->written.clear();
        row->inserted = false;
        if (row->status == db::UpdateStatus::Deleted) continue;  // its delete is still to come
        // A row changed since it was written stays pending with that change.
        const bool editing = row == currentRow() && state_ == DataSetState::Edit;
        // While the row is being edited, its values before the edit are compared, since the edit
        // has not been posted.
        if ((editing ? editBackup_ : row->values) == row->original) {
            row->status = db::UpdateStatus::Unmodified;
            log_.erase(std::remove(log_.begin(), log_.end(), row), log_.end());
        } else {
            row->status = db::UpdateStatus::Modified;
        }
    }
}

void Query::forgetDeleted(Row* row) {
    log_.erase(std::remove(log_.begin(), log_.end(), row), log_.end());
    const auto it = std::find_if(deleted_.begin(), deleted_.end(),
                                 [row](const DeletedRow& d) { return d.row.get() == row; });
    if (it == deleted_.end()) return;
    // Another deleted row that pointed at this one now points at its successor, so CancelUpdates
    // still finds a position for it.
    for (DeletedRow& other : deleted_)
        if (other.next == row) other.next = it->next;
    deleted_.erase(it);
}

void Query::CommitUpdates() {
    // The buffer is taken as what the database holds, with nothing written; deleted rows are
    // dropped for good.
    for (Row* row : log_) {
        if (row->status != db::UpdateStatus::Deleted) {
            row->original = row->values;
            row->status = db::UpdateStatus::Unmodified;
            row->inserted = false;
            row->writtenIn = 0;
            row->written.clear();
        }
    }
    log_.clear();
    deleted_.clear();
}

void Query::CancelUpdates() {
    if (!Active()) return;
    // Any edit is cancelled first. Inserted rows are then erased with no row-level events, which
    // the AboutToReset and Reset pair covers.
    Cancel();
    if (log_.empty()) return;
    const Row* current = currentRow();
    notify(DataEvent::AboutToReset);
    // Inserted rows go; the others get their original values back.
    for (Row* row : log_) {
        if (row->status == db::UpdateStatus::Inserted) {
            const int i = rowIndex(row);
            if (row == current) current = nullptr;
            if (i >= 0) rows_.erase(rows_.begin() + i);
        } else {
            row->values = row->original;
            row->status = db::UpdateStatus::Unmodified;
            row->writtenIn = 0;
            row->written.clear();
        }
    }
    // Deleted rows return where they were, the last deleted first; a new row never held
    // by the database does not.
    for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
        if (it->row->inserted) continue;
        int at = it->next ? rowIndex(it->next) : -1;
        // Without a next row still in the buffer, the saved index is used, clamped to the buffer's
        // size.
        if (at < 0) at = std::min(it->index, static_cast<int>(rows_.size()));
        rows_.insert(rows_.begin() + at, std::move(it->row));
    }
    log_.clear();
    deleted_.clear();
    // An empty buffer reads one row so that a non-empty result shows a current row.
    if (rows_.empty()) fetch(1, false);
    cur_ = current ? rowIndex(current) : std::min(cur_, static_cast<int>(rows_.size()) - 1);
    if (cur_ < 0 && !rows_.empty()) cur_ = 0;
    bof_ = eof_ = rows_.empty();
    notify(DataEvent::Reset);
    notify(DataEvent::RecordChange);
    notify(DataEvent::FieldChange);
}

void Query::RevertRecord() {
    checkActive();
    Cancel();
    Row* row = currentRow();
    // Only the current row is reverted; an inserted row is removed and the others get their
    // original values back.
    if (!row || row->status == db::UpdateStatus::Unmodified) return;
    log_.erase(std::remove(log_.begin(), log_.end(), row), log_.end());
    if (row->status == db::UpdateStatus::Inserted) {
        takeRow(cur_);
        keepInvariant();
        notify(DataEvent::RecordChange);
    } else {
        row->values = row->original;
        row->status = db::UpdateStatus::Unmodified;
        row->writtenIn = 0;
        row->written.clear();
        notify(DataEvent::RowChange, nullptr, cur_, cur_);
    }
    notify(DataEvent::FieldChange);
}

// ---------------------------------------------------------------------------------------
// data sources

void Query::notify(DataEvent event, Field* field, int first, int last) {
    // Reopen sets quiet_ to silence these events. The loop walks a copy and checks each source
    // again, so a source removed by another's handler is not called.
    if (quiet_) return;
    const QList<DataSource*> sources = dataSources_;
    for (DataSource* s : sources)
        if (dataSources_.contains(s)) s->dataEvent(event, field, first, last);
}

void Query::addDataSource(DataSource* source) {
    if (!dataSources_.contains(source)) dataSources_.append(source);
}

void Query::removeDataSource(DataSource* source) {
    dataSources_.removeAll(source);
}

}  // namespace db
