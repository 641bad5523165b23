#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "db/Connection.h"
#include "db/Field.h"
#include "db/Param.h"
#include "db/Strings.h"

namespace db {

class Database;
class DataSource;
class UpdateSql;

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateKind { Modify, Insert, Delete };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)
using Bookmark = quint64;  // 0 is no bookmark

// What a Query tells its DataSources.
enum class DataEvent {
    StateChange,
    FieldChange,   // field given, or null for the whole record
    RecordChange,  // another record became current
    RowChange,     // values of buffer row `first` changed
    RowsAboutToBeInserted,
    RowsInserted,
    RowsAboutToBeRemoved,
    RowsRemoved,
    AboutToReset,  // the whole buffer (and maybe the fields) is about to be replaced
    Reset,
    Opened,
    Closed,
    FieldsChange,  // a field's visibility or label changed
    UpdateRecord   // bound controls write the text being typed into their fields
};

// A statement with named parameters, its result as fields over a row buffer filled
// lazily from the engine's cursor, the states browse/edit/insert and cached updates.
class Query : public QObject {
    Q_OBJECT

public:
    using Event = std::function<void(Query&)>;

    explicit Query(QObject* parent = nullptr);
    ~Query() override;

    // --- connection
    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& alias);
    // The Database given with SetDatabase, else the one registered under DatabaseName.
    db::Database* Database() const;
    void SetDatabase(db::Database* database);
    // The session of the Database, which is opened when it is not connected yet.
    db::Connection& OpenConnection();

    // --- statement
    // The statement as lines; any change closes the query and re-reads the parameters
    // (a parameter that keeps its name keeps its value).
    db::Strings& SQL() { return sql_; }
    const db::Strings& SQL() const { return sql_; }
    void SetSQL(const QStringList& lines) { sql_ = lines; }
    QString SQLText() const { return sql_.Text(); }
    void SetSQLText(const QString& text) { sql_.SetText(text); }
    void AddSQL(const QString& line) { sql_.Add(line); }
    void ClearSQL() { sql_.Clear(); }
    db::Params& Params() { return params_; }
    const db::Params& Params() const { return params_; }
    Param& ParamByName(const QString& name) const { return params_.ParamByName(name); }
    Param* FindParam(const QString& name) const { return params_.FindParam(name); }
    int ParamCount() const { return params_.Count(); }
    void Prepare() { prepared_ = true; }
    void Unprepare() { prepared_ = false; }
    bool Prepared() const { return prepared_; }

    void Open();
    void Close();
    // Close then Open (their events included), for the statement run again with new
    // parameters; listeners hear only of the new result, as Open tells it, so controls and
    // grids that show the same rows again leave them as they are. Opens a closed query.
    void Reopen();
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    // Runs a statement that returns no rows; RowsAffected tells how many it changed.
    void ExecSQL();
    qint64 RowsAffected() const { return rowsAffected_; }

    // --- fields
    const QList<Field*>& Fields() const { return fields_; }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    Field* FindField(const QString& name) const;
    Field* FieldByName(const QString& name) const;  // throws "Field 'X' not found"
    // Declares a field before the query is opened, so that its properties and handlers can
    // be set early; it takes the column of that name at every open.
    Field* AddField(const QString& name);
    // Changes whenever the open fields are made anew (a result with other columns), and is
    // never the same for two sets of fields, of this query or another: what a caller found
    // by name holds while it stays the same. 0 before the first open.
    quint64 FieldsVersion() const { return fieldsVersion_; }

    // --- navigation (every move first posts or cancels a pending edit, as CheckBrowseMode)
    void First();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    void Last();
    int MoveBy(int distance);
    int RecNo() const { return cur_ < 0 ? 0 : cur_ + 1 + letGo_; }  // 1-based; 0 without one
    void SetRecNo(int recNo);
    int RecordCount();  // reads the result to its end
    bool IsEmpty() const { return rows_.empty(); }
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    // `fields` as "A;B"; `values` a single value, or a QVariantList with one per field.
    bool Locate(const QString& fields, const QVariant& values, LocateOptions options = {});
    // The value(s) of `resultFields` in the first row matching, without moving; null when
    // none matches.
    QVariant Lookup(const QString& fields, const QVariant& values, const QString& resultFields);
    Bookmark GetBookmark() const;
    void GotoBookmark(Bookmark bookmark);
    bool BookmarkValid(Bookmark bookmark) const;
    // Forward only: the rows Next leaves behind are let go (their buffers read into again),
    // so a large result read once from start to end keeps a row or two, not all of them.
    // Going back to a row let go (First, Prior, SetRecNo, Locate, Lookup) is refused; a
    // reopen starts over. Rows with cached changes are kept.
    bool UniDirectional() const { return uniDirectional_; }
    void SetUniDirectional(bool value) { uniDirectional_ = value; }
    void DisableControls() { ++disableCount_; }
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // --- the row buffer, for grids: rows read so far (plus a row being inserted)
    int BufferCount() const { return static_cast<int>(rows_.size()); }
    int CurrentIndex() const { return cur_; }
    bool AllFetched() const { return !cursor_; }
    int FetchMore(int count);  // reads up to `count` more rows; gives how many came
    QVariant BufferValue(int row, int fieldIndex) const;
    db::UpdateStatus BufferStatus(int row) const;

    // --- editing
    DataSetState State() const { return state_; }
    void Edit();    // on an empty result it inserts, as the original layer did
    void Insert();  // a new row before the current one
    void Append();  // a new row after the last one
    void Post();
    void Cancel();
    void Delete();
    // Re-reads the result and returns to the same record number as far as it still exists.
    void Refresh();
    // In edit or insert state: posts when a field was written, else cancels.
    void CheckBrowseMode();
    void UpdateRecord();
    // A field was written since Edit/Insert (defaults of OnNewRecord do not count).
    bool Modified() const { return modified_; }
    // The current record holds a change the user made (see Field::Changed).
    bool RecordModified() const;

    // --- cached updates
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool value);
    UpdateSql* UpdateObject() const;
    void SetUpdateObject(UpdateSql* updateObject);
    // Some change is still to be written: rows written in the open transaction are not,
    // until it rolls back.
    bool UpdatesPending() const;
    db::UpdateStatus UpdateStatus() const;
    // Writes every pending row, in the order the changes were made, through the update
    // object, inside the open transaction or one of its own (Database::InOwnTransaction).
    // A row already written in the open transaction is not written again unless it changed
    // since. The rows are confirmed when that transaction commits; when it rolls back they
    // are pending again with the user's values, and so are they on failure.
    void ApplyUpdates();
    void CommitUpdates();  // confirms now: the current values become the originals
    void CancelUpdates();  // back to the originals: inserted rows go, deleted rows return
    void RevertRecord();   // CancelUpdates for the current row only

    // --- events
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete, BeforeScroll, AfterScroll, BeforeRefresh, AfterRefresh;
    // Writes one pending row itself instead of the update object.
    std::function<void(Query&, UpdateKind)> OnUpdateRecord;

