/*
 * These tests drive TConexao::RequestJson against the fixture's echo service and check both sides
 * of each call. One side is what the service received: method, path, headers and body. The other
 * is what was written to korva_mat.integracao_log and to the resource row in
 * korva_mat.integracao_recurso. Tests reshape a call by changing the echo reply with
 * echo_.defineResposta, the API address with defineUrl, or the credentials before calling envia.
 * envia builds a new TConexao on the fixture's session for every call and turns an ErroIntegracao
 * into a message, so one Chamada holds the result, the error and the status. The helpers read the
 * log and resource rows through the same connection the session is attached to.
 */
#include <gtest/gtest.h>

#include "integration/ErroIntegracao.h"
#include "IntegracaoFixture.h"
#include "integration/Conexao.h"

using integration::ErroIntegracao;
using integration::TConexao;
using korva::test::IntegracaoTest;
using korva::test::LinhaLog;
using nlohmann::ordered_json;

namespace {

// ordered_json keeps insertion order, which is why the sent body can be compared with the exact
// string {"documento":"Grupos","id_integracao":7}.
const ordered_json kDocumento = {{"documento", "Grupos"}, {"id_integracao", 7}};

struct Chamada {
    QString resultado;
    QString erro;  // message of the exception, empty when none
    // Stays -1 until RequestJson writes it through its reference parameter. Tests read it even
    // after an exception, because the value is written before the throw.
    int status = -1;
};

class ConexaoTest : public IntegracaoTest {
protected:
    // RequestJson for the resource "Grupos" (service "grupos"), key "7", as the publishers call it.
    Chamada envia(const QString& operacao = QStringLiteral("I"),
                  const QString& servico = QStringLiteral("grupos"),
                  const QString& metodoLog = QStringLiteral("I"),
                  const QString& jsonRetorno = QStringLiteral("N"),
                  const QString& chave = QStringLiteral("7")) {
        Chamada c;
        try {
            // A new TConexao is made for each call, so no state carries between calls except what
            // sits in the database and in the session.
            TConexao conexao(&sessao_);
            c.resultado = conexao.RequestJson(QStringLiteral("BriventoWebhooks"), operacao, servico,
                                              chave, kDocumento, c.status, metodoLog, jsonRetorno);
        } catch (const ErroIntegracao& e) {
            c.erro = e.mensagem();
        }
        return c;
    }

    QString ultimaMensagemDoRecurso() {
        return valor(QStringLiteral("select ultima_mensagem from korva_mat.integracao_recurso "
                                    "where nome_recurso = 'Grupos'"))
            .toString();
    }
    bool recursoTemPonteiro() {
        return !valor(QStringLiteral("select ponteiro_integracao from korva_mat.integracao_recurso "
                                     "where nome_recurso = 'Grupos'"))
                    .isNull();
    }
};

TEST_F(ConexaoTest, ResourceQueriesFollowTheApiAndItsUrl) {
    TConexao conexao(&sessao_);
    // The API and resource names given here differ in letter case and form from the stored ones
    // ("brivento", "GRUPOS") and are still reported as enabled.
    EXPECT_TRUE(conexao.RecursoHabilitado(QStringLiteral("brivento"), QStringLiteral("GRUPOS")));
    EXPECT_FALSE(
        conexao.RecursoHabilitado(QStringLiteral("BriventoWebhooks"), QStringLiteral("Marcas")));
    // RetornaNomeServico gives the service a resource is mapped to ("Familia" maps to "familias").
    // A resource without a mapping comes back unchanged ("Marcas").
    EXPECT_EQ(
        conexao.RetornaNomeServico(QStringLiteral("BriventoWebhooks"), QStringLiteral("Familia")),
        "familias");
    EXPECT_EQ(
        conexao.RetornaNomeServico(QStringLiteral("BriventoWebhooks"), QStringLiteral("Marcas")),
        "Marcas");

    // With the API's address cleared, Grupos counts as disabled, and its service name falls back
    // to the resource name itself.
    defineUrl(QString());
    EXPECT_FALSE(
        conexao.RecursoHabilitado(QStringLiteral("BriventoWebhooks"), QStringLiteral("Grupos")));
    EXPECT_EQ(
        conexao.RetornaNomeServico(QStringLiteral("BriventoWebhooks"), QStringLiteral("Grupos")),
        "Grupos");
}

TEST_F(ConexaoTest, OperationWordsByFirstLetter) {
    EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("D")), "delete");
    EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("Incluir")), "insert");
    EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("U")), "update");
    EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("G")), "update");
    EXPECT_EQ(TConexao::RetornaOperacao(QString()), "update");
}

