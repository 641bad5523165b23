#include "integration/Conexao.h"

#include <QRegularExpression>
#include <memory>

#include "db/Errors.h"
#include "db/InstallationSettings.h"
#include "integration/ErroIntegracao.h"

namespace integration {

namespace {

enum class Operacao { Insert, Update, Query, Delete, Patch };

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
    consulta.Close();
    consulta.Open();
    consulta.RecordCount();
    consulta.First();
}

void AplicaAoGravar(db::Query& consulta, db::UpdateSql& atualizacao) {
    consulta.SetCachedUpdates(true);
    consulta.SetUpdateObject(&atualizacao);
    atualizacao.SetDataSet(&consulta);
    consulta.AfterPost = [](db::Query& q) { q.ApplyUpdates(); };
}

// Names in statement text that cannot be bound: a role name and its password.
QString NomeDoPapel(const QString& nome) {
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*$"));
    if (simples.match(nome).hasMatch()) return nome;
    if (nome.isEmpty() || nome.contains(QLatin1Char('"')))
        throw ErroIntegracao(
            QStringLiteral("Nome do papel do banco de dados inválido na configuração."));
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

QString SenhaDoPapel(const QString& senha) {
    if (senha.contains(QLatin1Char('"')) || senha.contains(QLatin1Char('\n')))
        throw ErroIntegracao(
            QStringLiteral("Senha do papel do banco de dados inválida na configuração."));
    return QLatin1Char('"') + senha + QLatin1Char('"');
}

// The log session, with the settings read once when it opens.
class SessaoLog : public db::Database {
public:
    const LimitesHttp limites = LimitesHttp::fromSettings();
};

db::Database* SessaoDoModulo(db::Database* sessao) {
    if (!sessao) sessao = db::Database::find(QStringLiteral("Data_Base"));
    if (!sessao) throw ErroIntegracao(QStringLiteral("Data Base Não Conectado"));
    return sessao;
}

}  // namespace

db::Database& TConexao::SessaoDeLog(db::Database& sessao) {
    QStringList parametros;
    for (const QString& chave : {QStringLiteral("SERVER NAME"), QStringLiteral("USER NAME"),
                                 QStringLiteral("PASSWORD"), QStringLiteral("DEFAULT COMPANY")})
        parametros << chave + QLatin1Char('=') + sessao.Param(chave);
    auto* aberta = dynamic_cast<SessaoLog*>(
        sessao.findChild<db::Database*>(QStringLiteral("Conexao"), Qt::FindDirectChildrenOnly));
    if (aberta && aberta->Connected() && aberta->Params() == parametros) return *aberta;
    std::unique_ptr<db::Database> antiga(aberta);  // the module session now points elsewhere

    auto nova = std::make_unique<SessaoLog>();
    nova->SetAliasName(QStringLiteral("Conexao_WebHooks"));
    nova->setObjectName(QStringLiteral("Conexao"));
    nova->SetParams(parametros);
    nova->SetLoginPrompt(false);
    nova->AfterConnect = [conexao = nova.get()] { HabilitaRole(*conexao); };
    nova->Open();
    nova->setParent(&sessao);
    return *nova.release();
}

TConexao::TConexao(db::Database* sessao)
    : sessao_(SessaoDoModulo(sessao)),
      Conexao(SessaoDeLog(*sessao_)),
      Http(static_cast<SessaoLog&>(Conexao).limites) {
    TDadosAPI.setObjectName(QStringLiteral("TDadosAPI"));
    TIntegracaoRecurso.setObjectName(QStringLiteral("TIntegracaoRecurso"));
    TIntegracaoLog.setObjectName(QStringLiteral("TIntegracaoLog"));

    TDadosAPI.SetDatabase(&Conexao);
    TDadosAPI.SetSQLText(QStringLiteral(R"(select id_integracao_api, nome, url, usuario, senha
  from korva_mat.integracao_api
 where upper(nome) = upper(:nome))"));

    TIntegracaoRecurso.SetDatabase(&Conexao);
    TIntegracaoRecurso.SetSQLText(QStringLiteral(
        R"(select id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
       frequencia, id_job, resolve_automatico, ponteiro_integracao, ultima_mensagem
  from korva_mat.integracao_recurso
 where upper(nome_recurso) = upper(:nome_recurso)
   and instr(upper(stored_procedure), upper(:servico)) > 0
 order by id_integracao_recurso)"));
    UpdIntegracaoRecurso.ModifySQL().SetText(QStringLiteral(R"(update korva_mat.integracao_recurso
   set ponteiro_integracao = sysdate, ultima_mensagem = :ultima_mensagem
 where id_integracao_recurso = :old_id_integracao_recurso)"));
    AplicaAoGravar(TIntegracaoRecurso, UpdIntegracaoRecurso);

    TIntegracaoLog.SetDatabase(&Conexao);
    TIntegracaoLog.SetSQLText(QStringLiteral(
        R"(select id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,
       situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao,
       id_resolve_integracao
  from korva_mat.integracao_log
 where id_integracao_recurso = :id_integracao_recurso
   and id_integracao_log < :id_integracao_log
   and identificador = :identificador
   and chave = :chave
   and resolve_integracao = 1
 order by id_integracao_log)"));
    UpdIntegracaoLog.ModifySQL().SetText(QStringLiteral(R"(update korva_mat.integracao_log
   set resolve_integracao = :resolve_integracao,
       id_resolve_integracao = :id_resolve_integracao
 where id_integracao_log = :old_id_integracao_log)"));
    UpdIntegracaoLog.InsertSQL().SetText(QStringLiteral(R"(insert into korva_mat.integracao_log
  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
   json_envio, json_retorno, mensagem_retorno, resolve_integracao)
values
  (:id_integracao_log, :id_integracao_recurso, sysdate, :identificador, :chave, :situacao,
   :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao))"));
    AplicaAoGravar(TIntegracaoLog, UpdIntegracaoLog);
}

TConexao::~TConexao() = default;

// The log session works with the same rights as the module session.
void TConexao::HabilitaRole(db::Database& conexao) {
    QString comando =
        QStringLiteral("SET ROLE ") + NomeDoPapel(db::InstallationSettings::roleName().trimmed());
    const QString senha = db::InstallationSettings::rolePassword();
    if (!senha.isEmpty()) comando += QStringLiteral(" IDENTIFIED BY ") + SenhaDoPapel(senha);
    conexao.CheckedConnection().execute(comando);
}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
    db::Query consulta;
    consulta.SetDatabase(sessao_);
    consulta.SetSQLText(QStringLiteral(R"(select 1
  from korva_mat.integracao_api ia, korva_mat.integracao_recurso ir
 where upper(ir.nome_recurso) = upper(:NomeRecurso)
   and ir.id_integracao_api = ia.id_integracao_api
   and upper(ia.nome) like '%' || upper(:nomeApi) || '%'
   and ia.url is not null)"));
    consulta.ParamByName(QStringLiteral("NomeRecurso")).SetAsString(ANomeRecurso);
    consulta.ParamByName(QStringLiteral("nomeApi")).SetAsString(ANomeApi);
    consulta.Open();
    const bool habilitado = !consulta.IsEmpty();
    consulta.Close();
    return habilitado;
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
    db::Query consulta;
    consulta.SetDatabase(sessao_);
    consulta.SetSQLText(QStringLiteral(R"(select ir.stored_procedure
  from korva_mat.integracao_api ia, korva_mat.integracao_recurso ir
 where upper(ir.nome_recurso) = upper(:NomeRecurso)
   and ir.id_integracao_api = ia.id_integracao_api
   and upper(ia.nome) like '%' || upper(:nomeApi) || '%'
   and ia.url is not null
 order by ir.id_integracao_recurso)"));
    consulta.ParamByName(QStringLiteral("NomeRecurso")).SetAsString(ANomeRecurso);
    consulta.ParamByName(QStringLiteral("nomeApi")).SetAsString(ANomeApi);
    consulta.Open();
    const QString servico =
        consulta.IsEmpty() ? ANomeRecurso
                           : consulta.FieldByName(QStringLiteral("stored_procedure"))->AsString();
    consulta.Close();
    return servico;
}

QString TConexao::RetornaOperacao(const QString& AOperacao) {
    const QChar letra = AOperacao.isEmpty() ? QChar() : AOperacao.at(0);
    if (letra == QLatin1Char('D')) return QStringLiteral("delete");
    if (letra == QLatin1Char('I')) return QStringLiteral("insert");
    return QStringLiteral("update");
}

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
    const QByteArray corpo = QByteArray::fromStdString(
        AJson.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    const QString envio = QString::fromUtf8(corpo);
    const Operacao operacao = OperacaoDaLetra(AOperacao);

    QString url, usuario, senha;
    TDadosAPI.ParamByName(QStringLiteral("nome")).SetAsString(ANomeApi);
    AbreTudo(TDadosAPI);
    if (!TDadosAPI.IsEmpty()) {
        url = TDadosAPI.FieldByName(QStringLiteral("url"))->AsString();
        if (url.endsWith(QLatin1Char('/'))) url.chop(1);
        usuario = TDadosAPI.FieldByName(QStringLiteral("usuario"))->AsString().trimmed();
        senha = TDadosAPI.FieldByName(QStringLiteral("senha"))->AsString().trimmed();
    }
    TDadosAPI.Close();
    if (url.isEmpty()) return DocumentoErro(QStringLiteral("URL API não informado."));
    const QString endereco = url + QLatin1Char('/') + AServico;

    RespostaHttp resposta;
    bool falhaDoServidor = false;
    bool retornoGuardado = false;
    QString retorno;
    try {
        switch (operacao) {
            case Operacao::Insert:
                resposta = Http.envia(MetodoHttp::Post, endereco, corpo, usuario, senha);
                break;
            case Operacao::Update:
                resposta = Http.envia(MetodoHttp::Put, endereco, corpo, usuario, senha);
                break;
            case Operacao::Delete:
                resposta = Http.envia(MetodoHttp::Delete, endereco, corpo, usuario, senha);
                break;
            case Operacao::Query:
            case Operacao::Patch:
                break;  // nothing is sent: the empty reply fails the format check below
        }
        AStatusCode = static_cast<int>(resposta.status);
        falhaDoServidor = resposta.status != 0 && (resposta.status < 200 || resposta.status > 299);
        if (!falhaDoServidor) {
            retorno = QString::fromUtf8(resposta.corpo);
            const qsizetype i = retorno.indexOf(QStringLiteral("\"mensagem\""));
            if (i >= 0) retorno.replace(i, 10, QStringLiteral("\"message\""));
            if (!retorno.contains(QStringLiteral("status")) ||
                !retorno.contains(QStringLiteral("message"))) {
                retornoGuardado = true;
                throw ErroIntegracao(kFormatoInvalido);
            }
            GravaLog(AServico, AMetodoLog, QString(), ANomeApi, retorno, envio, Aid_integracao,
                     AStatusCode);
            if (AJsonRetorno != QLatin1String("N")) return retorno;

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
        throw;
    }

    // The server answered with an error status: its body is the result, and no exception.
    const QString corpoErro = QString::fromUtf8(resposta.corpo);
    retorno = resposta.status == 403 && corpoErro.trimmed().isEmpty()
                  ? DocumentoErro(QStringLiteral("403 : Permissão negada"))
                  : corpoErro;
    GravaLog(AServico, AMetodoLog, QString(), ANomeApi, retorno, envio, Aid_integracao,
             AStatusCode);
    return retorno;
}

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
    try {
        db::Query consulta;
        consulta.SetDatabase(sessao_);
        consulta.SetSQLText(QStringLiteral("SELECT ") + kSequenciaLog +
                            QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        consulta.Open();
        const qint64 valor = consulta.FieldByName(QStringLiteral("SEQUENCIAL"))->AsInteger();
        consulta.Close();
        return valor;
    } catch (const std::exception&) {
        throw ErroIntegracao(QStringLiteral("Sequence ") + kSequenciaLog +
                             QStringLiteral(" não existe!"));
    }
}

QString TConexao::NomeRecursoDoServico(const QString& servico, const QString& nomeApi) {
    db::Query consulta;
    consulta.SetDatabase(&Conexao);
    consulta.SetSQLText(QStringLiteral(R"(select ir.nome_recurso
  from korva_mat.integracao_api ia, korva_mat.integracao_recurso ir
 where upper(ir.stored_procedure) = upper(:servico)
   and ir.id_integracao_api = ia.id_integracao_api
   and upper(ia.nome) like '%' || upper(:nomeApi) || '%'
   and ia.url is not null
 order by ir.id_integracao_recurso)"));
    consulta.ParamByName(QStringLiteral("servico")).SetAsString(servico);
    consulta.ParamByName(QStringLiteral("nomeApi")).SetAsString(nomeApi);
    AbreTudo(consulta);
    const QString nome = consulta.IsEmpty()
                             ? servico
                             : consulta.FieldByName(QStringLiteral("nome_recurso"))->AsString();
    consulta.Close();
    return nome;
}

void TConexao::GravaLog(const QString& servico, const QString& metodoLog, const QString& mensagem,
                        const QString& nomeApi, const QString& retorno, const QString& envio,
                        const QString& chave, int status) {
    const QString identificador = Identificador(metodoLog);
    const Situacao situacao = SituacaoDoStatus(status);

    TIntegracaoRecurso.ParamByName(QStringLiteral("nome_recurso"))
        .SetAsString(NomeRecursoDoServico(servico, nomeApi));
    TIntegracaoRecurso.ParamByName(QStringLiteral("servico")).SetAsString(servico);
    AbreTudo(TIntegracaoRecurso);
    if (TIntegracaoRecurso.IsEmpty()) {
        TIntegracaoRecurso.Close();
        return;
    }
    const qint64 idRecurso =
        TIntegracaoRecurso.FieldByName(QStringLiteral("id_integracao_recurso"))->AsInteger();
    const qint64 id = ProximoLog();

    // The attempt, the earlier attempts it resolves and the resource's outcome are written
    // together, committed on the log session whatever the caller's transaction does.
    try {
        Conexao.InOwnTransaction([&] {
            TIntegracaoLog.ParamByName(QStringLiteral("id_integracao_recurso"))
                .SetAsInteger(idRecurso);
            TIntegracaoLog.ParamByName(QStringLiteral("id_integracao_log")).SetAsInteger(id);
            TIntegracaoLog.ParamByName(QStringLiteral("identificador")).SetAsString(identificador);
            TIntegracaoLog.ParamByName(QStringLiteral("chave")).SetAsString(chave);
            AbreTudo(TIntegracaoLog);
            const bool haviaPendentes = !TIntegracaoLog.IsEmpty();
            while (!TIntegracaoLog.Eof()) {
                TIntegracaoLog.Edit();
                TIntegracaoLog.FieldByName(QStringLiteral("id_resolve_integracao"))
                    ->SetAsInteger(id);
                TIntegracaoLog.FieldByName(QStringLiteral("resolve_integracao"))->SetAsInteger(0);
                TIntegracaoLog.Post();
                TIntegracaoLog.Next();
            }

            TIntegracaoLog.Append();
            TIntegracaoLog.FieldByName(QStringLiteral("id_integracao_log"))->SetAsInteger(id);
            TIntegracaoLog.FieldByName(QStringLiteral("id_integracao_recurso"))
                ->SetAsInteger(idRecurso);
            TIntegracaoLog.FieldByName(QStringLiteral("identificador"))->SetAsString(identificador);
            TIntegracaoLog.FieldByName(QStringLiteral("chave"))->SetAsString(chave);
            TIntegracaoLog.FieldByName(QStringLiteral("situacao"))->SetAsString(situacao.situacao);
            TIntegracaoLog.FieldByName(QStringLiteral("json_envio"))->SetAsString(envio);
            TIntegracaoLog.FieldByName(QStringLiteral("json_retorno"))->SetAsString(retorno);
            TIntegracaoLog.FieldByName(QStringLiteral("mensagem_retorno"))
                ->SetAsString(mensagem.isEmpty() ? retorno : mensagem);
            TIntegracaoLog.FieldByName(QStringLiteral("resolve_integracao"))
                ->SetAsInteger(situacao.resolve);
            TIntegracaoLog.Post();
            TIntegracaoLog.Close();

            if (!haviaPendentes) {
                TIntegracaoRecurso.Edit();
                TIntegracaoRecurso.FieldByName(QStringLiteral("ultima_mensagem"))
                    ->SetAsString(situacao.ultimaMensagem);
                TIntegracaoRecurso.Post();
            }
            TIntegracaoRecurso.Close();
        });
    } catch (...) {
        TIntegracaoLog.Close();
        TIntegracaoRecurso.Close();
        throw;
    }
}

}  // namespace integration
