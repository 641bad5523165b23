/*
 * Each HttpClient owns one libcurl easy handle and reuses it across requests. Time limits come
 * from installation settings in seconds and are turned into milliseconds when a client is built
 * with default limits. For each request, envia sets every option afresh, runs the transfer while a
 * write callback collects the body, and then resets the handle. Transport failures become
 * ErroIntegracao with a network-error text; any HTTP status, errors included, is returned.
 */
#include "integration/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "integration/ErroIntegracao.h"
#include "db/InstallationSettings.h"

namespace integration {

namespace {

// libcurl's global init must run before any handle is made and is not thread-safe, so call_once
// runs it a single time for all clients.
void iniciaCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Reads a seconds setting through InstallationSettings by environment name and key: "2.5" gives
// 2500 ms, while an unreadable, zero or negative value gives the default, 10 becoming 10000.
long segundosEmMs(const char* ambiente, const QString& chave, long padraoSegundos) {
    bool ok = false;
    const double s = db::InstallationSettings::value(ambiente, chave).trimmed().toDouble(&ok);
    if (!ok || s <= 0) return padraoSegundos * 1000;
    return static_cast<long>(s * 1000);
}

// Appends each chunk to the QByteArray passed as WRITEDATA and returns the chunk's full size,
// because any other count makes libcurl abort the transfer.
size_t acumula(char* dados, size_t tamanho, size_t quantidade, void* destino) {
    static_cast<QByteArray*>(destino)->append(dados, static_cast<qsizetype>(tamanho * quantidade));
    return tamanho * quantidade;
}

// Owns the header list, so it is freed on every exit from envia, including the throw after a
// failed transfer.
struct ListaCabecalhos {
    curl_slist* lista = nullptr;
    ~ListaCabecalhos() { curl_slist_free_all(lista); }
    void add(const char* linha) { lista = curl_slist_append(lista, linha); }
};

// The log recognises a service that is not online by the socket error number 10061 in
// characters 16 to 20 of the message; a time-out counts as such.
QString mensagemDeFalha(CURLcode codigo, const char* detalhe) {
    // The zeroed error buffer is still empty when libcurl left no detail, so the generic text for
    // the code is used instead.
    const QString texto = QString::fromUtf8(*detalhe ? detalhe : curl_easy_strerror(codigo));
    switch (codigo) {
        case CURLE_COULDNT_CONNECT:
            return QStringLiteral("Erro de rede # 10061: Conexão recusada (%1)").arg(texto);
        case CURLE_OPERATION_TIMEDOUT:
            return QStringLiteral("Erro de rede # 10061: Tempo de espera esgotado (%1)").arg(texto);
        case CURLE_COULDNT_RESOLVE_HOST:
            return QStringLiteral("Erro de rede # 11001: Servidor não encontrado (%1)").arg(texto);
        default:
            return QStringLiteral("Erro de rede: %1").arg(texto);
    }
}

}  // namespace

LimitesHttp LimitesHttp::fromSettings() {
    LimitesHttp l;
    l.conexaoMs = segundosEmMs("KORVA_HTTP_CONNECT_TIMEOUT",
                               QStringLiteral("integration/connect_timeout"), 10);
    l.totalMs = segundosEmMs("KORVA_HTTP_TIMEOUT", QStringLiteral("integration/timeout"), 30);
    return l;
}

void HttpClient::Libera::operator()(void* curl) const {
    curl_easy_cleanup(curl);
}

HttpClient::HttpClient(LimitesHttp limites) : limites_(limites) {
    iniciaCurl();
    curl_.reset(curl_easy_init());
    if (!curl_) throw ErroIntegracao(QStringLiteral("Erro de rede: cliente HTTP indisponível"));
}

HttpClient::~HttpClient() = default;

RespostaHttp HttpClient::envia(MetodoHttp metodo, const QString& url, const QByteArray& corpo,
                               const QString& usuario, const QString& senha) {
    CURL* c = curl_.get();
    RespostaHttp resposta;
    char detalhe[CURL_ERROR_SIZE] = {};
    const QByteArray endereco = url.toUtf8();
    const QByteArray user = usuario.toUtf8();
    const QByteArray password = senha.toUtf8();
    // Built once from the runtime libcurl version and shared by every call.
    static const QByteArray agente =
        QByteArray("libcurl/") + curl_version_info(CURLVERSION_NOW)->version;

    ListaCabecalhos cabecalhos;
    cabecalhos.add("Content-Type: application/json");
    cabecalhos.add("Content-Encoding: UTF-8");
    cabecalhos.add("Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    cabecalhos.add("Expect:");  // the body goes at once, without waiting for "100 Continue"

    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    // Only http and https URLs are accepted; any other scheme fails the transfer.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Keeps libcurl from using signals for time-outs, which matters when requests run outside the
    // main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limites_.conexaoMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limites_.totalMs);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalhe);
    curl_easy_setopt(c, CURLOPT_USERAGENT, agente.constData());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.lista);
    curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    // Setting a body makes the request a POST; the custom verbs below change only the method, so
    // PUT and DELETE also send the JSON.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, corpo.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(corpo.size()));
    if (metodo == MetodoHttp::Put) curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "PUT");
    if (metodo == MetodoHttp::Delete) curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "DELETE");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, acumula);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &resposta.corpo);

    const CURLcode codigo = curl_easy_perform(c);
    // The status is read only after a completed exchange; on failure it stays 0, but the throw
    // below keeps callers from seeing it.
    if (codigo == CURLE_OK) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta.status);
    // neither the credentials nor pointers to this call's buffers stay in the handle
    curl_easy_reset(c);
    // Thrown after the reset, so the handle is clean for the next call even when this one failed.
    if (codigo != CURLE_OK) throw ErroIntegracao(mensagemDeFalha(codigo, detalhe));
    return resposta;
}

}  // namespace integration
