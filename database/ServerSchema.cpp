/*
 * Brings a server database's schema up to date. currentVersion reads the highest version recorded
 * in KORVA.VERSAO_SCHEMA. create applies every numbered script above that version and records each
 * one, then reloads the routines and grants, all inside one transaction through inOneTransaction.
 * With demo, it then opens a fresh connection and applies each demo part not yet listed in
 * KORVA.DEMO, in a second transaction. inOneTransaction rolls back on any exception and rethrows
 * the original error.
 */
#include "database/ServerSchema.h"

#include <QVector>

#include "database/Schema.h"
#include "database/ServerConnection.h"
#include "db/Errors.h"

namespace database {

namespace {

// A version may carry up to three resources, run in this order: the Oracle-dialect script through
// the translating executeScript, then the data file and the server-dialect file as native SQL. An
// empty path skips that part.
void apply(ServerConnection& c, const Schema::Script& s) {
    if (!s.oracle.isEmpty()) c.executeScript(Schema::readResource(s.oracle));
    if (!s.data.isEmpty()) c.executeNative(Schema::readResource(s.data));
    if (!s.server.isEmpty()) c.executeNative(Schema::readResource(s.server));
}

// Runs work between startTransaction and commit. Any exception rolls back and is rethrown
// unchanged; an error raised by the rollback itself is swallowed so it never hides the first one.
void inOneTransaction(ServerConnection& c, const std::function<void()>& work) {
    c.startTransaction();
    try {
        work();
        c.commit();
    } catch (...) {
        try {
            c.rollback();
        } catch (const db::DatabaseError&) {
            // the first error explains the failure
        }
        throw;
    }
}

}  // namespace

// NVL(MAX(...), 0) gives 0 on an empty table, and a missing row also gives 0, so a database with
// no recorded versions counts as version 0.
int ServerSchema::currentVersion(ServerConnection& c) {
    auto cur = c.execute(QStringLiteral("SELECT NVL(MAX(VERSAO), 0) FROM KORVA.VERSAO_SCHEMA"));
    QVector<QVariant> row;
    return cur->next(row) ? row.value(0).toInt() : 0;
}

void ServerSchema::create(const QString& target, bool demo) {
    ServerConnection::prepareEngine(target);
    auto c = ServerConnection::connect(target, QString());
    const auto all = Schema::scripts(QStringLiteral(":/schema"));
    // scripts() is keyed by version, so lastKey is the highest version this program knows; with no
    // scripts it is 0.
    const int latest = all.isEmpty() ? 0 : all.lastKey();
    const int current = currentVersion(*c);
    if (current > latest)
        throw db::DatabaseError(QStringLiteral("O banco de dados %1 está na versão %2, mais nova que a "
                                               "versão %3 que este programa conhece. Atualize o programa.")
                                    .arg(c->databaseName())
                                    .arg(current)
                                    .arg(latest));
    // applying names, in the error message, the version being applied when a failure occurs; it
    // becomes latest while routines and grants run, so a failure there names the newest version.
    int applying = current;
    try {
        inOneTransaction(*c, [&] {
            for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
                // Versions at or below the current one are already applied: with current 12 and
                // scripts 10 to 14, only 13 and 14 run.
                if (it.key() <= current) continue;
                applying = it.key();
                apply(*c, it.value());
                c->execute(QStringLiteral("INSERT INTO KORVA.VERSAO_SCHEMA (VERSAO, APLICADA_EM) VALUES (:V, SYSDATE)"),
                           {{QStringLiteral("V"), applying, db::FieldKind::Integer}});
            }
            applying = latest;
            // Routines and grants run on every call, even when no migration is pending.
            c->executeNative(Schema::readResource(QStringLiteral(":/server/routines.sql")));
            c->executeNative(Schema::readResource(QStringLiteral(":/server/grants.sql")));
        });
    } catch (const db::DatabaseError& e) {
        throw db::DatabaseError(QStringLiteral("Falha ao atualizar o banco de dados para a versão %1: %2")
                                    .arg(applying)
                                    .arg(e.message()),
                                e.code());
    }
    if (!demo) return;
    c = ServerConnection::connect(target, QString());  // knows the routines made above
    auto parts = Schema::scripts(QStringLiteral(":/demo"));
    inOneTransaction(*c, [&] {
        // IF NOT EXISTS keeps the record of demo parts already loaded by an earlier run.
        c->executeNative(QStringLiteral("CREATE TABLE IF NOT EXISTS korva.demo (parte numeric(9) PRIMARY KEY)"));
        for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
            auto cur = c->execute(QStringLiteral("SELECT PARTE FROM KORVA.DEMO WHERE PARTE = :P"),
                                  {{QStringLiteral("P"), it.key(), db::FieldKind::Integer}});
            QVector<QVariant> row;
            // A part already listed in KORVA.DEMO is skipped, so each demo part loads only once.
            if (cur->next(row)) continue;
            // Releases the query's cursor before apply runs other statements on the same
            // connection, which carries one unfinished result at a time.
            cur.reset();
            apply(*c, it.value());
            c->execute(QStringLiteral("INSERT INTO KORVA.DEMO (PARTE) VALUES (:P)"),
                       {{QStringLiteral("P"), it.key(), db::FieldKind::Integer}});
        }
    });
}

}  // namespace database
