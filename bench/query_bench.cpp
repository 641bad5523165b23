// Opening a query over a 100,000-row join and reading its first screen (50 rows):
// through the data layer (translation, binding, field buffer) against a plain prepared
// SQLite statement on the same file. Prints the ratio; the goal is <= 1.3.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "BenchSupport.h"
#include "db/Database.h"
#include "database/EmbeddedConnection.h"
#include "db/Query.h"

namespace {

// The statement in the form the data layer receives it: dotted table names, a named bind :ATIVO, a
// program tag comment and a trailing clause marker. The data layer has to translate it before it
// can run.
const char* const kOracleSql =
    "SELECT /*PRG# 9001*/ M.CODIGO, M.DESCRICAO, M.PRECO, M.CADASTRO, G.NOME GRUPO\n"
    "  FROM KORVA_MAT.B_MAT M\n"
    "  JOIN KORVA_MAT.B_GRUPO G ON G.ID = M.GRUPO\n"
    " WHERE M.ATIVO = :ATIVO\n"
    "/* Clausula WHERE */";
// The same columns, join and filter written for the engine directly. The table names use the
// double-underscore form the fixture's native inserts use, and the bind is positional ?1, so the
// baseline pays for no translation or name lookup.
const char* const kPlainSql =
    "SELECT M.CODIGO, M.DESCRICAO, M.PRECO, M.CADASTRO, G.NOME GRUPO\n"
    "  FROM KORVA_MAT__B_MAT M\n"
    "  JOIN KORVA_MAT__B_GRUPO G ON G.ID = M.GRUPO\n"
    " WHERE M.ATIVO = ?1";
// The number of material rows. Every one of them matches the filter, so each benchmark stops at
// the screen limit, not at the end of the result.
constexpr int kRows = 100000;
// The rows read per iteration by both benchmarks, and by the memory check in main.
constexpr int kScreen = 50;

// One database file shared by both benchmarks. It lives in a temporary folder that is removed when
// the static instance is destroyed at exit.
struct Fixture {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<database::EmbeddedConnection> session;
    Fixture() {
        path = dir.filePath("bench.db");
        // The folder is new and the file does not exist yet, so CreateOrUpgrade creates the stores
        // before the tables are added.
        session = database::EmbeddedConnection::open(
            path, "KORVA", database::EmbeddedConnection::Mode::CreateOrUpgrade);
        // Tables are created through execute, which takes the dotted names. The rows are inserted
        // through executeNative, which runs its text on the engine as it stands, so the inserts
        // name the tables in their double-underscore form.
        session->execute(
            "CREATE TABLE KORVA_MAT.B_GRUPO (ID NUMBER(5) PRIMARY KEY, NOME VARCHAR2(60))");
        session->execute(
            "CREATE TABLE KORVA_MAT.B_MAT (CODIGO NUMBER(10) PRIMARY KEY, DESCRICAO VARCHAR2(100), "
            "PRECO NUMBER(15,4), CADASTRO DATE, GRUPO NUMBER(5), ATIVO NUMBER(1))");
        // Two recursive sequences fill the tables: 100 groups, then kRows materials. Material n
        // gets group 1 + n % 100 (n = 250 gives 51), so every join finds a group. ATIVO is 1 for
        // every row.
        session->executeNative(
            "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 100) "
            "INSERT INTO KORVA_MAT__B_GRUPO SELECT n, 'GRUPO ' || n FROM r;"
            "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < " +
            QString::number(kRows) +
            ") INSERT INTO KORVA_MAT__B_MAT SELECT n, 'MATERIAL DE TESTE ' || n, n * 1.25, "
            "'2024-01-01 00:00:00', 1 + n % 100, 1 FROM r;");
    }
};

// Built on the first call. main calls this before any benchmark runs, so creating the file is
// never part of a timed iteration.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void prepareScreenQuery(db::Query& q, db::Database& database) {
    q.SetDatabase(&database);
    q.SetSQLText(QString::fromLatin1(kOracleSql));
    q.ParamByName("ATIVO").SetAsInteger(1);
}

void BM_PlainSqlite(benchmark::State& state) {
    // The session's main handle, used directly with no data layer in between.
    sqlite3* h = fixture().session->handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        // Prepared and finalized in every iteration, so the baseline also pays the prepare cost
        // that Open pays on the other side.
        sqlite3_prepare_v2(h, kPlainSql, -1, &st, nullptr);
        sqlite3_bind_int(st, 1, 1);
        int n = 0;
        while (n < kScreen && sqlite3_step(st) == SQLITE_ROW) {
            // All five columns are converted to text, as AsString does for each field in the
            // data-layer loop.
            for (int c = 0; c < 5; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            ++n;
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(n);
    }
}

// A screen keeps its query and runs it again (a new search, a refresh).
void BM_DataLayerQuery(benchmark::State& state) {
    // The database, the query and its bind are set up outside the timed loop. Each iteration only
    // opens the same query, reads a screen and closes it.
    db::Database database;
    database.Attach(fixture().session.get());
    db::Query q;
    prepareScreenQuery(q, database);
    for (auto _ : state) {
        q.Open();
        int n = 0;
        while (!q.Eof() && n < kScreen) {
            for (int c = 0; c < 5; ++c) benchmark::DoNotOptimize(q.Fields().at(c)->AsString());
            q.Next();
            ++n;
        }
        q.Close();
    }
    database.Detach();
}

}  // namespace

BENCHMARK(BM_PlainSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataLayerQuery)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    database::installConnectionFactory();
    benchmark::Initialize(&argc, argv);
    // Creates and fills the file before timing starts.
    fixture();
    // Keeps each benchmark's time, so the ratio can be printed after all the runs.
    bench::TimesCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    {
        // Memory while only the first screen is read: open, read 50 rows, keep it open.
        db::Database database;
        database.Attach(fixture().session.get());
        db::Query q;
        prepareScreenQuery(q, database);
        // Resident size is taken just before Open. The printed growth covers opening the query and
        // reading one screen while it stays open.
        const long before = bench::residentKiB();
        q.Open();
        for (int n = 0; n < kScreen && !q.Eof(); ++n) q.Next();
        std::printf("resident memory growth with the first screen of %d rows open: %ld KiB\n",
                    kRows, bench::residentKiB() - before);
        q.Close();
        database.Detach();
    }
    // Data-layer time over plain time: 26 µs against 20 µs prints 1.30, which is right at the
    // goal.
    std::printf("ratio data layer / plain SQLite (first %d of %d rows): %.2f (goal <= 1.3)\n",
                kScreen, kRows, reporter.ratio("BM_DataLayerQuery", "BM_PlainSqlite"));
    benchmark::Shutdown();
    return 0;
}
