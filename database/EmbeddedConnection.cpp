#include "EmbeddedConnection.h"

#include <sqlite3.h>

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>

#include "Errors.h"
#include "OracleFunctions.h"
#include "Routines.h"
#include "Schema.h"
#include "SequenceStore.h"

namespace database {

using Kind = db::TranslatedStatement::Kind;

namespace {

QAtomicInt connectionCounter;

// "KORVA_MAT__MATERIAL.CODIGO" -> "KORVA_MAT.MATERIAL.CODIGO": errors speak of the names
// the statements use.
QString logicalName(QString name) {
    name.remove(QLatin1Char('"'));
    name.replace(QStringLiteral("__"), QStringLiteral("."));
    return name;
}

db::FieldKind kindFromDeclared(const QString& declared, int* size, int* precision, int* scale) {
    const QString t = declared.trimmed().toUpper();
    static const QRegularExpression args(QStringLiteral("\\(\\s*(\\d+)\\s*(?:,\\s*(-?\\d+)\\s*)?"));
    const auto m = args.match(t);
    const int a = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int b = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : 0;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIMESTAMP")))
        return db::FieldKind::DateTime;
    if (t.startsWith(QLatin1String("NUMBER")) || t.startsWith(QLatin1String("NUMERIC")) ||
        t.startsWith(QLatin1String("DECIMAL"))) {
        *precision = a;
        *scale = b;
        if (!m.hasMatch()) return db::FieldKind::Float;
        return b > 0 ? db::FieldKind::BCD : db::FieldKind::Integer;
    }
    if (t.contains(QLatin1String("INT"))) return db::FieldKind::Integer;
    if (t.contains(QLatin1String("BOOL"))) return db::FieldKind::Boolean;
    if (t.contains(QLatin1String("FLOAT")) || t.contains(QLatin1String("REAL")) ||
        t.contains(QLatin1String("DOUB")))
        return db::FieldKind::Float;
    if (t.contains(QLatin1String("CLOB")) || t == QLatin1String("LONG") || t == QLatin1String("TEXT"))
        return db::FieldKind::Memo;
    if (t.contains(QLatin1String("BLOB")) || t.startsWith(QLatin1String("RAW")) ||
        t.startsWith(QLatin1String("LONG RAW")))
        return db::FieldKind::Blob;
    *size = a;
    return db::FieldKind::Text;
}

bool looksLikeStorageDate(const unsigned char* s, int n) {
    if (n != 19) return false;
    for (int i = 0; i < 19; ++i) {
        const char c = char(s[i]);
        const bool digit = c >= '0' && c <= '9';
        switch (i) {
            case 4: case 7: if (c != '-') return false; break;
            case 10: if (c != ' ') return false; break;
            case 13: case 16: if (c != ':') return false; break;
            default: if (!digit) return false;
        }
    }
    return true;
}

void bindValue(sqlite3_stmt* st, int index, const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(st, index);
        return;
    }
    switch (v.typeId()) {
        case QMetaType::Bool:
            sqlite3_bind_int(st, index, v.toBool() ? 1 : 0);
            return;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
        case QMetaType::ULongLong: case QMetaType::Long: case QMetaType::Short:
        case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar:
            sqlite3_bind_int64(st, index, v.toLongLong());
            return;
        case QMetaType::Double: case QMetaType::Float:
            sqlite3_bind_double(st, index, v.toDouble());
            return;
        case QMetaType::QDate: {
            const QByteArray t = db::toStorageDate(v.toDate().startOfDay()).toUtf8();
            sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            return;
        }
        case QMetaType::QDateTime: {
            const QByteArray t = db::toStorageDate(v.toDateTime()).toUtf8();
            sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            return;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            if (b.isEmpty()) sqlite3_bind_null(st, index);
            else sqlite3_bind_blob(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            return;
        }
        default: {
            // Oracle keeps no empty text: an empty value is NULL.
            const QByteArray t = v.toString().toUtf8();
            if (t.isEmpty()) sqlite3_bind_null(st, index);
            else sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }
}

void bindAll(sqlite3_stmt* st, const db::BindList& binds) {
    const int count = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= count; ++i) {
        const char* raw = sqlite3_bind_parameter_name(st, i);
        if (!raw) throw db::DatabaseError(QStringLiteral("ORA-01008: not all variables bound"));
        const QString name = QString::fromUtf8(raw + 1);
        const db::BindValue* found = nullptr;
        for (const auto& b : binds)
            if (b.name.compare(name, Qt::CaseInsensitive) == 0) {
                found = &b;
                break;
            }
        if (!found)
            throw db::DatabaseError(
                QStringLiteral("ORA-01008: not all variables bound (:%1)").arg(name));
        bindValue(st, i, found->value);
    }
}

}  // namespace

[[noreturn]] void throwEngineError(sqlite3* db, int rc, Kind kind, const QString& sql) {
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const QString detail = msg.section(QLatin1String(": "), 1);
    const bool isUpdate = sql.trimmed().startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive);
    switch (ext) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            throw db::DatabaseError(
                QStringLiteral("ORA-00001: unique constraint (%1) violated").arg(logicalName(detail)), 1);
        case SQLITE_CONSTRAINT_NOTNULL: {
            QStringList parts = logicalName(detail).split(QLatin1Char('.'));
            for (auto& p : parts) p = QLatin1Char('"') + p + QLatin1Char('"');
            if (isUpdate)
                throw db::DatabaseError(
                    QStringLiteral("ORA-01407: cannot update (%1) to NULL").arg(parts.join('.')), 1407);
            throw db::DatabaseError(
                QStringLiteral("ORA-01400: cannot insert NULL into (%1)").arg(parts.join('.')), 1400);
        }
        case SQLITE_CONSTRAINT_CHECK:
            if (detail.startsWith(QLatin1String("TAMANHO_"), Qt::CaseInsensitive))
                throw db::DatabaseError(QStringLiteral("ORA-12899: value too large for column \"%1\"")
                                            .arg(detail.mid(8)),
                                        12899);
            throw db::DatabaseError(
                QStringLiteral("ORA-02290: check constraint (%1) violated").arg(detail), 2290);
        case SQLITE_CONSTRAINT_FOREIGNKEY: {
            const bool deleting =
                sql.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
            if (deleting)
                throw db::DatabaseError(
                    QStringLiteral("ORA-02292: integrity constraint violated - child record found"), 2292);
            throw db::DatabaseError(
                QStringLiteral("ORA-02291: integrity constraint violated - parent key not found"), 2291);
        }
        default: break;
    }
    Q_UNUSED(kind);
    if (msg.startsWith(QLatin1String("no such table: ")))
        throw db::DatabaseError(
            QStringLiteral("ORA-00942: table or view does not exist (%1)").arg(logicalName(msg.mid(15))), 942);
    if (msg.startsWith(QLatin1String("no such column: ")))
        throw db::DatabaseError(
            QStringLiteral("ORA-00904: \"%1\": invalid identifier").arg(logicalName(msg.mid(16)).toUpper()), 904);
    throw db::DatabaseError(msg, ext);
}

