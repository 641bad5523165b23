/*
 * Runs a small HTTP service that takes POST, PUT and DELETE on any path. It reads each body up to
 * a size cap, checks optional basic credentials, then records the request and answers it. The
 * constructor wires one handler for all three methods. inicia binds and starts the listening
 * thread, para stops it, and the destructor calls para. The handler thread and the callers of
 * defineResposta, requisicoes and limpa share the options and the kept requests under one mutex,
 * so a test can change the reply or read what arrived while the server runs.
 */
#include "integration/echo/EchoServer.h"

#include <httplib.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace integration::echo {

namespace {

// Decodes standard base64. Each character adds 6 bits to the accumulator, and every full 8 bits
// become one byte. For example, "QQ==": 'Q' is 16; the second 'Q' makes 16<<6|16 = 1040 with 12
// bits; 1040>>4 = 65 gives 'A'. Decoding stops at the first '=', and any character outside the
// alphabet yields an empty result.
std::string base64(const std::string& texto) {
    static const std::string alfabeto =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string saida;
    unsigned acumulado = 0;
    int bits = 0;
    for (const char c : texto) {
        if (c == '=') break;
        const auto valor = alfabeto.find(c);
        if (valor == std::string::npos) return {};
        acumulado = (acumulado << 6) | static_cast<unsigned>(valor);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            saida.push_back(static_cast<char>((acumulado >> bits) & 0xFF));
        }
    }
    return saida;
}

// "Basic base64(user:password)" -> user and password; nothing when it is not that.
std::optional<std::pair<std::string, std::string>> basica(const std::string& cabecalho) {
    static const std::string prefixo = "Basic ";
    // A header shorter than the prefix, or one with another scheme, compares unequal and yields
    // nothing.
    if (cabecalho.compare(0, prefixo.size(), prefixo) != 0) return std::nullopt;
    const std::string par = base64(cabecalho.substr(prefixo.size()));
    const auto doisPontos = par.find(':');
    // Splits at the first colon, so the password may itself contain colons. A text that failed to
    // decode is empty and is refused here.
    if (doisPontos == std::string::npos) return std::nullopt;
    return std::make_pair(par.substr(0, doisPontos), par.substr(doisPontos + 1));
}

// The small status/message body of every reply the service builds itself.
std::string json(const std::string& status, const std::string& mensagem) {
    return nlohmann::ordered_json{{"status", status}, {"message", mensagem}}.dump();
}

}  // namespace

EchoServer::EchoServer(Opcoes opcoes)
    : servidor_(std::make_unique<httplib::Server>()), opcoes_(std::move(opcoes)) {
    // One handler serves all three methods. It takes the body through a content reader rather than
    // prefilled, so it can stop storing at the cap.
    const auto trata = [this](const httplib::Request& req, httplib::Response& res,
                              const httplib::ContentReader& leitor) {
        Requisicao r;
        // the body is read here, piece by piece, so that none over the limit is held whole,
        // whatever way it is sent (a declared length over the limit is skipped unread)
        bool excede = false;
        // Each chunk is kept only while the running total stays within corpoMaximo. Returning
        // false stops the reader. For example, with a 1 MiB cap, a 600 KiB chunk after 500 KiB
        // already read sets excede, and nothing more is stored.
        const bool lido = leitor([&](const char* dados, std::size_t tamanho) {
            excede = r.corpo.size() + tamanho > opcoes_.corpoMaximo;
            if (!excede) r.corpo.append(dados, tamanho);
            return !excede;
        });
        // A 413 already on res comes from the payload limit set below. The connection is closed
        // because an unread rest of the body would otherwise stay on the socket.
        if (excede || res.status == 413) {
            res.status = 413;
            res.set_header("Connection", "close");
            res.set_content(json("Erro", "O corpo da requisição passa de " +
                                             std::to_string(opcoes_.corpoMaximo) + " bytes"),
                            "application/json");
            return;
        }
        // A reader failure other than the cap, such as a dropped client, gets a bare 400.
        if (!lido) {
            res.status = 400;
            res.set_header("Connection", "close");
            return;
        }
        r.metodo = req.method;
        r.caminho = req.path;
        r.contentType = req.get_header_value("Content-Type");
        r.contentEncoding = req.get_header_value("Content-Encoding");
        r.accept = req.get_header_value("Accept");
        const auto credenciais = basica(req.get_header_value("Authorization"));
        if (credenciais) r.usuario = credenciais->first;
        {
            // opcoes_ is written by defineResposta from other threads, so it is read under the
            // same mutex.
            std::lock_guard<std::mutex> trava(mutex_);
            // Without a configured user every request passes. With one, both the name and the
            // password must match exactly.
            r.autenticado =
                !opcoes_.usuario || (credenciais && credenciais->first == *opcoes_.usuario &&
                                     credenciais->second == opcoes_.senha);
        }
        const Resposta resposta = responde(r);
        // The challenge header makes basic-authentication clients send credentials.
        if (resposta.status == 401) res.set_header("WWW-Authenticate", "Basic realm=\"korva\"");
        res.status = resposta.status;
        res.set_content(resposta.corpo, resposta.tipo.c_str());
    };
    // replies go out at once instead of waiting for the client's delayed acknowledgement
    servidor_->set_tcp_nodelay(true);
    // SO_REUSEADDR alone: the library's default adds SO_REUSEPORT, with which a second
    // service would share a port already in use instead of being refused
    servidor_->set_socket_options([](auto socket) {
        const int sim = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    });
    servidor_->set_payload_max_length(opcoes_.corpoMaximo);
    servidor_->Post(".*", trata);
    servidor_->Put(".*", trata);
    servidor_->Delete(".*", trata);
}

