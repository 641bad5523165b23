/*
 * Wraps a single libpq connection and the Oracle-style conventions around it.
 * `ServerStatement::of` rewrites a translated statement's named binds into positional `$n`
 * markers. `ServerParams::of` turns the module's bind values into libpq's parallel value, type,
 * format and null arrays in that same order. A ServerLink opens the connection with defaults added
 * to the caller's address, sets the session's search path and date style, and runs statements
 * synchronously. `exec` and `command` first settle the cursor recorded in `streaming_`, because a
 * connection carries one result at a time. `throwServerError` maps server error states to Oracle
 * error codes and messages.
 */
#include "database/ServerLink.h"

#include <libpq-fe.h>

#include <QRegularExpression>

#include "database/ServerCursor.h"
#include "db/Errors.h"
#include "db/FieldKind.h"
#include "db/InstallationSettings.h"
#include "db/SqlTokenizer.h"

namespace database {

namespace {

QString field(const pg_result* r, int code) {
    const char* v = PQresultErrorField(r, code);
    // A field the server did not send becomes an empty string.
    return v ? QString::fromUtf8(v) : QString();
}

QString upperQualified(const QString& schema, const QString& name) {
    // Schema "s" and name "c" give "S.C"; an empty schema gives just "C".
    return schema.isEmpty() ? name.toUpper() : schema.toUpper() + QLatin1Char('.') + name.toUpper();
}

}  // namespace

void PgResultDeleter::operator()(pg_result* r) const { PQclear(r); }

bool isServerAddress(const QString& target) {
    // Key/value connection strings are recognised only by a leading keyword from this list
    // followed by "=", with spaces allowed around it.
    static const QRegularExpression keyword(QStringLiteral(
        "^\\s*(host|hostaddr|port|dbname|user|service|passfile|connect_timeout|sslmode)\\s*="));
    const QString t = target.trimmed();
    return t.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive) || keyword.match(t).hasMatch();
}

// ---------------------------------------------------------------------------------------

ServerStatement ServerStatement::of(const QString& translated) {
    // Works on tokens, so a colon inside a string literal or comment is not mistaken for a bind.
    const db::sql::Tokens tokens = db::sql::tokenize(translated);
    ServerStatement st;
    QString out;
    qsizetype from = 0;
    for (const db::sql::Token& t : tokens.tokens) {
        if (t.type != db::sql::TokenType::Bind) continue;
        // Skips the leading colon of the bind token to keep only the name.
        const QString name = translated.mid(t.start + 1, t.length - 1);
        qsizetype index = -1;
        for (qsizetype k = 0; k < st.binds.size(); ++k)
            if (st.binds[k].compare(name, Qt::CaseInsensitive) == 0) index = k;
        // Names are numbered in the order they first appear, and a repeat reuses its number
        // regardless of case. ":A + :b + :a" becomes "$1 + $2 + $1" with binds A and b.
        if (index < 0) {
            st.binds << name;
            index = st.binds.size() - 1;
        }
        out += QStringView(translated).mid(from, t.start - from);
        out += QLatin1Char('$') + QString::number(index + 1);
        from = t.start + t.length;
    }
    // Copies whatever follows the last bind.
    out += QStringView(translated).mid(from);
    st.sql = out.toUtf8();
    return st;
}