TEST_F(ConexaoTest, BaseAddressAndServiceJoinWithOneSlash) {
    const struct {
        const char* sufixo;
        const char* caminho;
    } casos[] = {{"", "/grupos"}, {"/", "/grupos"}, {"//", "//grupos"}};
    for (const auto& caso : casos) {
        echo_.limpa();
        defineUrl(urlEcho() + QString::fromLatin1(caso.sufixo));
        EXPECT_EQ(envia().resultado, "OK") << caso.sufixo;
        const auto recebidas = echo_.requisicoes();
        ASSERT_EQ(recebidas.size(), 1u) << caso.sufixo;
        EXPECT_EQ(recebidas[0].caminho, caso.caminho) << caso.sufixo;
    }
}

TEST_F(ConexaoTest, SendsTheDocumentWithTheMethodOfTheOperation) {
    // The user and password are stored with surrounding spaces. The service must receive them
    // trimmed.
    defineCredenciais(QStringLiteral("  integrador "), QStringLiteral(" s3nh@ "));
    const struct {
        const char* operacao;
        const char* metodo;
    } casos[] = {{"I", "POST"}, {"U", "PUT"}, {"D", "DELETE"}};
    for (const auto& caso : casos) {
        echo_.limpa();
        EXPECT_EQ(envia(QString::fromLatin1(caso.operacao)).resultado, "OK");
        const auto recebidas = echo_.requisicoes();
        ASSERT_EQ(recebidas.size(), 1u);
        const auto& r = recebidas[0];
        EXPECT_EQ(r.metodo, caso.metodo);
        EXPECT_EQ(r.corpo, R"({"documento":"Grupos","id_integracao":7})");
        EXPECT_EQ(r.contentType, "application/json");
        EXPECT_EQ(r.contentEncoding, "UTF-8");
        EXPECT_EQ(r.accept, "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        EXPECT_EQ(r.usuario, "integrador");  // trimmed, as the password
    }
}

TEST_F(ConexaoTest, QueryAndPatchSendNothingAndFailTheFormatCheck) {
    // G and X send no request. The call throws the format-check error and still sets status 404.
    for (const char* operacao : {"G", "X"}) {
        const Chamada c = envia(QString::fromLatin1(operacao));
        EXPECT_EQ(c.erro.left(25), "Atenção Json fora do padr") << operacao;
        EXPECT_EQ(c.status, 404);
    }
    EXPECT_TRUE(echo_.requisicoes().empty());
}

TEST_F(ConexaoTest, OkReplyLogsOneRowThatResolvesEarlierPendingRowsOfTheSameRecord) {
    // While the echo service answers 500, three pending rows are written. Row 0 matches the later
    // success in kind (log method I) and key 7. Row 1 differs in kind (log method U, ALTERAÇÃO).
    // Row 2 differs in key (8).
    echo_.defineResposta(500, std::string("falhou"));
    envia();  // pending, INCLUSÃO of 7
    envia(QStringLiteral("I"), QStringLiteral("grupos"), QStringLiteral("U"));  // another kind
    envia(QStringLiteral("I"), QStringLiteral("grupos"), QStringLiteral("I"), QStringLiteral("N"),
          QStringLiteral("8"));  // another key
    // std::nullopt restores the echo service's default reply, {"status":"OK","message":"POST
    // /grupos recebido"}.
    echo_.defineResposta(200, std::nullopt);

    const Chamada c = envia();
    EXPECT_EQ(c.resultado, "OK");
    EXPECT_EQ(c.status, 200);
    const QVector<LinhaLog> linhas = log();
    ASSERT_EQ(linhas.size(), 4);
    const LinhaLog& nova = linhas[3];
    EXPECT_EQ(nova.situacao, "Integração Concluida");
    EXPECT_EQ(nova.identificador, "INCLUSÃO");
    EXPECT_EQ(nova.chave, "7");
    EXPECT_EQ(nova.resolve, 0);
    EXPECT_EQ(nova.envio, R"({"documento":"Grupos","id_integracao":7})");
    EXPECT_EQ(nova.retorno, R"({"status":"OK","message":"POST /grupos recebido"})");
    EXPECT_EQ(nova.mensagem, nova.retorno);

    // Only the earlier row with the same kind and key is resolved: its resolve flag drops to 0 and
    // it points at the new row. Rows 1 and 2 stay pending with resolve 1.
    EXPECT_EQ(linhas[0].resolve, 0);
    EXPECT_EQ(linhas[0].idResolve, nova.id);
    EXPECT_EQ(linhas[1].identificador, "ALTERAÇÃO");
    EXPECT_EQ(linhas[1].resolve, 1);
    EXPECT_EQ(linhas[2].chave, "8");
    EXPECT_EQ(linhas[2].resolve, 1);
    // A success that resolved earlier failures leaves the resource's last outcome alone.
    EXPECT_EQ(ultimaMensagemDoRecurso(), "Integração com pendências");
}

// The log row goes to the resource the API maps the service to (the first one, by key);
// where no API with an address maps it, to a resource named after the service itself.
TEST_F(ConexaoTest, LogRowBelongsToTheResourceTheServiceIsMappedTo) {
    // Adds API 9, which has no URL, and three resources. Resource 7 on API 1 maps to grupos-v2,
    // resource 8 on API 9 maps to marcas, and resource 9 on API 1 maps to cadastro/grupos.
    executa(QStringLiteral(
        "insert into korva_mat.integracao_api (id_integracao_api, nome) values (9, 'Sem URL')"));
    executa(QStringLiteral(
        "insert into korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
        "nome_recurso, stored_procedure) "
        "select 7, 1, 'Grupos', 'grupos-v2' from dual union all "
        "select 8, 9, 'Marcas', 'marcas' from dual union all "
        "select 9, 1, 'Linhas', 'cadastro/grupos' from dual"));
    // Reads the resource id of the log row with the highest id, which is the row the latest call
    // wrote.
    const auto recursoDoUltimo = [&] {
        return valor(QStringLiteral("select id_integracao_recurso from korva_mat.integracao_log "
                                    "where id_integracao_log = (select max(id_integracao_log) "
                                    "from korva_mat.integracao_log)"))
            .toInt();
    };
    const struct {
        const char* servico;
        int recurso;  // 0: not logged
    } casos[] = {
        {"grupos", 1},           // mapped to "Grupos": the first such resource holding "grupos"
        {"grupos-v2", 7},        // mapped to "Grupos" too, and only row 7 holds "grupos-v2"
        {"marcas", 8},           // its API has no address: the resource named "marcas"
        {"cadastro/grupos", 9},  // mapped to "Linhas"
        {"outros", 0},
    };
    // Counts the rows expected so far. A service that maps to no resource ("outros") must add
    // none, while the call still returns OK.
    int linhas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.servico);
        EXPECT_EQ(envia(QStringLiteral("I"), QString::fromLatin1(c.servico)).resultado, "OK");
        if (c.recurso) ++linhas;
        ASSERT_EQ(log().size(), linhas);
        if (c.recurso) {
            EXPECT_EQ(recursoDoUltimo(), c.recurso);
        }
    }
}

