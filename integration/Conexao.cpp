/*
 * Publishes JSON to a configured HTTP API and logs every attempt. TConexao resolves the module
 * session, then reuses or opens a child log session (SessaoLog) that holds the HTTP client and the
 * prepared statements. RequestJson reads the API's url and credentials, sends the body by POST,
 * PUT or DELETE, checks the reply and records the attempt through GravaLog. GravaLog finds the
 * resource, takes an identifier from a sequence on the module session, and writes the attempt and
 * its side effects in one transaction on the log session. Exceptions are logged and then rethrown,
 * while HTTP error statuses come back as the returned body.
 */
#include "integration/Conexao.h"

#include <memory>

#include "db/Errors.h"
#include "db/InstallationSettings.h"
#include "db/Query.h"
#include "db/RecursoIntegracao.h"
#include "integration/ErroIntegracao.h"
#include "integration/HttpClient.h"

namespace integration {

namespace {

enum class Operacao { Insert, Update, Query, Delete, Patch };

// Only the first letter counts. For example, "Insert" gives Insert and "G..." gives Query, while
// an empty string or any other letter gives Patch.
Operacao OperacaoDaLetra(const QString& letra) {
    switch (letra.isEmpty() ? char16_t(0) : letra.at(0).unicode()) {
        case u'I':
            return Operacao::Insert;
        case u'U':
            return Operacao::Update;
        case u'G':
            return Operacao::Query;
        case u'D':
            return Operacao::Delete;
        default:
            return Operacao::Patch;
    }
}

const QString kSequenciaLog = QStringLiteral("korva_mat.sq_integracao_log");
const QString kFormatoInvalido = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Brivento ERP! Campos esperados: status e message, "
    "por favor verifique!");

// Reads a query's whole result, so that no statement is left open on the log session: an
// open read would pin an old state of the autonomous store and refuse the next write.
void AbreTudo(db::Query& consulta) {
    // Closing first makes a query left open by an earlier call run again with the parameters just
    // set; First returns to the first row after the count has fetched them all.
    consulta.Close();
    consulta.Open();
    consulta.RecordCount();
    consulta.First();
}

// A null argument takes the database named "Data_Base"; if none exists, ErroIntegracao is thrown.
db::Database* SessaoDoModulo(db::Database* sessao) {
    if (!sessao) sessao = db::Database::find(QStringLiteral("Data_Base"));
    if (!sessao) throw ErroIntegracao(QStringLiteral("Data Base Não Conectado"));
    return sessao;
}

}  // namespace

// The log session with what every publication uses on it, kept while it stays open: the
// settings read when it opened, the HTTP client (and its connection to the service) and the
// statements, each prepared once.
class SessaoLog : public db::Database {
public:
    // `modulo` is the module session: the log session lives as its child.
    explicit SessaoLog(db::Database& modulo);

    // Http is built from limites, so limites must stay declared before it; the settings are read
    // once per log session.
    const LimitesHttp limites = LimitesHttp::fromSettings();
    HttpClient Http{limites};
    // The API's row.
    db::Query TDadosAPI;
    // The resource a service path belongs to.
    db::Query TIntegracaoRecurso;
    // A new attempt supersedes the pending attempts of the same record, kind and resource.
    db::Query ResolvePendentes;
    // The attempt itself.
    db::Query TIntegracaoLog;
    // The resource's outcome, when the attempt superseded nothing.
    db::Query MarcaRecurso;
    // On the module session: the resources configured, and the log's identifiers (a
    // sequence's value is never handed out twice, even after the caller rolls back).
    db::RecursoIntegracao Recursos;
    db::Query SequenciaLog;
};

