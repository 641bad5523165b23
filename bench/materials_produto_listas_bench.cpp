// The product record's ten lists over 100,000 products, the first with 300 rows in each:
// reading them as the record shows them (its statements, then every cell of their grids as
// text), against the engine running the same statements and reading the same rows as text.
// And the export template's label file of 10 MB: stored then viewed, against the engine
// running what the form sent (the same blob bound) plus a plain file write. Prints both
// ratios (goal <= 1.5).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Gravador.h"
#include "database/EmbeddedConnection.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "materials/Material.h"
#include "materials/Material_Detalhe.h"
#include "products/Material_Detalhe_Produto.h"
#include "products/Material_Detalhe_Produto_Template.h"
#include "ui/Arquivos.h"
#include "ui/DBGrid.h"
#include "ui/Modal.h"

namespace {

using bench::Gravador;
using bench::Lista;
using bench::Produto;
using bench::Registro;

// Product count, printed in the lists ratio. The insert gives products 1 to 50 material 1, 51 to
// 100 material 2, and so on up to material 2,000.
constexpr int kProdutos = 100000;
constexpr int kMateriais = 2000;
// Rows per list. Each of the ten list inserts selects n from 1 to this, pointing at product n + 1,
// so at products 2 to 301.
constexpr int kLinhas = 300;
// 10 × 1024 × 1024 = 10,485,760 bytes for the label file.
constexpr qsizetype kArquivo = 10 * 1024 * 1024;

// 2,000 materials with 50 products each; product 1 (material 1's principal) has 300 rows in
// each of its ten lists, pointing at products 2 to 301.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<database::EmbeddedConnection> session;
    std::unique_ptr<Gravador> gravador;
    std::unique_ptr<bench::Modulo> module;
    Fixture() {
        session = database::EmbeddedConnection::open(
            dir.filePath("bench.db"), "KORVA", database::EmbeddedConnection::Mode::CreateOrUpgrade);
        // Built once and placed before each of the ten list inserts, which all select FROM r.
        const QString linhas = bench::numbers(kLinhas);
        session->executeNative(
            QStringLiteral(
                "INSERT INTO KORVA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'E');"
                "INSERT INTO KORVA__USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KORVA', 1);"
                "INSERT INTO KORVA_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
                "VALUES (1, 1, 'CENTRAL');"
                "INSERT INTO KORVA_MAT__UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
                "('KG', 'QUILO'), ('HA', 'HECTARE');"
                "INSERT INTO KORVA_FIS__TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO_TIPO_EFD, "
                "DESCRICAO) VALUES (8, '04', 'ACABADO');"
                "INSERT INTO KORVA_MAT__FAMILIA (CODIGO_FAMILIA, NOME) VALUES (1, 'BOVINOS');"
                "INSERT INTO KORVA_MAT__GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) VALUES "
                "(1, 1, 'CORTES', 1);"
                "INSERT INTO KORVA_MAT__GRUPO_USUARIO (CODIGO_FAMILIA, CODIGO_GRUPO, USUARIO, "
                "MANUTENCAO) VALUES (1, 1, 'KORVA', 1);"
                "INSERT INTO KORVA_PCP__IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUÊS');"
                "INSERT INTO KORVA_AGR__CULTURA (ID_CULTURA, CODIGO_CULTURA, DESCRICAO) VALUES "
                "(1, 'SOJA', 'SOJA');"
                "INSERT INTO KORVA_AGR__PRAGA (ID_PRAGA, CODIGO_PRAGA, NOME_VULGAR) VALUES "
                "(1, 'LAG', 'LAGARTA');"
                "INSERT INTO KORVA_AGR__FORMA_APLICACAO (ID_FORMA_APLICACAO, "
                "CODIGO_FORMA_APLICACAO, DESCRICAO) VALUES (1, 'PUL', 'PULVERIZAÇÃO');") +
            bench::numbers(kMateriais) +
            QStringLiteral("INSERT INTO KORVA_MAT__MATERIAL (CODIGO_MATERIAL, TIPO_MATERIAL, NOME, "
                           "CODIGO_FAMILIA, CODIGO_GRUPO, SITUACAO, CODIGO_UNIDADE_MEDIDA, "
                           "CODIGO_ALMOXARIFADO, ID_TIPO_ITEM_EFD, PESO_LIQUIDO, PESO_BRUTO) "
                           "SELECT n, 'P', 'CORTE ' || n, 1, 1, 'D', 'KG', 1, 8, 1, 1.1 FROM r;") +
            bench::numbers(kProdutos) +
            QStringLiteral(
                "INSERT INTO KORVA_VEN__PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
                "CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CAIXA, PRINCIPAL) "
                "SELECT n, CAST(n AS TEXT), 1 + (n - 1) / 50, 'CORTE ' || n, 'KG', 1, "
                "CASE WHEN n % 50 = 1 THEN 1 ELSE 0 END FROM r;") +
            linhas +
            QStringLiteral(
                "INSERT INTO KORVA_VEN__COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, "
                "SEQUENCIAL_PRODUTO_FILHO, CODIGO_ALMOXARIFADO, QUANTIDADE, BAIXA_ESTOQUE, "
                "BONIFICADO, PERCENTUAL_FINANCEIRO, PERCENTUAL_PESO) "
                "SELECT n, 1, n + 1, 1, n * 1.5, 0, 0, 0.25, 0.25 FROM r;") +
            linhas +
            QStringLiteral(
                "INSERT INTO KORVA_VEN__COMPOSICAO_RASTREABILIDADE "
                "(ID_COMPOSICAO_RASTREABILIDADE, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) "
                "SELECT n, 1, n + 1 FROM r;") +
            linhas +
            QStringLiteral(
                "INSERT INTO KORVA_VEN__GRUPO_PRODUTO (ID_GRUPO_PRODUTO, SEQUENCIAL_PRODUTO, "
                "PRODUTO_SUBSTITUIDO) SELECT n, 1, n + 1 FROM r;") +
            linhas +
            QStringLiteral("INSERT INTO KORVA_VEN__PRODUTO_PCP (ID_PRODUTO_PCP, ID_IDIOMA, "
                           "SEQUENCIAL_PRODUTO, DESCRICAO, DESCRICAO_MINISTERIO) "
                           "SELECT n, 1, 1, 'CORTE ' || n, 'MINISTÉRIO ' || n FROM r;") +
            linhas +
            QStringLiteral(
                "INSERT INTO KORVA_VEN__COMPOSICAO_CERTIFICADO (ID_COMPOSICAO_CERTIFICADO, "
                "SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PERCENTUAL) "
                "SELECT n, 1, 'CERTIFICADO ' || n, n * 2.5, 0.33 FROM r;") +
            linhas +
            QStringLiteral("INSERT INTO KORVA_VEN__TABELA_NUTRICIONAL (ID_TABELA_NUTRICIONAL, "
                           "SEQUENCIAL_PRODUTO, CODIGO, DESCRICAO, QUANTIDADE, PERCENTUAL_DIARIO) "
                           "SELECT n, 1, n, 'NUTRIENTE ' || n, n * 0.1, 1.5 FROM r;") +
            linhas +
            QStringLiteral(
                "INSERT INTO KORVA_VEN__PRODUTO_EAN (ID_PRODUTO_EAN, SEQUENCIAL_PRODUTO, "
                "CODIGO_EMPRESA, EMPRESA, CODIGO_EAN, PADRAO) "
                "SELECT n, 1, 1, 'E', '789' || printf('%010d', n), '13' FROM r;") +
            linhas +
            QStringLiteral(
                "INSERT INTO KORVA_AGR__RECEITUARIO (ID_RECEITUARIO, SEQUENCIAL_PRODUTO, "
                "ID_CULTURA, ID_PRAGA, ID_FORMA_APLICACAO, DOSAGEM_APLICACAO, DIAGNOSTICO, "
                "AREA, DOSE, CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_AREA) "
                "SELECT n, 1, 1, 1, 1, '1,000 KG/HA', 'DIAGNÓSTICO ' || n, n, 1, 'KG', 'HA' "
                "FROM r;") +
            linhas +
            QStringLiteral(
                "INSERT INTO KORVA_VEN__PRODUTO_SIMILAR_PALLET (ID_PRODUTO_SIMILAR_PALLET, "
                "SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) SELECT n, 1, n + 1 FROM r;") +
            linhas +
            QStringLiteral(
                "INSERT INTO KORVA_VEN__PRODUTO_TEMPLATE_EXPORTACAO "
                "(ID_PRODUTO_TEMPLATE_EXPORTACAO, SEQUENCIAL_PRODUTO, DESCRICAO_PRODUTO, "
                "QUANTIDADE_PECAS, TARA, PESO_PADRAO) "
                "SELECT n, 1, 'CORTE ' || n, 10, 0.5, 20 FROM r;"));
        // Created after the load, so the bulk inserts go to the session directly while the forms'
        // statements pass through the recorder.
        gravador = std::make_unique<Gravador>(*session);
        module = std::make_unique<bench::Modulo>(*gravador, 1);
    }
};

