#include "database/EngineHandle.h"

#include <sqlite3.h>

#include "database/SqliteSupport.h"

namespace database {

EngineHandle::~EngineHandle() {
    dropStatements();
    sqlite::closeFile(db_);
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
    if (idle_.size() >= 64) dropStatements();
    idle_.insert(sql, {st, std::move(described)});
}

void EngineHandle::dropStatements() {
    for (const Kept& kept : std::as_const(idle_)) sqlite3_finalize(kept.st);
    idle_.clear();
}

}  // namespace database