// Cursor over one prepared SELECT; rows are stepped only as they are asked for.
class SqliteCursor final : public db::Cursor {
public:
    SqliteCursor(EmbeddedConnection* owner, QString sql, db::BindList binds)
        : owner_(owner), sql_(std::move(sql)), binds_(std::move(binds)) {
        owner_->cursors_.insert(this);
    }
    SqliteCursor(EmbeddedConnection* owner, qint64 changes) : owner_(owner), changes_(changes) {
        owner_->cursors_.insert(this);
    }
    ~SqliteCursor() override {
        finalize();
        if (owner_) owner_->forget(this);
    }

    void start() {
        prepare();
        pending_ = step();
        describe();
    }

    int columnCount() const override { return int(columns_.size()); }
    const db::ColumnInfo& column(int i) const override { return columns_.at(i); }
    qint64 rowsAffected() const override { return changes_; }

    bool next(QVector<QVariant>& row) override {
        if (!owner_) throw db::DatabaseError(QStringLiteral("ORA-03114: not connected to ORACLE"));
        if (!st_) return false;
        if (!pending_) pending_ = step();
        if (!pending_) {
            finalize();
            return false;
        }
        pending_ = false;
        read(row);
        ++delivered_;
        return true;
    }

    void detach() {
        finalize();
        owner_ = nullptr;
    }

private:
    void prepare() {
        sqlite3* h = owner_->handle();
        st_ = owner_->takeStatement(sql_);
        if (!st_) {
            const QByteArray text = sql_.toUtf8();
            const int rc = sqlite3_prepare_v3(h, text.constData(), int(text.size()),
                                              SQLITE_PREPARE_PERSISTENT, &st_, nullptr);
            if (rc != SQLITE_OK) throwEngineError(h, rc, Kind::Query, sql_);
        }
        bindAll(st_, binds_);
    }