// Set by main to its local Fixture and cleared before it ends. The helpers dereference it
// unchecked.
Fixture* fixture = nullptr;

// Product 1 in the product record, its lists' grids and the export template form on the
// template list, without drawing.
struct Tela {
    Lista lista;
    std::unique_ptr<Registro> registro;
    std::unique_ptr<Produto> produto;
    std::unique_ptr<TF_Material_Detalhe_Produto_Template> modelo;
    std::vector<db::QueryModel*> grades;
    Tela() {
        lista.FormShow();
        lista.RadioButton2->click();
        // Opens material 1's record, whose principal product is product 1, the one carrying the
        // 300-row lists.
        registro = bench::AbreRegistro(lista, 1, false);
        produto = bench::AbreProduto(*registro);
        // The ten queries whose grids are measured. Other grids of the product form are left out
        // of grades.
        const std::vector<db::Query*> listas = {produto->Q_Composicao,
                                                produto->Q_Grupo_Produto,
                                                produto->Q_Descricao,
                                                produto->Q_Composicao_Certificado,
                                                produto->Q_Tabela_Nutricional,
                                                produto->Q_EAN13,
                                                produto->Q_Receituario,
                                                produto->Q_Similar_Pallet,
                                                produto->Q_ComposicaoRastreabilidade,
                                                produto->qryTemplate};
        // Keeps a grid's model only when its dataset is one of the ten queries.
        for (TDBGrid* g : produto->findChildren<TDBGrid*>())
            if (db::QueryModel* m = g->QueryModel();
                m && std::find(listas.begin(), listas.end(), m->DataSet()) != listas.end())
                grades.push_back(m);
        // Opens the lists once before the template form is attached, so its main table is already
        // open.
        produto->AbreListas();
        // The template form works on the template list's data source and main table, so its
        // buttons act on that list's current row.
        modelo = std::make_unique<TF_Material_Detalhe_Produto_Template>(produto->dsTemplate);
        modelo->MainTable = produto->qryTemplate;
    }
};