ServerParams ServerParams::of(const QStringList& names, const db::BindList& binds, bool typed,
                              const std::vector<bool>& asText) {
    ServerParams p;
    db::BindsInOrder inOrder(binds);
    int position = 0;
    for (const QString& name : names) {
        // Each name is looked up by its position and its name through db::BindsInOrder.
        const db::BindValue* found = inOrder.find(position++, name);
        if (!found)
            throw db::DatabaseError(QStringLiteral("ORA-01008: not all variables bound (:%1)").arg(name));
        const QVariant& v = found->value;
        QByteArray text;
        // The text type is declared for the whole statement when `typed` is set, or for this
        // position alone when `asText` flags it. Otherwise type 0 leaves the server to infer the
        // type.
        const bool placeless =
            typed || (size_t(position - 1) < asText.size() && asText[position - 1]);
        unsigned int type = placeless ? pgtype::Text : 0;
        int format = 0;
        bool null = v.isNull() || !v.isValid();
        const auto kind = null ? std::nullopt : db::kindOfValue(v);
        if (kind) {
            // numbers and dates say what they are; text lets the server infer its type from
            // where it stands, as Oracle converts a text key compared with a number column
            switch (*kind) {
                case db::FieldKind::Integer:
                    text = QByteArray::number(v.toLongLong());
                    type = pgtype::Int8;
                    break;
                case db::FieldKind::Boolean:
                    // Booleans go as the integers 1 and 0.
                    text = v.toBool() ? "1" : "0";
                    type = pgtype::Int8;
                    break;
                case db::FieldKind::Float:
                case db::FieldKind::BCD:
                    // Fifteen significant digits in 'g' form, so 0.1 is sent as "0.1".
                    text = QByteArray::number(v.toDouble(), 'g', 15);
                    type = pgtype::Numeric;
                    break;
                case db::FieldKind::Date:
                case db::FieldKind::DateTime:
                case db::FieldKind::Time:
                    text = db::toStorageDate(v.typeId() == QMetaType::QDate
                                                 ? db::makeDateTime(v.toDate())
                                                 : v.toDateTime())
                               .toUtf8();
                    // inferred, so that NVL(:DATA, SYSDATE) takes Oracle's DATE of the extension
                    if (placeless) type = pgtype::Timestamp;
                    // An unusable date becomes NULL instead of empty text.
                    null = text.isEmpty();
                    break;
                case db::FieldKind::Blob:
                    text = v.toByteArray();
                    type = pgtype::Bytea;
                    // Raw bytes are sent in binary format, so their length matters and no escaping
                    // is needed.
                    format = 1;
                    break;
                default:
                    text = v.toString().toUtf8();
                    null = text.isEmpty();  // Oracle has no empty text
            }
        } else if (!null) {
            text = v.toString().toUtf8();
            null = text.isEmpty();
        } else if (found->kind == db::FieldKind::Integer || found->kind == db::FieldKind::Float ||
                   found->kind == db::FieldKind::BCD) {
            // a NULL number says so too: NVL(:N, 0) has no one function for a NULL of no type
            type = pgtype::Numeric;
        }
        // Every array gets one entry per name, keeping the positions aligned with `$1`..`$n`.
        p.values.push_back(null ? QByteArray() : text);
        p.types.push_back(type);
        p.formats.push_back(format);
        p.nulls.push_back(null);
    }
    return p;
}

// ---------------------------------------------------------------------------------------