// Recursos and SequenciaLog run on the module session, the other statements on this log session.
SessaoLog::SessaoLog(db::Database& modulo) : Recursos(&modulo) {
    const auto prepara = [this](db::Query& q, const char* nome, const char* sql) {
        q.setObjectName(QLatin1String(nome));
        q.SetDatabase(this);
        q.SetSQLText(QString::fromUtf8(sql));
    };
    // The API is matched by name without regard to case.
    prepara(TDadosAPI, "TDadosAPI", R"(select id_integracao_api, nome, url, usuario, senha
  from korva_mat.integracao_api
 where upper(nome) = upper(:nome))");
    // The resource is named after the service when no configured API maps the service to one.
    prepara(TIntegracaoRecurso, "TIntegracaoRecurso", R"(select r.id_integracao_recurso
  from korva_mat.integracao_recurso r
 where instr(upper(r.stored_procedure), upper(:servico)) > 0
   and upper(r.nome_recurso) = upper(nvl(
       (select ir.nome_recurso
          from korva_mat.integracao_recurso ir
         where ir.id_integracao_recurso =
               (select min(s.id_integracao_recurso)
                  from korva_mat.integracao_api ia, korva_mat.integracao_recurso s
                 where upper(s.stored_procedure) = upper(:servico)
                   and s.id_integracao_api = ia.id_integracao_api
                   and upper(ia.nome) like '%' || upper(:nomeApi) || '%'
                   and ia.url is not null)),
       :servico))
 order by r.id_integracao_recurso)");
    // Earlier attempts are those with a lower id, the same resource, identificador and chave, and
    // still pending (resolve_integracao = 1). They get resolve 0 and the new attempt's id.
    prepara(ResolvePendentes, "ResolvePendentes", R"(update korva_mat.integracao_log
   set resolve_integracao = 0,
       id_resolve_integracao = :id_integracao_log
 where id_integracao_recurso = :id_integracao_recurso
   and id_integracao_log < :id_integracao_log
   and identificador = :identificador
   and chave = :chave
   and resolve_integracao = 1)");
    prepara(TIntegracaoLog, "TIntegracaoLog", R"(insert into korva_mat.integracao_log
  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
   json_envio, json_retorno, mensagem_retorno, resolve_integracao)
values
  (:id_integracao_log, :id_integracao_recurso, sysdate, :identificador, :chave, :situacao,
   :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao))");
    prepara(MarcaRecurso, "MarcaRecurso", R"(update korva_mat.integracao_recurso
   set ponteiro_integracao = sysdate, ultima_mensagem = :ultima_mensagem
 where id_integracao_recurso = :id_integracao_recurso)");
    SequenciaLog.setObjectName(QStringLiteral("SequenciaLog"));
    SequenciaLog.SetDatabase(&modulo);
    // The resulting text is "SELECT korva_mat.sq_integracao_log.NEXTVAL SEQUENCIAL FROM DUAL".
    SequenciaLog.SetSQLText(QStringLiteral("SELECT ") + kSequenciaLog +
                            QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
}

// The log session is reused only when it is connected and its parameters equal the module
// session's SERVER NAME, USER NAME, PASSWORD and DEFAULT COMPANY, as "KEY=value" lines. Otherwise
// a new one is opened.
SessaoLog& TConexao::SessaoDeLog(db::Database& sessao) {
    QStringList parametros;
    for (const QString& chave : {QStringLiteral("SERVER NAME"), QStringLiteral("USER NAME"),
                                 QStringLiteral("PASSWORD"), QStringLiteral("DEFAULT COMPANY")})
        parametros << chave + QLatin1Char('=') + sessao.Param(chave);
    auto* aberta = dynamic_cast<SessaoLog*>(
        sessao.findChild<db::Database*>(QStringLiteral("Conexao"), Qt::FindDirectChildrenOnly));
    if (aberta && aberta->Connected() && aberta->Params() == parametros) return *aberta;
    // The stale session is deleted when the function returns, after the new one has been opened
    // and parented.
    std::unique_ptr<db::Database> antiga(aberta);  // the module session now points elsewhere

    auto nova = std::make_unique<SessaoLog>(sessao);
    nova->SetAliasName(QStringLiteral("Conexao_WebHooks"));
    nova->setObjectName(QStringLiteral("Conexao"));
    nova->SetParams(parametros);
    nova->SetLoginPrompt(false);
    // publishing's own role: it alone reads the service's password
    nova->AfterConnect = [conexao = nova.get()] {
        conexao->HabilitaRole(db::InstallationSettings::publishingRoleName(),
                              db::InstallationSettings::publishingRolePassword());
    };
    // Opening before setParent means a failed Open frees the new session through the unique_ptr,
    // so no unconnected child is left under the module session.
    nova->Open();
    nova->setParent(&sessao);
    // Ownership passes to the module session as the Qt parent; callers get only a reference.
    return *nova.release();
}

