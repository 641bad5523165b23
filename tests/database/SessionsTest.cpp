// Sessions of one database as the module uses them: lists left open, transactions, the
// autonomous store and sequences.
#include <gtest/gtest.h>

#include <set>

#include "database/EmbeddedConnection.h"
#include "SqlHelpers.h"
#include "TestDatabase.h"

using korva::test::errorOf;
using korva::test::scalar;
using korva::test::TempDatabase;

namespace {

const QString kNomeDe = QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :C");

db::BindList codigo(int c) { return {{QStringLiteral("C"), c, db::FieldKind::Integer}}; }

void fillCompanies(db::Connection& c, int from, int to) {
    c.execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                             "SELECT N, 'EMPRESA ' || N FROM (WITH RECURSIVE R(N) AS (SELECT :A UNION ALL "
                             "SELECT N + 1 FROM R WHERE N < :B) SELECT N FROM R)"),
              {{QStringLiteral("A"), from, db::FieldKind::Integer}, {QStringLiteral("B"), to, db::FieldKind::Integer}});
}

int count(db::Connection& c, const QString& table, const QString& where = QStringLiteral("1 = 1")) {
    return scalar(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
}

}  // namespace

// A list left half read never makes its session read old data or refuse its writes; each
// statement sees what was committed before it began; the open lists keep the rows of
// their own beginning.
TEST(Sessions, OpenListsNeverHoldBackTheirSession) {
    TempDatabase t;
    auto a = t.open();
    auto b = t.open();
    fillCompanies(*a, 100, 400);

    std::vector<std::unique_ptr<db::Cursor>> lists;
    QVector<QVariant> row;
    for (int i = 0; i < 3; ++i) {
        lists.push_back(a->execute(QStringLiteral(
            "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA >= 100 "
            "ORDER BY CODIGO_EMPRESA")));
        ASSERT_TRUE(lists.back()->next(row));
    }

    b->execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET RAZAO_SOCIAL = 'RENOMEADA' WHERE CODIGO_EMPRESA = 300"));
    EXPECT_EQ(scalar(*a, kNomeDe, codigo(300)).toString(), "RENOMEADA");

    // the session writes at once, in and out of a transaction
    a->execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET RAZAO_SOCIAL = 'DE A' WHERE CODIGO_EMPRESA = 301"));
    a->startTransaction();
    a->execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET RAZAO_SOCIAL = 'DE A NA TRANSACAO' WHERE CODIGO_EMPRESA = 302"));
    a->commit();
    EXPECT_EQ(scalar(*b, kNomeDe, codigo(302)).toString(), "DE A NA TRANSACAO");

    // each open list goes on with the rows as they were when it began
    for (auto& list : lists) {
        int n = 1;
        QString at300;
        while (list->next(row)) {
            ++n;
            if (row[0].toInt() == 300) at300 = row[1].toString();
        }
        EXPECT_EQ(n, 301);
        EXPECT_EQ(at300, "EMPRESA 300");
    }
}

// Inside a transaction reads see its own writes; an open read goes on past the end of the
// transaction with the rows it had, committed or not.
TEST(Sessions, ReadsOfATransactionSeeItsWritesAndOutliveIt) {
    TempDatabase t;
    auto a = t.open();
    auto b = t.open();
    fillCompanies(*a, 100, 199);
    for (const bool commit : {true, false}) {
        a->startTransaction();
        a->execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET RAZAO_SOCIAL = 'NOVA' WHERE CODIGO_EMPRESA = 150"));
        EXPECT_EQ(scalar(*a, kNomeDe, codigo(150)).toString(), "NOVA");
        EXPECT_EQ(scalar(*b, kNomeDe, codigo(150)).toString(), "EMPRESA 150");
        auto open = a->execute(QStringLiteral(
            "SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA >= 100 ORDER BY CODIGO_EMPRESA"));
        QVector<QVariant> row;
        ASSERT_TRUE(open->next(row));
        commit ? a->commit() : a->rollback();
        int n = 1;
        QStringList names;
        while (open->next(row)) {
            ++n;
            names << row[0].toString();
        }
        EXPECT_EQ(n, 100);
        EXPECT_TRUE(names.contains("NOVA"));
        EXPECT_EQ(scalar(*b, kNomeDe, codigo(150)).toString(), commit ? "NOVA" : "EMPRESA 150");
        a->execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET RAZAO_SOCIAL = 'EMPRESA 150' WHERE CODIGO_EMPRESA = 150"));
    }
}

