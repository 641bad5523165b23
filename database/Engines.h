#pragma once

#include <QString>
#include <memory>

#include "db/Connection.h"

namespace database {

// Opens a session on the database a name stands for: a server address (a postgresql:// URI
// or a libpq connection string) or the path of an embedded database file. Throws
// db::DatabaseError with a clear message; a refused open changes nothing.
std::unique_ptr<db::Connection> openSession(const QString& database, const QString& user);

// Installs the factory through which the data layer opens sessions by parameters
// ("SERVER NAME" is either of the above).
void installConnectionFactory();

}  // namespace database
