// Reports over the rows of a query on the embedded engine.

#include <gtest/gtest.h>

#include "db/Database.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "report/QueryDataProvider.h"
#include "report/ReportDocument.h"
#include "ReportFixture.h"
#include "TestDatabase.h"

using namespace report;
using korva::test::makeListing;
using korva::test::numbers;
using korva::test::TempDatabase;
using korva::test::textsOf;

namespace {

// A 200-row table on a temporary embedded database, reached through db::Database by a query with a
// parameter, ordered by CODIGO.
class QueryReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = temp.open();
        session->execute(
            QStringLiteral("CREATE TABLE KORVA_MAT.T_LISTA (CODIGO NUMBER(10) PRIMARY KEY, "
                           "DESCRICAO VARCHAR2(60), "
                           "PRECO NUMBER(12,2), CADASTRO DATE)"));
        // Native SQL uses the engine's own table name with "__". The recursive CTE inserts rows 1
        // to 200, with PRECO n * 1000.5 and a CADASTRO day of 1 + n % 28 in January 2024. Row 1
        // gets 1000.50 on 2024-01-02; row 200 gets 200100.00.
        session->executeNative(QStringLiteral(
            "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 200) "
            "INSERT INTO KORVA_MAT__T_LISTA SELECT n, 'MATERIAL ' || n, n * 1000.5, "
            "'2024-01-' || printf('%02d', 1 + n % 28) || ' 00:00:00' FROM r;"));
        database.Attach(session.get());
        q.SetDatabase(&database);
        // The SQL is given as separate lines with comments inside. With MINIMO set to 1, all 200
        // rows match.
        q.SetSQL({QStringLiteral("SELECT /*PRG# 9100*/ CODIGO, DESCRICAO, PRECO, CADASTRO"),
                  QStringLiteral("  FROM KORVA_MAT.T_LISTA"),
                  QStringLiteral(" WHERE CODIGO >= :MINIMO"),
                  QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY CODIGO")});
        q.ParamByName(QStringLiteral("MINIMO")).SetAsInteger(1);
    }
    // Detaches the session that SetUp attached, before the fixture's members are destroyed.
    void TearDown() override { database.Detach(); }

    // The report reads from q through SetDataSet, so each test sets up q's state before calling
    // this.
    std::unique_ptr<Report> listing() {
        auto r =
            makeListing(QStringLiteral("Listagem Materiais"),
                        {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 20, Qt::AlignRight},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 60},
                         {QStringLiteral("PRECO"), QStringLiteral("Preço"), 30, Qt::AlignRight},
                         {QStringLiteral("CADASTRO"), QStringLiteral("Cadastro"), 25}});
        r->SetDataSet(&q);
        return r;
    }

    TempDatabase temp;
    std::unique_ptr<database::EmbeddedConnection> session;
    db::Database database;
    db::Query q;
};

}  // namespace

TEST_F(QueryReportTest, StreamsEveryRowWithoutMovingOrFillingTheQuery) {
    q.Open();
    // MoveBy(4) from the first row leaves RecNo at 5, which must still hold once the report is
    // done.
    q.MoveBy(4);
    // The format is set on the query's field only, so the report must take it from there.
    q.FieldByName(QStringLiteral("PRECO"))->SetDisplayFormat(QStringLiteral("#,##0.00"));
    // Rows buffered so far; streaming must not load the rest into q.
    const int buffered = q.BufferCount();
    // With no pending changes, the provider streams. The cached-updates test below gets DataSet
    // mode instead.
    EXPECT_EQ(QueryDataProvider::modeFor(q), QueryDataProvider::Mode::Stream);

    auto r = listing();
    const std::vector<LaidOutPage> pages = r->LayOut();

    EXPECT_EQ(textsOf(pages, QStringLiteral("CODIGO")), numbers(1, 200));
    const QStringList prices = textsOf(pages, QStringLiteral("PRECO"));
    // 1000.5 with "#,##0.00" prints as "1.000,50": a dot groups the thousands and a comma marks
    // the decimals.
    EXPECT_EQ(prices.first(), QStringLiteral("1.000,50")) << "the field's display format";
    EXPECT_EQ(prices.last(), QStringLiteral("200.100,00"));
    EXPECT_EQ(textsOf(pages, QStringLiteral("CADASTRO")).first(), QStringLiteral("02/01/2024"));
    EXPECT_EQ(q.RecNo(), 5);
    EXPECT_EQ(q.BufferCount(), buffered);
}