// A null `sessao` resolves to "Data_Base", and the log session is taken from that resolved module
// session.
TConexao::TConexao(db::Database* sessao)
    : sessao_(SessaoDoModulo(sessao)), log_(SessaoDeLog(*sessao_)), Conexao(log_) {}

TConexao::~TConexao() = default;

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
    return ServicoConfigurado(ANomeApi, ANomeRecurso).has_value();
}

// A resource with no configured service falls back to its own name.
QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
    return ServicoConfigurado(ANomeApi, ANomeRecurso).value_or(ANomeRecurso);
}

std::optional<QString> TConexao::ServicoConfigurado(const QString& ANomeApi,
                                                    const QString& ANomeRecurso) {
    return log_.Recursos.Servico(ANomeApi, ANomeRecurso);
}

// "D" gives delete and "I" gives insert; any other or empty value gives update, unlike
// OperacaoDaLetra, which maps unknown letters to Patch.
QString TConexao::RetornaOperacao(const QString& AOperacao) {
    const QChar letra = AOperacao.isEmpty() ? QChar() : AOperacao.at(0);
    if (letra == QLatin1Char('D')) return QStringLiteral("delete");
    if (letra == QLatin1Char('I')) return QStringLiteral("insert");
    return QStringLiteral("update");
}

