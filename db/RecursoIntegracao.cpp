#include "db/RecursoIntegracao.h"

#include "db/Query.h"

namespace db {

std::optional<QString> ServicoDoRecurso(Database* sessao, const QString& api,
                                        const QString& recurso) {
    Query q;
    if (sessao)
        q.SetDatabase(sessao);
    else
        q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SetSQLText(QStringLiteral(R"(select ir.stored_procedure
  from korva_mat.integracao_api ia, korva_mat.integracao_recurso ir
 where upper(ir.nome_recurso) = upper(:NomeRecurso)
   and ir.id_integracao_api = ia.id_integracao_api
   and upper(ia.nome) like '%' || upper(:nomeApi) || '%'
   and ia.url is not null
 order by ir.id_integracao_recurso)"));
    q.ParamByName(QStringLiteral("NomeRecurso")).SetAsString(recurso);
    q.ParamByName(QStringLiteral("nomeApi")).SetAsString(api);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return q.Fields().at(0)->AsString();
}

}  // namespace db
