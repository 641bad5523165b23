#include "SequenceStore.h"

#include <sqlite3.h>

#include "Errors.h"

namespace database {

namespace {

struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};

QString errorText(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

QString normalise(const QString& written) {
    QString n = written.trimmed().toUpper();
    n.replace(QLatin1Char('.'), QStringLiteral("__"));
    n.remove(QLatin1Char('"'));
    return n;
}

void sqlNext(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* store = static_cast<SequenceStore*>(sqlite3_user_data(ctx));
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    try {
        sqlite3_result_int64(ctx, store->nextValue(QString::fromUtf8(text ? text : "")));
    } catch (const db::DatabaseError& e) {
        sqlite3_result_error(ctx, e.message().toUtf8().constData(), -1);
    }
}

void sqlCurrent(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* store = static_cast<SequenceStore*>(sqlite3_user_data(ctx));
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    try {
        sqlite3_result_int64(ctx, store->currentValue(QString::fromUtf8(text ? text : "")));
    } catch (const db::DatabaseError& e) {
        sqlite3_result_error(ctx, e.message().toUtf8().constData(), -1);
    }
}

}  // namespace

SequenceStore::SequenceStore(QString autonomousPath, sqlite3* session)
    : path_(std::move(autonomousPath)), session_(session) {}

SequenceStore::~SequenceStore() {
    if (private_) sqlite3_close_v2(private_);
}

const char* SequenceStore::tableDdl() {
    return "CREATE TABLE IF NOT EXISTS korva_auto.KORVA_SEQUENCE ("
           " NAME TEXT PRIMARY KEY, START_WITH INTEGER NOT NULL DEFAULT 1,"
           " INCREMENT_BY INTEGER NOT NULL DEFAULT 1, LAST_VALUE INTEGER)";
}

void SequenceStore::registerFunctions() {
    sqlite3_create_function_v2(session_, "korva_nextval", 1, SQLITE_UTF8, this, sqlNext, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(session_, "korva_currval", 1, SQLITE_UTF8, this, sqlCurrent,
                               nullptr, nullptr, nullptr);
}

sqlite3* SequenceStore::privateConnection() {
    if (private_) return private_;
    sqlite3* h = nullptr;
    const int rc = sqlite3_open_v2(path_.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = h ? errorText(h) : QStringLiteral("out of memory");
        sqlite3_close_v2(h);
        throw db::DatabaseError(QStringLiteral("ORA-02289: sequence store unavailable (%1)").arg(msg));
    }
    sqlite3_busy_timeout(h, 10000);
    sqlite3_exec(h, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    private_ = h;
    return h;
}

QString SequenceStore::resolve(const QString& written) {
    const QString key = normalise(written);
    if (auto it = resolved_.constFind(key); it != resolved_.constEnd()) return *it;
    // A name written without its schema is found under any schema, as a public synonym would.
    // Read on the private connection: a read by the session would pin, inside its open
    // transaction, a snapshot of the store that the next increment makes stale.
    sqlite3* h = sqlite3_txn_state(session_, "korva_auto") == SQLITE_TXN_WRITE ? session_ : privateConnection();
    Stmt st;
    sqlite3_prepare_v2(h,
                       h == session_ ? "SELECT NAME FROM korva_auto.KORVA_SEQUENCE WHERE NAME = ?1 "
                       "UNION ALL SELECT NAME FROM korva_auto.KORVA_SEQUENCE "
                       "WHERE instr(?1, '__') = 0 AND substr(NAME, -length(?1) - 2) = '__' || ?1 "
                       "LIMIT 1" : "SELECT NAME FROM KORVA_SEQUENCE WHERE NAME = ?1 "
                       "UNION ALL SELECT NAME FROM KORVA_SEQUENCE "
                       "WHERE instr(?1, '__') = 0 AND substr(NAME, -length(?1) - 2) = '__' || ?1 "
                       "LIMIT 1",
                       -1, &st.s, nullptr);
    const QByteArray k = key.toUtf8();
    sqlite3_bind_text(st.s, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st.s) != SQLITE_ROW)
        throw db::DatabaseError(
            QStringLiteral("ORA-02289: sequence does not exist (%1)").arg(written.trimmed()));
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0)));
    resolved_.insert(key, name);
    return name;
}

qint64 SequenceStore::nextValue(const QString& written) {
    const QString name = resolve(written);
    // When this session already holds the store's write lock, a second connection would
    // wait for it forever: advance through the session itself then.
    sqlite3* h = sqlite3_txn_state(session_, "korva_auto") == SQLITE_TXN_WRITE ? session_
                                                                               : privateConnection();
    const char* sql = h == session_
                          ? "UPDATE korva_auto.KORVA_SEQUENCE SET LAST_VALUE = "
                            "COALESCE(LAST_VALUE + INCREMENT_BY, START_WITH) WHERE NAME = ?1 "
                            "RETURNING LAST_VALUE"
                          : "UPDATE KORVA_SEQUENCE SET LAST_VALUE = "
                            "COALESCE(LAST_VALUE + INCREMENT_BY, START_WITH) WHERE NAME = ?1 "
                            "RETURNING LAST_VALUE";
    Stmt st;
    if (sqlite3_prepare_v2(h, sql, -1, &st.s, nullptr) != SQLITE_OK)
        throw db::DatabaseError(QStringLiteral("ORA-02289: %1").arg(errorText(h)));
    const QByteArray n = name.toUtf8();
    sqlite3_bind_text(st.s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st.s);
    if (rc != SQLITE_ROW)
        throw db::DatabaseError(QStringLiteral("ORA-02289: %1").arg(errorText(h)));
    const qint64 value = sqlite3_column_int64(st.s, 0);
    while (sqlite3_step(st.s) == SQLITE_ROW) {
    }
    current_.insert(name, value);
    return value;
}

qint64 SequenceStore::currentValue(const QString& written) {
    const QString name = resolve(written);
    auto it = current_.constFind(name);
    if (it == current_.constEnd())
        throw db::DatabaseError(
            QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session")
                .arg(written.trimmed()));
    return *it;
}

}  // namespace database
