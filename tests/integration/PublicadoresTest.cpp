/*
 * Tests the group, family and product publishers against the fixture's echo service. Each Post_
 * call reads the record through the module session, posts a JSON document to a path chosen by the
 * document kind, and writes a log row. It returns "OK" or the failure text as its result. The
 * tests cover the exact body sent, records that are not found, identifiers that are not whole
 * numbers, an unconfigured URL, and failures of the service or the connection. They also cover the
 * log session, which commits apart from the caller's transaction, enables the publishing role and
 * follows the module session to another database. ExigePublicacao turns any result other than
 * "OK", or a database error, into an ErroIntegracao.
 */
#include <gtest/gtest.h>

#include "database/EmbeddedConnection.h"
#include "integration/ErroIntegracao.h"
#include "db/Errors.h"
#include "IntegracaoFixture.h"
#include "integration/Conexao.h"
#include "integration/Familia.h"
#include "integration/Grupo.h"
#include "integration/Produtos.h"
#include "integration/ExigePublicacao.h"

using namespace integration;
using korva::test::IntegracaoTest;
using korva::test::LinhaLog;

namespace {

class PublicadoresTest : public IntegracaoTest {
protected:
    // Group 3/7 has double quotes in its name, so the expected body checks JSON escaping.
    PublicadoresTest() {
        executa(
            QStringLiteral("insert into korva_mat.grupo (codigo_familia, codigo_grupo, nome) "
                           "values (3, 7, 'DESINFETANTES \"HOSPITALARES\"')"));
        // Material 1001 names warehouse 2.
        executa(
            QStringLiteral("insert into korva_mat.material (codigo_material, tipo_material, nome, "
                           "codigo_familia, codigo_grupo,"
                           " codigo_unidade_medida, codigo_almoxarifado) values (1001, 'P', 'COXÃO "
                           "MOLE RESFRIADO', 5, 1, 'KG', 2)"));
        // Material 1002 has no warehouse, which the product test expects to be sent as 0.
        executa(
            QStringLiteral("insert into korva_mat.material (codigo_material, tipo_material, nome, "
                           "codigo_familia, codigo_grupo,"
                           " codigo_unidade_medida) values (1002, 'M', 'ÁLCOOL 70%', 3, 2, 'L')"));
    }

    // Returns an empty string when no request has arrived, so a find on it fails instead of
    // indexing an empty list.
    std::string ultimoCorpo() {
        const auto recebidas = echo_.requisicoes();
        return recebidas.empty() ? std::string() : recebidas.back().corpo;
    }
};

// Operation "I" is sent as "insert". The group code 7 becomes both id_integracao and the log key,
// and the log identifier is "INCLUSÃO".
TEST_F(PublicadoresTest, GroupIsPostedWithItsCodesAndNameAndLoggedByGroupCode) {
    EXPECT_EQ(TGrupo(&sessao_).Post_Grupo(QStringLiteral("3"), QStringLiteral("7"),
                                          QStringLiteral("I"), QStringLiteral("N")),
              "OK");
    const auto recebidas = echo_.requisicoes();
    ASSERT_EQ(recebidas.size(), 1u);
    EXPECT_EQ(recebidas[0].metodo, "POST");
    EXPECT_EQ(recebidas[0].caminho, "/grupos");
    EXPECT_EQ(
        recebidas[0].corpo,
        R"({"documento":"Grupos","operacao":"insert","id_integracao":7,)"
        R"("dados":{"codigo_familia":3,"codigo_grupo":7,"descricao":"DESINFETANTES \"HOSPITALARES\""}})");
    const QVector<LinhaLog> linhas = log();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].chave, "7");
    EXPECT_EQ(linhas[0].identificador, "INCLUSÃO");
}

