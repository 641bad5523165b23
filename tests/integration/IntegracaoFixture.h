#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <optional>

#include "db/Database.h"
#include "EngineDatabase.h"
#include "integration/echo/EchoServer.h"
#include "TestDatabase.h"

namespace korva::test {

// Sets an environment variable for the life of the object and restores it afterwards.
class Ambiente {
public:
    Ambiente(const char* nome, const QByteArray& valor);
    ~Ambiente();

private:
    const char* nome_;
    std::optional<QByteArray> anterior_;
};

// A loopback port where nothing listens (bound, so nobody else takes it): connecting is
// refused at once.
class PortaFechada {
public:
    PortaFechada();
    ~PortaFechada();
    int porta() const { return porta_; }

protected:
    int socket_ = -1;
    int porta_ = 0;
};

// A loopback port that takes connections and never answers.
class PortaMuda : public PortaFechada {
public:
    PortaMuda();
};

struct LinhaLog {
    qint64 id = 0;
    QString identificador, chave, situacao, envio, retorno, mensagem;
    int resolve = -1;
    qint64 idResolve = 0;  // 0 when empty
};

// A demo database with a module session ("Data_Base") attached, and the echo service on a
// free loopback port, the API "BriventoWebhooks" pointing at it. The database is an embedded
// one unless another engine is asked for; the session is `usuario`'s.
class IntegracaoTest : public ::testing::Test {
protected:
    explicit IntegracaoTest(Engine motor = Engine::Embedded,
                            const QString& usuario = QStringLiteral("KORVA"));
    ~IntegracaoTest() override;

    QString urlEcho() const;
    void defineUrl(const QString& url, const QString& api = QStringLiteral("BriventoWebhooks"));
    void defineCredenciais(const QString& usuario, const QString& senha);
    void executa(const QString& sql, const db::BindList& binds = {});
    QVariant valor(const QString& sql, const db::BindList& binds = {});
    QVector<LinhaLog> log();
    // The log session keeps its HTTP connection open between publications: a service stops
    // at once only after it is closed.
    void fechaSessaoDeLog();

    EngineDatabase banco_;
    std::unique_ptr<db::Connection> conexao_;
    db::Database sessao_;
    integration::echo::EchoServer echo_;
    int porta_ = 0;

private:
    QTemporaryDir config_;
    Ambiente semConfig_;
    Ambiente semProxy_;
    Ambiente limite_;
};

}  // namespace korva::test
