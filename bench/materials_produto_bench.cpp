// The product record over 100,000 products and 200,000 labels: a "Grava" of a changed
// principal product whose material has 50 products in other units (its checks, its row and
// what follows it), and showing the product record. Each against the engine running the same
// statements: what the record sent is recorded once, then replayed straight on the embedded
// session with its binds, every row read (the save in its one transaction). Prints the
// ratios (goal <= 1.5).
#include <benchmark/benchmark.h>

#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "Gravador.h"
#include "database/EmbeddedConnection.h"
#include "db/Database.h"
#include "db/Query.h"
#include "materials/Material.h"
#include "materials/Material_Detalhe.h"
#include "products/Material_Detalhe_Produto.h"

namespace {

using bench::Gravador;
using bench::Lista;
using bench::Produto;
using bench::Registro;

// Product count, used both to size the product insert and in the printed ratio line.
constexpr int kProdutos = 100000;
// Each product gets exactly two labels, because label n points at product 1 + n % 100000. For
// example, labels 1 and 100001 both go to product 2, and labels 100000 and 200000 both go to
// product 1. Those last two are also the only labels the cancel rule marks as cancelled for
// product 1.
constexpr int kEtiquetas = 2 * kProdutos;
constexpr int kMateriais = 2000;
// Only printed. It matches the fixture, where products 2 to 51 (n <= 51) belong to material 1 in
// CX boxes of 10, beside product 1 in KG.
constexpr int kOutrasUnidades = 50;

// 2,000 product materials with 50 products each; the first's principal product (its unit, a
// box of one) has 50 products in boxes, its languages, GTIN and cancelled labels. Every
// product has two labels.
struct Fixture {
    // Members are destroyed in reverse order, so the module, the recorder and the session all go
    // before the directory that holds the database file.
    QTemporaryDir dir;
    std::unique_ptr<database::EmbeddedConnection> session;
    // The recorder sits on the session. The module is built on the recorder, not on the session,
    // so the record's statements can be captured by grava.
    std::unique_ptr<Gravador> gravador;
    std::unique_ptr<bench::Modulo> module;
    Fixture() {
        session = database::EmbeddedConnection::open(
            dir.filePath("bench.db"), "KORVA", database::EmbeddedConnection::Mode::CreateOrUpgrade);
        // The reference rows come first because the later inserts name them. Each INSERT that
        // selects FROM r is preceded by bench::numbers with its own count.
        session->executeNative(
            QStringLiteral(
                "INSERT INTO KORVA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, "
                "'EMPRESA');"
                "INSERT INTO KORVA__USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KORVA', 1);"
                "INSERT INTO KORVA_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
                "VALUES (1, 1, 'CENTRAL');"
                "INSERT INTO KORVA_MAT__UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
                "('KG', 'QUILO'), ('CX', 'CAIXA');"
                "INSERT INTO KORVA_FIS__TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO_TIPO_EFD, "
                "DESCRICAO) VALUES (8, '04', 'PRODUTO ACABADO');"
                "INSERT INTO KORVA_FIS__CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, "
                "CODIGO_CLASSIFICACAO, CODIGO_NCM, DESCRICAO) VALUES (1, '0201', '02013000', "
                "'CARNES DESOSSADAS');"
                "INSERT INTO KORVA_VEN__GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS, "
                "DESCRICAO) VALUES (1, 100, 'CARNES');"
                "INSERT INTO KORVA_VEN__LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, SIGLA, DESCRICAO) "
                "VALUES (1, 101, 'BRES', 'BOVINOS RESFRIADOS');"
                "INSERT INTO KORVA_VEN__TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO) VALUES "
                "(1, 'RESFRIADO');"
                "INSERT INTO KORVA_MAT__FAMILIA (CODIGO_FAMILIA, NOME, SEQUENCIAL_LINHA) VALUES "
                "(1, 'BOVINOS', 1);"
                "INSERT INTO KORVA_MAT__GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) VALUES "
                "(1, 1, 'CORTES', 1);"
                "INSERT INTO KORVA_MAT__GRUPO_USUARIO (CODIGO_FAMILIA, CODIGO_GRUPO, USUARIO, "
                "MANUTENCAO) VALUES (1, 1, 'KORVA', 1);"
                "INSERT INTO KORVA_PCP__IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUÊS');") +
            bench::numbers(kMateriais) +
            QStringLiteral(
                "INSERT INTO KORVA_MAT__MATERIAL (CODIGO_MATERIAL, TIPO_MATERIAL, NOME, "
                "CODIGO_FAMILIA, CODIGO_GRUPO, SITUACAO, CODIGO_UNIDADE_MEDIDA, "
                "CODIGO_ALMOXARIFADO, ID_TIPO_ITEM_EFD, ID_CLASSIFICACAO_FISCAL, PESO_LIQUIDO, "
                "PESO_BRUTO, HABILITA_FATURAMENTO) SELECT n, 'P', 'CORTE ' || n, 1, 1, 'D', 'KG', "
                "1, 8, 1, 1, 1.1, 1 FROM r;") +
            bench::numbers(kProdutos) +
            QStringLiteral(
                "INSERT INTO KORVA_VEN__PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
                "CODIGO_MATERIAL, DESCRICAO, DESCRICAO_FATURAMENTO, CODIGO_BARRA, "
                "CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CAIXA, ID_CLASSIFICACAO_FISCAL, "
                "CLASSIFICACAO_FISCAL, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_LINHA, ESPECIE_VOLUME, "
                "PESO_BRUTO, PESO_LIQUIDO, ID_TIPO_CONSERVACAO, DIAS_VALIDADE, "
                "MOVIMENTACAO_PRODUCAO, FORMA_MOVIMENTACAO, TIPO_LINHA, PRINCIPAL) "
                "SELECT n, CAST(n AS TEXT), CASE WHEN n <= 51 THEN 1 ELSE 2 + n % 1999 END, "
                "'CORTE ' || n, 'CORTE ' || n, '789' || printf('%010d', n), "
                "CASE WHEN n = 1 OR (n > 51 AND n % 50 = 0) THEN 'KG' ELSE 'CX' END, "
                "CASE WHEN n = 1 OR (n > 51 AND n % 50 = 0) THEN 1 ELSE 10 END, 1, '02013000', 1, "
                "1, 'CAIXA', 1.1, 1, 1, 30, 'A', 'C', 1, 1 FROM r;"
                "INSERT INTO KORVA_VEN__PRODUTO_PCP (ID_PRODUTO_PCP, ID_IDIOMA, "
                "SEQUENCIAL_PRODUTO, DESCRICAO) VALUES (1, 1, 1, 'CORTE 1');"
                "INSERT INTO KORVA_VEN__PRODUTO_EAN (ID_PRODUTO_EAN, SEQUENCIAL_PRODUTO, "
                "CODIGO_EMPRESA, CODIGO_EAN, PADRAO) VALUES (1, 1, 1, '7890000000001', 'UI');") +
            bench::numbers(kEtiquetas) +
            QStringLiteral(
                "INSERT INTO KORVA_VEN__ETIQUETA (ID_ETIQUETA, SEQUENCIAL_PRODUTO, "
                "CODIGO_ALMOXARIFADO, TIPO, CANCELADO, EXPEDIDO, LIBERADO_ENTRADA) "
                "SELECT n, 1 + n % 100000, 1, CASE WHEN n % 3 = 0 THEN 'G' ELSE 'E' END, "
                "CASE WHEN n % 100000 = 0 THEN 1 ELSE n % 2 END, 0, 1 FROM r;"));
        // Created only after the bulk load, which goes to the session directly with executeNative.
        gravador = std::make_unique<Gravador>(*session);
        module = std::make_unique<bench::Modulo>(*gravador, 1);
    }
};

// Set by main to its local Fixture and cleared before it ends. Every helper below dereferences it,
// so they may run only inside main.
Fixture* fixture = nullptr;

// The first material's record with its principal product in the product record.
struct Tela {
    Lista lista;
    std::unique_ptr<Registro> registro;
    std::unique_ptr<Produto> produto;
    Tela() {
        lista.FormShow();
        lista.RadioButton2->click();
        // Opens material 1's record, whose principal product is product 1.
        registro = bench::AbreRegistro(lista, 1, true);
        produto = bench::AbreProduto(*registro);
        // Leaves the product row in edit, so the first salva can change a field without reopening
        // it.
        registro->Q_Produto->Edit();
    }
};

Tela* tela = nullptr;

// Runs the action once while the recorder captures what it sends, and returns those statements.
std::vector<Gravador::Passo> grava(const std::function<void()>& acao) {
    return bench::Grava(*fixture->gravador, acao);
}

// Replays recorded statements straight on the embedded session. This is the engine side of each
// ratio.
void repete(const std::vector<Gravador::Passo>& passos) {
    bench::Repete(*fixture->session, passos);
}

void mostra() {
    tela->produto->FormShow();
}

int vez = 0;
// One save of the principal product. It is recorded once in main and then repeated by
// BM_RecordSave.
void salva() {
    db::Query* p = tela->registro->Q_Produto;
    // A save can leave the query in Browse, so it is put back in edit before the field is set.
    if (p->State() == db::DataSetState::Browse) p->Edit();
    // The weight alternates so that every save carries a change. vez 1 gives 1.1 + 1/10 = 1.2, vez
    // 2 gives 1.1 + 0 = 1.1, and the fixture's stored 1.1 makes the first value differ.
    p->FieldByName(QStringLiteral("PESO_BRUTO"))->SetAsFloat(1.1 + (++vez % 2) / 10.0);
    tela->produto->Grava();
    // Back to edit, so the next call starts from the same state.
    p->Edit();
}

// Filled once in main before any benchmark runs. The engine benchmarks replay these same lists on
// every iteration.
std::vector<Gravador::Passo> passosExibicao, passosGravacao;

void BM_EngineShow(benchmark::State& state) {
    for (auto _ : state) repete(passosExibicao);
}
void BM_RecordShow(benchmark::State& state) {
    for (auto _ : state) mostra();
}
void BM_EngineSave(benchmark::State& state) {
    for (auto _ : state) repete(passosGravacao);
}
void BM_RecordSave(benchmark::State& state) {
    for (auto _ : state) salva();
}

}  // namespace

