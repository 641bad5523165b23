/*
 * Looks up an API resource's service path through one parameterised statement. The constructor
 * binds the query to a session and sets its text once. Each Servico call then sets both
 * parameters, opens the query, reads the first column of the first row and closes it again.
 * ServicoDoRecurso runs the same lookup on a throwaway instance.
 */
#include "db/RecursoIntegracao.h"

namespace db {

RecursoIntegracao::RecursoIntegracao(Database* sessao) {
    if (sessao)
        consulta_.SetDatabase(sessao);
    else
        consulta_.SetDatabaseName(QStringLiteral("Data_Base"));
    consulta_.SetSQLText(QStringLiteral(R"(select ir.stored_procedure
  from korva_mat.integracao_api ia, korva_mat.integracao_recurso ir
 where upper(ir.nome_recurso) = upper(:NomeRecurso)
   and ir.id_integracao_api = ia.id_integracao_api
   and upper(ia.nome) like '%' || upper(:nomeApi) || '%'
   and ia.url is not null
 order by ir.id_integracao_recurso)"));
}

std::optional<QString> RecursoIntegracao::Servico(const QString& api, const QString& recurso) {
    consulta_.Close();
    consulta_.ParamByName(QStringLiteral("NomeRecurso")).SetAsString(recurso);
    consulta_.ParamByName(QStringLiteral("nomeApi")).SetAsString(api);
    consulta_.Open();
    std::optional<QString> servico;
    // Only the first row is read. The statement orders by the resource id, so among several
    // matches the one with the lowest id wins.
    if (!consulta_.IsEmpty()) servico = consulta_.Fields().at(0)->AsString();
    consulta_.Close();
    return servico;
}

std::optional<QString> ServicoDoRecurso(Database* sessao, const QString& api,
                                        const QString& recurso) {
    return RecursoIntegracao(sessao).Servico(api, recurso);
}

}  // namespace db
