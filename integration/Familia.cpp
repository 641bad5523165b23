/*
 * Publishes a family as the document "Familia" through TPublicacao, giving it the not-found text
 * and a one-row query by family code; Post_Familia passes that code both as the query parameter
 * and as the log key.
 */
#include "integration/Familia.h"

#include "db/Database.h"
#include "integration/ErroIntegracao.h"

namespace integration {

TFamilia::TFamilia(db::Database* sessao)
    : TPublicacao(sessao, QStringLiteral("TFamilia"), QStringLiteral("Familia"),
                  QStringLiteral("Familia não foi encontrada, Verifique."),
                  QStringLiteral(R"(select codigo_familia "codigo_familia",
       nome "descricao"
  from korva_mat.familia
 where codigo_familia = :codigo_familia)")) {
    // Opening the record on a missing or disconnected session throws ErroIntegracao instead of
    // running the query.
    Registro.BeforeOpen = [](db::Query& q) {
        if (!q.Database() || !q.Database()->Connected())
            throw ErroIntegracao(QStringLiteral("Data Base Não Conectado"));
    };
}

QString TFamilia::Post_Familia(const QString& Aid_Familia, const QString& AOperacao,
                               const QString& AJsonRetorno) {
    return Publica({{"codigo_familia", Aid_Familia}}, Aid_Familia, AOperacao, AJsonRetorno);
}

}  // namespace integration
