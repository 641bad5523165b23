/*
 * These tests run the echo program as a child process, the way a user would, and check its
 * authentication, its request log file, its configured reply and its refusal of a busy port. The
 * fixture starts the program with --port 0 and reads the URL it prints as its first output line.
 * It then points the API row at that URL, so publications from TGrupo reach this process instead
 * of the fixture's in-process service. The destructor closes the session's log connection before
 * stopping the program, and kills the program if it does not exit within 10 seconds of the
 * terminate signal. The last test uses EchoServer directly to check its body-size limits.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "IntegracaoFixture.h"
#include "integration/Grupo.h"

using korva::test::IntegracaoTest;

namespace {

// The echo program as a user runs it: started on a free port with a user, pointed at by the
// API row, stopped with a signal.
class EchoServiceTest : public IntegracaoTest {
protected:
    void inicia(const QStringList& argumentos) {
        processo_.start(QStringLiteral(KORVA_INTEGRATION_ECHO),
                        QStringList{"--port", "0"} + argumentos);
        ASSERT_TRUE(processo_.waitForStarted(10000));
        while (!processo_.canReadLine()) ASSERT_TRUE(processo_.waitForReadyRead(10000));
        defineUrl(QString::fromUtf8(processo_.readLine()).trimmed());
    }
    ~EchoServiceTest() override {
        fechaSessaoDeLog();
        processo_.terminate();
        // terminate sends a signal the program may handle. kill is the fallback when it has not
        // exited within 10 seconds.
        if (!processo_.waitForFinished(10000)) processo_.kill();
    }

    QTemporaryDir dir_;
    QProcess processo_;
};

TEST_F(EchoServiceTest, ChecksBasicAuthenticationAndRecordsEachRequest) {
    const QString arquivo = dir_.filePath(QStringLiteral("echo.log"));
    inicia({"--user", "integrador", "--password", "s3nh@", "--log", arquivo});

    // A wrong password makes the program reply with an error body. The call returns that body as
    // its result and logs a pending row; the next call, with the right password, resolves it.
    defineCredenciais(QStringLiteral("integrador"), QStringLiteral("errada"));
    EXPECT_EQ(integration::TGrupo(&sessao_).Post_Grupo(QStringLiteral("2"), QStringLiteral("3"),
                                                       QStringLiteral("I"), QStringLiteral("N")),
              R"({"status":"Erro","message":"Usuário ou senha inválidos"})");
    defineCredenciais(QStringLiteral("integrador"), QStringLiteral("s3nh@"));
    EXPECT_EQ(integration::TGrupo(&sessao_).Post_Grupo(QStringLiteral("2"), QStringLiteral("3"),
                                                       QStringLiteral("I"), QStringLiteral("N")),
              "OK");
    const auto linhas = log();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].situacao, "Integração Pendente (Cliente)");
    EXPECT_EQ(linhas[1].situacao, "Integração Concluida");
    EXPECT_EQ(linhas[1].idResolve, 0);
    EXPECT_EQ(linhas[0].idResolve, linhas[1].id);

    QFile registro(arquivo);
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    // The log file holds one JSON line per request, including the refused one, so exactly two
    // lines are expected.
    const QList<QByteArray> requisicoes = registro.readAll().trimmed().split('\n');
    ASSERT_EQ(requisicoes.size(), 2);
    const QByteArray esperada =
        R"({"method":"POST","path":"/grupos","body":"{\"documento\":\"Grupos\",\"operacao\":\"insert\",)"
        R"(\"id_integracao\":3,\"dados\":{\"codigo_familia\":2,\"codigo_grupo\":3,\"descricao\":\"ETIQUETAS\"}}"})";
    EXPECT_EQ(requisicoes[1], esperada);
    // The rejected request's log line must not carry the wrong password.
    EXPECT_FALSE(requisicoes[0].contains("errada"));
}

TEST_F(EchoServiceTest, AnswersTheGivenStatusAndBody) {
    // The program answers every request with status 503 and the given body. The call returns the
    // body unchanged and logs a server-side pending row.
    inicia({"--status", "503", "--body", "manutenção"});
    EXPECT_EQ(integration::TGrupo(&sessao_).Post_Grupo(QStringLiteral("2"), QStringLiteral("3"),
                                                       QStringLiteral("I"), QStringLiteral("N")),
              "manutenção");
    ASSERT_EQ(log().size(), 1);
    EXPECT_EQ(log()[0].situacao, "Integração Pendente (Servidor)");
}

TEST_F(EchoServiceTest, RefusesAPortAlreadyInUse) {
    QProcess segundo;
    // Starts a second program on porta_, the port the fixture's in-process service already holds.
    // The program must exit on its own, with a non-zero code and a message naming the port.
    segundo.start(QStringLiteral(KORVA_INTEGRATION_ECHO),
                  {QStringLiteral("--port"), QString::number(porta_)});
    const bool terminou = segundo.waitForFinished(10000);
    if (!terminou) segundo.kill();
    ASSERT_TRUE(terminou) << "it listens on a port the fixture's service holds";
    EXPECT_NE(segundo.exitCode(), 0);
    const QString dito = QString::fromUtf8(segundo.readAllStandardError());
    EXPECT_TRUE(dito.contains(QStringLiteral("a porta %1 de 127.0.0.1 já está em uso").arg(porta_)))
        << dito.toStdString();
    // The service in place still gets the publications.
    EXPECT_EQ(integration::TGrupo(&sessao_).Post_Grupo(QStringLiteral("2"), QStringLiteral("3"),
                                                       QStringLiteral("I"), QStringLiteral("N")),
              "OK");
}

TEST(EchoServer, KeepsNoBodyOverItsLimits) {
    integration::echo::Opcoes opcoes;
    // Bodies over 1000 bytes are refused. The requests the server keeps may total at most 2500
    // bytes of body.
    opcoes.corpoMaximo = 1000;
    opcoes.guardaMaxima = 2500;
    integration::echo::EchoServer servidor(opcoes);
    // inicia returns the port the server listens on, and the client connects to it.
    httplib::Client cliente("127.0.0.1", servidor.inicia());
    const std::string grande(1001, 'x');

    // Over the limit, with its length declared or sent in chunks: refused, nothing kept.
    const auto declarado = cliente.Post("/grande", grande, "application/json");
    ASSERT_TRUE(declarado);
    EXPECT_EQ(declarado->status, 413);
    EXPECT_EQ(declarado->body,
              R"({"status":"Erro","message":"O corpo da requisição passa de 1000 bytes"})");
    // Three chunks of 400 bytes make 1200 bytes without a declared length. This body is still
    // refused with 413.
    const auto emPartes = cliente.Post(
        "/partes",
        [](std::size_t, httplib::DataSink& saida) {
            const std::string parte(400, 'y');
            for (int i = 0; i < 3; ++i) saida.write(parte.data(), parte.size());
            saida.done();
            return true;
        },
        "application/json");
    ASSERT_TRUE(emPartes);
    EXPECT_EQ(emPartes->status, 413);
    EXPECT_TRUE(servidor.requisicoes().empty());

    // Within it: the latest requests whose bodies fit together are kept.
    for (const char* caminho : {"/1", "/2", "/3"}) {
        // Each body is 900 z's plus two quotes, 902 bytes. Three of them make 2706 bytes, which is
        // over 2500, while two make 1804. So the oldest (/1) is dropped, and /2 and /3 remain.
        const std::string documento = "\"" + std::string(900, 'z') + "\"";
        const auto resposta = cliente.Post(caminho, documento, "application/json");
        ASSERT_TRUE(resposta);
        EXPECT_EQ(resposta->status, 200);
    }
    const auto guardadas = servidor.requisicoes();
    ASSERT_EQ(guardadas.size(), 2u);
    EXPECT_EQ(guardadas[0].caminho, "/2");
    EXPECT_EQ(guardadas[1].caminho, "/3");
    EXPECT_EQ(guardadas[1].corpo.size(), 902u);
}

}  // namespace
