// Sorting and filtering a 100,000-row list form: a title click and a search each re-run the
// statement and show the first screen (50 rows through the grid's model). Compared with a
// plain prepared SQLite statement doing the same ordering or condition on the same file.
// Prints the ratios; the goals are <= 1.5 for a sort and <= 2 for a search.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cstdio>
#include <map>
#include <memory>

#include "BenchSupport.h"
#include "framework/EntryGrid2.h"
#include "ui/DBGrid.h"
#include "db/DataSource.h"
#include "db/Database.h"
#include "database/EmbeddedConnection.h"
#include "db/Query.h"
#include "db/QueryModel.h"

namespace {

constexpr int kRows = 100000;
constexpr int kScreen = 50;

std::unique_ptr<bench::ScratchDatabase> fixture;

void fill() {
    fixture = std::make_unique<bench::ScratchDatabase>(
        QStringLiteral("CREATE TABLE KORVA_MAT.B_LISTA (CODIGO NUMBER(10) PRIMARY KEY, DESCRICAO "
                       "VARCHAR2(100), PRECO NUMBER(15,4), CADASTRO DATE)"),
        bench::numbers(kRows) +
            QStringLiteral("INSERT INTO KORVA_MAT__B_LISTA SELECT n, 'MATERIAL ' || ((n * 7919) "
                           "% 100003), n * 1.25, '2024-01-01 00:00:00' FROM r;"));
}

class Lista : public TF_EntryGrid2 {
public:
    Lista() {
        Q_Lista = new db::Query(this);
        Q_Lista->SetDatabaseName(QStringLiteral("Data_Base"));
        Q_Lista->SetSQL(
            {QStringLiteral("SELECT /*PRG# 9902*/ L.CODIGO, L.DESCRICAO, L.PRECO, "
                            "L.CADASTRO FROM KORVA_MAT.B_LISTA L")});
        auto* source = new db::DataSource(this);
        source->SetDataSet(Q_Lista);
        DBGrid1 = new TDBGrid(ClientArea);
        DBGrid1->SetDataSource(source);
        // The first screen is read as the plain statement reads it: 50 rows, not a batch of
        // 100.
        DBGrid1->QueryModel()->SetFetchBatch(kScreen);
        (new QVBoxLayout(ClientArea))->addWidget(DBGrid1);
        MainTable = Q_Lista;
        MainTableFiltro = Q_Lista;
        SQL_INICIAL_Filtro = Q_Lista->SQLText();
        Q_Lista->Open();
    }
    // What the grid shows of its first screen, fetched as the view asks for it when shown.
    void primeiraTela() {
        QAbstractItemModel* m = DBGrid1->model();
        while (m->rowCount() < kScreen && m->canFetchMore({})) m->fetchMore({});
        for (int r = 0; r < kScreen && r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                benchmark::DoNotOptimize(m->data(m->index(r, c)));
    }
    db::Query* Q_Lista;
    TDBGrid* DBGrid1;
};

void plain(benchmark::State& state, const char* sql) {
    sqlite3* h = fixture->session->handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
        int n = 0;
        while (n < kScreen && sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            ++n;
        }
        sqlite3_finalize(st);
    }
}

void BM_PlainSort(benchmark::State& state) {
    plain(state,
          "SELECT * FROM (SELECT L.CODIGO, L.DESCRICAO, L.PRECO, L.CADASTRO FROM "
          "KORVA_MAT__B_LISTA L) X ORDER BY \"DESCRICAO\" ASC");
}

void BM_ListSort(benchmark::State& state) {
    Lista lista;
    db::Field* descricao = lista.Q_Lista->FieldByName(QStringLiteral("DESCRICAO"));
    for (auto _ : state) {
        // Fields are made again on every open: take the one of the open query.
        descricao = lista.Q_Lista->FieldByName(QStringLiteral("DESCRICAO"));
        lista.OnCliqueTitulo(descricao);
        lista.primeiraTela();
    }
}

void BM_PlainSearch(benchmark::State& state) {
    plain(state,
          "SELECT * FROM (SELECT L.CODIGO, L.DESCRICAO, L.PRECO, L.CADASTRO FROM "
          "KORVA_MAT__B_LISTA L) X WHERE (DESCRICAO LIKE '%99%')");
}

void BM_ListSearch(benchmark::State& state) {
    Lista lista;
    bool flip = false;
    for (auto _ : state) {
        // Two conditions in turn, so that every search re-runs the statement (a condition
        // is trimmed, but its letters count).
        lista.AplicaFiltro(flip ? QStringLiteral("DESCRICAO LIKE '%99%'")
                                : QStringLiteral("DESCRICAO like '%99%'"));
        flip = !flip;
        lista.primeiraTela();
    }
}

}  // namespace

BENCHMARK(BM_PlainSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSearch)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    database::installConnectionFactory();
    benchmark::Initialize(&argc, argv);
    fill();
    bench::TimesCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char* list, const char* plain) {
        return reporter.ratio(list, plain);
    };
    std::printf("ratio list form / plain SQLite, sort of %d rows: %.2f (goal <= 1.5)\n", kRows,
                ratio("BM_ListSort", "BM_PlainSort"));
    std::printf("ratio list form / plain SQLite, search of %d rows: %.2f (goal <= 2)\n", kRows,
                ratio("BM_ListSearch", "BM_PlainSearch"));
    fixture.reset();
    benchmark::Shutdown();
    return 0;
}