// Operation "U" is sent as "update" and logged as "ALTERAÇÃO". Each call to log() reads the log
// table again.
TEST_F(PublicadoresTest, UpdatedFamilyIsStillPosted) {
    EXPECT_EQ(TFamilia(&sessao_).Post_Familia(QStringLiteral("4"), QStringLiteral("U"),
                                              QStringLiteral("N")),
              "OK");
    const auto recebidas = echo_.requisicoes();
    ASSERT_EQ(recebidas.size(), 1u);
    EXPECT_EQ(recebidas[0].metodo, "POST");
    EXPECT_EQ(recebidas[0].caminho, "/familias");
    EXPECT_EQ(recebidas[0].corpo,
              R"({"documento":"Familia","operacao":"update","id_integracao":4,)"
              R"("dados":{"codigo_familia":4,"descricao":"MANUTENÇÃO INDUSTRIAL"}})");
    ASSERT_EQ(log().size(), 1);
    EXPECT_EQ(log()[0].identificador, "ALTERAÇÃO");
}

// A material is sent as a product. Its code becomes codigo_produto and its tipo_material becomes
// "tipo", and the fields follow the fixed order shown.
TEST_F(PublicadoresTest, MaterialIsPostedAsProductAndAnEmptyWarehouseAsZero) {
    TProdutos produtos(&sessao_);
    EXPECT_EQ(
        produtos.Post_Produto(QStringLiteral("1001"), QStringLiteral("I"), QStringLiteral("N")),
        "OK");
    EXPECT_EQ(
        ultimoCorpo(),
        R"({"documento":"Produtos","operacao":"insert","id_integracao":1001,"dados":{"codigo_produto":1001,)"
        R"("nome":"COXÃO MOLE RESFRIADO","tipo":"P","codigo_unidade_medida":"KG","codigo_almoxarifado":2,)"
        R"("codigo_familia":5,"codigo_grupo":1}})");
    EXPECT_EQ(
        produtos.Post_Produto(QStringLiteral("1002"), QStringLiteral("U"), QStringLiteral("N")),
        "OK");
    // Material 1002 was inserted without a warehouse, so its body must carry codigo_almoxarifado
    // as 0.
    EXPECT_NE(ultimoCorpo().find(R"("codigo_almoxarifado":0,)"), std::string::npos)
        << ultimoCorpo();
    EXPECT_EQ(echo_.requisicoes().back().caminho, "/produtos");
}

// The lookup uses both codes: group 7 exists only under family 3, so family 1 with group 7 is not
// found, just like group 99. Each miss is returned as text, and no request is sent and no row is
// logged.
TEST_F(PublicadoresTest, RecordNotFoundIsTheResult) {
    EXPECT_EQ(TGrupo(&sessao_).Post_Grupo(QStringLiteral("3"), QStringLiteral("99"),
                                          QStringLiteral("I"), QStringLiteral("N")),
              "Grupo não foi encontrado, Verifique.");
    EXPECT_EQ(TGrupo(&sessao_).Post_Grupo(QStringLiteral("1"), QStringLiteral("7"),
                                          QStringLiteral("I"), QStringLiteral("N")),
              "Grupo não foi encontrado, Verifique.");
    EXPECT_EQ(TFamilia(&sessao_).Post_Familia(QStringLiteral("abc"), QStringLiteral("I"),
                                              QStringLiteral("N")),
              "Familia não foi encontrada, Verifique.");
    EXPECT_EQ(TProdutos(&sessao_).Post_Produto(QStringLiteral("5"), QStringLiteral("I"),
                                               QStringLiteral("N")),
              "Produto não foi encontrado, Verifique.");
    EXPECT_TRUE(echo_.requisicoes().empty());
    EXPECT_TRUE(log().isEmpty());
}

// Each identifier is rejected before any lookup: one would splice a field into the JSON, one is a
// hex literal, and one uses an exponent. The message quotes the identifier as given.
TEST_F(PublicadoresTest, IdentifierThatIsNotAWholeNumberNeverReachesTheDocument) {
    // Text that is not a number reads the record of code 0.
    executa(QStringLiteral(
        "insert into korva_mat.familia (codigo_familia, nome) values (0, 'SEM FAMÍLIA')"));
    for (const char* id : {"0, \"operacao\": \"delete\"", "0x1F", "1e3"}) {
        const QString resultado = TFamilia(&sessao_).Post_Familia(
            QString::fromLatin1(id), QStringLiteral("I"), QStringLiteral("N"));
        EXPECT_EQ(
            resultado,
            QStringLiteral("Identificador de integração inválido: \"%1\" não é um número inteiro.")
                .arg(QString::fromLatin1(id)));
    }
    EXPECT_TRUE(echo_.requisicoes().empty());
}

