// korva-db: creates, upgrades and queries a database, embedded (a file) or on a server
// (a postgresql:// URI or a libpq connection string).
//   korva-db create PATH|URI [--demo]
//   korva-db sql PATH|URI [--user U] [--company N]   (statements on standard input)
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "database/EmbeddedConnection.h"
#include "db/Errors.h"
#include "database/Schema.h"
#include "database/ServerSchema.h"
#include "database/Engines.h"
#include "database/ServerLink.h"
#include "app/SqlConsole.h"

namespace {

// Exit status 2 marks bad arguments, apart from 1 for database errors.
int usage() {
    QTextStream(stderr) << "uso: korva-db create CAMINHO [--demo]\n"
                           "     korva-db sql CAMINHO [--user USUARIO] [--company N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Both commands need a command word and a path or URI.
    if (args.size() < 2) return usage();
    const QString command = args.at(0);
    const QString path = args.at(1);
    QTextStream err(stderr);
    try {
        if (command == QLatin1String("create")) {
            bool demo = false;
            // Any argument after the path other than --demo is rejected.
            for (const QString& a : args.mid(2)) {
                if (a == QLatin1String("--demo")) demo = true;
                else return usage();
            }
            // The path's form alone chooses between a server schema and an embedded database file.
            if (database::isServerAddress(path))
                database::ServerSchema::create(path, demo);
            else
                database::EmbeddedConnection::create(path, demo);
            return 0;
        }
        if (command == QLatin1String("sql")) {
            // With no options the script runs as user KORVA for company 1.
            QString user = QStringLiteral("KORVA");
            qint64 company = 1;
            for (int i = 2; i < args.size(); ++i) {
                // An option given as the last argument, with no value after it, falls through to
                // the usage branch.
                if (args.at(i) == QLatin1String("--user") && i + 1 < args.size()) {
                    user = args.at(++i);
                } else if (args.at(i) == QLatin1String("--company") && i + 1 < args.size()) {
                    bool ok = false;
                    // A company that does not parse as an integer, e.g. "abc", is rejected.
                    company = args.at(++i).toLongLong(&ok);
                    if (!ok) return usage();
                } else {
                    return usage();
                }
            }
            auto c = database::openSession(path, user);
            // The company is set on the session before the script runs, so every statement of the
            // script works for it.
            c->execute(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:EMPRESA); END;"),
                       {{QStringLiteral("EMPRESA"), company, db::FieldKind::Integer}});
            QFile in;
            // Standard input is read whole and decoded as UTF-8 before any statement runs.
            if (!in.open(stdin, QIODevice::ReadOnly)) return usage();
            QTextStream out(stdout);
            // Script errors come back as text rather than as exceptions, and any error gives exit
            // status 1.
            const QString error = app::runStatements(*c, QString::fromUtf8(in.readAll()), out);
            if (!error.isEmpty()) {
                err << error << '\n';
                return 1;
            }
            return 0;
        }
    } catch (const db::DatabaseError& e) {
        err << e.message() << '\n';
        return 1;
    }
    // An unknown command word gets the usage text.
    return usage();
}