    bool step() {
        for (;;) {
            const int rc = sqlite3_step(st_);
            if (rc == SQLITE_ROW) return true;
            if (rc == SQLITE_DONE) return false;
            // A rollback on this session aborts open reads; read again from where we were.
            if (sqlite3_extended_errcode(owner_->handle()) == SQLITE_ABORT_ROLLBACK) {
                finalize();
                prepare();
                for (qint64 i = 0; i < delivered_; ++i)
                    if (sqlite3_step(st_) != SQLITE_ROW) return false;
                continue;
            }
            const int ext = sqlite3_extended_errcode(owner_->handle());
            QString msg = QString::fromUtf8(sqlite3_errmsg(owner_->handle()));
            sqlite3_finalize(st_);
            st_ = nullptr;
            throw db::DatabaseError(msg, ext);
        }
    }

    void describe() {
        const int n = sqlite3_column_count(st_);
        columns_.resize(n);
        for (int i = 0; i < n; ++i) {
            db::ColumnInfo& c = columns_[i];
            // Oracle names unquoted columns in upper case; screens look fields up by it.
            c.name = QString::fromUtf8(sqlite3_column_name(st_, i)).toUpper();
            const char* table = sqlite3_column_table_name(st_, i);
            if (table) c.table = logicalName(QString::fromUtf8(table));
            const char* decl = sqlite3_column_decltype(st_, i);
            if (decl) {
                c.kind = kindFromDeclared(QString::fromUtf8(decl), &c.size, &c.precision, &c.scale);
                continue;
            }
            // An expression: its first value tells what it is.
            switch (pending_ ? sqlite3_column_type(st_, i) : SQLITE_NULL) {
                case SQLITE_INTEGER: c.kind = db::FieldKind::Integer; break;
                case SQLITE_FLOAT: c.kind = db::FieldKind::Float; break;
                case SQLITE_BLOB: c.kind = db::FieldKind::Blob; break;
                case SQLITE_TEXT:
                    c.kind = looksLikeStorageDate(sqlite3_column_text(st_, i), sqlite3_column_bytes(st_, i))
                                 ? db::FieldKind::DateTime
                                 : db::FieldKind::Text;
                    break;
                default: c.kind = db::FieldKind::Text;
            }
        }
    }

    void read(QVector<QVariant>& row) {
        const int n = int(columns_.size());
        row.resize(n);
        for (int i = 0; i < n; ++i) {
            const int type = sqlite3_column_type(st_, i);
            if (type == SQLITE_NULL) {
                row[i] = QVariant();
                continue;
            }
            switch (columns_[i].kind) {
                case db::FieldKind::Integer:
                case db::FieldKind::Boolean:
                    if (type == SQLITE_FLOAT) {
                        const double d = sqlite3_column_double(st_, i);
                        row[i] = d == double(qint64(d)) ? QVariant(qint64(d)) : QVariant(d);
                    } else if (type == SQLITE_INTEGER) {
                        row[i] = QVariant(qint64(sqlite3_column_int64(st_, i)));
                    } else {
                        row[i] = textAt(i);
                    }
                    break;
                case db::FieldKind::Float:
                case db::FieldKind::BCD:
                    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
                        row[i] = QVariant(sqlite3_column_double(st_, i));
                    else
                        row[i] = textAt(i);
                    break;
                case db::FieldKind::Date:
                case db::FieldKind::DateTime:
                case db::FieldKind::Time: {
                    const auto* p = sqlite3_column_text(st_, i);
                    const int n = sqlite3_column_bytes(st_, i);
                    if (looksLikeStorageDate(p, n)) {
                        // the engine's own form, read without a detour through text
                        const auto num = [p](int at, int len) {
                            int v = 0;
                            for (int k = 0; k < len; ++k) v = v * 10 + (p[at + k] - '0');
                            return v;
                        };
                        const QDate date(num(0, 4), num(5, 2), num(8, 2));
                        const QTime time(num(11, 2), num(14, 2), num(17, 2));
                        if (date.isValid() && time.isValid()) {
                            row[i] = db::makeDateTime(date, time);
                            break;
                        }
                    }
                    const QString t = textAt(i);
                    const QDateTime d = db::fromStorageDate(t);
                    row[i] = d.isValid() ? QVariant(d) : QVariant(t);
                    break;
                }
                case db::FieldKind::Blob:
                    row[i] = QByteArray(static_cast<const char*>(sqlite3_column_blob(st_, i)),
                                        sqlite3_column_bytes(st_, i));
                    break;
                default:
                    if (type == SQLITE_INTEGER)
                        row[i] = QVariant(qint64(sqlite3_column_int64(st_, i)));
                    else if (type == SQLITE_FLOAT)
                        row[i] = QVariant(sqlite3_column_double(st_, i));
                    else if (type == SQLITE_BLOB)
                        row[i] = QByteArray(static_cast<const char*>(sqlite3_column_blob(st_, i)),
                                            sqlite3_column_bytes(st_, i));
                    else
                        row[i] = textAt(i);
            }
        }
    }