// ordered_json keeps the insertion order. For example, "x" gives
// {"errorCode":"404","status":"Erro","message":"x"}.
QString TConexao::DocumentoErro(const QString& mensagem) {
    nlohmann::ordered_json documento;
    documento["errorCode"] = "404";
    documento["status"] = "Erro";
    documento["message"] = mensagem.toStdString();
    return QString::fromStdString(documento.dump());
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao,
                              const QString& AServico, const QString& Aid_integracao,
                              const nlohmann::ordered_json& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno) {
    // With error_handler_t::replace, invalid UTF-8 in the values becomes U+FFFD instead of making
    // dump throw.
    const QByteArray corpo = QByteArray::fromStdString(
        AJson.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    const QString envio = QString::fromUtf8(corpo);
    const Operacao operacao = OperacaoDaLetra(AOperacao);

    QString url, usuario, senha;
    db::Query& api = log_.TDadosAPI;
    api.ParamByName(QStringLiteral("nome")).SetAsString(ANomeApi);
    AbreTudo(api);
    if (!api.IsEmpty()) {
        url = api.FieldByName(QStringLiteral("url"))->AsString();
        // A trailing slash is dropped so the join below yields a single one, e.g. ".../api/" with
        // service "pedidos" gives ".../api/pedidos".
        if (url.endsWith(QLatin1Char('/'))) url.chop(1);
        usuario = api.FieldByName(QStringLiteral("usuario"))->AsString().trimmed();
        senha = api.FieldByName(QStringLiteral("senha"))->AsString().trimmed();
    }
    api.Close();
    // With no API row or an empty url, the error document is returned without sending and without
    // a log row.
    if (url.isEmpty()) return DocumentoErro(QStringLiteral("URL API não informado."));
    const QString endereco = url + QLatin1Char('/') + AServico;

    RespostaHttp resposta;
    bool falhaDoServidor = false;
    bool retornoGuardado = false;
    QString retorno;
    try {
        switch (operacao) {
            case Operacao::Insert:
                resposta = log_.Http.envia(MetodoHttp::Post, endereco, corpo, usuario, senha);
                break;
            case Operacao::Update:
                resposta = log_.Http.envia(MetodoHttp::Put, endereco, corpo, usuario, senha);
                break;
            case Operacao::Delete:
                resposta = log_.Http.envia(MetodoHttp::Delete, endereco, corpo, usuario, senha);
                break;
            case Operacao::Query:
            case Operacao::Patch:
                break;  // nothing is sent: the empty reply fails the format check below
        }
        AStatusCode = static_cast<int>(resposta.status);
        // A status of 0 does not count as a server failure, so a request that was never sent
        // reaches the format check.
        falhaDoServidor = resposta.status != 0 && (resposta.status < 200 || resposta.status > 299);
        if (!falhaDoServidor) {
            retorno = QString::fromUtf8(resposta.corpo);
            const qsizetype i = retorno.indexOf(QStringLiteral("\"mensagem\""));
            // Only the first "mensagem" key is renamed; 10 is the length of "mensagem" with its
            // quotes.
            if (i >= 0) retorno.replace(i, 10, QStringLiteral("\"message\""));
            // These are substring checks on the whole text, not key lookups.
            if (!retorno.contains(QStringLiteral("status")) ||
                !retorno.contains(QStringLiteral("message"))) {
                // Marks that the raw reply, not an error document, is logged as the result, with
                // the format error as its message.
                retornoGuardado = true;
                throw ErroIntegracao(kFormatoInvalido);
            }
            GravaLog(AServico, AMetodoLog, QString(), ANomeApi, retorno, envio, Aid_integracao,
                     AStatusCode);
            // Any value other than "N" returns the raw reply. With "N", a status of "OK" returns
            // "OK", a missing status returns the raw reply, and any other status throws its
            // message.
            if (AJsonRetorno != QLatin1String("N")) return retorno;

            // Parsing without exceptions marks invalid text as discarded instead of throwing.
            const auto lido = nlohmann::ordered_json::parse(retorno.toStdString(), nullptr, false);
            if (lido.is_discarded() || !lido.is_object())
                throw ErroIntegracao(QStringLiteral("Retorno da API não é um objeto JSON válido."));
            const auto status = lido.find("status");
            if (status == lido.end()) return retorno;
            if (status->is_string() && status->get<std::string>() == "OK")
                return QStringLiteral("OK");
            const auto mensagem = lido.find("message");
            if (mensagem == lido.end()) throw ErroIntegracao(retorno);
            throw ErroIntegracao(QString::fromStdString(
                mensagem->is_string() ? mensagem->get<std::string>() : mensagem->dump()));
        }
    } catch (const std::exception& erro) {
        const QString mensagem = MensagemDoErro(erro);
        const QString resultado = retornoGuardado ? retorno : DocumentoErro(mensagem);
        // A refused connection carries the socket error 10061 in characters 16 to 20.
        AStatusCode = mensagem.trimmed().mid(15, 5) == QLatin1String("10061") ? 10061 : 404;
        GravaLog(AServico, AMetodoLog, retornoGuardado ? mensagem : QString(), ANomeApi, resultado,
                 envio, Aid_integracao, AStatusCode);
        // The caller receives the original exception after it has been logged.
        throw;
    }

    // The server answered with an error status: its body is the result, and no exception.
    const QString corpoErro = QString::fromUtf8(resposta.corpo);
    // A 403 with a blank body becomes an error document; any other error body is returned
    // unchanged.
    retorno = resposta.status == 403 && corpoErro.trimmed().isEmpty()
                  ? DocumentoErro(QStringLiteral("403 : Permissão negada"))
                  : corpoErro;
    GravaLog(AServico, AMetodoLog, QString(), ANomeApi, retorno, envio, Aid_integracao,
             AStatusCode);
    return retorno;
}

// Maps a status to its log situation, last message and resolve flag. For example, 201 is concluded
// with resolve 0, 404 is pending on the client with 1, and 503 is pending on the server with 1. A
// refused connection (10061) with 1 counts as no integration, and the rest, such as 450, is
// unknown.
TConexao::Situacao TConexao::SituacaoDoStatus(int status) {
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"),
                QStringLiteral("Integração com pendências"), 1};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"),
                QStringLiteral("Integração com pendências"), 1};
    if (status == 10061)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"),
                QStringLiteral("Não Houve Integração"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), 1};
}

