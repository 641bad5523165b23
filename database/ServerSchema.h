#pragma once

#include <QString>

namespace database {

class ServerConnection;

// The module's schema on a server database: the same versions and Oracle-dialect scripts
// as the embedded engine, with NNN_name.server.sql for what is written in the server's own
// dialect (triggers), and the database-side routines of database/server/routines.sql.
class ServerSchema {
public:
    // Creates the module's schema in a server database, or brings it up to date: the
    // engine's objects, then every pending migration in one transaction (a failed one
    // changes nothing), then the routines; with `demo`, the demo data set. A database of a
    // newer version is refused untouched. Throws db::DatabaseError with a clear message.
    static void create(const QString& target, bool demo);
    static int currentVersion(ServerConnection& c);
};

}  // namespace database
