#include "integration/Familia.h"

#include "db/Database.h"
#include "integration/ErroIntegracao.h"
#include "integration/Publicacao.h"

namespace integration {

TFamilia::TFamilia(db::Database* sessao) : sessao_(sessao) {
    QFamilia.setObjectName(QStringLiteral("TFamilia"));
    if (sessao_)
        QFamilia.SetDatabase(sessao_);
    else
        QFamilia.SetDatabaseName(QStringLiteral("Data_Base"));
    QFamilia.SetSQLText(QStringLiteral(R"(select codigo_familia "codigo_familia",
       nome "descricao"
  from korva_mat.familia
 where codigo_familia = :codigo_familia)"));
    QFamilia.BeforeOpen = [](db::Query& q) {
        if (!q.Database() || !q.Database()->Connected())
            throw ErroIntegracao(QStringLiteral("Data Base Não Conectado"));
    };
}

QString TFamilia::Post_Familia(const QString& Aid_Familia, const QString& AOperacao,
                               const QString& AJsonRetorno) {
    const Publicacao familia{QStringLiteral("Familia"), QStringLiteral("Familia"),
                             QStringLiteral("Familia não foi encontrada, Verifique.")};
    return Publica(
        sessao_, familia,
        [&]() -> db::Query& {
            QFamilia.Close();
            QFamilia.ParamByName(QStringLiteral("codigo_familia"))
                .SetAsInteger(NumeroOuZero(Aid_Familia));
            QFamilia.Open();
            return QFamilia;
        },
        Aid_Familia, AOperacao, AJsonRetorno);
}

}  // namespace integration