TEST_F(QueryReportTest, ParametersOfTheQueryApply) {
    // Set before the report runs, the parameter keeps only codes 191 to 200, ten rows.
    q.ParamByName(QStringLiteral("MINIMO")).SetAsInteger(191);
    auto r = listing();
    EXPECT_EQ(textsOf(r->LayOut(), QStringLiteral("CODIGO")), numbers(191, 200));
}

TEST_F(QueryReportTest, PendingChangesArePrintedFromTheQueryItself) {
    // Cached updates plus an appended row that is not in the database, so the rows must be read
    // from q itself.
    q.SetCachedUpdates(true);
    q.Open();
    // Appending after Last, then posting, puts code 999 after code 200 in q's order.
    q.Last();
    q.Append();
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(999);
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("AINDA NÃO GRAVADO"));
    q.Post();
    q.First();
    // First and then MoveBy(2) leave RecNo at 3, the record expected back once the document is
    // gone.
    q.MoveBy(2);
    ASSERT_EQ(QueryDataProvider::modeFor(q), QueryDataProvider::Mode::DataSet);

    auto r = listing();
    std::unique_ptr<Document> document = r->Prepare();
    ASSERT_GE(document->pageCount(), 3);
    // Out of order as the preview does it, then in order.
    const LaidOutPage last = document->page(document->pageCount() - 1);
    // The last page, built before any other, must still end with the unsaved description.
    EXPECT_EQ(last.findAll(QStringLiteral("DESCRICAO")).last()->text,
              QStringLiteral("AINDA NÃO GRAVADO"));
    QStringList codes;
    for (int i = 0; i < document->pageCount(); ++i) {
        const LaidOutPage page = document->page(i);
        for (const PlacedItem* item : page.findAll(QStringLiteral("CODIGO"))) codes << item->text;
    }
    EXPECT_EQ(codes, numbers(1, 200) << QStringLiteral("999"));
    // The position is checked only once the document has been destroyed.
    document.reset();
    EXPECT_EQ(q.RecNo(), 3) << "back on the record it was on";
}

TEST_F(QueryReportTest, PagesOfAStreamedReportInAnyOrder) {
    auto r = listing();
    std::unique_ptr<Document> document = r->Prepare();
    ASSERT_GE(document->pageCount(), 3);
    // Page 3 is asked for first, then pages 1 and 2, then page 3 again; both copies of page 3 must
    // list the same details.
    const LaidOutPage third = document->page(2);
    const LaidOutPage first = document->page(0);
    const LaidOutPage second = document->page(1);
    const LaidOutPage thirdAgain = document->page(2);
    EXPECT_EQ(first.find(QStringLiteral("CODIGO"))->text, QStringLiteral("1"));
    // Page 2 starts right after page 1's last code. With 60 rows on page 1, it starts at 61.
    EXPECT_EQ(second.find(QStringLiteral("CODIGO"))->text,
              QString::number(first.findAll(QStringLiteral("CODIGO")).size() + 1));
    EXPECT_EQ(third.texts(BandType::Detail), thirdAgain.texts(BandType::Detail));
}

TEST_F(QueryReportTest, AStatementTheDatabaseRefusesReachesTheCaller) {
    q.SetSQL(
        {QStringLiteral("SELECT CODIGO, DESCRICAO, PRECO, CADASTRO FROM KORVA_MAT.NAO_EXISTE")});
    auto r = listing();
    // The database's error comes out of LayOut as db::DatabaseError.
    EXPECT_THROW(r->LayOut(), db::DatabaseError);
    // A failed run leaves the report without a provider.
    EXPECT_EQ(r->Provider(), nullptr) << "nothing left of the failed attempt";
}