    QString textAt(int i) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, i)),
                                 sqlite3_column_bytes(st_, i));
    }

    void finalize() {
        if (st_ && owner_) owner_->keepStatement(sql_, st_);
        else if (st_) sqlite3_finalize(st_);
        st_ = nullptr;
    }

    EmbeddedConnection* owner_;
    QString sql_;
    db::BindList binds_;
    sqlite3_stmt* st_ = nullptr;
    QVector<db::ColumnInfo> columns_;
    bool pending_ = false;
    qint64 delivered_ = 0;
    qint64 changes_ = 0;
};

std::unique_ptr<EmbeddedConnection> EmbeddedConnection::open(const QString& path, const QString& user,
                                                             Mode mode) {
    const QFileInfo info(path);
    if (path.isEmpty()) throw db::DatabaseError(QStringLiteral("Nenhum banco de dados informado."));
    if (!info.exists()) {
        if (mode == Mode::OpenExisting)
            throw db::DatabaseError(QStringLiteral("Banco de dados não encontrado: %1").arg(path));
    } else if (info.size() > 0) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3\0", 16))
            throw db::DatabaseError(
                QStringLiteral("O arquivo %1 não é um banco de dados do sistema.").arg(path));
    }
    std::unique_ptr<EmbeddedConnection> c(new EmbeddedConnection);
    c->path_ = info.absoluteFilePath();
    c->state_.user = user.trimmed().isEmpty() ? QStringLiteral("KORVA") : user.trimmed().toUpper();
    c->connectionName_ = QStringLiteral("korva-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    c->setUp(mode);
    return c;
}

void EmbeddedConnection::setUp(Mode mode) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(path_);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db_.open()) {
        const QString msg = db_.lastError().text();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        throw db::DatabaseError(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(path_, msg));
    }
    handle_ = *static_cast<sqlite3* const*>(db_.driver()->handle().constData());
    try {
        const QByteArray autoPath = autonomousPath(path_).toUtf8();
        executeNative(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                                     "PRAGMA foreign_keys=ON; PRAGMA case_sensitive_like=ON;"));
        {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(handle_, "ATTACH DATABASE ?1 AS korva_auto", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, autoPath.constData(), int(autoPath.size()), SQLITE_TRANSIENT);
            const int rc = sqlite3_step(st);
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE) throwEngineError(handle_, rc, Kind::Other, QString());
        }
        executeNative(QStringLiteral("PRAGMA korva_auto.journal_mode=WAL; PRAGMA korva_auto.synchronous=NORMAL;"));
        registerOracleFunctions(handle_, &state_);
        registerRoutines(handle_, &state_);
        translator_ = db::SqlTranslator([](const QString& name) { return isRoutine(name); });
        sequences_ = std::make_unique<SequenceStore>(autonomousPath(path_), handle_);
        sequences_->registerFunctions();
        Schema::prepare(*this, mode == Mode::CreateOrUpgrade);
        executeNative(QStringLiteral(
            "CREATE TEMP TABLE IF NOT EXISTS KORVA__KORVA_SESSION ("
            " NAME VARCHAR2(200), C_VALUE VARCHAR2(4000), N_VALUE NUMBER);"
            "CREATE TEMP TABLE IF NOT EXISTS KORVA__CLAUSULA_IN ("
            " CHAVE NUMBER(10), NUMERO NUMBER, CARACTER VARCHAR2(4000), DATA DATE COLLATE KORVA_DATE);"));
        checkUser();
    } catch (...) {
        for (SqliteCursor* c : cursors_) c->detach();
        cursors_.clear();
        dropStatements();
        sequences_.reset();
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        handle_ = nullptr;
        throw;
    }
}