TEST_F(ConexaoTest, FirstOutcomeOfARecordMovesTheResourcePointer) {
    // The resource pointer is null until some record produces an outcome. The first successful
    // call sets it and records "Integração OK".
    EXPECT_FALSE(recursoTemPonteiro());
    EXPECT_EQ(envia().resultado, "OK");
    EXPECT_TRUE(recursoTemPonteiro());
    EXPECT_EQ(ultimaMensagemDoRecurso(), "Integração OK");
}

TEST_F(ConexaoTest, MensagemInsteadOfMessageIsAccepted) {
    // The reply uses "mensagem" twice. With jsonRetorno "N" the result is just "OK".
    echo_.defineResposta(200,
                         std::string(R"({"status":"OK","mensagem":"gravado","mensagem":"outra"})"));
    EXPECT_EQ(envia().resultado, "OK");
    // With jsonRetorno "S" the reply comes back as the result. Only the first "mensagem" is
    // renamed to "message", and the second is kept as it was.
    EXPECT_EQ(envia(QStringLiteral("I"), QStringLiteral("grupos"), QStringLiteral("I"),
                    QStringLiteral("S"))
                  .resultado,
              R"({"status":"OK","message":"gravado","mensagem":"outra"})");
}

TEST_F(ConexaoTest, StatusOtherThanOkIsAnErrorWithTheReplysMessageAndTwoRows) {
    echo_.defineResposta(
        200, std::string(R"({"status":"Erro","message":"Grupo sem família no destino"})"));
    // A status other than OK throws the reply's message and sets status 404.
    const Chamada c = envia();
    EXPECT_EQ(c.erro, "Grupo sem família no destino");
    EXPECT_EQ(c.status, 404);
    const QVector<LinhaLog> linhas = log();
    ASSERT_EQ(linhas.size(), 2);
    // The HTTP exchange itself is logged as concluded. A second pending row then holds the reply
    // with errorCode "404" placed before its fields.
    EXPECT_EQ(linhas[0].situacao, "Integração Concluida");
    EXPECT_EQ(linhas[1].situacao, "Integração Pendente (Cliente)");
    EXPECT_EQ(linhas[1].resolve, 1);
    const QString documento =
        R"({"errorCode":"404","status":"Erro","message":"Grupo sem família no destino"})";
    EXPECT_EQ(linhas[1].retorno, documento);
    EXPECT_EQ(linhas[1].mensagem, documento);
}