BENCHMARK(BM_EngineShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordSave)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::Programa programa(argc, argv);
    Fixture f;
    fixture = &f;
    // The record must be open before recording, so the captured statements are those of showing
    // and saving, not of opening.
    Tela t;
    tela = &t;
    // Recording runs each action once. The save recording already changes the weight and advances
    // vez to 1.
    passosExibicao = grava(mostra);
    passosGravacao = grava(salva);
    int outrasUnidades = 0;
    // Counts the recorded statements that set ALIQUOTA_IPI by bind and prints them as the updates
    // to products in other units, to compare with kOutrasUnidades.
    for (const Gravador::Passo& p : passosGravacao)
        if (p.sql.contains(QLatin1String("ALIQUOTA_IPI = :ALIQUOTA_IPI"))) ++outrasUnidades;
    // The collector keeps each run's time so ratio can divide the record's time by the engine's.
    bench::TimesCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("statements of the show %zu, of the save %zu (%d to products in other units)\n",
                passosExibicao.size(), passosGravacao.size(), outrasUnidades);
    std::printf(
        "ratio record / engine, saving a principal product with %d products in other units "
        "(%d products, %d labels): %.2f (goal <= 1.5)\n",
        kOutrasUnidades, kProdutos, kEtiquetas, reporter.ratio("BM_RecordSave", "BM_EngineSave"));
    std::printf("ratio record / engine, showing the product record: %.2f (goal <= 1.5)\n",
                reporter.ratio("BM_RecordShow", "BM_EngineShow"));
    // Cleared before t and f are destroyed on return, so no pointer outlives its object.
    tela = nullptr;
    fixture = nullptr;
    benchmark::Shutdown();
    return 0;
}
