// Sessions of several processes on one database file: writers that wait for each other,
// processes killed in the middle of their work.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "database/EmbeddedConnection.h"
#include "SessionProcess.h"
#include "SqlHelpers.h"
#include "TestDatabase.h"

using database::EmbeddedConnection;
using korva::test::errorOf;
using korva::test::scalar;
using korva::test::SessionProcess;
using korva::test::TempDatabase;

namespace {

QString insertCompany(int code) {
    return QStringLiteral("exec INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (%1, 'P')")
        .arg(code);
}

const QString kPending = QStringLiteral(
    "INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE (ID_INCONSISTENCIA, USUARIO, CHAVE) "
    "VALUES (KORVA_FIS.SQ_INCONSISTENCIA_CONTABIL_PENDENTE.NEXTVAL, 'KORVA', '%1')");

int companies(db::Connection& c, int code) {
    return scalar(c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :C"),
                  {{QStringLiteral("C"), code, db::FieldKind::Integer}})
        .toInt();
}

int pending(db::Connection& c, const QString& key) {
    return scalar(c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE WHERE CHAVE = :K"),
                  {{QStringLiteral("K"), key}})
        .toInt();
}

void expectIntact(const QString& path) {
    auto c = EmbeddedConnection::open(path, QStringLiteral("KORVA"));
    for (const char* check : {"PRAGMA main.integrity_check", "PRAGMA korva_auto.integrity_check"}) {
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(c->handle(), check, -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") << check;
        sqlite3_finalize(st);
    }
    // and nobody's lock was left behind
    c->execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET RAZAO_SOCIAL = RAZAO_SOCIAL"));
}

}  // namespace

// One writes the database's tables and takes sequence values, the other writes the
// autonomous store and then the database's tables: the second waits for the first and both
// finish, with no value handed out twice.
TEST(Processes, WritersWaitForEachOtherAcrossTheFiles) {
    TempDatabase t;
    auto a = t.open();
    SessionProcess p(t.path());
    ASSERT_TRUE(p.startError().isEmpty()) << p.startError().toStdString();

    ASSERT_EQ(p.send("begin"), "ok");
    ASSERT_EQ(p.send(insertCompany(700)), "ok 1");
    ASSERT_EQ(p.send("query SELECT KORVA_FIS.SQ_INCONSISTENCIA_CONTABIL_PENDENTE.NEXTVAL FROM DUAL"), "ok");
    const qint64 theirs = p.rows().value(0).toLongLong();
    p.post("sleep 400");
    p.post("commit");

    a->startTransaction();
    a->execute(kPending.arg("de A"));
    a->execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (701, 'A')"));
    a->commit();
    EXPECT_EQ(p.answer(), "ok");
    EXPECT_EQ(p.answer(), "ok");
    EXPECT_EQ(companies(*a, 700), 1);
    EXPECT_EQ(companies(*a, 701), 1);
    const qint64 ours = scalar(*a, QStringLiteral(
        "SELECT ID_INCONSISTENCIA FROM KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE WHERE CHAVE = 'de A'")).toLongLong();
    EXPECT_NE(ours, theirs);

    // the other way round: this process holds the tables, the other waits its turn
    a->startTransaction();
    a->execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (702, 'A')"));
    EXPECT_EQ(p.send("exec " + kPending.arg("de P")), "ok 1");  // the autonomous store is free
    p.post(insertCompany(703));
    QThread::msleep(300);
    a->commit();
    EXPECT_EQ(p.answer(), "ok 1");
    EXPECT_EQ(companies(*a, 702) + companies(*a, 703), 2);
}

// A writer waits up to the busy time-out, then fails with a clear message and leaves
// nothing behind; the next attempt succeeds.
TEST(Processes, AWriterGivesUpCleanlyAfterTheBusyTimeOut) {
    TempDatabase t;
    auto a = t.open();
    SessionProcess p(t.path(), QStringLiteral("KORVA"), {QStringLiteral("KORVA_DB_BUSY_TIMEOUT=0.3")});
    ASSERT_TRUE(p.startError().isEmpty());
    a->startTransaction();
    a->execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (710, 'A')"));
    const QString refused = p.send(insertCompany(711));
    EXPECT_TRUE(refused.startsWith("error ORA-00054")) << refused.toStdString();
    const QString words = scalar(*a, QStringLiteral("SELECT korva.pkg_erro.mensagem_erro(:1) M FROM DUAL"),
                                 {{QStringLiteral("1"), refused.mid(6)}}).toString();
    EXPECT_EQ(words, "O registro está sendo alterado por outro usuário. Tente novamente em instantes.");
    a->commit();
    EXPECT_EQ(p.send(insertCompany(711)), "ok 1");
    EXPECT_EQ(companies(*a, 711), 1);
}

// A block that reads before it writes waits for the other writer instead of failing at once.
TEST(Processes, ABlockThatReadsBeforeItWritesWaitsItsTurn) {
    TempDatabase t;
    auto a = t.open();
    SessionProcess p(t.path());
    ASSERT_TRUE(p.startError().isEmpty());
    a->startTransaction();
    a->execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (720, 'A')"));
    p.post(QStringLiteral("exec BEGIN KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(1); "
                          "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                          "SELECT MAX(CODIGO_EMPRESA) + 1, 'P' FROM KORVA_FIS.EMPRESA; END;"));
    QThread::msleep(300);
    a->commit();
    EXPECT_EQ(p.answer(), "ok 1");
    EXPECT_EQ(companies(*a, 721), 1);
}

// A session killed with its transaction open leaves none of that transaction, and what it
// wrote on its own stays.
TEST(Processes, AKilledSessionLeavesWholeTransactionsOnly) {
    TempDatabase t;
    {
        SessionProcess p(t.path());
        ASSERT_TRUE(p.startError().isEmpty());
        ASSERT_EQ(p.send("begin"), "ok");
        ASSERT_EQ(p.send(insertCompany(730)), "ok 1");
        ASSERT_EQ(p.send("exec " + kPending.arg("autonoma")), "ok 1");
        ASSERT_EQ(p.send("exec BEGIN " + kPending.arg("bloco") + "; " + insertCompany(731).mid(5) + "; END;"), "ok 2");
        p.kill();
    }
    {
        SessionProcess p(t.path());
        ASSERT_EQ(p.send("begin"), "ok");
        ASSERT_EQ(p.send("exec " + kPending.arg("junta 1")), "ok 1");
        ASSERT_EQ(p.send("exec " + kPending.arg("junta 2")), "ok 1");
        p.kill();
    }
    expectIntact(t.path());
    auto a = t.open();
    EXPECT_EQ(companies(*a, 730) + companies(*a, 731), 0);
    EXPECT_EQ(pending(*a, "autonoma"), 1);
    EXPECT_EQ(pending(*a, "bloco"), 1);
    EXPECT_EQ(pending(*a, "junta 1") + pending(*a, "junta 2"), 0);
}

// A creation killed at any moment leaves no database, or one that the next creation
// finishes.
TEST(Processes, AKilledCreationIsFinishedByTheNextOne) {
    for (int delayMs = 0; delayMs <= 240; delayMs += 20) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("criada.db"));
        QProcess create;
        create.start(QStringLiteral(KORVA_DB_TOOL), {QStringLiteral("create"), path, QStringLiteral("--demo")});
        ASSERT_TRUE(create.waitForStarted());
        QThread::msleep(ulong(delayMs));
        create.kill();
        create.waitForFinished();
        if (QFileInfo::exists(path)) expectIntact(path);

        QProcess again;
        again.start(QStringLiteral(KORVA_DB_TOOL), {QStringLiteral("create"), path, QStringLiteral("--demo")});
        ASSERT_TRUE(again.waitForFinished(60000));
        ASSERT_EQ(again.exitCode(), 0) << delayMs << " ms: " << again.readAllStandardError().toStdString();
        auto c = EmbeddedConnection::open(path, QStringLiteral("KORVA"));
        EXPECT_GT(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.MATERIAL")).toInt(), 100) << delayMs;
        EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.INTEGRACAO_API")).toInt(), 1) << delayMs;
    }
}
