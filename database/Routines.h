#pragma once

#include <QString>

struct sqlite3;

namespace database {

struct SessionState;

// Registers the database-side routines (KORVA packages and functions) under their
// physical names, e.g. "KORVA__PKG_KORVA__GET_EMPRESA". `state` must outlive `db`.
void registerRoutines(sqlite3* db, SessionState* state);

// True when `physicalName` (upper case, parts joined by "__") is a registered routine.
bool isRoutine(const QString& physicalName);

// True when the routine of that physical name writes the database's tables: a statement that
// calls it writes them too.
bool writesTables(const char* physicalName);

}  // namespace database
