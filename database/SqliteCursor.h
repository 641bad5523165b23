#pragma once

#include <QString>
#include <QVector>
#include <deque>

#include "database/EngineHandle.h"
#include "db/Connection.h"

struct sqlite3_stmt;
struct sqlite3_value;

namespace database {

class EmbeddedConnection;

// The rows of one statement, stepped only as they are asked for. A cursor can be turned
// into rows in memory (`materialize`), after which it no longer holds its handle.
class SqliteCursor final : public db::Cursor {
public:
    // Starts `sql` on `handle`, reading up to its first row.
    SqliteCursor(EmbeddedConnection* owner, EngineHandle* handle, QString sql, const db::BindList& binds);
    // A statement that returned no rows and changed `changes`.
    SqliteCursor(EmbeddedConnection* owner, qint64 changes);
    ~SqliteCursor() override;

    int columnCount() const override { return int(columns_.size()); }
    const db::ColumnInfo& column(int i) const override { return columns_.at(i); }
    qint64 rowsAffected() const override { return changes_; }
    bool next(QVector<QVariant>& row) override;

    // The handle the statement still holds; null once it is done or in memory.
    EngineHandle* handle() const { return handle_; }
    void materialize();
    // The session is gone: the statement is freed, the rows read so far stay.
    void detach();

private:
    void prepare(const db::BindList& binds, DescribedColumns& known);
    bool step();
    void describe(const QVector<db::ColumnInfo>& known, int knownReprepared);
    void read(QVector<QVariant>& row);
    // The text of a column's value into `cell`.
    void putText(sqlite3_value* value, QVariant& cell);
    // The statement is done: it goes back to its handle, which is handed back.
    void finish();
    void releaseHandle();

    EmbeddedConnection* owner_;
    EngineHandle* handle_ = nullptr;
    QString sql_;
    sqlite3_stmt* st_ = nullptr;
    QVector<db::ColumnInfo> columns_;
    int reprepared_ = -1;   // the engine's count of re-preparations when described
    bool pending_ = false;  // st_ holds a row not yet delivered
    std::deque<QVector<QVariant>> rows_;  // rows read ahead into memory
    qint64 changes_ = 0;
};

}  // namespace database
