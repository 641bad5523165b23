#pragma once

#include <QString>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/ServerLink.h"
#include "database/SqlTranslator.h"
#include "db/Connection.h"

namespace database {

// A session on a PostgreSQL server, the engine for many users.
//
// As on the embedded engine, a session is several connections behind the one
// db::Connection: reads outside a transaction run on a reader connection of their own, one
// per open cursor, so every statement sees what was committed before it began and a list
// left half read never holds back the session. The session's own connection runs its
// transactions and the reads inside them; a list still streaming there is read into
// memory before the next statement runs, since a connection carries one result at a time.
class ServerConnection : public db::Connection {
public:
    // `target` is a postgresql:// URI or a libpq connection string; the password comes from
    // libpq's own means (PGPASSWORD, the password file, a service file). Throws
    // db::DatabaseError with a clear message: unreachable server, refused login, a database
    // without the module's schema. A refused open changes nothing.
    static std::unique_ptr<ServerConnection> open(const QString& target, const QString& user);
    // The same without asking for the module's schema, for making it.
    static std::unique_ptr<ServerConnection> connect(const QString& target, const QString& user);
    // Creates what the engine needs on the server (Oracle's functions, the schemas, the
    // version table) in a database that has none of it; a database that has it is left alone.
    static void prepareEngine(const QString& target);
    ~ServerConnection() override;

    std::unique_ptr<db::Cursor> execute(const QString& sql, const db::BindList& binds = {}) override;
    bool inTransaction() const override { return transaction_; }
    void startTransaction() override;
    void commit() override;
    void rollback() override;
    QString userName() const override { return user_; }
    QString databaseName() const override { return name_; }
    void* nativeHandle() const override;

    // Runs a script of the server's own dialect on the session's connection (inside the
    // open transaction, when there is one).
    void executeNative(const QString& script);
    // Runs a script of Oracle-dialect statements separated by lines holding only "/".
    void executeScript(const QString& script);

    // What the server is sent for `sql` with `binds`: its statements in the server's dialect
    // with their positional values, as libpq takes them (a benchmark runs them on libpq alone).
    std::vector<std::pair<ServerStatement, ServerParams>> serverStatements(const QString& sql,
                                                                           const db::BindList& binds);

private:
    struct Prepared {
        db::Translation translation;
        std::vector<ServerStatement> statements;
        bool typedBinds = false;  // learnt: the server cannot infer a text bind's type here
    };

    ServerConnection() = default;
    Prepared& prepare(const QString& sql);
    std::unique_ptr<db::Cursor> read(Prepared& p, const db::BindList& binds);
    void learnTypes(ServerStatement& st, const db::BindList& binds);
    qint64 run(Prepared& p, const db::BindList& binds);
    ServerLink* leaseReader();
    void handBack(ServerLink* link);
    void endTransaction(bool commit);
    void readSettings();
    void applySettings(ServerLink& link);

    QString target_;
    QString loginUser_;
    QString user_;
    QString name_;
    std::unique_ptr<ServerLink> main_;
    std::vector<std::unique_ptr<ServerLink>> idleReaders_;
    std::vector<std::unique_ptr<ServerLink>> busyReaders_;
    db::SqlTranslator translator_{{}, db::Dialect::Server};
    std::unordered_map<QString, Prepared> prepared_;  // references stay valid as it grows
    bool transaction_ = false;
    // What the session's routines keep (KORVA.PKG_KORVA's company and program) lives in the
    // server's session settings; readers take them from the session's own connection.
    QStringList settings_;
    int settingsVersion_ = 0;
};

}  // namespace database
