// The material record over 100,000 materials with their side rows: opening it (every list
// it reads for the material), a "Grava" without publication, and the change history over
// 10,000 audit rows. Each against the engine running the same statements: the statements
// the record sent are recorded once, then replayed straight on the embedded session with
// their binds, every row read. Prints the ratios (goal <= 1.5).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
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
#include "ui/DateEdit.h"

namespace {

constexpr int kRows = 100000;
constexpr int kAuditoria = 10000;

using bench::Gravador;
using bench::Lista;
using bench::Registro;

// 100,000 materials in 20 groups, each with its default conversion and its stock row; the
// first with suppliers of its group, a product and 10,000 rows of audit.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<database::EmbeddedConnection> session;
    std::unique_ptr<Gravador> gravador;
    std::unique_ptr<bench::Modulo> module;
    Fixture() {
        session = database::EmbeddedConnection::open(
            dir.filePath("bench.db"), "KORVA", database::EmbeddedConnection::Mode::CreateOrUpgrade);
        session->executeNative(
            "INSERT INTO KORVA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'EMPRESA');"
            "INSERT INTO KORVA__USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KORVA', 1);"
            "INSERT INTO KORVA_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
            "VALUES (1, 1, 'CENTRAL');"
            "INSERT INTO KORVA_MAT__UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
            "('UN', 'UNIDADE');"
            "INSERT INTO KORVA_FIS__TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO_TIPO_EFD, DESCRICAO) "
            "VALUES (8, '07', 'USO E CONSUMO');"
            "INSERT INTO KORVA_MAT__FAMILIA (CODIGO_FAMILIA, NOME) VALUES (1, 'FAMILIA');"
            "WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < 20) "
            "INSERT INTO KORVA_MAT__GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) "
            "SELECT 1, n, 'GRUPO ' || n, 1 FROM g;"
            "INSERT INTO KORVA_MAT__GRUPO_USUARIO (CODIGO_FAMILIA, CODIGO_GRUPO, USUARIO, "
            "MANUTENCAO) SELECT CODIGO_FAMILIA, CODIGO_GRUPO, 'KORVA', 1 FROM KORVA_MAT__GRUPO;"
            "INSERT INTO KORVA_MAT__FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (1, "
            "'FORNECEDOR');"
            "INSERT INTO KORVA_MAT__GRUPO_FORNECEDOR (CODIGO_FAMILIA, CODIGO_GRUPO, "
            "CODIGO_FORNECEDOR) VALUES (1, 2, 1);" +
            bench::numbers(kRows) +
            "INSERT INTO KORVA_MAT__MATERIAL (CODIGO_MATERIAL, TIPO_MATERIAL, NOME, "
            "CODIGO_FAMILIA, CODIGO_GRUPO, SITUACAO, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, "
            "ID_TIPO_ITEM_EFD, PESO_LIQUIDO, PESO_BRUTO) SELECT n, 'M', 'MATERIAL ' || "
            "((n * 7919) % 100003), 1, 1 + n % 20, 'D', 'UN', 1, 8, 1, 1 FROM r;"
            "INSERT INTO KORVA_MAT__CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
            "FATOR_CONVERSAO, UNIDADE_DEFAULT) SELECT CODIGO_MATERIAL, 'UN', 1, 1 FROM "
            "KORVA_MAT__MATERIAL;"
            "INSERT INTO KORVA_MAT__ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, "
            "CODIGO_UNIDADE_MEDIDA) SELECT 1, CODIGO_MATERIAL, 'UN' FROM KORVA_MAT__MATERIAL;"
            "INSERT INTO KORVA_VEN__PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL, "
            "DESCRICAO) VALUES (1, '1', 1, 'PRODUTO');" +
            bench::numbers(kAuditoria) +
            "INSERT INTO \"BRIVENTO$AUD__LOG_AUDITORIA\" (ID_LOG_AUDITORIA, DONO, TABELA, CHAVE, "
            "OPERACAO, DATA, USUARIO, VALORES1) SELECT n, 'KORVA_MAT', 'MATERIAL', '1', 'U', "
            "'2024-03-' || printf('%02d', 1 + n % 28) || ' 10:00:00', 'KORVA', 'NOME: A » B' || "
            "char(10) || '# PESO_BRUTO: 1 » 2 # DATA_ALTERACAO: 01/03/2024 » 02/03/2024' FROM r;");
        gravador = std::make_unique<Gravador>(*session);
        module = std::make_unique<bench::Modulo>(*gravador, 1);
    }
};

