#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <set>
#include <vector>

#include "db/Connection.h"
#include "database/Engines.h"
#include "database/SessionState.h"
#include "database/SqlTranslator.h"
#include "database/StoreFiles.h"

struct sqlite3;

namespace database {

class EngineHandle;
class SequenceStore;
class SqliteCursor;

// A session on an embedded database: the stand-in for an Oracle session.
//
// Reads outside a transaction run on reader handles of their own, one per open cursor, so
// every statement sees what was committed before it began and a list left half read never
// holds back the session's later statements or its writes. A transaction runs on the
// session's own handle and lives in one file: the one it first writes. While it holds the
// database's tables (from its first write, which waits its turn for other writers), a write
// to the autonomous store commits on its own at once, as an autonomous transaction would.
// Sequences are taken from their own file, never inside anyone's transaction.
class EmbeddedConnection : public db::Connection {
public:
    enum class Mode {
        OpenExisting,     // the files must exist and hold a database of ours
        CreateOrUpgrade,  // creates the files when missing, applies pending migrations
    };

    // Throws db::DatabaseError with a clear message; a refused open changes nothing.
    static std::unique_ptr<EmbeddedConnection> open(const QString& path, const QString& user,
                                                    Mode mode = Mode::OpenExisting);
    // Creates a database (with the demo data set when asked) all at once: the files are
    // built under other names and moved into place when complete, so an interrupted
    // creation leaves no database, and the next one starts again. An existing database is
    // upgraded instead (and given the demo data when asked). A new database may be made as
    // an earlier version of the program made it (`version`, 0 for the latest), to be upgraded.
    static void create(const QString& path, bool demo, int version = 0);
    ~EmbeddedConnection() override;

    std::unique_ptr<db::Cursor> execute(const QString& sql, const db::BindList& binds = {}) override;
    bool inTransaction() const override { return transaction_; }
    void startTransaction() override;
    void commit() override;
    void rollback() override;
    QString userName() const override { return state_.user; }
    QString databaseName() const override { return files_.main; }
    void* nativeHandle() const override { return handle(); }

    // Runs a script of the engine's own dialect on the session's handle (inside the open
    // transaction, which then holds the database's tables).
    void executeNative(const QString& script);
    // Runs a script of Oracle-dialect statements separated by lines holding only "/".
    void executeScript(const QString& script);
    // Runs an Oracle-dialect statement as an autonomous transaction, committed on its own.
    void executeAutonomous(const QString& sql, const db::BindList& binds = {});

    SessionState& state() { return state_; }
    sqlite3* handle() const;
    const db::SqlTranslator& translator() const { return translator_; }
    SequenceStore& sequences() { return *sequences_; }
    const StoreFiles& files() const { return files_; }

    static QString autonomousPath(const QString& path) { return StoreFiles::of(path).autonomous; }

    // "sha256$salt$hex" as kept for a role's password.
    static QString hashRolePassword(const QString& password, const QString& salt);

    // Checkpoints every file, so that a copy of the closed files is complete.
    void checkpoint();

private:
    friend class SqliteCursor;
    friend class Schema;

    // Which file a transaction (or a statement) writes.
    enum class Store { None, Main, Autonomous };
    struct StatementClass {
        bool readsSessionTables = false;  // the session's temporary tables
        bool writesMain = false;
        bool writesAutonomous = false;
        Store store() const {
            return writesMain ? Store::Main : writesAutonomous ? Store::Autonomous : Store::None;
        }
    };

    EmbeddedConnection() = default;
    void setUp(Mode mode, int version = 0);
    void checkUser();
    void setRole(const QString& statement);
    std::unique_ptr<EngineHandle> openHandle(bool reader);
    void prepareHandle(sqlite3* db, bool reader);

    const db::Translation& translate(const QString& sql);
    const StatementClass& classify(const db::TranslatedStatement& st);
    const StatementClass* classifyInScript(const db::TranslatedStatement& st);
    std::unique_ptr<db::Cursor> query(const db::TranslatedStatement& st, const db::BindList& binds);
    qint64 run(const db::Translation& tr, const db::BindList& binds);
    qint64 runOne(EngineHandle& on, const db::TranslatedStatement& st, const db::BindList& binds);
    qint64 runAutonomous(const db::TranslatedStatement& st, const db::BindList& binds);

    // Begins (or moves) the session's transaction so that it may write `store`.
    void holdStore(Store store);
    void endTransaction(bool commit);
    void materializeOpenReads();

    EngineHandle* leaseReader(const QString& sql);
    void track(SqliteCursor* cursor) { cursors_.insert(cursor); }
    void untrack(SqliteCursor* cursor) { cursors_.erase(cursor); }
    void handBack(EngineHandle* handle);
    void closeAll() noexcept;

    StoreFiles files_;
    std::unique_ptr<EngineHandle> main_;
    std::unique_ptr<EngineHandle> autonomous_;       // opened when first needed
    std::vector<std::unique_ptr<EngineHandle>> idleReaders_;
    std::vector<std::unique_ptr<EngineHandle>> busyReaders_;
    SessionState state_;
    db::SqlTranslator translator_;
    std::unique_ptr<SequenceStore> sequences_;
    QHash<QString, db::Translation> translations_;
    QHash<QString, StatementClass> classes_;
    std::set<SqliteCursor*> cursors_;

    bool transaction_ = false;  // a transaction of the caller is open
    Store held_ = Store::None;  // what the session's handle holds inside it
    bool inBlock_ = false;      // a block's savepoint is open on the session's handle
    bool migrating_ = false;    // schema scripts: objects of the other files may already exist
    void* recording_ = nullptr;  // where the session's handle records what a statement touches
};

}  // namespace database