Tela* tela = nullptr;

// The ten lists read, and every cell of their grids taken as the grids show it.
void mostraListas() {
    // Reopens all ten lists, so every call reads from the database again.
    tela->produto->AbreListas();
    for (db::QueryModel* m : tela->grades) {
        while (m->canFetchMore()) m->fetchMore();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                benchmark::DoNotOptimize(m->data(m->index(r, c)));
    }
}

// Set in main to the file written there, before any recording or benchmark uses it.
QString arquivoEtiqueta;

// "Carregar Arquivo" on the chosen file, then "Visualizar Arquivo".
void guardaEVe() {
    // Answers the form's dialogs without a user. The file dialog gets the label file's path.
    ui::ScriptedModals script;
    script.File(arquivoEtiqueta);
    tela->modelo->B_Carrega_ArquivoClick();
    tela->modelo->B_Visualiza_ArquivoClick();
    // Exactly one viewed document and no message mean the file was stored and shown. Anything else
    // is reported but does not stop the run.
    if (script.Documents().size() != 1 || !script.Messages().isEmpty())
        std::fprintf(stderr, "the label file was not stored and viewed\n");
}

// Recorded once in main. The engine benchmarks replay them on every iteration.
std::vector<Gravador::Passo> passosListas, passosArquivo;
// The label file's bytes. They are the same bytes the engine side writes to its copy.
QByteArray etiqueta;
// Path the engine side writes to. Each opening WriteOnly truncates it, so every iteration writes
// the full 10 MB again.
QString copiaEngine;

