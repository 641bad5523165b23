// A listing of up to 10,000 rows rendered to PDF: rows per second, and the peak memory after
// 1,000 and after 10,000 rows, which shows that memory does not grow with the rows (they are
// streamed from the query and pages are drawn one at a time). The plain engine reading the
// same rows is measured in the same run; the ratio is printed. Last, the same listing read
// through the query's own buffer, for contrast.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>

#include "BenchSupport.h"
#include "db/Database.h"
#include "database/EmbeddedConnection.h"
#include "db/Field.h"
#include "db/Query.h"
#include "report/QueryDataProvider.h"
#include "report/Report.h"

namespace {

// The largest listing. It is also the Arg whose results main compares for the ratio and for the
// memory growth.
constexpr int kRows = 10000;

// CODIGO runs from 1 to kRows, so binding :ULTIMO to N selects exactly N rows, in code order.
const char* const kSql =
    "SELECT /*PRG# 9002*/ CODIGO, DESCRICAO, UNIDADE, PRECO, CADASTRO\n"
    "  FROM KORVA_MAT.B_LISTA\n"
    " WHERE CODIGO <= :ULTIMO\n"
    "/* Clausula ORDER BY */\n"
    "ORDER BY CODIGO";

// Built on the first call from a create statement and a fill script. The prefix from
// bench::numbers(kRows) has to define the sequence r that the insert selects from.
bench::ScratchDatabase& fixture() {
    static bench::ScratchDatabase f(
        QStringLiteral("CREATE TABLE KORVA_MAT.B_LISTA (CODIGO NUMBER(10) PRIMARY KEY, DESCRICAO "
                       "VARCHAR2(100), "
                       "UNIDADE VARCHAR2(6), PRECO NUMBER(15,4), CADASTRO DATE)"),
        bench::numbers(kRows) +
            QStringLiteral(
                "INSERT INTO KORVA_MAT__B_LISTA SELECT n, 'MATERIAL DE TESTE NUMERO ' || n, 'KG', "
                "n * 1.25, '2024-01-01 00:00:00' FROM r;"));
    return f;
}

// The listing as the list forms print it: logo and title, column titles, one line per row,
// footer with emission time and page number (and the page count when asked).
std::unique_ptr<report::Report> listing(bool pageCount) {
    using namespace report;
    // Units are millimetres, consistent with the column gap taken from mmFromPixels.
    auto r = std::make_unique<Report>();
    r->SetReportTitle("Listagem Materiais");
    Band* header = r->AddBand(BandType::PageHeader, 12.96, "QRBand2");
    auto* logo = header->Add<Image>("QRImage1");
    logo->SetGeometry(0.53, 0.53, 38.63, 10.85);
    logo->SetStretch(true);
    // A solid 120x40 picture. SetStretch scales it into the 38.63 by 10.85 frame set just above.
    QImage picture(120, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    logo->SetPicture(picture);
    auto* title = header->Add<Label>("QRLabel1");
    title->SetGeometry(149.49, 5.29, 40.48, 6.35);
    title->SetCaption("Listagem Materiais");
    title->SetAlignment(Qt::AlignRight);
    title->SetAlignToBand(true);
    Band* columns = r->AddBand(BandType::ColumnHeader, 4.76, "ColumnHeaderBand1");
    Band* detail = r->AddBand(BandType::Detail, 3.70, "DetailBand1");
    // Each entry drives both a column title and the detail text under it, at the same left edge
    // and width, so titles line up with their values.
    struct Column {
        const char* field;
        const char* caption;
        double width;
        Qt::Alignment alignment;
    };
    // Starts at 1 and advances by each width plus a gap of mmFromPixels(10): CODIGO at 1,
    // DESCRICAO at 21 plus one gap, UNIDADE at 101 plus two gaps.
    double left = 1;
    for (const Column& c :
         {Column{"CODIGO", "Código", 20, Qt::AlignRight},
          Column{"DESCRICAO", "Descrição", 80, Qt::AlignLeft},
          Column{"UNIDADE", "Un.", 12, Qt::AlignLeft}, Column{"PRECO", "Preço", 30, Qt::AlignRight},
          Column{"CADASTRO", "Cadastro", 25, Qt::AlignLeft}}) {
        // The titles get a T_ prefix so their names differ from the detail texts, which are named
        // after the field itself.
        auto* label = columns->Add<Label>(QStringLiteral("T_") + c.field);
        label->SetGeometry(left, 0, c.width, 4.5);
        label->SetCaption(QString::fromUtf8(c.caption));
        label->SetAutoSize(false);
        label->SetAlignment(c.alignment);
        // Named after its field and bound to it. The provider supplies that field's value for each
        // detail line.
        auto* text = detail->Add<DataText>(c.field);
        text->SetGeometry(left, 0, c.width, 3.70);
        text->SetDataField(c.field);
        text->SetAutoSize(false);
        text->SetAlignment(c.alignment);
        left += c.width + mmFromPixels(10);
    }
    Band* footer = r->AddBand(BandType::PageFooter, 9.0, "QRBand4");
    footer->SetFrame(Frame::topLine());
    footer->Add<Label>("QRLabel4")->SetCaption("KORVA - Sistemas Corporativos");
    auto* emission = footer->Add<SysData>("QRSysData1");
    emission->SetGeometry(131.23, 1.06, 31.75, 4.5);
    auto* page = footer->Add<SysData>("QRSysData2");
    page->SetGeometry(170, 1.06, 20, 4.5);
    page->SetKind(SysData::Data::PageNumber);
    page->SetText(QString::fromUtf8("Página: "));
    // Only the page-count variant adds this item. Comparing it with BM_ListingPdf at kRows shows
    // what counting pages costs.
    if (pageCount) {
        auto* count = footer->Add<SysData>("TotalPaginas");
        count->SetGeometry(60, 1.06, 30, 4.5);
        count->SetKind(SysData::Data::PageCount);
    }
    return r;
}

// Each run's adjusted real time per iteration, keyed by the full run name, such as
// "BM_ListingPdf/10000". main divides two runs at the same row count, so the per-row factor
// cancels.
std::map<std::string, double> nsPerRow;
// The process's peak resident KiB, recorded after each plain streaming run and keyed by its row
// count.
std::map<int, long> peakAfter;

void render(benchmark::State& state, bool pageCount, report::QueryDataProvider::Mode mode) {
    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString file = dir.filePath("lista.pdf");
    int pages = 0;
    for (auto _ : state) {
        // A new query in every iteration, so each export starts from a query that has not been
        // opened.
        db::Query q;
        q.SetDatabase(&fixture().database);
        q.SetSQLText(kSql);
        q.ParamByName("ULTIMO").SetAsInteger(rows);
        // DataSet mode opens the query here so its own buffer holds the rows. In Stream mode the
        // query is handed to the provider unopened.
        if (mode == report::QueryDataProvider::Mode::DataSet) q.Open();
        std::unique_ptr<report::Report> r = listing(pageCount);
        // The provider refers to q. r is declared after q, so it is destroyed first and never
        // outlives the query.
        r->SetDataProvider(std::make_unique<report::QueryDataProvider>(q, mode));
        // ExportToPdf returns the page count. Only the last iteration's value is kept for the
        // counter.
        pages = r->ExportToPdf(file);
    }
    // kIsRate divides by elapsed time: 10,000 rows over 4 iterations in 2 s gives 20,000 rows/s.
    state.counters["rows/s"] =
        benchmark::Counter(double(rows) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["pages"] = pages;
    // The peak is a high-water mark for the whole process. It never drops, so each run reports the
    // highest value reached so far, including during earlier runs.
    state.counters["peak_MB"] = bench::peakKiB() / 1024.0;
    // Registration runs the 1,000-row listing before the kRows one, so the difference between
    // these two entries is what the extra rows added to the peak.
    if (mode == report::QueryDataProvider::Mode::Stream && !pageCount)
        peakAfter[rows] = bench::peakKiB();
}

void BM_ListingPdf(benchmark::State& state) {
    render(state, false, report::QueryDataProvider::Mode::Stream);
}

void BM_ListingPdfWithPageCount(benchmark::State& state) {
    render(state, true, report::QueryDataProvider::Mode::Stream);
}

void BM_ListingPdfFromQueryBuffer(benchmark::State& state) {
    render(state, false, report::QueryDataProvider::Mode::DataSet);
}

// The engine alone: the same statement, every row read and turned into text.
void BM_EngineReadsRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The same bound value, passed by name straight to the session with no Query object.
        db::BindList binds{{"ULTIMO", rows, db::FieldKind::Integer}};
        std::unique_ptr<db::Cursor> cursor = fixture().session->execute(kSql, binds);
        QVector<QVariant> row;
        while (cursor->next(row))
            for (int c = 0; c < row.size(); ++c)
                benchmark::DoNotOptimize(db::valueToText(cursor->column(c).kind, row[c]));
    }
    state.counters["rows/s"] =
        benchmark::Counter(double(rows) * state.iterations(), benchmark::Counter::kIsRate);
}

// A console reporter that stores each run's time before printing it.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Both runs that main compares use milliseconds, so their adjusted times are in the same
        // unit and their quotient has none.
        for (const auto& r : runs) nsPerRow[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// Registered first, with the same unit as the listings it is compared with.
BENCHMARK(BM_EngineReadsRows)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingPdf)->Arg(1000)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingPdfWithPageCount)->Arg(kRows)->Unit(benchmark::kMillisecond);
// Last: it keeps every row in the query, which raises the peak for whatever runs after it.
BENCHMARK(BM_ListingPdfFromQueryBuffer)->Arg(kRows)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Without a display, QGuiApplication can still start on the offscreen platform. A platform
    // already chosen in the environment is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    database::installConnectionFactory();
    benchmark::Initialize(&argc, argv);
    fixture();
    Collector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Run names are the benchmark name, a slash and its Arg, as they are stored in nsPerRow.
    const std::string engine = "BM_EngineReadsRows/" + std::to_string(kRows);
    const std::string pdf = "BM_ListingPdf/" + std::to_string(kRows);
    // A filter can skip either run. The ratio is printed only when both ran.
    if (nsPerRow.count(engine) && nsPerRow.count(pdf))
        std::printf("ratio listing to PDF / engine reading the same %d rows: %.1f\n", kRows,
                    nsPerRow[pdf] / nsPerRow[engine]);
    // The growth line needs both streaming sizes. Its last figure is the kRows peak minus the
    // 1,000-row peak, in MB.
    if (peakAfter.count(1000) && peakAfter.count(kRows))
        std::printf(
            "peak memory after 1,000 rows: %.1f MB; after %d rows: %.1f MB (growth %.1f MB)\n",
            peakAfter[1000] / 1024.0, kRows, peakAfter[kRows] / 1024.0,
            (peakAfter[kRows] - peakAfter[1000]) / 1024.0);
    benchmark::Shutdown();
    return 0;
}