TEST_F(ConexaoTest, ReplyWithoutStatusOrMessageIsRefusedAndKeptInTheLog) {
    // A reply without status and message keys is refused with the fixed format message. Its raw
    // body is kept as the log's retorno, and the refusal text is kept as the message.
    echo_.defineResposta(200, std::string(R"({"resultado":"ok"})"));
    const Chamada c = envia();
    const QString esperado = QStringLiteral(
        "Atenção Json fora do padrão esperado pelo Brivento ERP! Campos esperados: status e "
        "message, "
        "por favor verifique!");
    EXPECT_EQ(c.erro, esperado);
    const QVector<LinhaLog> linhas = log();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].situacao, "Integração Pendente (Cliente)");
    EXPECT_EQ(linhas[0].retorno, R"({"resultado":"ok"})");
    EXPECT_EQ(linhas[0].mensagem, esperado);
}

TEST_F(ConexaoTest, ServerErrorStatusIsTheResultWithoutException) {
    const struct {
        int status;
        const char* corpo;
        const char* resultado;
        const char* situacao;
    } casos[] = {
        {500, "Internal error <b>x</b>", "Internal error <b>x</b>",
         "Integração Pendente (Servidor)"},
        {403, "  ", R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
         "Integração Pendente (Cliente)"},
        {403, R"({"status":"Erro","message":"sem acesso"})",
         R"({"status":"Erro","message":"sem acesso"})", "Integração Pendente (Cliente)"},
        {404, "", "", "Integração Pendente (Cliente)"},
        {302, "", "", "Integração Pendente (Cliente)"},
        {451, "x", "x", "ERRO DESCONHECIDO"},
    };
    for (const auto& caso : casos) {
        // The log is emptied before each case so the case's single row is always at index 0.
        executa(QStringLiteral("delete korva_mat.integracao_log"));
        echo_.defineResposta(caso.status, std::string(caso.corpo));
        const Chamada c = envia();
        EXPECT_TRUE(c.erro.isEmpty()) << caso.status << " " << c.erro.toStdString();
        EXPECT_EQ(c.resultado, caso.resultado) << caso.status;
        EXPECT_EQ(c.status, caso.status);
        const QVector<LinhaLog> linhas = log();
        ASSERT_EQ(linhas.size(), 1) << caso.status;
        EXPECT_EQ(linhas[0].situacao, caso.situacao) << caso.status;
        EXPECT_EQ(linhas[0].resolve, 1);
        EXPECT_EQ(linhas[0].retorno, caso.resultado);
    }
}

