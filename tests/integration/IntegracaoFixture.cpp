/*
 * These are the test helpers for integration tests. Ambiente sets an environment variable for its
 * lifetime and then restores the earlier value, or removes the variable if it had none.
 * PortaFechada holds a loopback port that is bound but not listening, and PortaMuda listens on it
 * without answering. IntegracaoTest builds a database, opens a connection as a user, attaches it
 * to the session used by the integration classes, and starts the in-process echo service. It then
 * points the API row's URL at that service. Its helpers run SQL and read integracao_log rows
 * through that same connection.
 */
#include "IntegracaoFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>


namespace korva::test {

Ambiente::Ambiente(const char* nome, const QByteArray& valor) : nome_(nome) {
    // The earlier value is saved only when the variable is set, so a set-but-empty variable is
    // restored as empty rather than removed.
    if (qEnvironmentVariableIsSet(nome)) anterior_ = qgetenv(nome);
    qputenv(nome, valor);
}

Ambiente::~Ambiente() {
    if (anterior_)
        qputenv(nome_, *anterior_);
    else
        qunsetenv(nome_);
}

PortaFechada::PortaFechada() {
    // Binding to port 0 lets the system choose a free port, and getsockname reads back which one.
    // Because listen is never called here, connections to the port are refused.
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = 0;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0)
        ADD_FAILURE() << "bind falhou";
    socklen_t tamanho = sizeof endereco;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    porta_ = ntohs(endereco.sin_port);
}

PortaFechada::~PortaFechada() {
    // A socket that failed to open holds a negative value and is not closed.
    if (socket_ >= 0) ::close(socket_);
}

PortaMuda::PortaMuda() {
    // The backlog of 4 lets connections complete. Nothing in this file accepts or answers on them,
    // so a client waits until its own timeout.
    if (::listen(socket_, 4) != 0) ADD_FAILURE() << "listen falhou";
}

IntegracaoTest::IntegracaoTest(Engine motor, const QString& usuario)
    : banco_(motor, true),
      semConfig_("KORVA_CONFIG", config_.filePath(QStringLiteral("nenhum.conf")).toUtf8()),
      semProxy_("no_proxy", "127.0.0.1,localhost"),
      limite_("KORVA_HTTP_TIMEOUT", "10") {
    conexao_ = banco_.open(usuario);
    // The session uses the test's own connection, so rows written by the integration code are
    // visible to log() and valor() through conexao_.
    sessao_.Attach(conexao_.get());
    sessao_.SetParams({QStringLiteral("SERVER NAME=") + banco_.name(),
                       QStringLiteral("USER NAME=") + usuario, QStringLiteral("PASSWORD="),
                       QStringLiteral("DEFAULT COMPANY=1")});
    // echo_.inicia returns the port the service took, and urlEcho builds the API address from it.
    porta_ = echo_.inicia();
    defineUrl(urlEcho());
}

IntegracaoTest::~IntegracaoTest() {
    // The log connection is deleted before the echo service stops and the session detaches.
    fechaSessaoDeLog();
    echo_.para();
    sessao_.Detach();
}

void IntegracaoTest::fechaSessaoDeLog() {
    // Deletes the session's direct child database named "Conexao" if there is one. When there is
    // none, findChild returns null and the delete does nothing.
    delete sessao_.findChild<db::Database*>(QStringLiteral("Conexao"), Qt::FindDirectChildrenOnly);
}

QString IntegracaoTest::urlEcho() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(porta_);
}

void IntegracaoTest::defineUrl(const QString& url, const QString& api) {
    executa(QStringLiteral("update korva_mat.integracao_api set url = :url where nome = :nome"),
            {{QStringLiteral("url"), url}, {QStringLiteral("nome"), api}});
}

void IntegracaoTest::defineCredenciais(const QString& usuario, const QString& senha) {
    executa(QStringLiteral("update korva_mat.integracao_api set usuario = :u, senha = :s"),
            {{QStringLiteral("u"), usuario}, {QStringLiteral("s"), senha}});
}

void IntegracaoTest::executa(const QString& sql, const db::BindList& binds) {
    conexao_->execute(sql, binds);
}

QVariant IntegracaoTest::valor(const QString& sql, const db::BindList& binds) {
    auto cursor = conexao_->execute(sql, binds);
    QVector<QVariant> linha;
    // Returns the first column of the first row, or a null QVariant when the query returns no
    // rows.
    return cursor->next(linha) ? linha.value(0) : QVariant();
}

QVector<LinhaLog> IntegracaoTest::log() {
    // Rows come back in id order, so an index in the returned vector follows the order the rows
    // were written.
    auto cursor = conexao_->execute(QStringLiteral(
        "select id_integracao_log, identificador, chave, situacao, json_envio, json_retorno,"
        "       mensagem_retorno, resolve_integracao, id_resolve_integracao"
        "  from korva_mat.integracao_log order by id_integracao_log"));
    QVector<LinhaLog> linhas;
    QVector<QVariant> v;
    while (cursor->next(v)) {
        linhas.push_back({v[0].toLongLong(), v[1].toString(), v[2].toString(), v[3].toString(),
                          v[4].toString(), v[5].toString(), v[6].toString(), v[7].toInt(),
                          v[8].toLongLong()});
    }
    return linhas;
}

}  // namespace korva::test
