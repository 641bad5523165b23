#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace integration {

enum class MetodoHttp { Post, Put, Delete };

struct RespostaHttp {
    long status = 0;
    QByteArray corpo;
};

// Time limits of one request. They are installation settings so that a service that stops
// answering cannot hold the user's window, and the save transaction, for ever.
struct LimitesHttp {
    long conexaoMs = 10000;
    long totalMs = 30000;
    // KORVA_HTTP_CONNECT_TIMEOUT / integration/connect_timeout (seconds, default 10) and
    // KORVA_HTTP_TIMEOUT / integration/timeout (seconds, default 30).
    static LimitesHttp fromSettings();
};

// Synchronous HTTP/1.1 requests with a JSON body and basic authentication, over libcurl.
// HTTPS is verified as libcurl does by default. A failure to exchange the request throws
// ErroIntegracao; whatever status the server answers is returned. A refused connection and
// a time-out carry the socket error 10061 in characters 16 to 20 of their message, which is
// how the request log recognises a service that is not online.
class HttpClient {
public:
    explicit HttpClient(LimitesHttp limites = LimitesHttp::fromSettings());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RespostaHttp envia(MetodoHttp metodo, const QString& url, const QByteArray& corpo,
                       const QString& usuario, const QString& senha);

    const LimitesHttp& limites() const { return limites_; }

private:
    struct Libera {
        void operator()(void* curl) const;
    };
    std::unique_ptr<void, Libera> curl_;
    LimitesHttp limites_;
};

}  // namespace integration
