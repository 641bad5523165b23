// One publication of a group (the record read, the document built, the POST to a loopback
// service, the reply checked and the attempt logged through the second session) against a
// plain libcurl POST of the same document to the same service. Prints the ratio; the goal
// is <= 2, the difference being the statements of the log.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "db/Database.h"
#include "integration/echo/EchoServer.h"
#include "database/EmbeddedConnection.h"
#include "database/Schema.h"
#include "integration/Conexao.h"
#include "integration/Grupo.h"

namespace {

const char* const kDocumento =
    R"({"documento":"Grupos","operacao":"update","id_integracao":1,)"
    R"("dados":{"codigo_familia":3,"codigo_grupo":1,"descricao":"DETERGENTES"}})";

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<database::EmbeddedConnection> conexao;
    db::Database sessao;
    integration::echo::EchoServer echo;
    std::string url;

    Fixture() {
        const QString path = dir.filePath("bench.db");
        conexao = database::EmbeddedConnection::open(
            path, "KORVA", database::EmbeddedConnection::Mode::CreateOrUpgrade);
        database::Schema::fillDemo(*conexao);
        sessao.Attach(conexao.get());
        sessao.SetParams(
            {"SERVER NAME=" + path, "USER NAME=KORVA", "PASSWORD=", "DEFAULT COMPANY=1"});
        const int porta = echo.inicia();
        url = "http://127.0.0.1:" + std::to_string(porta);
        conexao->execute(
            "update korva_mat.integracao_api set url = :url where nome = 'BriventoWebhooks'",
            {{"url", QString::fromStdString(url)}});
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

size_t descarta(char*, size_t tamanho, size_t quantidade, void*) {
    return tamanho * quantidade;
}

double plainNs = 0, publicacaoNs = 0;

void BM_PlainCurlPost(benchmark::State& state) {
    const std::string endereco = fixture().url + "/grupos";
    for (auto _ : state) {
        CURL* c = curl_easy_init();
        curl_slist* cabecalhos = curl_slist_append(nullptr, "Content-Type: application/json");
        curl_easy_setopt(c, CURLOPT_URL, endereco.c_str());
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, kDocumento);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, descarta);
        const CURLcode rc = curl_easy_perform(c);
        long status = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
        curl_slist_free_all(cabecalhos);
        curl_easy_cleanup(c);
        if (rc != CURLE_OK || status != 200) state.SkipWithError("plain POST failed");
    }
}

void BM_Publicacao(benchmark::State& state) {
    for (auto _ : state) {
        const QString r = integration::TGrupo(&fixture().sessao).Post_Grupo("3", "1", "U", "N");
        if (r != "OK") state.SkipWithError(r.toStdString().c_str());
    }
}

// The same publication opening its log session each time, as when nothing is kept open.
void BM_PublicacaoComSessaoNova(benchmark::State& state) {
    for (auto _ : state) {
        // the kept log session goes (and closes) first
        std::unique_ptr<db::Database>(fixture().sessao.findChild<db::Database*>("Conexao"));
        const QString r = integration::TGrupo(&fixture().sessao).Post_Grupo("3", "1", "U", "N");
        if (r != "OK") state.SkipWithError(r.toStdString().c_str());
    }
}

// Parts of a publication, to see where its time goes.
void BM_AbreConexao(benchmark::State& state) {
    for (auto _ : state) integration::TConexao conexao(&fixture().sessao);
}

void BM_RequestJsonSemLog(benchmark::State& state) {
    integration::TConexao conexao(&fixture().sessao);
    const auto documento = nlohmann::ordered_json::parse(kDocumento);
    for (auto _ : state) {
        int status = 0;
        // a service without resource row is sent but not logged
        conexao.RequestJson("BriventoWebhooks", "I", "sem-recurso", "1", documento, status, "U",
                            "N");
    }
}

class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            // a single run, or the median of repetitions
            if (!r.aggregate_name.empty() && r.aggregate_name != "median") continue;
            const std::string nome = r.run_name.function_name;
            if (nome == "BM_PlainCurlPost") plainNs = r.GetAdjustedRealTime();
            if (nome == "BM_Publicacao") publicacaoNs = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(BM_PlainCurlPost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Publicacao)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PublicacaoComSessaoNova)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AbreConexao)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RequestJsonSemLog)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    database::installConnectionFactory();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    fixture();
    Collector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (plainNs > 0)
        std::printf("ratio publication / plain libcurl POST: %.2f (goal <= 2)\n",
                    publicacaoNs / plainNs);
    benchmark::Shutdown();
    return 0;
}
