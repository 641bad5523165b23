#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace integration::echo {

struct Opcoes {
    std::optional<std::string> usuario;  // when set, basic authentication must match
    std::string senha;
    int status = 200;
    std::optional<std::string> corpo;  // the reply; {"status":"OK","message":…} when absent
    std::string arquivoLog;            // one JSON line per request: method, path, body
    // A larger request body is refused with 413 and never held whole in memory.
    std::size_t corpoMaximo = std::size_t(1) << 20;
    // The requests kept for requisicoes(): the latest 1000 whose bodies fit in this together.
    std::size_t guardaMaxima = std::size_t(16) << 20;
};

// One request as the service saw it. Credentials are never kept: only whether they matched
// and the user name they carried.
struct Requisicao {
    std::string metodo;
    std::string caminho;
    std::string corpo;
    std::string contentType;
    std::string contentEncoding;
    std::string accept;
    std::string usuario;
    bool autenticado = false;
};

// A loopback stand-in for the integration service: accepts POST, PUT and DELETE of JSON
// documents under any path, checks basic authentication when a user is set, records each
// request and answers with the configured status and body.
class EchoServer {
public:
    explicit EchoServer(Opcoes opcoes = {});
    ~EchoServer();
    EchoServer(const EchoServer&) = delete;
    EchoServer& operator=(const EchoServer&) = delete;

    // Binds to host:porta (0 picks a free port) and serves on a thread of its own.
    // Returns the port; throws std::runtime_error when the address cannot be bound, also
    // when another service listens on that port already.
    int inicia(const std::string& host = "127.0.0.1", int porta = 0);
    void para();

    void defineResposta(int status, std::optional<std::string> corpo);
    std::vector<Requisicao> requisicoes() const;
    void limpa();

private:
    struct Resposta {
        int status;
        std::string corpo;
        std::string tipo;
    };
    Resposta responde(const Requisicao& requisicao);

    std::unique_ptr<httplib::Server> servidor_;
    std::thread thread_;
    std::atomic<bool> terminou_{true};
    mutable std::mutex mutex_;
    Opcoes opcoes_;
    std::vector<Requisicao> requisicoes_;
    std::size_t guardados_ = 0;  // bytes of the bodies in requisicoes_
};

}  // namespace integration::echo