// Clearing the API's URL leaves publishing unconfigured, and then every call returns "OK" with no
// request and no log row.
TEST_F(PublicadoresTest, NotConfiguredIsOkWithoutContactingTheService) {
    defineUrl(QString());
    EXPECT_EQ(TGrupo(&sessao_).Post_Grupo(QStringLiteral("3"), QStringLiteral("7"),
                                          QStringLiteral("I"), QStringLiteral("N")),
              "OK");
    // Not configured wins even over a record that does not exist.
    EXPECT_EQ(TProdutos(&sessao_).Post_Produto(QStringLiteral("5"), QStringLiteral("I"),
                                               QStringLiteral("N")),
              "OK");
    EXPECT_TRUE(echo_.requisicoes().empty());
    EXPECT_TRUE(log().isEmpty());
}

// A 200 answer whose status is "Erro" yields its message field, and a 500 answer yields its raw
// body. A refused connection yields a text whose characters 15 to 19 are "10061". None of these
// throws.
TEST_F(PublicadoresTest, FailuresAreTheResultNeverAnException) {
    echo_.defineResposta(
        200, std::string(R"({"status":"Erro","message":"Família inexistente no destino"})"));
    EXPECT_EQ(TFamilia(&sessao_).Post_Familia(QStringLiteral("4"), QStringLiteral("I"),
                                              QStringLiteral("N")),
              "Família inexistente no destino");
    echo_.defineResposta(500, std::string("indisponível"));
    EXPECT_EQ(TFamilia(&sessao_).Post_Familia(QStringLiteral("4"), QStringLiteral("I"),
                                              QStringLiteral("N")),
              "indisponível");
    korva::test::PortaFechada fechada;
    defineUrl(QStringLiteral("http://127.0.0.1:%1").arg(fechada.porta()));
    EXPECT_EQ(TFamilia(&sessao_)
                  .Post_Familia(QStringLiteral("4"), QStringLiteral("I"), QStringLiteral("N"))
                  .mid(15, 5),
              "10061");
}

// The update runs inside the caller's open transaction, and the body sent carries the uncommitted
// name, so the publisher reads through the module session. After the rollback the name is back but
// the log row remains.
TEST_F(PublicadoresTest, LogRowsAndTheirIdentifiersSurviveTheCallersRollback) {
    sessao_.StartTransaction();
    executa(
        QStringLiteral("update korva_mat.grupo set nome = 'NOVO NOME' where codigo_familia = 3 and "
                       "codigo_grupo = 7"));
    ExigePublicacao([&] {
        return TGrupo(&sessao_).Post_Grupo(QStringLiteral("3"), QStringLiteral("7"),
                                           QStringLiteral("U"), QStringLiteral("N"));
    });
    EXPECT_NE(ultimoCorpo().find("NOVO NOME"),
              std::string::npos);  // the save's own row, uncommitted
    sessao_.Rollback();

    EXPECT_EQ(
        valor(QStringLiteral(
                  "select nome from korva_mat.grupo where codigo_familia = 3 and codigo_grupo = 7"))
            .toString(),
        "DESINFETANTES \"HOSPITALARES\"");
    QVector<LinhaLog> linhas = log();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].situacao, "Integração Concluida");

    // A later publication made outside any transaction adds a row with a greater id than the row
    // that outlived the rollback.
    EXPECT_EQ(TGrupo(&sessao_).Post_Grupo(QStringLiteral("3"), QStringLiteral("7"),
                                          QStringLiteral("U"), QStringLiteral("N")),
              "OK");
    linhas = log();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_GT(linhas[1].id, linhas[0].id);
}

