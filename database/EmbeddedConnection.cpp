/*
 * Runs statements written in another SQL dialect against SQLite files: a main store, an autonomous
 * store attached to each handle as korva_auto, and a separate sequence file. Each text is
 * translated once and cached. A lone query is read through a pooled read-only handle, or on the
 * session's own handle when it needs the session's temp tables or a transaction has already
 * written. Other statements run on the main handle inside an implicit or explicit transaction.
 * Which store a statement writes is learned by preparing it under an authorizer that records what
 * it touches, and that decides which store's write lock is taken first. Open reads on the main
 * handle are read fully into memory before savepoints and transaction ends.
 */
#include "database/EmbeddedConnection.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "database/EngineHandle.h"
#include "db/Errors.h"
#include "database/OracleFunctions.h"
#include "database/Routines.h"
#include "database/Schema.h"
#include "database/SequenceStore.h"
#include "database/SqliteCursor.h"
#include "database/SqliteSupport.h"

namespace database {

using Kind = db::TranslatedStatement::Kind;

namespace {

// Readers kept open for the next reads; more are opened while many lists are open at once.
// A record reads its lists together (the product record ten, with lookups besides): fewer
// would open each again, schema and all, every time the record is shown.
constexpr size_t kIdleReaders = 16;

// Taking a file's write lock without writing: the statement waits its turn for another
// writer, as the transaction's first step, before it has read anything that could go stale.
constexpr const char* kHoldMain = "DELETE FROM main.KORVA__TRAVA WHERE 0";
// WHERE 0 matches no row, so nothing changes, yet the statement still needs that database's write
// lock. The table comes from the one create makes in both stores.
constexpr const char* kHoldAutonomous = "DELETE FROM korva_auto.KORVA__TRAVA WHERE 0";

// Per-session tables, as Oracle's global temporary tables: each session sees its own rows.
constexpr const char* kSessionTables =
    "CREATE TEMP TABLE IF NOT EXISTS KORVA__KORVA_SESSION ("
    " NAME VARCHAR2(200), C_VALUE VARCHAR2(4000), N_VALUE NUMBER);"
    "CREATE TEMP TABLE IF NOT EXISTS KORVA__CLAUSULA_IN ("
    " CHAVE NUMBER(10), NUMERO NUMBER, CARACTER VARCHAR2(4000), DATA DATE COLLATE KORVA_DATE);"
    "CREATE TEMP TABLE IF NOT EXISTS KORVA_FIS__INCONSISTENCIA_CONTABILIZACAO ("
    " CODIGO_EMPRESA NUMBER(6), DATA DATE COLLATE KORVA_DATE, CHAVE VARCHAR2(60),"
    " ESPECIE VARCHAR2(20), DOCUMENTO VARCHAR2(40), DESCRICAO_ERRO VARCHAR2(4000));";

// Compares without regard to case. A null name, which the authorizer passes for some actions,
// never matches.
bool named(const char* name, const char* expected) {
    return name && sqlite3_stricmp(name, expected) == 0;
}

// What a statement touches, recorded while it is prepared.
struct Touches {
    bool sessionTables = false;
    bool main = false;
    bool autonomous = false;
};

// Installed once on the session's handle (setting an authorizer expires every prepared
// statement); it records only while `*out` points somewhere.
int recordTouches(void* out, int action, const char* a1, const char* a2, const char* dbName,
                  const char*) {
    // out is the address of the connection's recording_ pointer, read again on every call.
    // classify turns recording on and off by setting that pointer, without installing the
    // authorizer again.
    Touches* recording = *static_cast<Touches**>(out);
    if (!recording) return SQLITE_OK;
    Touches& t = *recording;
    // temp marks the session tables and korva_auto the autonomous store. Any other name, null
    // included, counts as the main store: an INSERT into a temp table sets only sessionTables.
    const auto writes = [&](const char* db) {
        if (named(db, "temp")) t.sessionTables = true;
        else if (named(db, "korva_auto")) t.autonomous = true;
        else t.main = true;
    };
    switch (action) {
        case SQLITE_READ:
            // Reads are recorded only for temp. Readers cannot see those tables, while they do see
            // every other table a statement reads.
            if (named(dbName, "temp")) t.sessionTables = true;
            break;
        case SQLITE_INSERT: case SQLITE_UPDATE: case SQLITE_DELETE:
        case SQLITE_CREATE_TABLE: case SQLITE_CREATE_INDEX: case SQLITE_CREATE_VIEW:
        case SQLITE_CREATE_TRIGGER: case SQLITE_DROP_TABLE: case SQLITE_DROP_INDEX:
        case SQLITE_DROP_VIEW: case SQLITE_DROP_TRIGGER:
            writes(dbName);
            break;
        case SQLITE_ALTER_TABLE:
            // For ALTER TABLE the database name comes in the first argument, not in dbName.
            writes(a1);
            break;
        case SQLITE_CREATE_TEMP_TABLE: case SQLITE_CREATE_TEMP_INDEX: case SQLITE_CREATE_TEMP_VIEW:
        case SQLITE_CREATE_TEMP_TRIGGER: case SQLITE_DROP_TEMP_TABLE: case SQLITE_DROP_TEMP_INDEX:
        case SQLITE_DROP_TEMP_VIEW: case SQLITE_DROP_TEMP_TRIGGER:
            t.sessionTables = true;
            break;
        case SQLITE_ATTACH: case SQLITE_DETACH:
            t.main = true;
            break;
        case SQLITE_FUNCTION:
            // A call to a routine that writes tables marks the statement as writing the main
            // store, even when its SQL only selects.
            if (writesTables(a2)) t.main = true;
            break;
        default:
            break;
    }
    // The authorizer never denies anything; it only records.
    return SQLITE_OK;
}

// "SET ROLE ..." is the session's own command, never the engine's. Read by hand: every
// statement passes here.
bool startsWithSetRole(const QString& sql) {
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Reports whether at least one blank was skipped, so "SET" and "ROLE" must be separated and
    // "SETROLE" does not match.
    const auto spaces = [&] {
        const qsizetype start = i;
        while (i < n && sql.at(i).isSpace()) ++i;
        return i > start;
    };
    const auto word = [&](QLatin1StringView w) {
        if (QStringView(sql).mid(i, w.size()).compare(w, Qt::CaseInsensitive) != 0) return false;
        i += w.size();
        return true;
    };
    spaces();
    if (!word(QLatin1StringView("SET")) || !spaces() || !word(QLatin1StringView("ROLE")))
        return false;
    // "SET ROLE" ending the text still counts, and the role syntax is then rejected by setRole.
    if (i == n) return true;
    const QChar next = sql.at(i);
    // "SET ROLE;" and "SET ROLE adm" match, while "SET ROLES" and "SET ROLE_X" go on to
    // translation as ordinary statements.
    return !next.isLetterOrNumber() && next != QLatin1Char('_');
}

bool alreadyExists(const db::DatabaseError& e) {
    // Recognised either by its message text or by code 955.
    return e.message().contains(QLatin1String("already exists")) || e.code() == 955;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// opening and creating

std::unique_ptr<EmbeddedConnection> EmbeddedConnection::open(const QString& path, const QString& user,
                                                             Mode mode) {
    // A blank path is rejected before any file is looked at.
    if (path.trimmed().isEmpty())
        throw db::DatabaseError(QStringLiteral("Nenhum banco de dados informado."));
    const StoreFiles files = StoreFiles::of(path);
    // QFileInfo reports size 0 for a missing file as well, so with CreateOrUpgrade both a new path
    // and an empty file are created first.
    if (mode == Mode::CreateOrUpgrade && QFileInfo(files.main).size() == 0) {
        create(path, false);
    }
    files.checkOpenable();
    std::unique_ptr<EmbeddedConnection> c(new EmbeddedConnection);
    c->files_ = files;
    // The user name is trimmed and upper-cased, and a default is taken when it is blank.
    c->state_.user = user.trimmed().isEmpty() ? QStringLiteral("KORVA") : user.trimmed().toUpper();
    c->setUp(mode);
    return c;
}

void EmbeddedConnection::create(const QString& path, bool demo, int version) {
    if (path.trimmed().isEmpty())
        throw db::DatabaseError(QStringLiteral("Nenhum banco de dados informado."));
    const StoreFiles target = StoreFiles::of(path);
    // A file that already has content is only opened, which upgrades it, and given the demo rows
    // when asked. No staging files are used.
    if (QFileInfo(target.main).size() > 0) {
        auto c = open(path, QStringLiteral("KORVA"), Mode::CreateOrUpgrade);
        if (demo) Schema::fillDemo(*c);
        return;
    }
    // Built under other names, moved into place when complete; a creation cut short leaves
    // only these, which the next one removes.
    const StoreFiles staging = StoreFiles::of(target.main + QStringLiteral(".criando"));
    // Removes leftovers of an earlier creation that was cut short, before building again.
    staging.remove();
    try {
        SequenceStore::createFile(staging.sequences);
        // Each store gets WAL journaling and the table that the hold statements delete from.
        for (const QString& f : {staging.autonomous, staging.main}) {
            sqlite3* h = sqlite::openFile(f, true);
            try {
                sqlite::exec(h, "PRAGMA journal_mode=WAL; CREATE TABLE KORVA__TRAVA (N INTEGER);");
            } catch (...) {
                // The handle is closed before the error goes on, so the staging files can then be
                // removed.
                sqlite::closeFile(h);
                throw;
            }
            sqlite::closeFile(h);
        }
        {
            // Own scope: the connection is destroyed, closing every handle, before publishAs moves
            // the files.
            std::unique_ptr<EmbeddedConnection> c(new EmbeddedConnection);
            c->files_ = staging;
            c->state_.user = QStringLiteral("KORVA");
            c->setUp(Mode::CreateOrUpgrade, version);
            if (demo) Schema::fillDemo(*c, version);
            // Truncating checkpoints fold the WAL files into the store files, so each published
            // file is complete on its own.
            c->checkpoint();
        }
        staging.publishAs(target);
    } catch (...) {
        // Any failure removes the staging files and leaves the target untouched.
        staging.remove();
        throw;
    }
}

void EmbeddedConnection::setUp(Mode mode, int version) {
    // Registered functions reach the session through this state.
    state_.session = this;
    try {
        // A missing sequence file is rebuilt from the autonomous store under a temporary name,
        // then renamed, so a half-built file never carries the final name.
        if (!QFileInfo::exists(files_.sequences)) {
            // Files of an earlier layout kept the sequences in the autonomous store.
            const QString building = files_.sequences + QStringLiteral(".novo");
            QFile::remove(building);
            try {
                SequenceStore::createFile(building, files_.autonomous);
            } catch (const db::DatabaseError&) {
                QFile::remove(building);
                throw db::DatabaseError(
                    QStringLiteral("O arquivo complementar %1 do banco de dados está ausente.")
                        .arg(files_.sequences));
            }
            if (!QFile::rename(building, files_.sequences))
                throw db::DatabaseError(
                    QStringLiteral("Não foi possível criar %1.").arg(files_.sequences));
        }
        sequences_ = std::make_unique<SequenceStore>(files_.sequences);
        translator_ = db::SqlTranslator([](const QString& name) { return isRoutine(name); });
        // Opened after sequences_, because prepareHandle registers the sequence functions on every
        // handle.
        main_ = openHandle(false);
        Schema::prepare(*this, mode == Mode::CreateOrUpgrade, version);
        // The temp tables exist on the main handle only; readers never create them.
        sqlite::exec(main_->db(), kSessionTables);
        // Runs last, through execute, which needs main_ and the schema to be in place.
        checkUser();
    } catch (...) {
        // Whatever was opened before the failure is closed, and the connection is left unusable.
        closeAll();
        throw;
    }
}

std::unique_ptr<EngineHandle> EmbeddedConnection::openHandle(bool reader) {
    auto handle = std::make_unique<EngineHandle>(sqlite::openFile(files_.main, false));
    prepareHandle(handle->db(), reader);
    return handle;
}

void EmbeddedConnection::prepareHandle(sqlite3* h, bool reader) {
    // Readers are made query-only. The main handle, which also opens the autonomous store's
    // writer, turns on WAL and foreign keys.
    sqlite::exec(h, reader ? "PRAGMA synchronous=NORMAL; PRAGMA query_only=1;"
                           : "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                             "PRAGMA foreign_keys=ON;");
    {
        sqlite::Statement attach(h, "ATTACH DATABASE ?1 AS korva_auto");
        // The autonomous store is attached through a URI with mode=rw, so it opens for writing but
        // a missing file is not created.
        const QByteArray uri = (sqlite::existingFileUri(files_.autonomous) + QStringLiteral("?mode=rw")).toUtf8();
        // SQLITE_TRANSIENT makes the engine copy the text, since uri is a local that goes away
        // when this scope ends.
        sqlite3_bind_text(attach.get(), 1, uri.constData(), int(uri.size()), SQLITE_TRANSIENT);
        attach.run();
    }
    sqlite::exec(h, "PRAGMA korva_auto.synchronous=NORMAL;");
    registerOracleFunctions(h, &state_);
    registerRoutines(h, &state_);
    sequences_->registerFunctions(h);
    // Set once per handle: setting an authorizer expires every statement prepared on it.
    sqlite3_set_authorizer(h, &recordTouches, &recording_);
}

void EmbeddedConnection::checkUser() {
    // The user needs a row of type 1. A nonzero status means the account is locked.
    auto cur = execute(QStringLiteral(
                           "SELECT ASTATUS FROM SYS.USER$ WHERE NAME = :NAME AND TYPE# = 1"),
                       {{QStringLiteral("NAME"), state_.user, db::FieldKind::Text}});
    QVector<QVariant> row;
    if (!cur->next(row))
        throw db::DatabaseError(
            QStringLiteral("ORA-01017: invalid username; logon denied (%1)").arg(state_.user), 1017);
    if (row.value(0).toInt() != 0)
        throw db::DatabaseError(QStringLiteral("ORA-28000: the account is locked (%1)").arg(state_.user), 28000);
}

QString EmbeddedConnection::hashRolePassword(const QString& password, const QString& salt) {
    // Salt "ab" and password "x" hash "ab$x" with SHA-256, and the result is stored as
    // "sha256$ab$" followed by the hex digest.
    const QByteArray digest =
        QCryptographicHash::hash((salt + QLatin1Char('$') + password).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("sha256$%1$%2").arg(salt, QString::fromLatin1(digest.toHex()));
}

// SET ROLE name [IDENTIFIED BY password]: the user must hold the role and, when the role
// keeps a password, give it. The statement text carries a secret: it is never kept.
void EmbeddedConnection::setRole(const QString& statement) {
    // Group 1 is the role, quoted or as a plain word. Group 2 is the optional password, quoted or
    // a run of non-blanks. A trailing semicolon is allowed.
    static const QRegularExpression form(
        QStringLiteral("^\\s*SET\\s+ROLE\\s+(\"[^\"]+\"|[A-Za-z0-9_$#]+)"
                       "(?:\\s+IDENTIFIED\\s+BY\\s+(\"[^\"]*\"|\\S+?))?\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(statement);
    if (!m.hasMatch()) throw db::DatabaseError(QStringLiteral("ORA-00900: invalid SQL statement"), 900);
    QString role = m.captured(1);
    // SET ROLE "Adm" keeps Adm as written, while SET ROLE adm becomes ADM.
    role = role.startsWith(QLatin1Char('"')) ? role.mid(1, role.size() - 2) : role.toUpper();
    QString password = m.captured(2);
    if (password.startsWith(QLatin1Char('"'))) password = password.mid(1, password.size() - 2);
    auto cur = execute(QStringLiteral("SELECT R.PASSWORD FROM SYS.USER$ R, SYS.SYSAUTH$ A, SYS.USER$ U "
                                      "WHERE R.NAME = :ROLE AND R.TYPE# = 0 AND A.PRIVILEGE# = R.USER# "
                                      "AND A.GRANTEE# = U.USER# AND U.NAME = :USUARIO"),
                       {{QStringLiteral("ROLE"), role}, {QStringLiteral("USUARIO"), state_.user}});
    QVector<QVariant> row;
    // No row means the role does not exist or is not granted to this user; the two cases give the
    // same error.
    if (!cur->next(row))
        throw db::DatabaseError(
            QStringLiteral("ORA-01924: role '%1' not granted or does not exist").arg(role), 1924);
    const QString kept = row.value(0).toString();
    // A role stored with no password accepts any password given, including none.
    if (kept.isEmpty()) return;
    // The salt is the second $-separated part of the stored value, the same layout
    // hashRolePassword produces.
    const QString salt = kept.section(QLatin1Char('$'), 1, 1);
    if (hashRolePassword(password, salt) != kept)
        throw db::DatabaseError(
            QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(role), 1979);
}

EmbeddedConnection::~EmbeddedConnection() { closeAll(); }

void EmbeddedConnection::closeAll() noexcept {
    // Cursors are detached first, so none of them uses a handle after the handle is reset below.
    for (SqliteCursor* c : cursors_) c->detach();
    cursors_.clear();
    busyReaders_.clear();
    idleReaders_.clear();
    autonomous_.reset();
    // An open transaction on the main handle is rolled back before the handle closes.
    if (main_ && !sqlite3_get_autocommit(main_->db()))
        sqlite3_exec(main_->db(), "ROLLBACK", nullptr, nullptr, nullptr);
    main_.reset();
    sequences_.reset();
    // The flags are reset, so a connection closed in the middle of a transaction or block keeps no
    // stale state.
    transaction_ = false;
    held_ = Store::None;
    inBlock_ = false;
}

// Null once closeAll has run.
sqlite3* EmbeddedConnection::handle() const { return main_ ? main_->db() : nullptr; }

void EmbeddedConnection::checkpoint() {
    sqlite::exec(main_->db(),
                 "PRAGMA main.wal_checkpoint(TRUNCATE); PRAGMA korva_auto.wal_checkpoint(TRUNCATE);");
    // The autonomous writer, when it has been opened, checkpoints korva_auto through its own
    // handle as well.
    if (autonomous_) sqlite::exec(autonomous_->db(), "PRAGMA korva_auto.wal_checkpoint(TRUNCATE);");
    sequences_->checkpoint();
}

// ---------------------------------------------------------------------------------------
// statements

const db::Translation& EmbeddedConnection::translate(const QString& sql) {
    auto it = translations_.constFind(sql);
    if (it != translations_.constEnd()) return *it;
    // Past 512 entries the whole cache is dropped at once, with no eviction order to maintain.
    if (translations_.size() > 512) translations_.clear();
    // The returned reference lasts only until the cache next changes, which is why execute copies
    // it.
    return *translations_.insert(sql, translator_.translate(sql));
}

// What a statement writes is learnt by preparing it where committed work is seen: on a
// reader, whose view of the files is never older than the statement. Only what a reader does
// not know (the session's own tables, tables of the open transaction) is prepared on the
// session's handle.
const EmbeddedConnection::StatementClass& EmbeddedConnection::classify(const db::TranslatedStatement& st) {
    // Cached by translated text. run clears the cache after DDL and executeNative clears it too,
    // since a schema change can change what a statement touches.
    auto it = classes_.constFind(st.sql);
    if (it != classes_.constEnd()) return *it;
    Touches seen;
    const QByteArray text = st.sql.toUtf8();
    const auto prepareOn = [&](sqlite3* h) {
        seen = Touches{};
        // Recording is active only while this statement is prepared, and is switched off before
        // any error is thrown.
        recording_ = &seen;
        sqlite3_stmt* s = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(h, text.constData(), int(text.size()), &s, &tail);
        recording_ = nullptr;
        // Only the preparation was needed. sqlite3_finalize accepts a null statement.
        sqlite3_finalize(s);
        if (rc != SQLITE_OK) sqlite::throwEngineError(h, rc, st.sql);
        // several statements in one text are taken as writing the database's tables
        const char* const end = text.constData() + text.size();
        while (tail && tail < end && (QChar::isSpace(uchar(*tail)) || *tail == ';')) ++tail;
        // Anything after the first statement other than blanks and semicolons is another
        // statement.
        if (tail && tail < end) seen.main = true;
    };
    // An empty text gives no preference, so the most recently returned idle reader is used.
    EngineHandle* reader = leaseReader({});
    try {
        prepareOn(reader->db());
        handBack(reader);
    } catch (const db::DatabaseError& e) {
        handBack(reader);
        // Only code 942 is retried, on the main handle, which sees the session's tables and the
        // open transaction's tables. Any other error goes on to the caller.
        if (e.code() != 942) throw;
        prepareOn(main_->db());
    }
    // Past 1,024 entries the whole class cache is dropped.
    if (classes_.size() > 1024) classes_.clear();
    StatementClass c;
    c.readsSessionTables = seen.sessionTables;
    c.writesMain = seen.main;
    c.writesAutonomous = seen.autonomous;
    return *classes_.insert(st.sql, c);
}

const EmbeddedConnection::StatementClass* EmbeddedConnection::classifyInScript(
    const db::TranslatedStatement& st) {
    try {
        return &classify(st);
    } catch (const db::DatabaseError& e) {
        // A schema script run again after an interruption finds what it made in the files
        // that commit on their own already there.
        if (migrating_ && st.kind == Kind::Ddl && alreadyExists(e)) return nullptr;
        throw;
    }
}

std::unique_ptr<db::Cursor> EmbeddedConnection::execute(const QString& sql, const db::BindList& binds) {
    // After closeAll, or after a failed setUp, every statement is refused.
    if (!main_) throw db::DatabaseError(QStringLiteral("ORA-03114: not connected to ORACLE"));
    if (startsWithSetRole(sql)) {
        setRole(sql);
        // SET ROLE is checked here, never translated or cached, and returns a cursor that reports
        // zero changes.
        return std::make_unique<SqliteCursor>(this, qint64(0));
    }
    // a copy: running it may translate other statements (routines, role checks)
    const db::Translation tr = translate(sql);
    // Only a tagged text updates the program kept in the session state; an untagged one leaves the
    // last tag in place.
    if (tr.programTag > 0) state_.program = tr.programTag;
    // Exactly one Query goes to a cursor that reads lazily. Anything else runs now, and the cursor
    // carries the change count.
    if (tr.statements.size() == 1 && tr.statements.front().kind == Kind::Query)
        return query(tr.statements.front(), binds);
    return std::make_unique<SqliteCursor>(this, run(tr, binds));
}

std::unique_ptr<db::Cursor> EmbeddedConnection::query(const db::TranslatedStatement& st,
                                                      const db::BindList& binds) {
    // Inside a transaction that has written, reads see its writes on the session's handle;
    // they are kept in memory before it ends.
    if (held_ != Store::None) return std::make_unique<SqliteCursor>(this, main_.get(), st.sql, binds);
    try {
        // The lease asks for the reader that last ran this text.
        return std::make_unique<SqliteCursor>(this, leaseReader(st.sql), st.sql, binds);
    } catch (const db::DatabaseError& e) {
        // A 942 on the reader falls through to the main handle below; any other error goes to the
        // caller.
        if (e.code() != 942) throw;
    }
    // The session's own tables live on its handle only. Read at once, so that no open read
    // keeps an old state of the database there.
    auto cursor = std::make_unique<SqliteCursor>(this, main_.get(), st.sql, binds);
    cursor->materialize();
    return cursor;
}

qint64 EmbeddedConnection::runOne(EngineHandle& on, const db::TranslatedStatement& st,
                                  const db::BindList& binds) {
    sqlite3* h = on.db();
    const QByteArray text = st.sql.toUtf8();
    // tail walks the text one statement at a time, since a translated text can hold several.
    const char* tail = text.constData();
    const char* const end = tail + text.size();
    qint64 changes = 0;
    bool first = true;
    while (tail < end) {
        // a text of one statement keeps it prepared for the next run
        sqlite3_stmt* s = first ? on.take(st.sql) : nullptr;
        // A statement taken from the handle's cache stands for the whole text, because only texts
        // of a single statement are kept. So tail jumps to the end.
        const bool kept = s != nullptr;
        if (!s) {
            // The persistent flag marks the statement for reuse, since it may be kept after it
            // runs.
            const int rc = sqlite3_prepare_v3(h, tail, int(end - tail), SQLITE_PREPARE_PERSISTENT, &s, &tail);
            if (rc != SQLITE_OK) sqlite::throwEngineError(h, rc, st.sql);
            // The rest was only comments or blanks, so nothing is left to run.
            if (!s) break;
        } else {
            tail = end;
        }
        try {
            sqlite::bindAll(s, binds);
            int rc;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            }
            // errmsg must be read before the statement is reset
            if (rc != SQLITE_DONE) sqlite::throwEngineError(h, rc, st.sql);
        } catch (...) {
            sqlite3_finalize(s);
            throw;
        }
        // Only DML counts toward the reported number of changed rows.
        if (st.kind == Kind::Dml) changes += sqlite3_changes64(h);
        while (tail < end && QChar::isSpace(uchar(*tail))) ++tail;
        // The first statement is kept when it came from the cache or the text held nothing else,
        // and it is not DDL. "INSERT ...; UPDATE ..." finalizes both of its statements.
        if (first && (kept || tail >= end) && st.kind != Kind::Ddl) on.keep(st.sql, s);
        else sqlite3_finalize(s);
        first = false;
    }
    return changes;
}

qint64 EmbeddedConnection::runAutonomous(const db::TranslatedStatement& st, const db::BindList& binds) {
    // Opened on first use. Its writes commit on their own, outside the main handle's transaction.
    if (!autonomous_) autonomous_ = openHandle(false);
    try {
        return runOne(*autonomous_, st, binds);
    } catch (const db::DatabaseError& e) {
        // While migrating, objects that already exist from an interrupted earlier run are skipped.
        if (migrating_ && alreadyExists(e)) return 0;
        throw;
    }
}

void EmbeddedConnection::executeAutonomous(const QString& sql, const db::BindList& binds) {
    const db::Translation tr = translate(sql);
    // Every statement of the text runs on the autonomous handle, whatever its kind.
    for (const auto& st : tr.statements) runAutonomous(st, binds);
}

qint64 EmbeddedConnection::run(const db::Translation& tr, const db::BindList& binds) {
    // Without an explicit transaction the text commits or rolls back by itself when it ends.
    bool implicit = !transaction_;
    transaction_ = true;
    // A text of several statements runs under a savepoint, so a failure undoes all of it together.
    const bool block = tr.statements.size() > 1;
    const auto openBlock = [&] {
        if (!block || inBlock_) return;
        materializeOpenReads();
        main_->command("SAVEPOINT korva_block");
        inBlock_ = true;
    };
    const auto closeBlock = [&](bool keep) {
        if (!inBlock_) return;
        inBlock_ = false;
        if (keep) {
            main_->command("RELEASE korva_block");
        } else {
            materializeOpenReads();
            sqlite3_exec(main_->db(), "ROLLBACK TO korva_block; RELEASE korva_block", nullptr,
                         nullptr, nullptr);
        }
    };
    qint64 changes = 0;
    try {
        // The file the statements write first is held before any of them runs, so that a
        // block that reads before it writes waits its turn like any other writer.
        if (held_ == Store::None)
            for (const auto& st : tr.statements) {
                // The scan stops at a commit or rollback. Sequence statements and blank ones are
                // skipped, because they write none of the stores.
                if (st.kind == Kind::Commit || st.kind == Kind::Rollback) break;
                if (st.kind == Kind::CreateSequence || st.kind == Kind::DropSequence ||
                    st.sql.trimmed().isEmpty())
                    continue;
                const StatementClass* c = classifyInScript(st);
                if (!c || c->store() == Store::None) continue;
                // The first statement that writes a store takes that store's lock, before any
                // statement of the text runs.
                holdStore(c->store());
                break;
            }
        openBlock();
        for (const auto& st : tr.statements) {
            switch (st.kind) {
                // A commit or rollback inside the text ends the transaction there. What follows
                // starts a new implicit transaction that commits at the end.
                case Kind::Commit:
                case Kind::Rollback:
                    closeBlock(true);
                    endTransaction(st.kind == Kind::Commit);
                    // what follows in the block runs on its own
                    transaction_ = true;
                    implicit = true;
                    continue;
                case Kind::CreateSequence:
                    sequences_->create(st.sequence.name, st.sequence.startWith, st.sequence.incrementBy,
                                       migrating_);
                    continue;
                case Kind::DropSequence:
                    sequences_->drop(st.sequence.name);
                    continue;
                default:
                    break;
            }
            if (st.sql.trimmed().isEmpty()) continue;
            const StatementClass* c = classifyInScript(st);
            if (!c) continue;
            const Store s = c->store();
            // With the main store already held, an autonomous write goes through the separate
            // handle and commits at once.
            if (s == Store::Autonomous && held_ == Store::Main) {
                changes += runAutonomous(st, binds);
                continue;
            }
            if (s != Store::None) holdStore(s);
            openBlock();
            changes += runOne(*main_, st, binds);
            // A schema change invalidates every cached statement class.
            if (st.kind == Kind::Ddl) classes_.clear();
        }
        closeBlock(true);
        if (implicit) endTransaction(true);
    } catch (...) {
        // The savepoint undoes the text. An implicit transaction is then rolled back whole.
        closeBlock(false);
        if (implicit) {
            try {
                endTransaction(false);
            } catch (const db::DatabaseError&) {
                // The first error is the one that explains the failure.
            }
        }
        throw;
    }
    return changes;
}

// ---------------------------------------------------------------------------------------
// transactions

void EmbeddedConnection::holdStore(Store store) {
    if (held_ == store || store == Store::None) return;
    // While the main store is held, autonomous writes go through runAutonomous, so there is
    // nothing to change here.
    if (held_ == Store::Main) return;  // the autonomous store is written on its own then
    const bool reopenBlock = inBlock_;
    // Holding the autonomous store and now asked for main: the autonomous writes commit, and a new
    // transaction starts that holds main.
    if (held_ == Store::Autonomous) {
        // Its writes to the autonomous store commit now; the transaction goes on with the
        // database's tables.
        materializeOpenReads();
        if (inBlock_) main_->command("RELEASE korva_block");
        inBlock_ = false;
        main_->command("COMMIT");
        held_ = Store::None;
    }
    // BEGIN alone locks nothing. The hold statement that follows takes the write lock at once.
    main_->command("BEGIN");
    try {
        main_->command(store == Store::Main ? kHoldMain : kHoldAutonomous);
    } catch (...) {
        // When the lock cannot be taken, the empty transaction is rolled back so that held_ stays
        // consistent.
        sqlite3_exec(main_->db(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    held_ = store;
    // The savepoint was released along with the commit, so it is opened again for the rest of the
    // block.
    if (reopenBlock) {
        main_->command("SAVEPOINT korva_block");
        inBlock_ = true;
    }
}

void EmbeddedConnection::endTransaction(bool commit) {
    // With nothing held, no BEGIN was issued, so clearing the flag is all that ending the
    // transaction takes.
    transaction_ = false;
    if (held_ == Store::None) return;
    materializeOpenReads();
    // Cleared before the command, so a failed commit, which is then rolled back, leaves nothing
    // held.
    held_ = Store::None;
    if (commit) {
        try {
            main_->command("COMMIT");
        } catch (...) {
            sqlite3_exec(main_->db(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } else {
        main_->command("ROLLBACK");
    }
}

void EmbeddedConnection::materializeOpenReads() {
    // Iterates a copy, so changes to cursors_ during materialize cannot disturb the loop. Only
    // cursors on the main handle are read into memory.
    const std::set<SqliteCursor*> open = cursors_;
    for (SqliteCursor* c : open)
        if (c->handle() == main_.get()) c->materialize();
}

void EmbeddedConnection::startTransaction() {
    if (!main_) throw db::DatabaseError(QStringLiteral("ORA-03114: not connected to ORACLE"));
    // Nested starts are refused. Only the flag is set; BEGIN waits until the first write, in
    // holdStore.
    if (transaction_) throw db::DatabaseError(QStringLiteral("Transação já iniciada."));
    transaction_ = true;
}

void EmbeddedConnection::commit() {
    // Without an open transaction, commit does nothing.
    if (transaction_) endTransaction(true);
}

void EmbeddedConnection::rollback() {
    // Without an open transaction, rollback does nothing.
    if (transaction_) endTransaction(false);
}

// ---------------------------------------------------------------------------------------
// readers

EngineHandle* EmbeddedConnection::leaseReader(const QString& sql) {
    std::unique_ptr<EngineHandle> reader;
    // The search runs from the most recently returned reader. When none keeps the text, the last
    // one is taken.
    if (!idleReaders_.empty()) {
        // the reader that last ran the statement has it prepared still
        auto it = idleReaders_.end() - 1;
        for (auto r = idleReaders_.rbegin(); r != idleReaders_.rend(); ++r)
            if ((*r)->keeps(sql)) {
                // Turns the reverse iterator into a forward one that points at the same reader.
                it = std::prev(r.base());
                break;
            }
        reader = std::move(*it);
        idleReaders_.erase(it);
    } else {
        // No idle reader is left, so a new one is opened, with its own attachment and functions.
        reader = openHandle(true);
    }
    busyReaders_.push_back(std::move(reader));
    return busyReaders_.back().get();
}

void EmbeddedConnection::handBack(EngineHandle* handle) {
    for (auto it = busyReaders_.begin(); it != busyReaders_.end(); ++it) {
        if (it->get() != handle) continue;
        idleReaders_.push_back(std::move(*it));
        busyReaders_.erase(it);
        // Past kIdleReaders the oldest idle reader is closed. A handle not found among the busy
        // readers is ignored.
        if (idleReaders_.size() > kIdleReaders) idleReaders_.erase(idleReaders_.begin());
        return;
    }
}

// ---------------------------------------------------------------------------------------
// scripts

void EmbeddedConnection::executeNative(const QString& script) {
    if (!main_) throw db::DatabaseError(QStringLiteral("ORA-03114: not connected to ORACLE"));
    // Inside a transaction the main store is held first, so the script joins that transaction.
    if (transaction_) holdStore(Store::Main);
    sqlite::exec(main_->db(), script);
    // The script may change the schema, so every cached statement class is dropped.
    classes_.clear();
}

void EmbeddedConnection::executeScript(const QString& script) {
    // Each statement goes through execute on its own, with its own implicit transaction when none
    // is open.
    for (const QString& statement : Schema::splitScript(script)) execute(statement);
}

}  // namespace database
