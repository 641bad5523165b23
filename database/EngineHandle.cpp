/*
 * Owns one engine connection and two caches of prepared statements. Fixed engine commands are
 * prepared once and kept until the handle is destroyed. Finished reads are kept by their text, so
 * `take` can hand one back for the next read of the same text. `keep` resets and unbinds a
 * statement before storing it. The destructor finalizes both caches before it closes the file.
 */
#include "database/EngineHandle.h"

#include <sqlite3.h>

#include <algorithm>

#include "database/SqliteSupport.h"

namespace database {

EngineHandle::~EngineHandle() {
    // Both caches are finalized first, so no statement outlives the connection it was prepared on.
    dropStatements();
    for (const auto& c : commands_) sqlite3_finalize(c.second);
    sqlite::closeFile(db_);
}

void EngineHandle::command(const char* sql) {
    // Commands are matched by the pointer of their literal, not by its text, so each call site's
    // literal is prepared once and found again on later runs.
    auto it = std::find_if(commands_.begin(), commands_.end(),
                           [sql](const auto& c) { return c.first == sql; });
    if (it == commands_.end()) {
        sqlite3_stmt* st = nullptr;
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        // A command that fails to prepare is not cached, so the next run prepares it again.
        if (rc != SQLITE_OK) {
            sqlite3_finalize(st);
            sqlite::exec(db_, sql);  // gives the engine's error as every command does
            return;
        }
        commands_.emplace_back(sql, st);
        it = commands_.end() - 1;
    }
    sqlite3_stmt* st = it->second;
    int rc;
    // Steps to completion and discards any rows. The statement is reset on success and on failure,
    // so it can run again.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) {
        sqlite3_reset(st);
        return;
    }
    // the message must be read before the statement is reset
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(st);
    sqlite::throwCommandError(rc, message);
}

sqlite3_stmt* EngineHandle::take(const QString& sql, DescribedColumns* described) {
    auto it = idle_.find(sql);
    if (it == idle_.end()) return nullptr;
    sqlite3_stmt* st = it->st;
    if (described) *described = std::move(it->described);
    idle_.erase(it);
    return st;
}

void EngineHandle::keep(const QString& sql, sqlite3_stmt* st, DescribedColumns described) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // Once 64 statements are idle, the whole cache is dropped rather than one evicted, so it never
    // holds more than 64.
    if (idle_.size() >= 64) dropStatements();
    // A multi-hash can keep several statements for the same text at once; `take` hands back one of
    // them.
    idle_.insert(sql, {st, std::move(described)});
}

void EngineHandle::dropStatements() {
    for (const Kept& kept : std::as_const(idle_)) sqlite3_finalize(kept.st);
    idle_.clear();
}

}  // namespace database
