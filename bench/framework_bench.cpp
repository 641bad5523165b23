// The listing of a list form's grid (TF_Listagem built from a TDBGrid over an open query)
// rendered to PDF: rows per second, and the peak memory after 1,000 and after 10,000 rows,
// which shows that memory does not grow with the rows (the listing streams them).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>

#include "BenchSupport.h"
#include "database/EmbeddedConnection.h"
#include "db/DataSource.h"
#include "db/Database.h"
#include "db/Query.h"
#include "framework/Listagem.h"
#include "ui/DBGrid.h"

namespace {

// Also the second benchmark argument, next to 1,000.
constexpr int kRows = 10000;

// The static database is built once, on the first call; main calls this before the run so its
// creation is not timed.
bench::ScratchDatabase& fixture() {
    // The table is created in the module's dialect as KORVA_MAT.B_LISTAGEM and filled in the
    // engine's own, where it is KORVA_MAT__B_LISTAGEM: codes 1 to 10,000, each priced at n times
    // 1.25.
    static bench::ScratchDatabase f(
        QStringLiteral(
            "CREATE TABLE KORVA_MAT.B_LISTAGEM (CODIGO NUMBER(10) PRIMARY KEY, DESCRICAO "
            "VARCHAR2(100), UNIDADE VARCHAR2(6), PRECO NUMBER(15,4), CADASTRO DATE)"),
        bench::numbers(kRows) +
            QStringLiteral(
                "INSERT INTO KORVA_MAT__B_LISTAGEM SELECT n, 'MATERIAL DE TESTE NUMERO ' || n, "
                "'KG', n * 1.25, '2024-01-01 00:00:00' FROM r;"));
    return f;
}

// Peak resident memory in KiB, keyed by the row count of the run it followed.
std::map<int, long> peakAfter;

void BM_ListagemPdf(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString file = dir.filePath("listagem.pdf");
    int pages = 0;
    // Query, source, grid and listing are made again in every iteration, so the timed work
    // includes setting them up.
    for (auto _ : state) {
        db::Query q;
        q.SetDatabase(&fixture().database);
        q.SetSQLText(
            "SELECT CODIGO, DESCRICAO, UNIDADE, PRECO, CADASTRO FROM KORVA_MAT.B_LISTAGEM "
            "WHERE CODIGO <= :ULTIMO ORDER BY CODIGO");
        // ULTIMO limits the listing to codes 1 to the argument, e.g. 1 to 1,000 for the smaller
        // run.
        q.ParamByName("ULTIMO").SetAsInteger(rows);
        db::DataSource source;
        source.SetDataSet(&q);
        TDBGrid grid;
        grid.SetDataSource(&source);
        q.Open();
        grid.SetColumns({{"CODIGO", QStringLiteral("Código"), 70},
                         {"DESCRICAO", QStringLiteral("Descrição"), 300},
                         {"UNIDADE", QStringLiteral("Un."), 40},
                         {"PRECO", QStringLiteral("Preço"), 90},
                         {"CADASTRO", QStringLiteral("Cadastro"), 120}});
        TF_Listagem listing;
        listing.CriaRelatorio(&grid);
        listing.QRLabel1->SetCaption("Listagem Materiais");
        // Only the last iteration's page count is reported.
        pages = listing.ExportToPdf(file);
    }
    // kIsRate divides rows times iterations by the elapsed time, giving rows per second.
    state.counters["rows/s"] =
        benchmark::Counter(double(rows) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["pages"] = pages;
    // ru_maxrss is the process's peak so far and never drops, so the 10,000-row value includes
    // whatever the 1,000-row run reached.
    state.counters["peak_MB"] = bench::peakKiB() / 1024.0;
    peakAfter[rows] = bench::peakKiB();
}

}  // namespace

BENCHMARK(BM_ListagemPdf)->Arg(1000)->Arg(kRows)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The offscreen platform is used only when none was chosen in the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    database::installConnectionFactory();
    benchmark::Initialize(&argc, argv);
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    // Nothing is printed unless both arguments ran, e.g. when a benchmark filter leaves only one
    // of them.
    if (peakAfter.count(1000) && peakAfter.count(kRows))
        std::printf(
            "peak memory after 1,000 rows: %.1f MB; after %d rows: %.1f MB (growth %.1f MB)\n",
            peakAfter[1000] / 1024.0, kRows, peakAfter[kRows] / 1024.0,
            (peakAfter[kRows] - peakAfter[1000]) / 1024.0);
    benchmark::Shutdown();
    return 0;
}
