/*
 * Chooses the kind of session from the database name: a server address opens a server session, and
 * anything else is opened as an embedded database path. The installed factory maps the data
 * layer's parameters onto that choice, and a missing parameter arrives as an empty string.
 */
#include "database/Engines.h"

#include "database/EmbeddedConnection.h"
#include "database/ServerConnection.h"

namespace database {

std::unique_ptr<db::Connection> openSession(const QString& database, const QString& user) {
    if (isServerAddress(database)) return ServerConnection::open(database, user);
    return EmbeddedConnection::open(database, user);
}

void installConnectionFactory() {
    db::setConnectionFactory([](const QMap<QString, QString>& params) {
        return openSession(params.value(QStringLiteral("SERVER NAME")),
                           params.value(QStringLiteral("USER NAME")));
    });
}

}  // namespace database