ServerLink::ServerLink(const QString& target, const QString& user) {
    char* parseError = nullptr;
    const QByteArray conninfo = target.trimmed().toUtf8();
    // libpq parses both URIs and key/value strings here, and reports its own reason on failure.
    PQconninfoOption* options = PQconninfoParse(conninfo.constData(), &parseError);
    if (!options) {
        const QString why = parseError ? QString::fromUtf8(parseError).trimmed() : QString();
        PQfreemem(parseError);
        throw db::DatabaseError(QStringLiteral("Endereço do servidor de banco de dados inválido: %1").arg(why));
    }
    std::vector<QByteArray> keys;
    std::vector<QByteArray> values;
    bool hasUser = false;
    bool hasTimeout = false;
    // Only the options the caller actually set are carried over, so libpq's defaults (environment,
    // password file) still apply to the rest.
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val) continue;
        keys.emplace_back(o->keyword);
        values.emplace_back(o->val);
        hasUser = hasUser || qstrcmp(o->keyword, "user") == 0;
        hasTimeout = hasTimeout || qstrcmp(o->keyword, "connect_timeout") == 0;
    }
    PQconninfoFree(options);
    // the module's user logs in as the role of the same name, unless the address names one
    if (!hasUser && !user.trimmed().isEmpty()) {
        keys.emplace_back("user");
        // The role name is lowercased, so "ADMIN" logs in as "admin".
        values.emplace_back(user.trimmed().toLower().toUtf8());
    }
    if (!hasTimeout) {
        keys.emplace_back("connect_timeout");
        values.emplace_back(QByteArray::number(db::InstallationSettings::connectTimeoutSecs()));
    }
    keys.emplace_back("client_encoding");
    values.emplace_back("UTF8");
    keys.emplace_back("application_name");
    values.emplace_back("korva");
    std::vector<const char*> k;
    std::vector<const char*> v;
    // Points into `keys` and `values`, which own the bytes and outlive the connect call. Both
    // arrays end with null, as PQconnectdbParams requires.
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    conn_ = PQconnectdbParams(k.data(), v.data(), 0);
    if (!conn_) throw db::DatabaseError(QStringLiteral("Sem memória para conectar ao servidor."));
    if (PQstatus(conn_) != CONNECTION_OK) {
        QString why = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        // A failure counts as a refused login when a password was used or needed, or when the
        // server says the password failed.
        const bool password = PQconnectionUsedPassword(conn_) || PQconnectionNeedsPassword(conn_) ||
                              why.contains(QLatin1String("password authentication failed"));
        PQfinish(conn_);
        conn_ = nullptr;
        if (password)
            throw db::DatabaseError(
                QStringLiteral("O servidor de banco de dados recusou o usuário ou a senha: %1").arg(why));
        throw db::DatabaseError(
            QStringLiteral("Não foi possível conectar ao servidor de banco de dados: %1").arg(why));
    }
    // the server's notices (an object already there, ...) are nobody's business
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    // A throwing constructor runs no destructor, so the connection must be closed here before
    // rethrowing.
    try {
        // Oracle's functions come first; dates are read and shown day first
        command("SET search_path = oracle, \"$user\", public, pg_catalog; "
                "SET DateStyle = 'ISO, DMY'; SET IntervalStyle = 'postgres'; "
                "SET extra_float_digits = 1");
    } catch (...) {
        PQfinish(conn_);
        conn_ = nullptr;
        throw;
    }
}

ServerLink::~ServerLink() {
    // The cursor keeps the rows it has read but no longer touches the connection that is about to
    // close.
    if (streaming_) streaming_->detach();
    if (conn_) PQfinish(conn_);
}

QString ServerLink::displayName() const {
    // Built from the values libpq actually used, including defaults, rather than from the caller's
    // text.
    return QStringLiteral("postgresql://%1@%2:%3/%4")
        .arg(QString::fromUtf8(PQuser(conn_)), QString::fromUtf8(PQhost(conn_)),
             QString::fromUtf8(PQport(conn_)), QString::fromUtf8(PQdb(conn_)));
}

QString ServerLink::user() const { return QString::fromUtf8(PQuser(conn_)); }

void ServerLink::settle() {
    if (streaming_) streaming_->settle();
}

PgResult ServerLink::exec(const ServerStatement& st, const ServerParams& params) {
    // Any cursor streaming here is read to the end first, or the new statement could not be sent.
    settle();
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (size_t i = 0; i < params.values.size(); ++i) {
        values.push_back(params.nulls[i] ? nullptr : params.values[i].constData());
        lengths.push_back(int(params.values[i].size()));
    }
    // The call is synchronous and asks for text results. A null result has PQresultStatus report a
    // fatal error, which is then raised as a lost connection.
    PgResult r(PQexecParams(conn_, st.sql.constData(), int(values.size()), params.types.data(),
                            values.data(), lengths.data(), params.formats.data(), 0));
    const auto status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throwServerError(r.get(), conn_, st.sql);
    return r;
}

void ServerLink::command(const char* sql) {
    settle();
    PgResult r(PQexec(conn_, sql));
    const auto status = PQresultStatus(r.get());
    // An empty script is accepted. The text may hold several statements separated by semicolons,
    // as PQexec allows.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY)
        throwServerError(r.get(), conn_);
}

// ---------------------------------------------------------------------------------------

