#include "integration/Grupo.h"

#include "db/Database.h"
#include "integration/Publicacao.h"

namespace integration {

TGrupo::TGrupo(db::Database* sessao) : sessao_(sessao) {
    QGrupo.setObjectName(QStringLiteral("TGrupo"));
    if (sessao_)
        QGrupo.SetDatabase(sessao_);
    else
        QGrupo.SetDatabaseName(QStringLiteral("Data_Base"));
    QGrupo.SetSQLText(QStringLiteral(R"(select codigo_familia "codigo_familia",
       codigo_grupo "codigo_grupo",
       nome "descricao"
  from korva_mat.grupo
 where codigo_grupo = :codigo_grupo
   and codigo_familia = :codigo_familia)"));
}

QString TGrupo::Post_Grupo(const QString& ACodigo_Familia, const QString& ACodigo_Grupo,
                           const QString& AOperacao, const QString& AJsonRetorno) {
    const Publicacao grupos{QStringLiteral("Grupos"), QStringLiteral("Grupos"),
                            QStringLiteral("Grupo não foi encontrado, Verifique.")};
    return Publica(
        sessao_, grupos,
        [&]() -> db::Query& {
            QGrupo.Close();
            QGrupo.ParamByName(QStringLiteral("codigo_grupo"))
                .SetAsInteger(NumeroOuZero(ACodigo_Grupo));
            QGrupo.ParamByName(QStringLiteral("codigo_familia"))
                .SetAsInteger(NumeroOuZero(ACodigo_Familia));
            QGrupo.Open();
            return QGrupo;
        },
        ACodigo_Grupo, AOperacao, AJsonRetorno);
}

}  // namespace integration
