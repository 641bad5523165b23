/*
 * Gives each test a fresh database on either engine. For the embedded engine this is a temporary
 * file from TempDatabase. For the server engine it is a database copied from a template through a
 * shared administrator link and dropped when the object is destroyed. serverAddress builds a
 * postgresql address from the port file that the test run writes to its state directory, and uses
 * the pgpass file there for the password.
 */
#include "EngineDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <atomic>

#include "database/Engines.h"
#include "database/ServerLink.h"
#include "db/Errors.h"

namespace korva::test {

namespace {

QString stateFile(const char* name) {
    return QStringLiteral(KORVA_TEST_SERVER_STATE "/") + QLatin1String(name);
}

// The administrator's link to the test server, for making and dropping databases.
database::ServerLink& administrator() {
    // Static, so every database in the program shares one administrator link, opened on first use.
    static database::ServerLink link(serverAddress(QStringLiteral("postgres"), true), QString());
    return link;
}

}  // namespace

void PrintTo(Engine engine, std::ostream* os) {
    *os << (engine == Engine::Embedded ? "Embedded" : "Server");
}

std::string engineName(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Embedded ? "Embedded" : "Server";
}

Engine programEngine() {
    return qEnvironmentVariable("KORVA_TEST_ENGINE") == QLatin1String("Server") ? Engine::Server
                                                                                : Engine::Embedded;
}

QString serverAddress(const QString& database, bool administrator) {
    QFile port(stateFile("port"));
    // No port file means the server was not started for this run.
    if (!port.open(QIODevice::ReadOnly))
        throw db::DatabaseError(QStringLiteral(
            "no test server: run the server tests through ctest, which starts and stops it"));
    const QString login = administrator ? QStringLiteral("postgres@") : QString();
    return QStringLiteral("postgresql://") + login +
           QStringLiteral("127.0.0.1:%1/%2?passfile=%3")
               .arg(QString::fromUtf8(port.readAll().trimmed()), database, stateFile("pgpass"));
}

EngineDatabase::EngineDatabase(Engine engine, bool demo) : engine_(engine) {
    if (engine == Engine::Embedded) {
        file_ = std::make_unique<TempDatabase>(demo);
        name_ = file_->path();
        return;
    }
    static std::atomic<int> made{0};
    // The process id keeps names apart between test programs running at the same time, and the
    // counter keeps them apart within one program.
    serverDatabase_ = QStringLiteral("korva_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    administrator().command(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 OWNER korva")
                                .arg(serverDatabase_, demo ? QStringLiteral("korva_demo") : QStringLiteral("korva_modelo"))
                                .toUtf8()
                                .constData());
    name_ = serverAddress(serverDatabase_);
}

EngineDatabase::~EngineDatabase() {
    // An embedded database has nothing to drop; its TempDatabase removes the file.
    if (serverDatabase_.isEmpty()) return;
    try {
        administrator().command(
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(serverDatabase_).toUtf8().constData());
    } catch (const db::DatabaseError& e) {
        // The failure is reported instead of being thrown, because this runs in a destructor.
        ADD_FAILURE() << e.message().toStdString();
    }
}

std::unique_ptr<db::Connection> EngineDatabase::open(const QString& user) const {
    return database::openSession(name_, user);
}

}  // namespace korva::test
