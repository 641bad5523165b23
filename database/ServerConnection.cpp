#include "database/ServerConnection.h"

#include <libpq-fe.h>

#include <QFile>
#include <QSet>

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
    const ServerStatement& st = p.statements.front();
    for (;;) {
        const ServerParams params = ServerParams::of(st.binds, binds, p.typedBinds);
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
    // a block runs whole or not at all: in a transaction of its own, or a savepoint; inside
    // a transaction every statement has its savepoint, so that one the server refuses undoes
    // only itself and the transaction goes on, as in Oracle
    bool own = block && !transaction_;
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
            const ServerStatement& st = p.statements[i];
            PgResult r = main_->exec(st, ServerParams::of(st.binds, binds, false));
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