void BM_EngineLists(benchmark::State& state) {
    for (auto _ : state) bench::Repete(*fixture->session, passosListas, true);
}
void BM_RecordLists(benchmark::State& state) {
    for (auto _ : state) mostraListas();
}
void BM_EngineLabelFile(benchmark::State& state) {
    for (auto _ : state) {
        // Replays what the template form sent, with the recorded blob bound, before the plain file
        // write that stands for viewing.
        bench::Repete(*fixture->session, passosArquivo);
        QFile f(copiaEngine);
        if (!f.open(QIODevice::WriteOnly) || f.write(etiqueta) != etiqueta.size())
            state.SkipWithError("plain write failed");
    }
}
void BM_RecordLabelFile(benchmark::State& state) {
    for (auto _ : state) guardaEVe();
}

// Each side runs 3 times; the ratios take the medians.
std::string mediana(const char* nome) {
    // Names the median of three repetitions the way Google Benchmark labels it, for example
    // BM_RecordLists/repeats:3_median.
    return std::string(nome) + "/repeats:3_median";
}

}  // namespace

// Three repetitions per side, matching the suffix mediana builds.
BENCHMARK(BM_EngineLists)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_RecordLists)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_EngineLabelFile)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_RecordLabelFile)->Unit(benchmark::kMillisecond)->Repetitions(3);

int main(int argc, char** argv) {
    bench::Programa programa(argc, argv);
    Fixture f;
    fixture = &f;
    // Opened before recording, so the captured statements cover reading the lists and storing the
    // file, not opening the record.
    Tela t;
    tela = &t;
    etiqueta = QByteArray(kArquivo, '\0');
    // Fills the whole buffer so the file has content of its full size.
    for (qsizetype i = 0; i < etiqueta.size(); ++i) etiqueta[i] = char(i * 131 % 251);
    arquivoEtiqueta = f.dir.filePath(QStringLiteral("etiqueta.jpg"));
    copiaEngine = f.dir.filePath(QStringLiteral("copia.jpg"));
    {
        QFile out(arquivoEtiqueta);
        // Without the label file, the record's dialog has nothing to load, so the program stops
        // with exit code 1 before recording.
        if (!out.open(QIODevice::WriteOnly) || out.write(etiqueta) != etiqueta.size()) return 1;
    }
    // Recording runs mostraListas once, which fetches every row. The row total below is therefore
    // counted after all rows are in the models.
    passosListas = bench::Grava(*f.gravador, mostraListas);
    // Recording stores the file once through the form, so the stored blob is already present when
    // the benchmarks start.
    passosArquivo = bench::Grava(*f.gravador, guardaEVe);
    qsizetype linhas = 0;
    for (db::QueryModel* m : t.grades) linhas += m->rowCount();
    bench::TimesCollector reporter;
    // The collector keeps each run, including the median aggregates that mediana names.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("lists: %zu statements, %zu grids, %lld rows shown; label file: %zu statements\n",
                passosListas.size(), t.grades.size(), static_cast<long long>(linhas),
                passosArquivo.size());
    std::printf(
        "ratio record / engine, reading the ten lists (%d products, %d rows each): %.2f "
        "(goal <= 1.5)\n",
        kProdutos, kLinhas, reporter.ratio(mediana("BM_RecordLists"), mediana("BM_EngineLists")));
    std::printf(
        "ratio record / engine, storing then viewing a 10 MB label file: %.2f (goal <= 1.5)\n",
        reporter.ratio(mediana("BM_RecordLabelFile"), mediana("BM_EngineLabelFile")));
    ui::EsvaziaPastaArquivos();
    // Cleared before t and f are destroyed on return, so no pointer outlives its object.
    tela = nullptr;
    fixture = nullptr;
    benchmark::Shutdown();
    return 0;
}