void throwServerError(const pg_result* r, const pg_conn* conn, const QByteArray& sql) {
    if (!r) {
        // Without a result the connection itself failed, so libpq's connection message is reported
        // as Oracle's lost-channel error.
        throw db::DatabaseError(QStringLiteral("ORA-03113: end-of-file on communication channel (%1)")
                                    .arg(QString::fromUtf8(PQerrorMessage(conn)).trimmed()),
                                3113);
    }
    const QString state = field(r, PG_DIAG_SQLSTATE);
    const QString message = field(r, PG_DIAG_MESSAGE_PRIMARY);
    const QString schema = field(r, PG_DIAG_SCHEMA_NAME);
    const QString table = field(r, PG_DIAG_TABLE_NAME);
    const QString column = field(r, PG_DIAG_COLUMN_NAME);
    const QString constraint = field(r, PG_DIAG_CONSTRAINT_NAME);
    if (state == QLatin1String("23505"))
        throw db::DatabaseError(
            QStringLiteral("ORA-00001: unique constraint (%1) violated").arg(upperQualified(schema, constraint)), 1);
    if (state == QLatin1String("23503")) {
        // The server's foreign-key message tells the two cases apart: removing a parent gives
        // ORA-02292, and inserting a child without a parent gives ORA-02291.
        if (message.startsWith(QLatin1String("update or delete")))
            throw db::DatabaseError(
                QStringLiteral("ORA-02292: integrity constraint (%1) violated - child record found")
                    .arg(upperQualified(schema, constraint)),
                2292);
        throw db::DatabaseError(
            QStringLiteral("ORA-02291: integrity constraint (%1) violated - parent key not found")
                .arg(upperQualified(schema, constraint)),
            2291);
    }
    if (state == QLatin1String("23502")) {
        const QString where = QStringLiteral("\"%1\".\"%2\".\"%3\"")
                                  .arg(schema.toUpper(), table.toUpper(), column.toUpper());
        // Calls made without statement text always report the INSERT form.
        if (sql.trimmed().left(6).toUpper() == "UPDATE")
            throw db::DatabaseError(QStringLiteral("ORA-01407: cannot update (%1) to NULL").arg(where), 1407);
        throw db::DatabaseError(QStringLiteral("ORA-01400: cannot insert NULL into (%1)").arg(where), 1400);
    }
    if (state == QLatin1String("22001"))
        throw db::DatabaseError(QStringLiteral("ORA-12899: value too large for column (%1)").arg(message), 12899);
    if (state == QLatin1String("23514"))
        throw db::DatabaseError(
            QStringLiteral("ORA-02290: check constraint (%1) violated").arg(upperQualified(schema, constraint)), 2290);
    if (state == QLatin1String("42P01"))
        throw db::DatabaseError(QStringLiteral("ORA-00942: table or view does not exist (%1)").arg(message), 942);
    if (state == QLatin1String("42703"))
        throw db::DatabaseError(QStringLiteral("ORA-00904: invalid identifier (%1)").arg(message), 904);
    if (state == QLatin1String("42501"))
        throw db::DatabaseError(QStringLiteral("ORA-01031: insufficient privileges (%1)").arg(message), 1031);
    if (state == QLatin1String("40P01"))
        throw db::DatabaseError(QStringLiteral("ORA-00060: deadlock detected while waiting for resource"), 60);
    if (state == QLatin1String("55P03"))
        throw db::DatabaseError(QStringLiteral("ORA-00054: resource busy (%1)").arg(message), 54);
    // The server's message is kept, with the distinct code kUntypedBind, so a caller can recognise
    // a bind whose type the server could not infer.
    if (state == QLatin1String("42P18")) throw db::DatabaseError(message, kUntypedBind);
    // a text that is no number where one is wanted
    if (state == QLatin1String("22P02") && message.contains(QLatin1String("type numeric")))
        throw db::DatabaseError(QStringLiteral("ORA-01722: invalid number (%1)").arg(message),
                                1722);
    if (state == QLatin1String("22012"))
        throw db::DatabaseError(QStringLiteral("ORA-01476: divisor is equal to zero"), 1476);
    // The primary message is preferred; libpq's full error text is used when the server sent none.
    QString text = message.isEmpty() ? QString::fromUtf8(PQresultErrorMessage(r)).trimmed() : message;
    // a message of a routine (RAISE) is the user's text already
    throw db::DatabaseError(text, state == QLatin1String("P0001") ? 20000 : 0);
}

}  // namespace database
