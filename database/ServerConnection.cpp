#include "database/ServerConnection.h"

#include <libpq-fe.h>

#include <QFile>
#include <QSet>
#include <algorithm>

#include "database/Schema.h"
#include "database/ServerCursor.h"
#include "db/Errors.h"
#include "db/SqlTokenizer.h"

namespace database {

namespace {

using Kind = db::TranslatedStatement::Kind;

constexpr size_t kIdleServerReaders = 4;

// Oracle's global temporary tables of the module: the session's own temporary tables.
constexpr const char* kSessionTables =
    "CREATE TEMP TABLE IF NOT EXISTS korva_session ("
    " name varchar(200), c_value varchar(4000), n_value numeric);"
    "CREATE TEMP TABLE IF NOT EXISTS clausula_in ("
    " chave numeric(10), numero numeric, caracter varchar(4000), data oracle.date);"
    "CREATE TEMP TABLE IF NOT EXISTS inconsistencia_contabilizacao ("
    " codigo_empresa numeric(6), data oracle.date, chave varchar(60), especie varchar(20),"
    " documento varchar(40), descricao_erro varchar(4000))";

const QStringList kSettings = {QStringLiteral("korva.empresa"), QStringLiteral("korva.programa")};

QString engineScript() {
    QFile f(QStringLiteral(":/server/engine.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw db::DatabaseError(QStringLiteral("Script do servidor ausente: %1").arg(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

// SET ROLE r IDENTIFIED BY p: the server checks that the login was granted the role; the
// password is never sent (it would stand in the server's statement log).
QString withoutRolePassword(const QString& sql) {
    const db::sql::Tokens tokens = db::sql::tokenize(sql);
    const auto& t = tokens.tokens;
    auto word = [&](size_t i, QLatin1String w) {
        return i < t.size() && t[i].type == db::sql::TokenType::Ident &&
               QStringView(sql).mid(t[i].start, t[i].length).compare(w, Qt::CaseInsensitive) == 0;
    };
    if (!word(0, QLatin1String("SET")) || !word(1, QLatin1String("ROLE"))) return sql;
    for (size_t i = 2; i < t.size(); ++i)
        if (word(i, QLatin1String("IDENTIFIED"))) return sql.left(t[i].start).trimmed();
    return sql;
}

}  // namespace

std::unique_ptr<ServerConnection> ServerConnection::connect(const QString& target, const QString& user) {
    std::unique_ptr<ServerConnection> c(new ServerConnection);
    c->target_ = target;
    c->loginUser_ = user;
    c->main_ = std::make_unique<ServerLink>(target, user);
    c->name_ = c->main_->displayName();
    c->user_ = c->main_->user().toUpper();
    // routines called without parentheses are known by the names the translator gives them
    const PgResult r = c->main_->exec(
        ServerStatement::of(QStringLiteral(
            "SELECT upper(n.nspname) || '__' || upper(p.proname) FROM pg_proc p"
            " JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname LIKE 'korva%'")),
        {});
    QSet<QString> routines;
    for (int i = 0; i < PQntuples(r.get()); ++i) routines.insert(QString::fromUtf8(PQgetvalue(r.get(), i, 0)));
    c->translator_ = db::SqlTranslator(
        [routines](const QString& physical) { return routines.contains(physical); }, db::Dialect::Server);
    return c;
}

std::unique_ptr<ServerConnection> ServerConnection::open(const QString& target, const QString& user) {
    auto c = connect(target, user);
    const PgResult version = c->main_->exec(
        ServerStatement::of(QStringLiteral("SELECT to_regclass('korva.versao_schema') IS NOT NULL")), {});
    if (QByteArray(PQgetvalue(version.get(), 0, 0)) != "t")
        throw db::DatabaseError(
            QStringLiteral("O banco de dados %1 não tem o esquema do módulo (crie-o com korva-db create).")
                .arg(c->name_));
    c->main_->command(kSessionTables);
    return c;
}

void ServerConnection::prepareEngine(const QString& target) {
    ServerLink link(target, QString());
    link.command(engineScript().toUtf8().constData());
}

void ServerConnection::executeNative(const QString& script) {
    main_->command(script.toUtf8().constData());
}

void ServerConnection::executeScript(const QString& script) {
    for (const QString& statement : Schema::splitScript(script)) execute(statement);
}

std::vector<std::pair<ServerStatement, ServerParams>> ServerConnection::serverStatements(
    const QString& sql, const db::BindList& binds) {
    Prepared& p = prepare(sql);
    std::vector<std::pair<ServerStatement, ServerParams>> out;
    for (const ServerStatement& st : p.statements)
        if (!st.sql.isEmpty())
            out.emplace_back(st, ServerParams::of(st.binds, binds, p.typedBinds, st.asText));
    return out;
}

ServerConnection::~ServerConnection() {
    try {
        if (transaction_) main_->command("ROLLBACK");
    } catch (...) {
        // the server ends a transaction whose connection closes
    }
}

void* ServerConnection::nativeHandle() const { return main_->conn(); }

ServerConnection::Prepared& ServerConnection::prepare(const QString& sql) {
    auto it = prepared_.find(sql);
    if (it != prepared_.end()) return it->second;
    Prepared p;
    p.translation = translator_.translate(sql);
    for (auto& st : p.translation.statements) {
        if (st.kind == Kind::Other) st.sql = withoutRolePassword(st.sql);
        p.statements.push_back(ServerStatement::of(st.sql));
    }
    return prepared_.emplace(sql, std::move(p)).first->second;
}

std::unique_ptr<db::Cursor> ServerConnection::execute(const QString& sql, const db::BindList& binds) {
    Prepared& p = prepare(sql);
    const auto& sts = p.translation.statements;
    if (!p.translation.block && sts.size() == 1 && sts[0].kind == Kind::Query) return read(p, binds);
    const qint64 affected = run(p, binds);
    return std::make_unique<ServerCursor>(PgResult(), affected);
}

std::unique_ptr<db::Cursor> ServerConnection::read(Prepared& p, const db::BindList& binds) {
    ServerStatement& st = p.statements.front();
    if (transaction_ && !st.learnt) learnTypes(st, binds);
    for (;;) {
        const ServerParams params = ServerParams::of(st.binds, binds, p.typedBinds, st.asText);
        try {
            if (transaction_ || p.translation.sessionTables)
                return std::make_unique<ServerCursor>(*main_, st, params, nullptr);
            ServerLink* reader = leaseReader();
            return std::make_unique<ServerCursor>(*reader, st, params,
                                                  [this](ServerLink* link) { handBack(link); });
        } catch (const db::DatabaseError& e) {
            // a bind the server cannot place (in a select list): say what it is, once
            if (e.code() != kUntypedBind || p.typedBinds || transaction_) throw;
            p.typedBinds = true;
        }
    }
}

qint64 ServerConnection::run(Prepared& p, const db::BindList& binds) {
    const bool block = p.translation.block;
    // a block runs whole or not at all: in a transaction of its own, or a savepoint; one of
    // a single statement (a routine's call) is whole by itself outside a transaction. Inside
    // a transaction every statement has its savepoint, so that one the server refuses undoes
    // only itself and the transaction goes on, as in Oracle
    const auto single = [&] {
        int statements = 0;
        for (const auto& tr : p.translation.statements) {
            if (tr.kind == Kind::Commit || tr.kind == Kind::Rollback) return false;
            if (!tr.sql.isEmpty()) ++statements;
        }
        return statements == 1;
    };
    bool own = block && !transaction_ && !single();
    bool savepoint = transaction_;
    if (own) main_->command("BEGIN");
    if (savepoint) main_->command("SAVEPOINT korva_bloco");
    qint64 affected = 0;
    try {
        for (size_t i = 0; i < p.statements.size(); ++i) {
            const auto& tr = p.translation.statements[int(i)];
            if (tr.kind == Kind::Commit || tr.kind == Kind::Rollback) {
                // ends the work so far, the caller's transaction included, as in Oracle
                if (own || transaction_) {
                    main_->command(tr.kind == Kind::Commit ? "COMMIT" : "ROLLBACK");
                    transaction_ = false;
                    if (block) {
                        main_->command("BEGIN");
                        own = true;
                        savepoint = false;
                    }
                }
                continue;
            }
            if (tr.sql.isEmpty()) continue;
            ServerStatement& st = p.statements[i];
            if (!st.learnt) learnTypes(st, binds);
            PgResult r = main_->exec(st, ServerParams::of(st.binds, binds, false, st.asText));
            if (tr.kind == Kind::Dml) affected += QByteArray(PQcmdTuples(r.get())).toLongLong();
        }
        if (own) main_->command("COMMIT");
        if (savepoint) main_->command("RELEASE SAVEPOINT korva_bloco");
        for (const auto& tr : p.translation.statements)
            if (tr.kind == Kind::Call) {
                readSettings();
                break;
            }
    } catch (...) {
        try {
            if (own) main_->command("ROLLBACK");
            if (savepoint) main_->command("ROLLBACK TO SAVEPOINT korva_bloco");
        } catch (...) {
            // the first error is the one to tell
        }
        throw;
    }
    return affected;
}

// A text bind where nothing tells its type (DECODE(:X, NULL, ...) compares it with NULL)
// makes the server refuse the statement, and inside a transaction the transaction with it.
// Before a statement first runs, the server prepares it (behind a savepoint inside a
// transaction, on the session's own connection, which sees what the transaction made) and
// points at each bind it cannot place: those go as text.
void ServerConnection::learnTypes(ServerStatement& st, const db::BindList& binds) {
    st.learnt = true;
    ServerParams params = ServerParams::of(st.binds, binds, false);
    const auto untyped = [&] {
        return std::find(params.types.begin(), params.types.end(), 0u) != params.types.end();
    };
    if (!untyped()) return;
    st.asText.assign(params.types.size(), false);
    const QString sql = QString::fromUtf8(st.sql);
    main_->settle();
    const bool inside = PQtransactionStatus(main_->conn()) == PQTRANS_INTRANS;
    if (inside) main_->command("SAVEPOINT korva_tipos");
    for (size_t tries = 0; tries < params.types.size(); ++tries) {
        const PgResult r(PQprepare(main_->conn(), "", st.sql.constData(), int(params.types.size()),
                                   params.types.data()));
        if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) break;
        if (inside) main_->command("ROLLBACK TO SAVEPOINT korva_tipos");
        // "could not determine the data type" (ambiguous or indeterminate); any other
        // refusal is told when the statement runs
        const char* state = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
        const char* where = PQresultErrorField(r.get(), PG_DIAG_STATEMENT_POSITION);
        if (!state || (qstrcmp(state, "42P08") != 0 && qstrcmp(state, "42P18") != 0)) break;
        if (!where) {
            // no place given (a select list): every bind still without a type goes as text
            if (!untyped()) break;
            for (size_t k = 0; k < params.types.size(); ++k)
                if (params.types[k] == 0) {
                    params.types[k] = pgtype::Text;
                    st.asText[k] = true;
                }
            continue;
        }
        // the position, in characters from 1, is the bind's "$n"
        const qsizetype at = QByteArray(where).toLongLong() - 1;
        qsizetype end = at + 1;
        while (end < sql.size() && sql[end].isDigit()) ++end;
        const int n = at >= 0 && at < sql.size() && sql[at] == QLatin1Char('$')
                          ? QStringView(sql).mid(at + 1, end - at - 1).toInt()
                          : 0;
        if (n < 1 || size_t(n) > params.types.size() || params.types[n - 1] != 0) break;
        params.types[n - 1] = pgtype::Text;
        st.asText[n - 1] = true;
    }
    if (inside) main_->command("RELEASE SAVEPOINT korva_tipos");
}

void ServerConnection::startTransaction() {
    if (transaction_) throw db::DatabaseError(QStringLiteral("Transação já iniciada."));
    main_->command("BEGIN");
    transaction_ = true;
}

void ServerConnection::commit() {
    if (transaction_) endTransaction(true);
}

void ServerConnection::rollback() {
    if (transaction_) endTransaction(false);
}

void ServerConnection::endTransaction(bool commit) {
    // the transaction is over whatever the server answers
    transaction_ = false;
    main_->command(commit ? "COMMIT" : "ROLLBACK");
}

// A routine may have changed what the session keeps: readers take it before their next read.
void ServerConnection::readSettings() {
    QString sql = QStringLiteral("SELECT ");
    for (qsizetype i = 0; i < kSettings.size(); ++i)
        sql += (i ? QStringLiteral(", ") : QString()) +
               QStringLiteral("current_setting('%1', true)").arg(kSettings[i]);
    const PgResult r = main_->exec(ServerStatement::of(sql), {});
    QStringList now;
    for (qsizetype i = 0; i < kSettings.size(); ++i)
        now << QString::fromUtf8(PQgetvalue(r.get(), 0, int(i)));
    if (now == settings_) return;
    settings_ = now;
    main_->settingsVersion = ++settingsVersion_;
}

void ServerConnection::applySettings(ServerLink& link) {
    if (link.settingsVersion == settingsVersion_) return;
    QString sql = QStringLiteral("SELECT ");
    db::BindList binds;
    for (qsizetype i = 0; i < kSettings.size(); ++i) {
        sql += (i ? QStringLiteral(", ") : QString()) +
               QStringLiteral("set_config('%1', coalesce(:V%2, ''), false)").arg(kSettings[i]).arg(i);
        binds.append({QStringLiteral("V%1").arg(i), settings_.value(i), db::FieldKind::Text});
    }
    const ServerStatement st = ServerStatement::of(sql);
    link.exec(st, ServerParams::of(st.binds, binds, true));
    link.settingsVersion = settingsVersion_;
}

ServerLink* ServerConnection::leaseReader() {
    std::unique_ptr<ServerLink> reader;
    if (!idleReaders_.empty()) {
        reader = std::move(idleReaders_.back());
        idleReaders_.pop_back();
    } else {
        reader = std::make_unique<ServerLink>(target_, loginUser_);
        // a query only reads: the routines that write refuse to run there, as in Oracle
        // (the server's read-only mode would refuse sequences as well)
        reader->command("SET korva.leitura = '1'");
    }
    applySettings(*reader);
    busyReaders_.push_back(std::move(reader));
    return busyReaders_.back().get();
}

void ServerConnection::handBack(ServerLink* link) {
    for (auto it = busyReaders_.begin(); it != busyReaders_.end(); ++it) {
        if (it->get() != link) continue;
        idleReaders_.push_back(std::move(*it));
        busyReaders_.erase(it);
        if (idleReaders_.size() > kIdleServerReaders) idleReaders_.erase(idleReaders_.begin());
        return;
    }
}

}  // namespace database
