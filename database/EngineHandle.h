#pragma once

#include <QMultiHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace database {

// One engine connection of a session with the prepared statements of its finished reads,
// kept for the next read of the same text.
class EngineHandle {
public:
    explicit EngineHandle(sqlite3* db) : db_(db) {}
    ~EngineHandle();
    EngineHandle(const EngineHandle&) = delete;
    EngineHandle& operator=(const EngineHandle&) = delete;

    sqlite3* db() const { return db_; }
    // A kept statement for `sql`, or null.
    sqlite3_stmt* take(const QString& sql);
    bool keeps(const QString& sql) const { return idle_.contains(sql); }
    void keep(const QString& sql, sqlite3_stmt* st);
    void dropStatements();

private:
    sqlite3* db_;
    QMultiHash<QString, sqlite3_stmt*> idle_;
};

}  // namespace database
