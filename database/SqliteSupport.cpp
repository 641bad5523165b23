/*
 * Shared helpers over the SQLite C interface for the embedded engine. They open and close database
 * files, prepare and step statements with an owning wrapper, bind caller values and map declared
 * column types to field kinds. Any failure passes through throwEngineError or throwCommandError,
 * which raise db::DatabaseError carrying Oracle's codes and wording. Extended result codes are
 * switched on at open, so the constraint cases that throwEngineError tells apart can be seen.
 */
#include "database/SqliteSupport.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QUrl>

#include "db/Errors.h"
#include "db/FieldKind.h"
#include "db/InstallationSettings.h"

namespace database::sqlite {

Statement::Statement(sqlite3* handle, const char* sql) : handle_(handle) {
    // A length of -1 makes the engine read `sql` up to its terminating NUL; on failure the partial
    // statement is finalized and nulled before throwing, so the destructor never finalizes it a
    // second time.
    const int rc = sqlite3_prepare_v2(handle, sql, -1, &st_, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st_);
        st_ = nullptr;
        throwEngineError(handle, rc, QString::fromUtf8(sql));
    }
}

Statement::~Statement() { sqlite3_finalize(st_); }

// Rows are stepped and dropped; only the statement's side effects and any thrown error matter.
void Statement::run() {
    while (step()) {
    }
}

bool Statement::step() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // throwEngineError is [[noreturn]], so no value is needed after it; the statement's own text
    // is passed so the error mapping can tell UPDATE and DELETE apart.
    throwEngineError(handle_, rc, QString::fromUtf8(sqlite3_sql(st_)));
}

sqlite3* openFile(const QString& path, bool create) {
    sqlite3* h = nullptr;
    // A session and its handles are used by one thread only: no locking per call.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX |
                      (create ? SQLITE_OPEN_CREATE : 0);
    // On failure the handle may still be set and carry a message, which is preferred to the
    // generic text for the result code; it is closed either way before throwing.
    const int rc = sqlite3_open_v2(existingFileUri(path).toUtf8().constData(), &h, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(h);
        throw db::DatabaseError(
            QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(path, msg), rc);
    }
    sqlite3_busy_timeout(h, db::InstallationSettings::busyTimeoutMs());
    // Needed by throwEngineError: without extended codes the UNIQUE, NOT NULL, CHECK and FOREIGN
    // KEY cases would all come back as plain SQLITE_CONSTRAINT and fall to the generic message.
    sqlite3_extended_result_codes(h, 1);
    return h;
}

void closeFile(sqlite3* handle) noexcept {
    if (handle) sqlite3_close_v2(handle);
}

