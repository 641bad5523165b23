#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "IntegracaoFixture.h"
#include "Webhooks.API.Grupo.h"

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
        processo_.terminate();
        if (!processo_.waitForFinished(10000)) processo_.kill();
    }

    QTemporaryDir dir_;
    QProcess processo_;
};

TEST_F(EchoServiceTest, ChecksBasicAuthenticationAndRecordsEachRequest) {
    const QString arquivo = dir_.filePath(QStringLiteral("echo.log"));
    inicia({"--user", "integrador", "--password", "s3nh@", "--log", arquivo});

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
    const QList<QByteArray> requisicoes = registro.readAll().trimmed().split('\n');
    ASSERT_EQ(requisicoes.size(), 2);
    const QByteArray esperada =
        R"({"method":"POST","path":"/grupos","body":"{\"documento\":\"Grupos\",\"operacao\":\"insert\",)"
        R"(\"id_integracao\":3,\"dados\":{\"codigo_familia\":2,\"codigo_grupo\":3,\"descricao\":\"ETIQUETAS\"}}"})";
    EXPECT_EQ(requisicoes[1], esperada);
    EXPECT_FALSE(requisicoes[0].contains("errada"));
}

TEST_F(EchoServiceTest, AnswersTheGivenStatusAndBody) {
    inicia({"--status", "503", "--body", "manutenção"});
    EXPECT_EQ(integration::TGrupo(&sessao_).Post_Grupo(QStringLiteral("2"), QStringLiteral("3"),
                                                       QStringLiteral("I"), QStringLiteral("N")),
              "manutenção");
    ASSERT_EQ(log().size(), 1);
    EXPECT_EQ(log()[0].situacao, "Integração Pendente (Servidor)");
}

}  // namespace
