/*
 * Finds numbered SQL scripts in a resource folder, groups them by version number and applies the
 * ones above the file's recorded version to an embedded connection in number order. Each applied
 * version is recorded in the version table. prepare checks the file first: it refuses foreign
 * files, empty files when creation was not asked for, and versions newer than any script. It calls
 * migrate only when a step is due. migrate and fillDemo each run all their scripts in one
 * transaction on the connection and roll it back when anything fails.
 */
#include "database/Schema.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>

#include "database/EmbeddedConnection.h"
#include "db/Errors.h"
#include "database/SqliteSupport.h"

namespace database {

namespace {

// Returns the first column of the first row, 0 when the query yields no row, and -1 when the query
// cannot be prepared.
qint64 scalar(EmbeddedConnection& c, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(c.handle(), sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return -1;
    }
    qint64 v = 0;
    if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
}

// Order of a version's parts: the Oracle-dialect script, then the data script, then the native
// script, so a native part can rely on what the other two created.
void apply(EmbeddedConnection& c, const Schema::Script& s) {
    if (!s.oracle.isEmpty()) c.executeScript(Schema::readResource(s.oracle));
    if (!s.data.isEmpty()) c.executeNative(Schema::readResource(s.data));
    if (!s.native.isEmpty()) c.executeNative(Schema::readResource(s.native));
}

}  // namespace

QMap<int, Schema::Script> Schema::scripts(const QString& dir) {
    QMap<int, Script> out;
    // Example: "003_clientes.native.sql" gives version 3 and kind ".native", while
    // "003_clientes.sql" gives no kind and counts as the Oracle script. The lazy ".*?" leaves the
    // suffix to the optional group instead of swallowing it.
    static const QRegularExpression name(QStringLiteral("^(\\d+)_.*?(\\.native|\\.server|\\.data)?\\.sql$"));
    const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
    for (const QString& f : files) {
        const auto m = name.match(f);
        if (!m.hasMatch()) continue;
        // Files sharing a number fill one Script, and "003" and "3" both give key 3. A second file
        // of the same kind and number overwrites the path, so the later name in the sorted listing
        // wins.
        Script& s = out[m.captured(1).toInt()];
        const QString kind = m.captured(2);
        QString& path = kind.isEmpty()                     ? s.oracle
                        : kind == QLatin1String(".native") ? s.native
                        : kind == QLatin1String(".server") ? s.server
                                                           : s.data;
        path = dir + QLatin1Char('/') + f;
    }
    return out;
}

QString Schema::readResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::DatabaseError(QStringLiteral("Script interno ausente: %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

// Example: "A\n/\n-- note\n/\n" gives only "A", because the second piece holds nothing but a
// comment. Pieces keep their inner line breaks.
QStringList Schema::splitScript(const QString& script) {
    QStringList out;
    QString current;
    const auto flush = [&] {
        // a piece made only of comments and blanks is no statement
        bool code = false;
        for (const QString& line : current.split(QLatin1Char('\n'))) {
            const QString t = line.trimmed();
            if (!t.isEmpty() && !t.startsWith(QLatin1String("--"))) {
                code = true;
                break;
            }
        }
        if (code) out << current.trimmed();
        current.clear();
    };
    for (const QString& line : script.split(QLatin1Char('\n'))) {
        // Only a line that is exactly "/" once trimmed ends a piece; a "/" inside a statement's
        // line stays in it.
        if (line.trimmed() == QLatin1String("/")) {
            flush();
            continue;
        }
        current += line;
        current += QLatin1Char('\n');
    }
    // Keeps the last statement when the script does not end with a "/" line.
    flush();
    return out;
}

int Schema::latestVersion() {
    const auto all = scripts(QStringLiteral(":/schema"));
    // QMap keeps its keys sorted, so lastKey is the highest version number; 0 when the folder
    // holds no script.
    return all.isEmpty() ? 0 : all.lastKey();
}

int Schema::currentVersion(EmbeddedConnection& c) {
    // coalesce makes an existing but empty version table read as version 0.
    return int(scalar(c, "SELECT coalesce(max(VERSAO), 0) FROM main.KORVA__VERSAO_SCHEMA"));
}

void Schema::prepare(EmbeddedConnection& c, bool create, int upTo) {
    // KORVA__TRAVA is left out of the count, so a file holding only that table still counts as
    // empty.
    const qint64 tables =
        scalar(c, "SELECT count(*) FROM main.sqlite_master WHERE name <> 'KORVA__TRAVA'");
    const qint64 versioned =
        scalar(c, "SELECT count(*) FROM main.sqlite_master WHERE name = 'KORVA__VERSAO_SCHEMA'");
    if (tables > 0 && versioned == 0)
        throw db::DatabaseError(
            QStringLiteral("O arquivo %1 não é um banco de dados do sistema.").arg(c.databaseName()));
    if (tables == 0 && !create)
        throw db::DatabaseError(
            QStringLiteral("O arquivo %1 não contém um banco de dados do sistema.").arg(c.databaseName()));

    const int latest = latestVersion();
    const int current = versioned ? currentVersion(c) : 0;
    if (current > latest)
        throw db::DatabaseError(QStringLiteral("O banco de dados %1 está na versão %2, mais nova que a "
                                               "versão %3 que este programa conhece. Atualize o programa.")
                                    .arg(c.databaseName())
                                    .arg(current)
                                    .arg(latest));
    // The target is upTo capped at latest, or latest when upTo is 0. Example: latest 7 and upTo 5
    // give target 5; current 5 returns here, while current 4 migrates to 5.
    if (current >= (upTo > 0 ? std::min(upTo, latest) : latest)) return;
    migrate(c, QStringLiteral(":/schema"), upTo);
}

void Schema::migrate(EmbeddedConnection& c, const QString& dir, int upTo) {
    // Reads the version again, since migrate can also be called directly with another folder.
    const int current = int(scalar(c, "SELECT count(*) FROM main.sqlite_master WHERE name = 'KORVA__VERSAO_SCHEMA'"))
                            ? currentVersion(c)
                            : 0;
    auto all = scripts(dir);
    // With upTo 3 and scripts 1 to 5, only 1, 2 and 3 remain.
    if (upTo > 0) all.removeIf([upTo](auto it) { return it.key() > upTo; });
    if (all.isEmpty() || all.lastKey() <= current) return;
    sqlite3* h = c.handle();
    // What a migration makes in the files that commit on their own (the autonomous store,
    // the sequences) is made only when missing, so that a migration cut short runs again.
    c.migrating_ = true;
    // Clears the flag on every way out, throws included.
    const auto done = qScopeGuard([&] { c.migrating_ = false; });
    db::TranslatedStatement trava;
    trava.kind = db::TranslatedStatement::Kind::Ddl;
    trava.sql = QStringLiteral("CREATE TABLE IF NOT EXISTS korva_auto.KORVA__TRAVA (N INTEGER)");
    // runAutonomous commits on its own, so the autonomous lock table is made before the main
    // transaction starts and survives its rollback.
    c.runAutonomous(trava, {});
    c.startTransaction();
    int applying = current;
    try {
        // The transaction holds the database's tables from its first step.
        sqlite::exec(h, "BEGIN");
        c.held_ = EmbeddedConnection::Store::Main;
        // A DELETE that matches no row is still a write, so the transaction holds the write lock
        // from here on, just as creating the table would.
        if (scalar(c, "SELECT count(*) FROM main.sqlite_master WHERE name = 'KORVA__TRAVA'") > 0)
            sqlite::exec(h, "DELETE FROM main.KORVA__TRAVA WHERE 0");
        else
            sqlite::exec(h, "CREATE TABLE main.KORVA__TRAVA (N INTEGER)");
        // The version table and DUAL are made here so that the first migration of an empty file
        // has somewhere to record its version. DUAL gets its single 'X' row only when it is empty.
        c.executeNative(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS main.KORVA__VERSAO_SCHEMA ("
            " VERSAO INTEGER PRIMARY KEY, APLICADA_EM DATE COLLATE KORVA_DATE);"
            "CREATE TABLE IF NOT EXISTS main.DUAL (DUMMY VARCHAR2(1));"
            "INSERT INTO main.DUAL SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM main.DUAL);"));
        for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
            if (it.key() <= current) continue;
            // Names the version in the error message; it stays at current when the failure comes
            // before any script runs.
            applying = it.key();
            apply(c, it.value());
            // Recorded inside the same transaction, so a version that is rolled back is never
            // marked as applied.
            c.execute(QStringLiteral("INSERT INTO KORVA.VERSAO_SCHEMA (VERSAO, APLICADA_EM) VALUES (:V, SYSDATE)"),
                      {{QStringLiteral("V"), applying, db::FieldKind::Integer}});
        }
        c.commit();
    } catch (const db::DatabaseError& e) {
        try {
            // The rollback's own error is dropped so that the message reports the failure that
            // caused it, with its original code.
            c.rollback();
        } catch (const db::DatabaseError&) {
            // the first error explains the failure
        }
        throw db::DatabaseError(QStringLiteral("Falha ao atualizar o banco de dados para a versão %1: %2")
                                    .arg(applying)
                                    .arg(e.message()),
                                e.code());
    }
}

// Applies the demo parts not yet listed in KORVA__DEMO, so a second run adds only the missing
// parts. Each part is listed in the same transaction that applies it.
void Schema::fillDemo(EmbeddedConnection& c, int upTo) {
    auto all = scripts(QStringLiteral(":/demo"));
    if (upTo > 0) all.removeIf([upTo](auto it) { return it.key() > upTo; });
    if (all.isEmpty()) return;
    if (scalar(c, "SELECT count(*) FROM main.sqlite_master WHERE name = 'KORVA__DEMO'") <= 0)
        c.executeNative(QStringLiteral("CREATE TABLE main.KORVA__DEMO (PARTE INTEGER PRIMARY KEY)"));
    c.startTransaction();
    try {
        for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
            auto cur = c.execute(QStringLiteral("SELECT PARTE FROM KORVA.DEMO WHERE PARTE = :P"),
                                 {{QStringLiteral("P"), it.key(), db::FieldKind::Integer}});
            QVector<QVariant> row;
            if (cur->next(row)) continue;
            // Releases the cursor before apply runs more statements on the same connection.
            cur.reset();
            apply(c, it.value());
            c.execute(QStringLiteral("INSERT INTO KORVA.DEMO (PARTE) VALUES (:P)"),
                      {{QStringLiteral("P"), it.key(), db::FieldKind::Integer}});
        }
        c.commit();
    } catch (...) {
        // Any exception undoes every part applied in this call, then propagates unchanged.
        c.rollback();
        throw;
    }
}

}  // namespace database