protected:
    // Writes the row being applied (Fields read it) to the database.
    virtual void ApplyRecord(UpdateKind kind);

private:
    friend class Field;
    friend class DataSource;

    struct Row {
        QVector<QVariant> values;
        QVector<QVariant> original;  // as the database holds it; null for a new row
        db::UpdateStatus status = db::UpdateStatus::Unmodified;
        quint64 id = 0;
        bool inserted = false;  // added here and not yet confirmed: the database never held it
        // Its change as written in a transaction that has not committed yet: that
        // transaction's number, the values written, or the delete.
        quint64 writtenIn = 0;
        QVector<QVariant> written;
        bool writtenDeleted = false;
    };
    struct DeletedRow {
        std::unique_ptr<Row> row;
        const Row* next = nullptr;  // the row that followed it, to put it back there
        int index = 0;
    };

    void checkActive() const;
    Row* currentRow() const;
    std::unique_ptr<Row> newRow();
    // A row to read into: a kept one when there is one.
    std::unique_ptr<Row> spareRow();
    void buildFields(const std::unique_ptr<Cursor>& cursor);
    bool readRow(QVector<QVariant>& values);
    int fetch(int count, bool notifyRows);
    bool ensureIndex(int index);
    void fetchAll();
    void keepInvariant();
    void moveTo(int index, bool scrollEvents);
    // Forward only: lets the rows before `index` go; gives the index the row has then.
    int letGoBefore(int index);
    void refuseLetGo() const;
    int rowIndex(const Row* row) const;
    std::unique_ptr<Row> takeRow(int index);
    void clearBuffer();
    void clearFieldFlags();
    void applyRow(Row* row, UpdateKind kind, const QVector<QVariant>& stored);
    // The open transaction's number, 0 outside one.
    quint64 openTransaction() const;
    // What ApplyUpdates has to write for a pending row in transaction `tx`, if anything.
    std::optional<UpdateKind> pendingWrite(const Row* row, quint64 tx) const;
    void writePending(db::Database& database);
    void confirmWritten(quint64 tx);
    void forgetDeleted(Row* row);
    int findRow(const QString& fields, const QVariant& values, LocateOptions options);
    void beginInsertOrAppend(bool append);
    void registerWithDatabase();
    void unregisterFromDatabase();

    const QVariant& fieldValue(const Field& field) const;
    const QVariant& fieldOldValue(const Field& field) const;
    void setFieldValue(Field& field, const QVariant& value);
    bool fieldChanged(const Field& field) const;
    void fieldsChanged();

    void notify(DataEvent event, Field* field = nullptr, int first = -1, int last = -1);
    void addDataSource(DataSource* source);
    void removeDataSource(DataSource* source);

    QString databaseName_;
    QPointer<db::Database> database_;    // given with SetDatabase
    QPointer<db::Database> registered_;  // where this open query is listed
    db::Params params_;
    bool prepared_ = false;
    db::Strings sql_{[this] { Close(); },
                     [this] {
                         prepared_ = false;
                         params_.ParseSQL(sql_.Text());
                     }};
    qint64 rowsAffected_ = 0;

    DataSetState state_ = DataSetState::Inactive;
    std::unique_ptr<Cursor> cursor_;  // null once the result is read to its end
    QVector<ColumnInfo> columns_;
    QList<int> dateColumns_;
    std::vector<std::unique_ptr<Field>> allFields_;
    QList<Field*> fields_;
    QHash<QString, Field*> porNome_;  // the open fields by their name in capitals
    quint64 fieldsVersion_ = 0;
    std::vector<std::unique_ptr<Row>> rows_;
    static constexpr size_t kSpareRows = 128;
    std::vector<std::unique_ptr<Row>> spare_;  // rows of a closed result, to read into again
    std::vector<std::unique_ptr<Row>> batch_;  // rows being read, before they are shown
    int cur_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    quint64 nextRowId_ = 1;

    QVector<QVariant> editBackup_;  // values at Edit, for Cancel
    QVector<QVariant> baseline_;    // values after OnNewRecord, for Changed
    bool modified_ = false;
    bool inNewRecord_ = false;
    int disableCount_ = 0;
    bool quiet_ = false;  // listeners are not told (the close of a Reopen)
    bool uniDirectional_ = false;
    int letGo_ = 0;  // rows let go before the buffer's first (UniDirectional)

    bool cachedUpdates_ = false;
    QPointer<UpdateSql> updateObject_;
    std::vector<Row*> log_;  // pending rows in the order of their first change
    std::vector<DeletedRow> deleted_;
    Row* applyRow_ = nullptr;
    UpdateKind applyKind_ = UpdateKind::Modify;
    const QVector<QVariant>* applyStored_ = nullptr;  // what the database holds for applyRow_

    QList<DataSource*> dataSources_;
};

}  // namespace db