void EmbeddedConnection::checkUser() {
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
    const QByteArray digest =
        QCryptographicHash::hash((salt + QLatin1Char('$') + password).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("sha256$%1$%2").arg(salt, QString::fromLatin1(digest.toHex()));
}

// SET ROLE name [IDENTIFIED BY password]: the user must hold the role and, when the role
// keeps a password, give it. The statement text carries a secret: it is never kept.
void EmbeddedConnection::setRole(const QString& statement) {
    static const QRegularExpression form(
        QStringLiteral("^\\s*SET\\s+ROLE\\s+(\"[^\"]+\"|[A-Za-z0-9_$#]+)"
                       "(?:\\s+IDENTIFIED\\s+BY\\s+(\"[^\"]*\"|\\S+?))?\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(statement);
    if (!m.hasMatch()) throw db::DatabaseError(QStringLiteral("ORA-00900: invalid SQL statement"), 900);
    QString role = m.captured(1);
    role = role.startsWith(QLatin1Char('"')) ? role.mid(1, role.size() - 2) : role.toUpper();
    QString password = m.captured(2);
    if (password.startsWith(QLatin1Char('"'))) password = password.mid(1, password.size() - 2);
    auto cur = execute(QStringLiteral("SELECT R.PASSWORD FROM SYS.USER$ R, SYS.SYSAUTH$ A, SYS.USER$ U "
                                      "WHERE R.NAME = :ROLE AND R.TYPE# = 0 AND A.PRIVILEGE# = R.USER# "
                                      "AND A.GRANTEE# = U.USER# AND U.NAME = :USUARIO"),
                       {{QStringLiteral("ROLE"), role}, {QStringLiteral("USUARIO"), state_.user}});
    QVector<QVariant> row;
    if (!cur->next(row))
        throw db::DatabaseError(
            QStringLiteral("ORA-01924: role '%1' not granted or does not exist").arg(role), 1924);
    const QString kept = row.value(0).toString();
    if (kept.isEmpty()) return;
    const QString salt = kept.section(QLatin1Char('$'), 1, 1);
    if (hashRolePassword(password, salt) != kept)
        throw db::DatabaseError(
            QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(role), 1979);
}

EmbeddedConnection::~EmbeddedConnection() {
    for (SqliteCursor* c : cursors_) c->detach();
    cursors_.clear();
    dropStatements();
    if (handle_ && !sqlite3_get_autocommit(handle_)) sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
    sequences_.reset();
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

void EmbeddedConnection::forget(SqliteCursor* cursor) { cursors_.erase(cursor); }

sqlite3_stmt* EmbeddedConnection::takeStatement(const QString& sql) {
    auto it = idleStatements_.find(sql);
    if (it == idleStatements_.end()) return nullptr;
    sqlite3_stmt* st = it.value();
    idleStatements_.erase(it);
    return st;
}

void EmbeddedConnection::keepStatement(const QString& sql, sqlite3_stmt* st) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (idleStatements_.size() >= 64) dropStatements();
    idleStatements_.insert(sql, st);
}

void EmbeddedConnection::dropStatements() {
    for (sqlite3_stmt* st : std::as_const(idleStatements_)) sqlite3_finalize(st);
    idleStatements_.clear();
}

const db::Translation& EmbeddedConnection::translate(const QString& sql) {
    auto it = translations_.constFind(sql);
    if (it != translations_.constEnd()) return *it;
    if (translations_.size() > 512) translations_.clear();
    return *translations_.insert(sql, translator_.translate(sql));
}

void EmbeddedConnection::run(const db::TranslatedStatement& st, const db::BindList& binds, qint64* changes) {
    switch (st.kind) {
        case Kind::Commit:
            if (inTransaction()) commit();
            return;
        case Kind::Rollback:
            if (inTransaction()) rollback();
            return;
        case Kind::CreateSequence: {
            executeNative(QString::fromLatin1(SequenceStore::tableDdl()));
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(handle_,
                               "INSERT INTO korva_auto.KORVA_SEQUENCE (NAME, START_WITH, INCREMENT_BY) "
                               "VALUES (?1, ?2, ?3)",
                               -1, &s, nullptr);
            const QByteArray n = st.sequence.name.toUpper().toUtf8();
            sqlite3_bind_text(s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(s, 2, st.sequence.startWith);
            sqlite3_bind_int64(s, 3, st.sequence.incrementBy);
            const int rc = sqlite3_step(s);
            sqlite3_finalize(s);
            if (rc != SQLITE_DONE) {
                if (sqlite3_extended_errcode(handle_) == SQLITE_CONSTRAINT_PRIMARYKEY)
                    throw db::DatabaseError(QStringLiteral("ORA-00955: name is already used by an existing object"), 955);
                throwEngineError(handle_, rc, st.kind, QString());
            }
            return;
        }
        case Kind::DropSequence: {
            executeNative(QString::fromLatin1(SequenceStore::tableDdl()));
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(handle_, "DELETE FROM korva_auto.KORVA_SEQUENCE WHERE NAME = ?1", -1, &s, nullptr);
            const QByteArray n = st.sequence.name.toUpper().toUtf8();
            sqlite3_bind_text(s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            sqlite3_step(s);
            sqlite3_finalize(s);
            if (sqlite3_changes(handle_) == 0)
                throw db::DatabaseError(QStringLiteral("ORA-02289: sequence does not exist"), 2289);
            return;
        }
        default: break;
    }
    if (st.sql.trimmed().isEmpty()) return;
    const QByteArray text = st.sql.toUtf8();
    const char* tail = text.constData();
    const char* end = tail + text.size();
    while (tail < end) {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(handle_, tail, int(end - tail), &s, &tail);
        if (rc != SQLITE_OK) throwEngineError(handle_, rc, st.kind, st.sql);
        if (!s) break;
        try {
            bindAll(s, binds);
        } catch (...) {
            sqlite3_finalize(s);
            throw;
        }
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            // errmsg must be read before finalize resets it
            try {
                throwEngineError(handle_, rc, st.kind, st.sql);
            } catch (...) {
                sqlite3_finalize(s);
                throw;
            }
        }
        if (changes && st.kind == Kind::Dml) *changes += sqlite3_changes64(handle_);
        sqlite3_finalize(s);
    }
}

std::unique_ptr<db::Cursor> EmbeddedConnection::execute(const QString& sql, const db::BindList& binds) {
    if (!handle_) throw db::DatabaseError(QStringLiteral("ORA-03114: not connected to ORACLE"));
    static const QRegularExpression setRoleStart(QStringLiteral("^\\s*SET\\s+ROLE\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (setRoleStart.match(sql).hasMatch()) {
        setRole(sql);
        return std::make_unique<SqliteCursor>(this, qint64(0));
    }
    const db::Translation tr = translate(sql);
    if (tr.programTag > 0) state_.program = tr.programTag;
    if (tr.statements.size() == 1 && tr.statements.front().kind == Kind::Query) {
        auto cursor = std::make_unique<SqliteCursor>(this, tr.statements.front().sql, binds);
        cursor->start();
        return cursor;
    }
    // A block runs as a whole: a failure in its middle leaves none of it behind.
    const bool ownSavepoint = tr.statements.size() > 1;
    if (ownSavepoint) executeNative(QStringLiteral("SAVEPOINT korva_block"));
    qint64 changes = 0;
    try {
        for (const auto& st : tr.statements) run(st, binds, &changes);
    } catch (...) {
        if (ownSavepoint && !sqlite3_get_autocommit(handle_))
            sqlite3_exec(handle_, "ROLLBACK TO korva_block; RELEASE korva_block", nullptr, nullptr, nullptr);
        throw;
    }
    if (ownSavepoint && !sqlite3_get_autocommit(handle_)) executeNative(QStringLiteral("RELEASE korva_block"));
    return std::make_unique<SqliteCursor>(this, changes);
}

void EmbeddedConnection::executeNative(const QString& script) {
    char* err = nullptr;
    const int rc = sqlite3_exec(handle_, script.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(err);
        throw db::DatabaseError(msg, rc);
    }
}

void EmbeddedConnection::executeScript(const QString& script) {
    for (const QString& statement : Schema::splitScript(script)) execute(statement);
}

bool EmbeddedConnection::inTransaction() const { return handle_ && !sqlite3_get_autocommit(handle_); }

void EmbeddedConnection::startTransaction() {
    if (inTransaction()) throw db::DatabaseError(QStringLiteral("Transação já iniciada."));
    // Deferred: an immediate start would lock the autonomous store too.
    executeNative(QStringLiteral("BEGIN DEFERRED"));
}

void EmbeddedConnection::commit() {
    if (!inTransaction()) return;
    executeNative(QStringLiteral("COMMIT"));
}

void EmbeddedConnection::rollback() {
    if (!inTransaction()) return;
    executeNative(QStringLiteral("ROLLBACK"));
}

void installConnectionFactory() {
    db::setConnectionFactory([](const QMap<QString, QString>& params) -> std::unique_ptr<db::Connection> {
        const QString path = params.value(QStringLiteral("SERVER NAME"));
        const QString user = params.value(QStringLiteral("USER NAME"));
        return EmbeddedConnection::open(path, user);
    });
}

}  // namespace database