EchoServer::~EchoServer() {
    para();
}

// Records the request and logs it, then picks the reply in this order: 401 for failed credentials,
// the configured body with the configured status, an empty text reply for a status outside 2xx,
// 400 for a body that is not JSON, and otherwise the status with an OK message. Refused requests
// are recorded too.
EchoServer::Resposta EchoServer::responde(const Requisicao& requisicao) {
    std::lock_guard<std::mutex> trava(mutex_);
    // a service left running keeps only the latest requests in memory
    requisicoes_.push_back(requisicao);
    guardados_ += requisicao.corpo.size();
    // Drops the oldest entries until at most 1000 remain and their bodies total at most
    // guardaMaxima. A single body larger than guardaMaxima empties the list, itself included, and
    // guardados_ returns to 0.
    while (!requisicoes_.empty() &&
           (requisicoes_.size() > 1000 || guardados_ > opcoes_.guardaMaxima)) {
        guardados_ -= requisicoes_.front().corpo.size();
        requisicoes_.erase(requisicoes_.begin());
    }
    if (!opcoes_.arquivoLog.empty()) {
        // The file is opened in append mode and closed for each request, so earlier lines are kept
        // and each line is flushed before the reply goes out.
        std::ofstream log(opcoes_.arquivoLog, std::ios::app);
        // The replace handler writes invalid UTF-8 in a body as replacement characters instead of
        // letting dump throw.
        log << nlohmann::ordered_json{{"method", requisicao.metodo},
                                      {"path", requisicao.caminho},
                                      {"body", requisicao.corpo}}
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
            << '\n';
    }
    if (!requisicao.autenticado)
        return {401, json("Erro", "Usuário ou senha inválidos"), "application/json"};
    if (opcoes_.corpo) return {opcoes_.status, *opcoes_.corpo, "application/json"};
    // A configured error status without a body is answered empty, before the body is checked as
    // JSON.
    if (opcoes_.status < 200 || opcoes_.status > 299)
        return {opcoes_.status, std::string(), "text/plain"};
    // An empty body is not JSON either, so a DELETE without a body gets 400.
    if (!nlohmann::json::accept(requisicao.corpo))
        return {400, json("Erro", "O corpo da requisição não é um documento JSON"),
                "application/json"};
    return {opcoes_.status, json("OK", requisicao.metodo + " " + requisicao.caminho + " recebido"),
            "application/json"};
}

// Port 0 lets the library pick a free port and returns it. A fixed port returns itself on success
// and -1 on failure, so either failure shows as a value of 0 or below.
int EchoServer::inicia(const std::string& host, int porta) {
    const int ligada = porta == 0 ? servidor_->bind_to_any_port(host.c_str())
                                  : (servidor_->bind_to_port(host.c_str(), porta) ? porta : -1);
    if (ligada <= 0) {
        // errno is saved at once, before the string building below can change it. With
        // SO_REUSEPORT left out, a second instance on the same port gets the EADDRINUSE message.
        const int erro = errno;
        throw std::runtime_error(
            erro == EADDRINUSE
                ? "a porta " + std::to_string(porta) + " de " + host + " já está em uso"
                : "não foi possível escutar em " + host + ":" + std::to_string(porta));
    }
    // the socket already listens: clients may connect before the loop below accepts them
    terminou_ = false;
    thread_ = std::thread([this] {
        servidor_->listen_after_bind();
        terminou_ = true;
    });
    return ligada;
}

void EchoServer::para() {
    // Nothing to stop when no thread was started or para already joined it. This lets the
    // destructor call it after an explicit para.
    if (!thread_.joinable()) return;
    // stop() does nothing until the accept loop runs, so it is repeated until the loop ends
    while (!terminou_) {
        servidor_->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    thread_.join();
}

// Later requests get this status and body. nullopt brings back the OK message reply.
void EchoServer::defineResposta(int status, std::optional<std::string> corpo) {
    std::lock_guard<std::mutex> trava(mutex_);
    opcoes_.status = status;
    opcoes_.corpo = std::move(corpo);
}

// Returns a copy taken under the lock, so the caller can read it while the server keeps adding.
std::vector<Requisicao> EchoServer::requisicoes() const {
    std::lock_guard<std::mutex> trava(mutex_);
    return requisicoes_;
}

// The byte total is reset with the list, so the trimming in responde starts from zero.
void EchoServer::limpa() {
    std::lock_guard<std::mutex> trava(mutex_);
    requisicoes_.clear();
    guardados_ = 0;
}

}  // namespace integration::echo
