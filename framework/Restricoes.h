#pragma once

// The user's restrictions for the running program, as the list and record forms read them
// every time they open.

namespace db {
class Database;
}

struct TRestricoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads the restrictions through `database`, or the session "Data_Base" when null.
TRestricoes LeRestricoes(db::Database* database = nullptr);