TEST_F(PublicadoresTest, PublicationInsideASaveThatAlreadyTookSequenceValues) {
    // The save took a sequence value and wrote its row before publishing, as the
    // material record does; the log session must still write, and the log survive.
    sessao_.StartTransaction();
    // A sequence value is taken inside the open transaction, before any publishing.
    const qint64 codigo =
        valor(QStringLiteral("select korva_mat.sq_codigo_material.nextval from dual")).toLongLong();
    executa(
        QStringLiteral(
            "insert into korva_mat.material (codigo_material, tipo_material, nome, codigo_familia,"
            " codigo_grupo, codigo_unidade_medida) values (:c, 'P', 'PICANHA', 5, 1, 'KG')"),
        {{QStringLiteral("c"), codigo, db::FieldKind::Integer}});
    // The resource check must also answer inside that open transaction.
    EXPECT_TRUE(TConexao(&sessao_).RecursoHabilitado(QStringLiteral("BriventoWebhooks"),
                                                     QStringLiteral("Produtos")));
    EXPECT_EQ(TProdutos(&sessao_).Post_Produto(QString::number(codigo), QStringLiteral("I"),
                                               QStringLiteral("N")),
              "OK");
    EXPECT_EQ(TProdutos(&sessao_).Post_Produto(QString::number(codigo), QStringLiteral("U"),
                                               QStringLiteral("N")),
              "OK");
    // Both publications' log rows remain after the rollback, including the row for the insert.
    sessao_.Rollback();
    EXPECT_EQ(log().size(), 2);
}

// MensagemErroWebHooks prefixes a text with a header that ends in a space and a carriage return.
// ExigePublicacao does not throw on "OK". Any other result, and a DatabaseError thrown by the
// publisher, both surface as ErroIntegracao carrying the prefix plus the text.
TEST_F(PublicadoresTest, CallersContractWrapsEveryFailure) {
    const QString prefixo = QStringLiteral("Erro ao comunicar com o WebHooks \r");
    EXPECT_EQ(MensagemErroWebHooks(QStringLiteral("x")), prefixo + "x");
    EXPECT_NO_THROW(ExigePublicacao([] { return QStringLiteral("OK"); }));
    const auto mensagemDe = [](const std::function<QString()>& publica) {
        try {
            ExigePublicacao(publica);
        } catch (const ErroIntegracao& e) {
            return e.mensagem();
        }
        // An empty string is returned when nothing was thrown, so a call that did not throw fails
        // the comparison.
        return QString();
    };
    EXPECT_EQ(mensagemDe([] { return QStringLiteral("Grupo não foi encontrado, Verifique."); }),
              prefixo + "Grupo não foi encontrado, Verifique.");
    EXPECT_EQ(mensagemDe([]() -> QString {
                  throw db::DatabaseError(QStringLiteral("ORA-00001: unique constraint"));
              }),
              prefixo + "ORA-00001: unique constraint");
}

