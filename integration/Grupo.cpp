/*
 * Publishes a group as the document "Grupos" through TPublicacao, with a one-row query that
 * matches both the group code and its family code.
 */
#include "integration/Grupo.h"

namespace integration {

TGrupo::TGrupo(db::Database* sessao)
    : TPublicacao(sessao, QStringLiteral("TGrupo"), QStringLiteral("Grupos"),
                  QStringLiteral("Grupo não foi encontrado, Verifique."),
                  QStringLiteral(R"(select codigo_familia "codigo_familia",
       codigo_grupo "codigo_grupo",
       nome "descricao"
  from korva_mat.grupo
 where codigo_grupo = :codigo_grupo
   and codigo_familia = :codigo_familia)")) {}

QString TGrupo::Post_Grupo(const QString& ACodigo_Familia, const QString& ACodigo_Grupo,
                           const QString& AOperacao, const QString& AJsonRetorno) {
    // Both codes feed the query parameters, but only the group code becomes the log key.
    return Publica({{"codigo_grupo", ACodigo_Grupo}, {"codigo_familia", ACodigo_Familia}},
                   ACodigo_Grupo, AOperacao, AJsonRetorno);
}

}  // namespace integration
