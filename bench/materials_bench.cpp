// The main window over 100,000 materials: opening it and showing the first screen, and a
// search by name, each against the engine running the same statements (translated and
// executed by the embedded connection, the first screen's rows read), while another process
// commits a change to a material every few milliseconds. Prints the ratios (goal <= 1.5) and
// the memory the open window takes while only its first screen was read.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>

#include "BenchSupport.h"
#include "Gravador.h"
#include "database/EmbeddedConnection.h"
#include "db/Database.h"
#include "framework/FiltroGlobal.h"
#include "materials/Material.h"
#include "ui/DBGrid.h"

namespace {

constexpr int kRows = 100000;
// Rows read for the first screen: the grid asks its model for this many at a time.
constexpr int kScreen = 100;

// 100,000 materials in 20 groups the user KORVA maintains, on the module's own session.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<database::EmbeddedConnection> session;
    std::unique_ptr<bench::Modulo> module;
    Fixture() {
        session = database::EmbeddedConnection::open(
            dir.filePath("bench.db"), "KORVA", database::EmbeddedConnection::Mode::CreateOrUpgrade);
        session->executeNative(
            "INSERT INTO KORVA_MAT__FAMILIA (CODIGO_FAMILIA, NOME) VALUES (1, 'FAMILIA');"
            "WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < 20) "
            "INSERT INTO KORVA_MAT__GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) "
            "SELECT 1, n, 'GRUPO ' || n, 1 FROM g;"
            "INSERT INTO KORVA_MAT__GRUPO_USUARIO (CODIGO_FAMILIA, CODIGO_GRUPO, USUARIO, "
            "MANUTENCAO) SELECT CODIGO_FAMILIA, CODIGO_GRUPO, 'KORVA', 1 FROM KORVA_MAT__GRUPO;" +
            bench::numbers(kRows) +
            "INSERT INTO KORVA_MAT__MATERIAL (CODIGO_MATERIAL, TIPO_MATERIAL, NOME, "
            "CODIGO_FAMILIA, CODIGO_GRUPO, SITUACAO) SELECT n, 'M', 'MATERIAL ' || "
            "((n * 7919) % 100003), 1, 1 + n % 20, 'D' FROM r;");
        module = std::make_unique<bench::Modulo>(*session);
    }
};

Fixture* fixture = nullptr;

// What the grid shows of its first screen: the shown columns of the rows it buffers.
void firstScreen(TDBGrid* grid) {
    bench::PrimeiraTela(grid, kScreen);
}

// The engine running `sql` and reading its first screen, every column as text.
void engine(const QString& sql, const db::BindList& binds) {
    auto cursor = fixture->session->execute(sql, binds);
    QVector<QVariant> row;
    for (int n = 0; n < kScreen && cursor->next(row); ++n)
        for (const QVariant& v : row) benchmark::DoNotOptimize(v.toString());
}

const db::BindList& listBinds() {
    static const db::BindList binds{{QStringLiteral("tipo_material"), QStringLiteral("M")},
                                    {QStringLiteral("SITUACAO"), QStringLiteral("D")}};
    return binds;
}

QString listSql() {
    TF_Material form;
    return form.Q_Material->SQLText();
}

void BM_EngineOpen(benchmark::State& state) {
    const QString sql = listSql();
    for (auto _ : state) {
        engine(QStringLiteral("SELECT ATIVA_CAD_PRODUTO_SUPRIMENTO FROM KORVA.CONFIG_KORVA"), {});
        engine(QStringLiteral("SELECT * FROM KORVA_MAT.UNIDADE_MEDIDA"), {});
        engine(sql, listBinds());
        engine(QStringLiteral("SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, "
                              "NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
                              "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL"),
               {});
        engine(QStringLiteral("select ramo_atividade from korva_fis.empresa where "
                              "codigo_empresa = KORVA.PKG_KORVA.Get_Empresa"),
               {});
    }
}

// What showing reads and prepares, without drawing the window: the statements through the
// data layer and the grid's model.
void BM_WindowData(benchmark::State& state) {
    bench::Lista form;
    for (auto _ : state) {
        form.FormShow();
        firstScreen(form.DBGrid1);
    }
}

// Showing the window reads everything again (rights, the list, the company's branch): what
// a user waits for between the click and the first rows.
void BM_WindowOpen(benchmark::State& state) {
    TF_Material form;
    for (auto _ : state) {
        form.show();
        firstScreen(form.DBGrid1);
        form.hide();
    }
}

// Building the window's controls as well, the first time it opens.
void BM_WindowCreateAndOpen(benchmark::State& state) {
    for (auto _ : state) {
        TF_Material form;
        form.show();
        firstScreen(form.DBGrid1);
        form.hide();
    }
}

QString searchSql(bool test) {
    return QStringLiteral("SELECT * FROM ( ") + listSql() +
           QStringLiteral(") X where (nome LIKE '%MATERIAL 99%')") +
           (test ? QStringLiteral(" and 1 = 0") : QString());
}

void BM_EngineSearch(benchmark::State& state) {
    const QString test = searchSql(true);
    const QString search = searchSql(false);
    for (auto _ : state) {
        engine(test, listBinds());
        engine(search, listBinds());
    }
}

void BM_WindowSearch(benchmark::State& state) {
    TF_Material form;
    form.show();
    bool flip = false;
    for (auto _ : state) {
        // Two texts in turn, so that every search runs.
        form.Word_Search->setText(flip ? QStringLiteral("material 99")
                                       : QStringLiteral("material 98"));
        flip = !flip;
        form.B_PesquisaClick();
        firstScreen(form.DBGrid1);
    }
}

}  // namespace

BENCHMARK(BM_EngineOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowCreateAndOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSearch)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::Programa programa(argc, argv);
    Fixture f;
    fixture = &f;
    // Another workstation saving all along.
    QProcess writer;
    writer.start(QStringLiteral(KORVA_TEST_SESSION),
                 {f.dir.filePath("bench.db"), QStringLiteral("KORVA")});
    writer.write(QByteArrayLiteral(
        "every 5 UPDATE KORVA_MAT.MATERIAL SET NOME = NOME WHERE CODIGO_MATERIAL = 1\n"));
    if (!writer.waitForReadyRead(60000) || !writer.readLine().startsWith("ready"))
        std::fprintf(stderr, "the writing process did not start\n");
    bench::TimesCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char* window, const char* engine) {
        return reporter.ratio(window, engine);
    };
    std::printf(
        "ratio window / engine, opening on %d materials, statements and first screen "
        "of the model: %.2f (goal <= 1.5)\n",
        kRows, ratio("BM_WindowData", "BM_EngineOpen"));
    std::printf("ratio window / engine, opening with the window drawn: %.2f\n",
                ratio("BM_WindowOpen", "BM_EngineOpen"));
    std::printf("ratio window with its controls built / engine, opening: %.2f\n",
                ratio("BM_WindowCreateAndOpen", "BM_EngineOpen"));
    std::printf("ratio window / engine, search by name on %d materials: %.2f (goal <= 1.5)\n",
                kRows, ratio("BM_WindowSearch", "BM_EngineSearch"));
    {
        const long before = bench::residentKiB();
        TF_Material form;
        form.show();
        firstScreen(form.DBGrid1);
        std::printf("resident memory growth with the window open on its first screen: %ld KiB\n",
                    bench::residentKiB() - before);
    }
    writer.kill();
    writer.waitForFinished();
    fixture = nullptr;
    benchmark::Shutdown();
    return 0;
}