QString existingFileUri(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

void throwCommandError(int rc, const QString& message) {
    // The low byte of an extended code is its primary code, so every busy variant gives error 54.
    if ((rc & 0xff) == SQLITE_BUSY)
        throw db::DatabaseError(QStringLiteral("ORA-00054: resource busy (%1)").arg(message), 54);
    throw db::DatabaseError(message, rc);
}

void exec(sqlite3* handle, const char* script) {
    char* err = nullptr;
    const int rc = sqlite3_exec(handle, script, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // The engine's own message is freed with sqlite3_free before throwing; the result code's
        // generic text is used when no message was returned.
        const QString msg = err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(err);
        throwCommandError(rc, msg);
    }
}

void exec(sqlite3* handle, const QString& script) { exec(handle, script.toUtf8().constData()); }

// Physical names use "__" where the logical name has a schema dot and may be quoted; quotes go
// first, so "\"A__B\"" becomes "A.B".
QString logicalName(QString name) {
    name.remove(QLatin1Char('"'));
    name.replace(QStringLiteral("__"), QStringLiteral("."));
    return name;
}

namespace {

struct TypeArguments {
    bool found = false;
    int first = 0;
    int second = 0;
};

// Reads the first "(n)" or "(n, m)" in `t`: each '(' is tried until one is followed by digits, and
// that one decides. "NUMBER(10, 2)" gives 10 and 2, "NUMBER(10,-2)" gives 10 and -2,
// "VARCHAR2(30)" gives 30 and 0; with no such group, found stays false.
TypeArguments typeArguments(const QString& t) {
    TypeArguments args;
    const qsizetype n = t.size();
    const auto skipSpaces = [&](qsizetype i) {
        while (i < n && t.at(i).isSpace()) ++i;
        return i;
    };
    const auto number = [&](qsizetype& i, int& value) {
        const qsizetype start = i;
        while (i < n && t.at(i).isDigit()) ++i;
        if (i == start) return false;
        value = QStringView(t).mid(start, i - start).toInt();
        return true;
    };
    for (qsizetype open = t.indexOf(QLatin1Char('(')); open >= 0;
         open = t.indexOf(QLatin1Char('('), open + 1)) {
        qsizetype i = skipSpaces(open + 1);
        if (!number(i, args.first)) continue;
        args.found = true;
        i = skipSpaces(i);
        if (i < n && t.at(i) == QLatin1Char(',')) {
            i = skipSpaces(i + 1);
            const bool negative = i < n && t.at(i) == QLatin1Char('-');
            if (negative) ++i;
            int value = 0;
            // A '-' with no digits after it leaves `second` at 0.
            if (number(i, value)) args.second = negative ? -value : value;
        }
        return args;
    }
    return args;
}

}  // namespace

// The order of tests decides overlapping names: DATE and TIMESTAMP win over anything else, and the
// number names are tested before "INT". Only the number branch writes `precision` and `scale`, and
// only the text fallback writes `size`, so every pointer must be valid whenever those branches can
// be reached.
db::FieldKind kindFromDeclared(const QString& declared, int* size, int* precision, int* scale) {
    const QString t = declared.trimmed().toUpper();
    // "(n)" or "(n, m)" after the name, read by hand: every column of every open passes here.
    const TypeArguments m = typeArguments(t);
    const int a = m.first;
    const int b = m.second;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIMESTAMP")))
        return db::FieldKind::DateTime;
    if (t.startsWith(QLatin1String("NUMBER")) || t.startsWith(QLatin1String("NUMERIC")) ||
        t.startsWith(QLatin1String("DECIMAL"))) {
        *precision = a;
        *scale = b;
        // A bare NUMBER has no fixed scale and is read as floating point; NUMBER(12,2) gives BCD
        // with precision 12 and scale 2, while NUMBER(10) or NUMBER(10,0) gives Integer.
        if (!m.found) return db::FieldKind::Float;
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

// Checks the exact shape dddd-dd-dd dd:dd:dd: positions 4 and 7 must be '-', 10 a space, 13 and 16
// ':', and all other positions digits; any other length is rejected at once.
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
    // Invalid and null values both bind as SQL NULL, before the kind is looked at.
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(st, index);
        return;
    }
    // A value whose kind cannot be told is bound as text.
    switch (db::kindOfValue(v).value_or(db::FieldKind::Text)) {
        case db::FieldKind::Boolean:
            sqlite3_bind_int(st, index, v.toBool() ? 1 : 0);
            return;
        case db::FieldKind::Integer:
            sqlite3_bind_int64(st, index, v.toLongLong());
            return;
        case db::FieldKind::Float:
            sqlite3_bind_double(st, index, v.toDouble());
            return;
        case db::FieldKind::Date: {
            // A plain date is stored as a date-time at the start of its day, in the same text form
            // as date-times.
            const QByteArray t = db::toStorageDate(v.toDate().startOfDay()).toUtf8();
            // SQLITE_TRANSIENT makes the engine copy the bytes, which is needed because `t` is
            // destroyed when this case returns.
            sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            return;
        }
        case db::FieldKind::DateTime: {
            const QByteArray t = db::toStorageDate(v.toDateTime()).toUtf8();
            sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            return;
        }
        case db::FieldKind::Blob: {
            const QByteArray b = v.toByteArray();
            // An empty byte array is bound as NULL, as empty text is below.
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
    // Parameters are numbered from 1; the lookup position given to BindsInOrder is 0-based, hence
    // `i - 1`.
    const int count = sqlite3_bind_parameter_count(st);
    db::BindsInOrder emOrdem(binds);
    for (int i = 1; i <= count; ++i) {
        const char* raw = sqlite3_bind_parameter_name(st, i);
        // A parameter with no name, such as a bare "?", cannot be matched to a named bind and is
        // reported as unbound.
        if (!raw) throw db::DatabaseError(QStringLiteral("ORA-01008: not all variables bound"));
        // The engine's parameter name keeps its leading prefix character (':'); skipping it gives
        // the bare name that binds are stored under.
        const QString name = QString::fromUtf8(raw + 1);
        const db::BindValue* found = emOrdem.find(i - 1, name);
        if (!found)
            throw db::DatabaseError(
                QStringLiteral("ORA-01008: not all variables bound (:%1)").arg(name));
        bindValue(st, i, found->value);
    }
}

[[noreturn]] void throwEngineError(sqlite3* db, int rc, const QString& sql) {
    // With no handle the given code is all there is; with one, the handle's extended code and
    // message are used instead.
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // The part after the first ": " names the object concerned; with no ": " it is empty.
    const QString detail = msg.section(QLatin1String(": "), 1);
    const QString statement = sql.trimmed();
    const bool isUpdate = statement.startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive);
    switch (ext) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            throw db::DatabaseError(
                QStringLiteral("ORA-00001: unique constraint (%1) violated").arg(logicalName(detail)), 1);
        case SQLITE_CONSTRAINT_NOTNULL: {
            // Each part of the logical name is quoted, so "KORVA_MAT__MATERIAL.CODIGO" is reported
            // as "KORVA_MAT"."MATERIAL"."CODIGO", with 1407 for an UPDATE and 1400 otherwise.
            QStringList parts = logicalName(detail).split(QLatin1Char('.'));
            for (auto& p : parts) p = QLatin1Char('"') + p + QLatin1Char('"');
            if (isUpdate)
                throw db::DatabaseError(
                    QStringLiteral("ORA-01407: cannot update (%1) to NULL").arg(parts.join('.')), 1407);
            throw db::DatabaseError(
                QStringLiteral("ORA-01400: cannot insert NULL into (%1)").arg(parts.join('.')), 1400);
        }
        case SQLITE_CONSTRAINT_CHECK:
            // Check constraints whose names begin with "TAMANHO_" report an over-long value; the 8
            // characters of that prefix are cut, so "TAMANHO_NOME" names column NOME.
            if (detail.startsWith(QLatin1String("TAMANHO_"), Qt::CaseInsensitive))
                throw db::DatabaseError(QStringLiteral("ORA-12899: value too large for column \"%1\"")
                                            .arg(detail.mid(8)),
                                        12899);
            throw db::DatabaseError(
                QStringLiteral("ORA-02290: check constraint (%1) violated").arg(detail), 2290);
        case SQLITE_CONSTRAINT_FOREIGNKEY: {
            // A DELETE breaks a foreign key only by leaving child rows behind; any other statement
            // is taken to lack the parent key.
            if (statement.startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive))
                throw db::DatabaseError(
                    QStringLiteral("ORA-02292: integrity constraint violated - child record found"), 2292);
            throw db::DatabaseError(
                QStringLiteral("ORA-02291: integrity constraint violated - parent key not found"), 2291);
        }
        default: break;
    }
    // Another writer kept the database past the busy time-out.
    if ((ext & 0xff) == SQLITE_BUSY || (ext & 0xff) == SQLITE_LOCKED)
        throw db::DatabaseError(QStringLiteral("ORA-00054: resource busy (%1)").arg(msg), 54);
    // mid(15) and mid(16) are the lengths of the two prefixes, leaving only the name.
    if (msg.startsWith(QLatin1String("no such table: ")))
        throw db::DatabaseError(
            QStringLiteral("ORA-00942: table or view does not exist (%1)").arg(logicalName(msg.mid(15))), 942);
    if (msg.startsWith(QLatin1String("no such column: ")))
        throw db::DatabaseError(
            QStringLiteral("ORA-00904: \"%1\": invalid identifier").arg(logicalName(msg.mid(16)).toUpper()), 904);
    // Anything unrecognised keeps the engine's message and extended code.
    throw db::DatabaseError(msg, ext);
}

}  // namespace database::sqlite