// Each session has its own rows in the session tables, read together with the database's.
TEST(Sessions, SessionTablesBelongToTheirSession) {
    TempDatabase t;
    auto a = t.open();
    auto b = t.open();
    fillCompanies(*a, 100, 110);
    a->execute(QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 105)"));
    a->execute(QStringLiteral("INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO (CHAVE) VALUES ('A')"));
    const QString joined = QStringLiteral(
        "SELECT E.RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA E, KORVA.CLAUSULA_IN C "
        "WHERE C.CHAVE = 1 AND E.CODIGO_EMPRESA = C.NUMERO");
    EXPECT_EQ(scalar(*a, joined).toString(), "EMPRESA 105");
    EXPECT_FALSE(scalar(*b, joined).isValid());
    EXPECT_EQ(count(*a, QStringLiteral("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO")), 1);
    EXPECT_EQ(count(*b, QStringLiteral("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO")), 0);
    b->execute(QStringLiteral("DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"));
    EXPECT_EQ(count(*a, QStringLiteral("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO")), 1);
}

// A transaction lives in the file it first writes. Inside one on the database's tables, a
// write to the autonomous store commits on its own at once; one that began on the
// autonomous store keeps its writes together until it moves on to the database's tables.
TEST(Sessions, TheAutonomousStoreCommitsOnItsOwn) {
    TempDatabase t;
    auto a = t.open();
    const QString pendente = QStringLiteral(
        "INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE (ID_INCONSISTENCIA, USUARIO, CHAVE) "
        "VALUES (KORVA_FIS.SQ_INCONSISTENCIA_CONTABIL_PENDENTE.NEXTVAL, 'KORVA', :CHAVE)");
    const auto empresa = [&](int c) {
        a->execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:C, 'X')"),
                   codigo(c));
    };
    const auto chave = [](const char* c) { return db::BindList{{QStringLiteral("CHAVE"), QString::fromLatin1(c)}}; };

    a->startTransaction();
    empresa(500);
    a->execute(pendente, chave("depois da empresa"));
    a->rollback();

    a->startTransaction();
    a->execute(pendente, chave("antes da empresa"));
    empresa(501);
    a->rollback();

    a->startTransaction();
    a->execute(pendente, chave("sozinha"));
    a->execute(pendente, chave("sozinha 2"));
    a->rollback();

    // a block that fails after writing both: its writes to the database's tables go, the
    // autonomous one stays
    const QString err = errorOf([&] {
        a->execute(QStringLiteral(
            "BEGIN INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (502, 'X'); "
            "INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE (ID_INCONSISTENCIA, USUARIO, CHAVE) "
            "VALUES (KORVA_FIS.SQ_INCONSISTENCIA_CONTABIL_PENDENTE.NEXTVAL, 'KORVA', 'bloco'); "
            "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (502, 'DUPLICADA'); END;"));
    });
    EXPECT_TRUE(err.startsWith("ORA-00001")) << err.toStdString();
    EXPECT_FALSE(a->inTransaction());

    EXPECT_EQ(count(*a, QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("CODIGO_EMPRESA >= 500")), 0);
    QStringList kept;
    auto cur = a->execute(QStringLiteral(
        "SELECT CHAVE FROM KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE ORDER BY ID_INCONSISTENCIA"));
    QVector<QVariant> row;
    while (cur->next(row)) kept << row[0].toString();
    EXPECT_EQ(kept, QStringList({"depois da empresa", "antes da empresa", "bloco"}));
}

