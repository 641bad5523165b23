#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <set>

#include "Connection.h"
#include "SessionState.h"
#include "SqlTranslator.h"

struct sqlite3;
struct sqlite3_stmt;

namespace database {

class SequenceStore;
class SqliteCursor;

// A session on an embedded database file: the stand-in for an Oracle session.
// Opened through Qt's QSQLITE driver; the engine's functions, routines, pragmas and the
// autonomous store are set up on the driver's handle.
class EmbeddedConnection : public db::Connection {
public:
    enum class Mode {
        OpenExisting,     // the file must exist and hold a database of ours
        CreateOrUpgrade,  // creates the file when missing, applies pending migrations
    };

    // Throws db::DatabaseError with a clear message; on failure nothing is changed.
    static std::unique_ptr<EmbeddedConnection> open(const QString& path, const QString& user,
                                                    Mode mode = Mode::OpenExisting);
    ~EmbeddedConnection() override;

    std::unique_ptr<db::Cursor> execute(const QString& sql, const db::BindList& binds = {}) override;
    bool inTransaction() const override;
    void startTransaction() override;
    void commit() override;
    void rollback() override;
    QString userName() const override { return state_.user; }
    QString databaseName() const override { return path_; }
    void* nativeHandle() const override { return handle_; }

    // Runs a script of the engine's own dialect (triggers and other engine-only objects).
    void executeNative(const QString& script);
    // Runs a script of Oracle-dialect statements separated by lines holding only "/".
    void executeScript(const QString& script);

    SessionState& state() { return state_; }
    sqlite3* handle() const { return handle_; }
    const db::SqlTranslator& translator() const { return translator_; }
    SequenceStore& sequences() { return *sequences_; }

    static QString autonomousPath(const QString& path) { return path + QStringLiteral(".auto"); }

    // "sha256$salt$hex" as kept for a role's password.
    static QString hashRolePassword(const QString& password, const QString& salt);

private:
    friend class SqliteCursor;
    EmbeddedConnection() = default;
    void setUp(Mode mode);
    void checkUser();
    void setRole(const QString& statement);
    const db::Translation& translate(const QString& sql);
    void run(const db::TranslatedStatement& st, const db::BindList& binds, qint64* changes);
    void forget(SqliteCursor* cursor);
    // Prepared statements of finished reads, kept for the next read of the same text.
    sqlite3_stmt* takeStatement(const QString& sql);
    void keepStatement(const QString& sql, sqlite3_stmt* st);
    void dropStatements();

    QString path_;
    QString connectionName_;
    QSqlDatabase db_;
    sqlite3* handle_ = nullptr;
    SessionState state_;
    db::SqlTranslator translator_;
    std::unique_ptr<SequenceStore> sequences_;
    QHash<QString, db::Translation> translations_;
    std::set<SqliteCursor*> cursors_;
    QMultiHash<QString, sqlite3_stmt*> idleStatements_;
};

// Turns a failed SQLite call into the error Oracle would have raised, so the database's
// wording routine (and the user) see the same kinds of messages.
[[noreturn]] void throwEngineError(sqlite3* db, int rc, db::TranslatedStatement::Kind kind,
                                   const QString& sql);

// Installs the factory through which the data layer opens sessions by parameters.
void installConnectionFactory();

}  // namespace database
