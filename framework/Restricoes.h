#pragma once

// The user's restrictions for a screen's program, as the list and record forms read them
// every time they open.

namespace db {
class Database;
}

struct TRestricoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads the restrictions of program `programa` (0: the user's general ones) through
// `database`, or the session "Data_Base" when null. The session's running program becomes
// `programa` first: the rights never depend on which statement ran last.
TRestricoes LeRestricoes(db::Database* database, int programa);