// A sequence value is never handed out twice, whatever the transaction that took it did.
TEST(Sessions, SequenceValuesAreNeverRepeated) {
    TempDatabase t;
    auto a = t.open();
    auto b = t.open();
    a->execute(QStringLiteral(
        "INSERT INTO KORVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (1, 'API')"));
    a->execute(QStringLiteral(
        "INSERT INTO KORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
        "VALUES (1, 1, 'R')"));
    const QString next = QStringLiteral("SELECT KORVA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL FROM DUAL");
    const QString current = QStringLiteral("SELECT KORVA_MAT.SQ_INTEGRACAO_LOG.CURRVAL FROM DUAL");
    std::set<qint64> seen;
    const auto take = [&](qint64 v) { EXPECT_TRUE(seen.insert(v).second) << "repeated " << v; };

    // a block that writes the autonomous store, takes a value and rolls back
    a->execute(QStringLiteral(
        "BEGIN UPDATE KORVA_MAT.INTEGRACAO_RECURSO SET ULTIMA_MENSAGEM = 'x' WHERE ID_INTEGRACAO_RECURSO = 1; "
        "INSERT INTO KORVA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, "
        "IDENTIFICADOR, SITUACAO) VALUES (KORVA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, 1, SYSDATE, 'Produto', 'E'); "
        "ROLLBACK; END;"));
    take(scalar(*a, current).toLongLong());
    take(scalar(*a, next).toLongLong());
    take(scalar(*b, next).toLongLong());
    // transactions on either file that take values and roll back
    for (const char* first : {"UPDATE KORVA_MAT.INTEGRACAO_RECURSO SET ULTIMA_MENSAGEM = 'y'",
                              "UPDATE KORVA_FIS.EMPRESA SET RAZAO_SOCIAL = RAZAO_SOCIAL"}) {
        a->startTransaction();
        a->execute(QString::fromLatin1(first));
        take(scalar(*a, next).toLongLong());
        take(scalar(*b, next).toLongLong());
        a->rollback();
        take(scalar(*b, next).toLongLong());
    }
    EXPECT_EQ(count(*a, QStringLiteral("KORVA_MAT.INTEGRACAO_LOG")), 0);
}

// LIKE compares a date as the session shows it, and everything else as Oracle converts it.
TEST(Sessions, LikeComparesDatesAsTheSessionShowsThem) {
    TempDatabase t;
    auto c = t.open();
    c->execute(QStringLiteral("CREATE TABLE KORVA_MAT.T_LIKE (ID NUMBER(5), D DATE, N NUMBER(10,2), T VARCHAR2(40))"));
    c->execute(QStringLiteral(
        "BEGIN INSERT INTO KORVA_MAT.T_LIKE VALUES (1, TO_DATE('15/02/2022 08:30:00', 'DD/MM/YYYY HH24:MI:SS'), 12.5, 'Ação 100%'); "
        "INSERT INTO KORVA_MAT.T_LIKE VALUES (2, TO_DATE('01/03/2022', 'DD/MM/YYYY'), 3, 'ação_x'); "
        "INSERT INTO KORVA_MAT.T_LIKE VALUES (3, TO_DATE('28/02/2021', 'DD/MM/YYYY'), 120, '2022-02-15'); END;"));
    struct Case {
        const char* condition;
        const char* ids;
    };
    const Case cases[] = {
        {"D LIKE '%02/2022%'", "1"},
        {"D LIKE '15/02/2022 08:30:00'", "1"},
        {"D LIKE '%/2022 00:00:00'", "2"},
        {"D LIKE '%2022-02%'", ""},
        {"N LIKE '12%'", "1,3"},
        {"N LIKE '12.5'", "1"},
        {"T LIKE 'Ação%'", "1"},
        {"T LIKE 'AÇÃO%'", ""},
        {R"(T LIKE '%100\%' ESCAPE '\')", "1"},
        {R"(T LIKE '%\_%' ESCAPE '\')", "2"},
        {"T LIKE '_ção%'", "1,2"},
        {"T LIKE '2022-02%'", "3"},
        {"T NOT LIKE '%ção%'", "3"},
        {"D LIKE NULL", ""},
    };
    for (const Case& k : cases) {
        QStringList ids;
        auto cur = c->execute(QStringLiteral("SELECT ID FROM KORVA_MAT.T_LIKE WHERE %1 ORDER BY ID")
                                  .arg(QString::fromUtf8(k.condition)));
        QVector<QVariant> row;
        while (cur->next(row)) ids << row[0].toString();
        EXPECT_EQ(ids.join(','), QString::fromLatin1(k.ids)) << k.condition;
    }
}
