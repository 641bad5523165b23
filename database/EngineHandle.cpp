#include "database/EngineHandle.h"

#include <sqlite3.h>

#include "database/SqliteSupport.h"

namespace database {

EngineHandle::~EngineHandle() {
    dropStatements();
    sqlite::closeFile(db_);
}

sqlite3_stmt* EngineHandle::take(const QString& sql) {
    auto it = idle_.find(sql);
    if (it == idle_.end()) return nullptr;
    sqlite3_stmt* st = it.value();
    idle_.erase(it);
    return st;
}

void EngineHandle::keep(const QString& sql, sqlite3_stmt* st) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (idle_.size() >= 64) dropStatements();
    idle_.insert(sql, st);
}

void EngineHandle::dropStatements() {
    for (sqlite3_stmt* st : std::as_const(idle_)) sqlite3_finalize(st);
    idle_.clear();
}

}  // namespace database
