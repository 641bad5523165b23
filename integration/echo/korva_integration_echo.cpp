// korva-integration-echo: a loopback stand-in for the integration service, to watch what
// the module publishes and to test against.
//   korva-integration-echo --port N [--user U --password P] [--status CODE] [--body TEXT] [--log
//   FILE]
// Listens on 127.0.0.1 (port 0 picks a free one; the address is printed on the first line)
// until interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "integration/echo/EchoServer.h"

namespace {

int uso() {
    std::cerr << "uso: korva-integration-echo --port N [--user USUARIO --password SENHA]\n"
                 "                             [--status CODIGO] [--body TEXTO] [--log ARQUIVO]\n";
    return 2;
}

bool numero(const std::string& texto, int minimo, int maximo, int& valor) {
    try {
        size_t fim = 0;
        valor = std::stoi(texto, &fim);
        return fim == texto.size() && valor >= minimo && valor <= maximo;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    integration::echo::Opcoes opcoes;
    int porta = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool temValor = i + 1 < argc;
        if (a == "--port" && temValor) {
            if (!numero(argv[++i], 0, 65535, porta)) return uso();
        } else if (a == "--user" && temValor) {
            opcoes.usuario = argv[++i];
        } else if (a == "--password" && temValor) {
            opcoes.senha = argv[++i];
        } else if (a == "--status" && temValor) {
            if (!numero(argv[++i], 100, 599, opcoes.status)) return uso();
        } else if (a == "--body" && temValor) {
            opcoes.corpo = argv[++i];
        } else if (a == "--log" && temValor) {
            opcoes.arquivoLog = argv[++i];
        } else {
            return uso();
        }
    }
    if (porta < 0) return uso();

    // The server's threads inherit the blocked signals; this thread waits for them.
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);

    integration::echo::EchoServer servidor(opcoes);
    try {
        porta = servidor.inicia("127.0.0.1", porta);
    } catch (const std::exception& e) {
        std::cerr << "korva-integration-echo: " << e.what() << '\n';
        return 1;
    }
    std::cout << "http://127.0.0.1:" << porta << std::endl;

    int sinal = 0;
    sigwait(&sinais, &sinal);
    servidor.para();
    return 0;
}
