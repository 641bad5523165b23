/*
 * Keeps sequences in a separate SQLite file, one row per sequence holding its start, increment and
 * last value handed out. nextValue resolves the written name to a stored row, advances it with one
 * UPDATE … RETURNING kept prepared for the store's life, and remembers the value so currentValue
 * answers without reading the file. registerFunctions exposes both to SQL on another handle with
 * this store as user data, so the store must outlive any call through that handle. Name lookups
 * are cached; drop clears the cache and a sequence found missing is evicted.
 */
#include "database/SequenceStore.h"

#include <sqlite3.h>

#include <QScopeGuard>

#include "database/SqlFunction.h"
#include "database/SqliteSupport.h"
#include "db/Errors.h"

namespace database {

namespace {

// LAST_VALUE stays NULL until the first value is taken, which then yields START_WITH.
constexpr const char* kTable =
    "CREATE TABLE IF NOT EXISTS KORVA_SEQUENCE ("
    " NAME TEXT PRIMARY KEY, START_WITH INTEGER NOT NULL DEFAULT 1,"
    " INCREMENT_BY INTEGER NOT NULL DEFAULT 1, LAST_VALUE INTEGER)";

// Example: ' korva."clientes_seq" ' becomes "KORVA__CLIENTES_SEQ".
QString normalise(const QString& written) {
    QString n = written.trimmed().toUpper();
    n.replace(QLatin1Char('.'), QStringLiteral("__"));
    n.remove(QLatin1Char('"'));
    return n;
}

void bindText(sqlite3_stmt* st, int index, const QString& text) {
    const QByteArray t = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because `t` is destroyed when this returns.
    sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

QString argText(sqlite3_value* v) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    // A NULL argument becomes an empty name.
    return QString::fromUtf8(text ? text : "");
}

void sqlNext(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // The user data is the store passed as `this` in registerFunctions.
    auto* store = static_cast<SequenceStore*>(sqlite3_user_data(ctx));
    sqlite3_result_int64(ctx, store->nextValue(argText(argv[0])));
}

void sqlCurrent(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* store = static_cast<SequenceStore*>(sqlite3_user_data(ctx));
    sqlite3_result_int64(ctx, store->currentValue(argText(argv[0])));
}

}  // namespace

SequenceStore::SequenceStore(const QString& path) : handle_(sqlite::openFile(path, false)) {
    try {
        sqlite::exec(handle_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    } catch (...) {
        // A throwing constructor runs no destructor, so the handle is closed here.
        sqlite::closeFile(handle_);
        throw;
    }
}

SequenceStore::~SequenceStore() {
    // next_ is null until the first nextValue; finalizing a null statement does nothing.
    sqlite3_finalize(next_);
    sqlite::closeFile(handle_);
}

void SequenceStore::createFile(const QString& path, const QString& legacyAutonomous) {
    sqlite3* h = sqlite::openFile(path, true);
    try {
        sqlite::exec(h, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
        // A legacy store's rows are copied into the fresh table, and the TRUNCATE checkpoint folds
        // the write-ahead log into the file before it is closed.
        sqlite::exec(h, kTable);
        if (!legacyAutonomous.isEmpty()) {
            sqlite::Statement attach(h, "ATTACH DATABASE ?1 AS antigo");
            bindText(attach.get(), 1, sqlite::existingFileUri(legacyAutonomous));
            attach.run();
            sqlite::exec(h, "INSERT INTO KORVA_SEQUENCE SELECT NAME, START_WITH, INCREMENT_BY, "
                            "LAST_VALUE FROM antigo.KORVA_SEQUENCE; DETACH DATABASE antigo;");
        }
        sqlite::exec(h, "PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (...) {
        sqlite::closeFile(h);
        throw;
    }
    sqlite::closeFile(h);
}

void SequenceStore::registerFunctions(sqlite3* handle) {
    sqlite3_create_function_v2(handle, "korva_nextval", 1, SQLITE_UTF8, this, &guarded<sqlNext>,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "korva_currval", 1, SQLITE_UTF8, this,
                               &guarded<sqlCurrent>, nullptr, nullptr, nullptr);
}

void SequenceStore::checkpoint() { sqlite::exec(handle_, "PRAGMA wal_checkpoint(TRUNCATE)"); }

// Example: key "CLIENTES_SEQ" has no "__" and matches stored "KORVA__CLIENTES_SEQ", since
// substr(NAME, -14) is "__CLIENTES_SEQ". The exact match is listed first; among several schemas,
// whichever row comes first wins. Results are cached under the normalised key.
QString SequenceStore::resolve(const QString& written) {
    const QString key = normalise(written);
    if (auto it = resolved_.constFind(key); it != resolved_.constEnd()) return *it;
    // A name written without its schema is found under any schema, as a public synonym would.
    sqlite::Statement st(handle_,
                         "SELECT NAME FROM KORVA_SEQUENCE WHERE NAME = ?1 "
                         "UNION ALL SELECT NAME FROM KORVA_SEQUENCE "
                         "WHERE instr(?1, '__') = 0 AND substr(NAME, -length(?1) - 2) = '__' || ?1 "
                         "LIMIT 1");
    bindText(st.get(), 1, key);
    if (!st.step())
        throw db::DatabaseError(
            QStringLiteral("ORA-02289: sequence does not exist (%1)").arg(written.trimmed()), 2289);
    const QString name =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    resolved_.insert(key, name);
    return name;
}

// Example: with START_WITH 10 and INCREMENT_BY 5, the first call turns NULL into 10 and the next
// gives 15. Each UPDATE commits on its own on the store's handle.
qint64 SequenceStore::nextValue(const QString& written) {
    const QString name = resolve(written);
    // Prepared once: every insert of a new row takes a value.
    if (!next_) {
        const char* sql =
            "UPDATE KORVA_SEQUENCE SET LAST_VALUE = "
            "COALESCE(LAST_VALUE + INCREMENT_BY, START_WITH) WHERE NAME = ?1 "
            "RETURNING LAST_VALUE";
        const int rc =
            sqlite3_prepare_v3(handle_, sql, -1, SQLITE_PREPARE_PERSISTENT, &next_, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(next_);
            next_ = nullptr;
            sqlite::throwEngineError(handle_, rc, QString::fromUtf8(sql));
        }
    }
    // Resets and unbinds on every exit, throws included, so the next call can bind again.
    const auto reset = qScopeGuard([this] {
        sqlite3_reset(next_);
        sqlite3_clear_bindings(next_);
    });
    bindText(next_, 1, name);
    int rc = sqlite3_step(next_);
    // No row updated means the cached name no longer exists, so its cache entry is removed before
    // reporting.
    if (rc == SQLITE_DONE) {
        resolved_.remove(normalise(written));  // dropped by another session
        throw db::DatabaseError(
            QStringLiteral("ORA-02289: sequence does not exist (%1)").arg(written.trimmed()), 2289);
    }
    if (rc != SQLITE_ROW)
        sqlite::throwEngineError(handle_, rc, QString::fromUtf8(sqlite3_sql(next_)));
    const qint64 value = sqlite3_column_int64(next_, 0);
    // Each name is one row, so no further row is expected; the statement is run to its end and
    // anything but SQLITE_DONE is reported.
    while ((rc = sqlite3_step(next_)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        sqlite::throwEngineError(handle_, rc, QString::fromUtf8(sqlite3_sql(next_)));
    // Keyed by the resolved name, so "CLIENTES_SEQ" and "KORVA.CLIENTES_SEQ" share one current
    // value; a sequence never advanced through this store raises ORA-08002.
    current_.insert(name, value);
    return value;
}

qint64 SequenceStore::currentValue(const QString& written) {
    const QString name = resolve(written);
    auto it = current_.constFind(name);
    if (it == current_.constEnd())
        throw db::DatabaseError(
            QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session")
                .arg(written.trimmed()),
            8002);
    return *it;
}

void SequenceStore::create(const QString& name, qint64 startWith, qint64 incrementBy, bool ifMissing) {
    sqlite::Statement st(handle_, ifMissing
                                      ? "INSERT OR IGNORE INTO KORVA_SEQUENCE (NAME, START_WITH, "
                                        "INCREMENT_BY) VALUES (?1, ?2, ?3)"
                                      : "INSERT INTO KORVA_SEQUENCE (NAME, START_WITH, "
                                        "INCREMENT_BY) VALUES (?1, ?2, ?3)");
    // Only upper-cased, not normalised, so the caller passes the physical name with "__".
    bindText(st.get(), 1, name.toUpper());
    sqlite3_bind_int64(st.get(), 2, startWith);
    sqlite3_bind_int64(st.get(), 3, incrementBy);
    try {
        st.run();
    } catch (const db::DatabaseError& e) {
        // An engine error of code 1 from the insert is reported as ORA-00955.
        if (e.code() == 1)
            throw db::DatabaseError(
                QStringLiteral("ORA-00955: name is already used by an existing object"), 955);
        throw;
    }
}

void SequenceStore::drop(const QString& name) {
    sqlite::Statement st(handle_, "DELETE FROM KORVA_SEQUENCE WHERE NAME = ?1");
    bindText(st.get(), 1, name.toUpper());
    st.run();
    // A count of zero changes means no row had that name.
    if (sqlite3_changes(handle_) == 0)
        throw db::DatabaseError(QStringLiteral("ORA-02289: sequence does not exist"), 2289);
    // Cleared whole, because cached bare names may point at the dropped sequence.
    resolved_.clear();
}

}  // namespace database
