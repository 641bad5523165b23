#pragma once

// Owners of raw engine handles, for tests that drive the engine's functions directly.

#include <sqlite3.h>

namespace korva::test {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};

}  // namespace korva::test
