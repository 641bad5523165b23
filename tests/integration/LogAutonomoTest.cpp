// The integration log's session on either engine: a session of its own (on the server a
// plain second connection) that commits while the caller's save is open and keeps its rows
// when the save rolls back; and publishing's role, which a login must hold to publish.
#include <gtest/gtest.h>

#include "IntegracaoFixture.h"
#include "SqlHelpers.h"
#include "integration/ErroIntegracao.h"
#include "integration/ExigePublicacao.h"
#include "integration/Grupo.h"

using korva::test::Engine;
using korva::test::IntegracaoTest;
using korva::test::scalar;

namespace {

const QString kNomeDoGrupo = QStringLiteral("select nome from korva_mat.grupo where codigo_familia = 1 and codigo_grupo = 2");
const QString kLinhasDoLog = QStringLiteral("select count(*) from korva_mat.integracao_log");

// The save of a group as a record form makes it: its row written in the session's
// transaction, then the publication the save requires.
void salvaGrupoPublicando(db::Database& sessao, db::Connection& conexao) {
    conexao.execute(QStringLiteral("update korva_mat.grupo set nome = 'SAL GROSSO' "
                                   "where codigo_familia = 1 and codigo_grupo = 2"));
    integration::ExigePublicacao([&] {
        return integration::TGrupo(&sessao).Post_Grupo(QStringLiteral("1"), QStringLiteral("2"),
                                                       QStringLiteral("U"), QStringLiteral("N"));
    });
}

// On the server the session is a login that holds publishing's role.
class LogAutonomoTest : public IntegracaoTest, public ::testing::WithParamInterface<Engine> {
protected:
    LogAutonomoTest()
        : IntegracaoTest(GetParam(), GetParam() == Engine::Server ? QStringLiteral("PUBLICADOR")
                                                                  : QStringLiteral("KORVA")) {}
};

TEST_P(LogAutonomoTest, TheLogCommitsWhileTheSaveIsOpenAndOutlivesItsRollback) {
    auto outra = banco_.open();
    sessao_.StartTransaction();
    salvaGrupoPublicando(sessao_, *conexao_);
    const auto recebidas = echo_.requisicoes();
    ASSERT_EQ(recebidas.size(), 1u);
    EXPECT_NE(recebidas[0].corpo.find("SAL GROSSO"), std::string::npos);  // the save's own row

    // the save is still open: another session already sees the log, not the save
    EXPECT_TRUE(sessao_.InTransaction());
    EXPECT_EQ(scalar(*outra, kLinhasDoLog).toInt(), 1);
    EXPECT_EQ(scalar(*outra, kNomeDoGrupo).toString(), "SAL E CONDIMENTOS");

    sessao_.Rollback();
    EXPECT_EQ(scalar(*outra, kNomeDoGrupo).toString(), "SAL E CONDIMENTOS");
    const auto linhas = log();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].chave, "2");
    EXPECT_EQ(linhas[0].situacao, "Integração Concluida");
    EXPECT_EQ(scalar(*outra, QStringLiteral("select ultima_mensagem from korva_mat.integracao_recurso "
                                            "where nome_recurso = 'Grupos'"))
                  .toString(),
              "Integração OK");

    // the next save commits with its publication
    sessao_.StartTransaction();
    salvaGrupoPublicando(sessao_, *conexao_);
    sessao_.Commit();
    EXPECT_EQ(scalar(*outra, kNomeDoGrupo).toString(), "SAL GROSSO");
    EXPECT_EQ(scalar(*outra, kLinhasDoLog).toInt(), 2);
}

KORVA_ON_BOTH_ENGINES(LogAutonomoTest);

// A login without publishing's role: on the server one with only the module's rights, on the
// embedded engine a user whose grant was taken away.
class SemPapelDePublicacaoTest : public IntegracaoTest, public ::testing::WithParamInterface<Engine> {
protected:
    SemPapelDePublicacaoTest()
        : IntegracaoTest(GetParam(), GetParam() == Engine::Server ? QStringLiteral("LEITOR")
                                                                  : QStringLiteral("KORVA")) {
        if (GetParam() == Engine::Embedded)
            executa(QStringLiteral("delete from sys.sysauth$ where privilege# = "
                                   "(select user# from sys.user$ where name = 'KORVA_PUBLICACAO')"));
    }
};

// The refusal is a failed publication: the save rolls back, nothing is sent or logged.
TEST_P(SemPapelDePublicacaoTest, TheRefusalFailsThePublicationAndTheSaveRollsBack) {
    sessao_.StartTransaction();
    try {
        salvaGrupoPublicando(sessao_, *conexao_);
        ADD_FAILURE() << "published without the role";
    } catch (const integration::ErroIntegracao& e) {
        const QString esperado = GetParam() == Engine::Server ? QStringLiteral("ORA-01031")
                                                              : QStringLiteral("ORA-01924");
        EXPECT_TRUE(e.mensagem().contains(esperado)) << e.mensagem().toStdString();
    }
    sessao_.Rollback();

    EXPECT_EQ(valor(kNomeDoGrupo).toString(), "SAL E CONDIMENTOS");
    EXPECT_TRUE(echo_.requisicoes().empty());
    EXPECT_TRUE(log().isEmpty());
    EXPECT_EQ(sessao_.findChild<db::Database*>(QStringLiteral("Conexao")), nullptr);
}

KORVA_ON_BOTH_ENGINES(SemPapelDePublicacaoTest);

}  // namespace