QString TConexao::Identificador(const QString& metodoLog) {
    switch (OperacaoDaLetra(metodoLog)) {
        case Operacao::Insert:
            return QStringLiteral("INCLUSÃO");
        case Operacao::Update:
            return QStringLiteral("ALTERAÇÃO");
        case Operacao::Query:
            return QStringLiteral("CONSULTA");
        case Operacao::Delete:
            return QStringLiteral("EXCLUSÃO");
        case Operacao::Patch:
            break;
    }
    return QStringLiteral("PATCH");
}

// Taken on the module session: the engine hands out a sequence value outside any
// transaction, so an identifier is never used twice, even after the caller rolls back.
qint64 TConexao::ProximoLog() {
    db::Query& consulta = log_.SequenciaLog;
    try {
        consulta.Open();
        const qint64 valor = consulta.Fields().at(0)->AsInteger();
        consulta.Close();
        return valor;
    } catch (const std::exception&) {
        // Any failure, whatever its cause, closes the query so the next call opens it fresh, and
        // is reported as a missing sequence.
        consulta.Close();
        throw ErroIntegracao(QStringLiteral("Sequence ") + kSequenciaLog +
                             QStringLiteral(" não existe!"));
    }
}

void TConexao::GravaLog(const QString& servico, const QString& metodoLog, const QString& mensagem,
                        const QString& nomeApi, const QString& retorno, const QString& envio,
                        const QString& chave, int status) {
    db::Query& recurso = log_.TIntegracaoRecurso;
    recurso.ParamByName(QStringLiteral("servico")).SetAsString(servico);
    recurso.ParamByName(QStringLiteral("nomeApi")).SetAsString(nomeApi);
    AbreTudo(recurso);
    const bool semRecurso = recurso.IsEmpty();
    const qint64 idRecurso = semRecurso ? 0 : recurso.Fields().at(0)->AsInteger();
    recurso.Close();
    // Without a matching resource nothing is logged and no sequence value is taken.
    if (semRecurso) return;
    const qint64 id = ProximoLog();
    const QString identificador = Identificador(metodoLog);
    const Situacao situacao = SituacaoDoStatus(status);

    // The attempt, the earlier attempts it resolves and the resource's outcome are written
    // in one transaction, committed on the log session whatever the caller's transaction does.
    Conexao.InOwnTransaction([&] {
        db::Query& resolve = log_.ResolvePendentes;
        resolve.ParamByName(QStringLiteral("id_integracao_log")).SetAsInteger(id);
        resolve.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsInteger(idRecurso);
        resolve.ParamByName(QStringLiteral("identificador")).SetAsString(identificador);
        resolve.ParamByName(QStringLiteral("chave")).SetAsString(chave);
        resolve.ExecSQL();
        // Any updated row means this attempt superseded earlier pending ones.
        const bool haviaPendentes = resolve.RowsAffected() > 0;

        db::Query& linha = log_.TIntegracaoLog;
        linha.ParamByName(QStringLiteral("id_integracao_log")).SetAsInteger(id);
        linha.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsInteger(idRecurso);
        linha.ParamByName(QStringLiteral("identificador")).SetAsString(identificador);
        linha.ParamByName(QStringLiteral("chave")).SetAsString(chave);
        linha.ParamByName(QStringLiteral("situacao")).SetAsString(situacao.situacao);
        linha.ParamByName(QStringLiteral("json_envio")).SetAsString(envio);
        linha.ParamByName(QStringLiteral("json_retorno")).SetAsString(retorno);
        linha.ParamByName(QStringLiteral("mensagem_retorno"))
            .SetAsString(mensagem.isEmpty() ? retorno : mensagem);
        linha.ParamByName(QStringLiteral("resolve_integracao")).SetAsInteger(situacao.resolve);
        linha.ExecSQL();

        // The resource's timestamp and last message change only when no pending attempt was
        // superseded.
        if (!haviaPendentes) {
            db::Query& marca = log_.MarcaRecurso;
            marca.ParamByName(QStringLiteral("ultima_mensagem"))
                .SetAsString(situacao.ultimaMensagem);
            marca.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsInteger(idRecurso);
            marca.ExecSQL();
        }
    });
}

}  // namespace integration
