#pragma once

struct sqlite3;

namespace database {

struct SessionState;

// Registers on one SQLite connection the functions and the collation through which it
// behaves as the Oracle database the module was written for (see docs/ARCHITECTURE.md,
// "Dialect on the embedded engine"). `state` must outlive the connection.
void registerOracleFunctions(sqlite3* db, SessionState* state);

}  // namespace database
