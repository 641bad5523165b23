#pragma once

#include <QMultiHash>
#include <QString>
#include <QVector>
#include <utility>
#include <vector>

#include "db/Connection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace database {

// One engine connection of a session with the prepared statements of its finished reads,
// kept for the next read of the same text.
// A kept statement's columns as they were described when it last ran, and the engine's
// count of its re-preparations then (a changed schema prepares it again).
struct DescribedColumns {
    QVector<db::ColumnInfo> columns;
    int reprepared = -1;
};

class EngineHandle {
public:
    explicit EngineHandle(sqlite3* db) : db_(db) {}
    ~EngineHandle();
    EngineHandle(const EngineHandle&) = delete;
    EngineHandle& operator=(const EngineHandle&) = delete;

    sqlite3* db() const { return db_; }
    // A kept statement for `sql`, or null; `described` takes what was kept with it.
    sqlite3_stmt* take(const QString& sql, DescribedColumns* described = nullptr);
    bool keeps(const QString& sql) const { return idle_.contains(sql); }
    void keep(const QString& sql, sqlite3_stmt* st, DescribedColumns described = {});
    void dropStatements();
    // Runs one of the engine's own commands (BEGIN, COMMIT, ...), given as a literal and kept
    // prepared for its next run; fails as sqlite::exec does.
    void command(const char* sql);

private:
    sqlite3* db_;
    struct Kept {
        sqlite3_stmt* st;
        DescribedColumns described;
    };
    QMultiHash<QString, Kept> idle_;
    std::vector<std::pair<const char*, sqlite3_stmt*>> commands_;
};

}  // namespace database