// The log session enables publishing's role, with its own password; the module's role and
// its password are not its business.
TEST_F(PublicadoresTest, LogSessionEnablesTheRoleWithTheConfiguredPassword) {
    // Stores a role's password in sys.user$, hashed by hashRolePassword with the salt "sal".
    const auto senhaDoPapel = [&](const char* papel, const char* senha) {
        executa(QStringLiteral("update sys.user$ set password = :p where name = :n"),
                {{QStringLiteral("p"), database::EmbeddedConnection::hashRolePassword(
                                           QString::fromUtf8(senha), QStringLiteral("sal"))},
                 {QStringLiteral("n"), QString::fromUtf8(papel)}});
    };
    senhaDoPapel("KORVA_USER", "do-modulo");
    senhaDoPapel("KORVA_PUBLICACAO", "papel-secreto");
    korva::test::Ambiente doModulo("KORVA_ROLE_PASSWORD", "do-modulo");
    {
        // With the wrong publishing password, the result starts with ORA-01979 and names the role.
        // It does not contain the password that was given, and nothing is sent.
        korva::test::Ambiente errada("KORVA_PUBLISHING_ROLE_PASSWORD", "outra");
        const QString resultado = TFamilia(&sessao_).Post_Familia(
            QStringLiteral("4"), QStringLiteral("I"), QStringLiteral("N"));
        EXPECT_TRUE(resultado.startsWith(QStringLiteral("ORA-01979"))) << resultado.toStdString();
        EXPECT_TRUE(resultado.contains(QStringLiteral("KORVA_PUBLICACAO"))) << resultado.toStdString();
        EXPECT_FALSE(resultado.contains(QStringLiteral("outra")));
        EXPECT_TRUE(echo_.requisicoes().empty());
    }
    korva::test::Ambiente senha("KORVA_PUBLISHING_ROLE_PASSWORD", "papel-secreto");
    EXPECT_EQ(TFamilia(&sessao_).Post_Familia(QStringLiteral("4"), QStringLiteral("I"),
                                              QStringLiteral("N")),
              "OK");
    // Closes the log session, so the next publication opens a new one and enables a role under the
    // settings changed in the environment.
    fechaSessaoDeLog();
    {
        // another role named by the installation
        korva::test::Ambiente outroPapel("KORVA_PUBLISHING_ROLE_NAME", "KORVA_USER");
        // KORVA_PUBLISHING_ROLE_NAME points the log session at the module's role, which is enabled
        // here with that role's own password.
        korva::test::Ambiente suaSenha("KORVA_PUBLISHING_ROLE_PASSWORD", "do-modulo");
        EXPECT_EQ(TFamilia(&sessao_).Post_Familia(QStringLiteral("4"), QStringLiteral("U"),
                                                  QStringLiteral("N")),
                  "OK");
    }
    fechaSessaoDeLog();
    // a user not granted the role publishes nothing
    executa(QStringLiteral("delete from sys.sysauth$ where privilege# = "
                           "(select user# from sys.user$ where name = 'KORVA_PUBLICACAO')"));
    // Once the grant is removed, the refusal is ORA-01924. The request count stays at 2, one for
    // each earlier successful publication.
    const QString recusa = TFamilia(&sessao_).Post_Familia(QStringLiteral("4"), QStringLiteral("U"),
                                                          QStringLiteral("N"));
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("ORA-01924"))) << recusa.toStdString();
    EXPECT_EQ(echo_.requisicoes().size(), 2u);
}

// The first publication makes the module session a child Database named "Conexao". The next
// publication reuses it, so there is exactly one child, and the "Data_Base" lookup still finds the
// module session.
TEST_F(PublicadoresTest, LogSessionStaysOpenAndFollowsTheModuleSession) {
    EXPECT_EQ(TFamilia(&sessao_).Post_Familia(QStringLiteral("4"), QStringLiteral("I"),
                                              QStringLiteral("N")),
              "OK");
    auto* conexao = sessao_.findChild<db::Database*>(QStringLiteral("Conexao"));
    ASSERT_NE(conexao, nullptr);
    EXPECT_EQ(TFamilia(&sessao_).Post_Familia(QStringLiteral("4"), QStringLiteral("U"),
                                              QStringLiteral("N")),
              "OK");
    EXPECT_EQ(sessao_.findChildren<db::Database*>().size(), 1);
    EXPECT_EQ(db::Database::find(QStringLiteral("Data_Base")), &sessao_);

    // The module session moves to another database: the log follows it there.
    korva::test::TempDatabase outro(true);
    auto outraConexao = outro.open();
    // The other database gets its own API URL pointing at the echo service; without it, publishing
    // there would have no service to reach.
    outraConexao->execute(QStringLiteral("update korva_mat.integracao_api set url = :url"),
                          {{QStringLiteral("url"), urlEcho()}});
    // Once the module session is attached elsewhere and its server name changed, the log session
    // writes its row into the new database. It does so with the same single child.
    sessao_.Attach(outraConexao.get());
    sessao_.SetParams(
        {QStringLiteral("SERVER NAME=") + outro.path(), QStringLiteral("USER NAME=KORVA")});
    EXPECT_EQ(TFamilia(&sessao_).Post_Familia(QStringLiteral("4"), QStringLiteral("I"),
                                              QStringLiteral("N")),
              "OK");
    auto cursor =
        outraConexao->execute(QStringLiteral("select count(*) from korva_mat.integracao_log"));
    QVector<QVariant> linha;
    ASSERT_TRUE(cursor->next(linha));
    EXPECT_EQ(linha[0].toInt(), 1);
    EXPECT_EQ(sessao_.findChildren<db::Database*>().size(), 1);
    sessao_.Detach();
}

}  // namespace
