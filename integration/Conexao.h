#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "db/Database.h"

namespace integration {

class SessaoLog;

// The connection to the integration API: reads the API and resource configuration, sends
// one JSON document, interprets the reply and records every attempt in the integration
// log. One instance per publication.
//
// The log goes through a session of its own (`Conexao`, opened from the module session's
// parameters, auto-commit), so its rows stay even when the caller's save transaction,
// open on the module session meanwhile, rolls back. That session is kept open under the
// module session between publications, with its prepared statements and its HTTP client:
// opening one costs several times a publication.
class TConexao {
public:
    // `sessao` is the module session (the Database of alias "Data_Base" when null). Opens
    // the log session, enabling publishing's database role on it, unless it is open already.
    explicit TConexao(db::Database* sessao = nullptr);
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    // A resource named ANomeRecurso (any case) of an API whose name contains ANomeApi (any
    // case) and that has a URL.
    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    // The service path of that resource; ANomeRecurso itself when there is none.
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    // Both in one reading: the service path of that resource, nothing when there is none.
    std::optional<QString> ServicoConfigurado(const QString& ANomeApi, const QString& ANomeRecurso);
    // "delete" for D, "insert" for I, "update" for anything else.
    static QString RetornaOperacao(const QString& AOperacao);

    // Sends AJson to the API named ANomeApi, service AServico, by the method of AOperacao
    // (I POST, U PUT, D DELETE) and logs the attempt under the key Aid_integracao and the
    // kind AMetodoLog. With AJsonRetorno "N" the result is "OK" or an exception with the
    // reply's message; otherwise the reply text. A server error status is returned as the
    // result without an exception; a failure to talk to the service is logged and thrown.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const nlohmann::ordered_json& AJson,
                        int& AStatusCode, const QString& AMetodoLog, const QString& AJsonRetorno);

    // The local error document {"errorCode":"404","status":"Erro","message":…}.
    static QString DocumentoErro(const QString& mensagem);

private:
    struct Situacao {
        QString situacao;
        QString ultimaMensagem;
        int resolve;
    };
    static Situacao SituacaoDoStatus(int status);
    static QString Identificador(const QString& metodoLog);

    static SessaoLog& SessaoDeLog(db::Database& sessao);
    qint64 ProximoLog();
    void GravaLog(const QString& servico, const QString& metodoLog, const QString& mensagem,
                  const QString& nomeApi, const QString& retorno, const QString& envio,
                  const QString& chave, int status);

    db::Database* sessao_;
    SessaoLog& log_;
    db::Database& Conexao;
};

}  // namespace integration