TEST_F(ConexaoTest, ServiceNotOnlineIsLoggedAsRefusedConnection) {
    // PortaFechada binds a port but does not listen on it, so the connection is refused.
    korva::test::PortaFechada fechada;
    defineUrl(QStringLiteral("http://127.0.0.1:%1").arg(fechada.porta()));
    const Chamada c = envia();
    // The error text, after trimming, carries 10061 at characters 15 to 19, and the same number is
    // the status.
    EXPECT_EQ(c.erro.trimmed().mid(15, 5), "10061") << c.erro.toStdString();
    EXPECT_EQ(c.status, 10061);
    const QVector<LinhaLog> linhas = log();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].situacao, "Conexão Recusada (Servidor não está online)");
    EXPECT_EQ(linhas[0].resolve, 1);
    // The retorno column holds the error wrapped by TConexao::DocumentoErro. The resource's last
    // message records that no integration happened.
    EXPECT_EQ(linhas[0].retorno, TConexao::DocumentoErro(c.erro));
    EXPECT_EQ(ultimaMensagemDoRecurso(), "Não Houve Integração");
}

TEST_F(ConexaoTest, ServiceThatNeverAnswersTimesOutLikeARefusedConnection) {
    // Lowers the HTTP timeout to 0.3 for this test only. Ambiente restores the fixture's value of
    // 10 when it goes out of scope.
    korva::test::Ambiente curto("KORVA_HTTP_TIMEOUT", "0.3");
    // PortaMuda listens but nothing accepts or answers. The timeout is then reported with the same
    // status 10061 and log situation as a refused connection.
    korva::test::PortaMuda muda;
    defineUrl(QStringLiteral("http://127.0.0.1:%1").arg(muda.porta()));
    const Chamada c = envia();
    EXPECT_EQ(c.status, 10061) << c.erro.toStdString();
    ASSERT_EQ(log().size(), 1);
    EXPECT_EQ(log()[0].situacao, "Conexão Recusada (Servidor não está online)");
}

TEST_F(ConexaoTest, ApiWithoutUrlAnswersLocallyWithoutSendingOrLogging) {
    // Without an address, the error document is returned as the result, not thrown. An API name
    // with no row ("OutraApi") gives the same document. In both cases nothing is sent and nothing
    // is logged.
    defineUrl(QString());
    const QString esperado =
        R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})";
    EXPECT_EQ(envia().resultado, esperado);
    TConexao conexao(&sessao_);
    int status = 0;
    EXPECT_EQ(conexao.RequestJson(QStringLiteral("OutraApi"), QStringLiteral("I"),
                                  QStringLiteral("grupos"), QStringLiteral("7"), kDocumento, status,
                                  QStringLiteral("I"), QStringLiteral("N")),
              esperado);
    EXPECT_TRUE(echo_.requisicoes().empty());
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(ConexaoTest, ServiceWithoutResourceRowIsSentButNotLogged) {
    // The marcas service has no resource row in the fixture's data. The request still goes out,
    // but no log row is written.
    EXPECT_EQ(envia(QStringLiteral("I"), QStringLiteral("marcas")).resultado, "OK");
    EXPECT_EQ(echo_.requisicoes().size(), 1u);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(ConexaoTest, UnreadableLogSequenceFailsTheCall) {
    // Without the log sequence, the call fails with a message naming the sequence, and no row is
    // written.
    executa(QStringLiteral("DROP SEQUENCE KORVA_MAT.SQ_INTEGRACAO_LOG"));
    EXPECT_EQ(envia().erro, "Sequence korva_mat.sq_integracao_log não existe!");
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(ConexaoTest, LogKeepsNeitherPasswordNorAuthorization) {
    defineCredenciais(QStringLiteral("integrador"), QStringLiteral("s3nh@-secreta"));
    // A 401 and then a 200 produce two rows. The query looks in every sent, returned and message
    // column for the password fragment, for any case of AUTHORIZATION, and for a third fixed
    // string, and expects none.
    echo_.defineResposta(401, std::string());
    envia();
    echo_.defineResposta(200, std::nullopt);
    envia();
    auto cursor = conexao_->execute(QStringLiteral(
        "select count(*) from korva_mat.integracao_log"
        " where instr(json_envio || json_retorno || mensagem_retorno, 's3nh@') > 0"
        "    or instr(upper(json_envio || json_retorno || mensagem_retorno), 'AUTHORIZATION') > 0"
        "    or instr(json_envio || json_retorno || mensagem_retorno, "
        "'aW50ZWdyYWRvcjpzM25oQC1zZWNyZXRh') > 0"));
    QVector<QVariant> linha;
    ASSERT_TRUE(cursor->next(linha));
    EXPECT_EQ(linha[0].toInt(), 0);
    EXPECT_EQ(log().size(), 2);
}

}  // namespace