Fixture* fixture = nullptr;

struct Tela {
    Lista lista;
    std::unique_ptr<Registro> registro;
    Tela() {
        lista.FormShow();
        registro = bench::AbreRegistro(lista, 1, true);
    }
};

Tela* tela = nullptr;

std::vector<Gravador::Passo> grava(const std::function<void()>& acao) {
    return bench::Grava(*fixture->gravador, acao);
}

// Whether two runs sent the same statements with the same binds (the names; values may
// differ, as the saved name does), so that replaying one is what the record did each time.
bool mesmos(const std::vector<Gravador::Passo>& a, const std::vector<Gravador::Passo>& b) {
    const auto igual = [](const Gravador::Passo& x, const Gravador::Passo& y) {
        if (x.tipo != y.tipo || x.sql != y.sql || x.binds.size() != y.binds.size()) return false;
        for (qsizetype i = 0; i < x.binds.size(); ++i)
            if (x.binds[i].name != y.binds[i].name || x.binds[i].kind != y.binds[i].kind)
                return false;
        return true;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), igual);
}

// The engine running the recorded statements, every row read.
void repete(const std::vector<Gravador::Passo>& passos) {
    bench::Repete(*fixture->session, passos);
}

void abre() {
    tela->registro->FormShow();
}

int vez = 0;
void salva() {
    db::Query* q = tela->lista.Q_Material;
    if (q->State() == db::DataSetState::Browse) q->Edit();
    q->FieldByName(QStringLiteral("NOME"))
        ->SetAsString(QStringLiteral("MATERIAL GRAVADO %1").arg(++vez % 2));
    tela->registro->Grava();
    q->Edit();
}

void historico() {
    tela->registro->D_DataInicial->SetDate(QDate(2024, 3, 1));
    tela->registro->D_DataFinal->SetDate(QDate(2024, 3, 31));
    tela->registro->B_PesquisarClick();
}

std::vector<Gravador::Passo> passosAbertura, passosGravacao, passosHistorico;

void BM_EngineOpen(benchmark::State& state) {
    for (auto _ : state) repete(passosAbertura);
}
void BM_RecordOpen(benchmark::State& state) {
    for (auto _ : state) abre();
}
void BM_EngineSave(benchmark::State& state) {
    for (auto _ : state) repete(passosGravacao);
}
void BM_RecordSave(benchmark::State& state) {
    for (auto _ : state) salva();
}
// The history's union alone.
void BM_EngineHistory(benchmark::State& state) {
    std::vector<Gravador::Passo> uniao;
    for (const Gravador::Passo& p : passosHistorico)
        if (p.sql.contains(QLatin1String("LOG_AUDITORIA"))) uniao.push_back(p);
    for (auto _ : state) repete(uniao);
}
void BM_RecordHistory(benchmark::State& state) {
    for (auto _ : state) historico();
}

}  // namespace

BENCHMARK(BM_EngineOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordHistory)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::Programa programa(argc, argv);
    Fixture f;
    fixture = &f;
    Tela t;
    tela = &t;
    // The first save links the group's suppliers and reopens their list; the saves measured
    // find them linked, so the one replayed comes after it.
    salva();
    passosAbertura = grava(abre);
    passosGravacao = grava(salva);
    passosHistorico = grava(historico);
    const bool iguais = mesmos(passosAbertura, grava(abre)) &&
                        mesmos(passosGravacao, grava(salva)) &&
                        mesmos(passosHistorico, grava(historico));
    bench::TimesCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf(
        "steps (statements, begin, commit) of the opening %zu, of the save %zu; each run sends "
        "the same as the one replayed: %s\n",
        passosAbertura.size(), passosGravacao.size(), iguais ? "yes" : "NO");
    std::printf(
        "ratio record / engine, opening (every list of the material) on %d materials: "
        "%.2f (goal <= 1.5)\n",
        kRows, reporter.ratio("BM_RecordOpen", "BM_EngineOpen"));
    std::printf("ratio record / engine, Grava without publication: %.2f (goal <= 1.5)\n",
                reporter.ratio("BM_RecordSave", "BM_EngineSave"));
    std::printf(
        "ratio record / engine's union alone, change history over %d audit rows: %.2f "
        "(goal <= 1.5)\n",
        kAuditoria, reporter.ratio("BM_RecordHistory", "BM_EngineHistory"));
    tela = nullptr;
    fixture = nullptr;
    benchmark::Shutdown();
    return 0;
}
