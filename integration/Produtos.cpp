#include "integration/Produtos.h"

#include "db/Database.h"
#include "integration/Publicacao.h"

namespace integration {

TProdutos::TProdutos(db::Database* sessao) : sessao_(sessao) {
    QProduto.setObjectName(QStringLiteral("TProduto"));
    if (sessao_)
        QProduto.SetDatabase(sessao_);
    else
        QProduto.SetDatabaseName(QStringLiteral("Data_Base"));
    QProduto.SetSQL({QStringLiteral("select codigo_material \"codigo_produto\","),
                     QStringLiteral("       nome \"nome\","),
                     QStringLiteral("       tipo_material \"tipo\","),
                     QStringLiteral("       codigo_unidade_medida \"codigo_unidade_medida\","),
                     QStringLiteral("       codigo_almoxarifado \"codigo_almoxarifado\","),
                     QStringLiteral("       codigo_familia \"codigo_familia\","),
                     QStringLiteral("       codigo_grupo \"codigo_grupo\""),
                     QStringLiteral("  from korva_mat.material"),
                     QStringLiteral(" where codigo_material = :codigo_material")});
}

QString TProdutos::Post_Produto(const QString& AId_Produto, const QString& AOperacao,
                                const QString& AJsonRetorno) {
    const Publicacao produtos{QStringLiteral("Produtos"), QStringLiteral("Produtos"),
                              QStringLiteral("Produto não foi encontrado, Verifique.")};
    return Publica(
        sessao_, produtos,
        [&]() -> db::Query& {
            QProduto.Close();
            QProduto.ParamByName(QStringLiteral("codigo_material"))
                .SetAsInteger(NumeroOuZero(AId_Produto));
            QProduto.Open();
            return QProduto;
        },
        AId_Produto, AOperacao, AJsonRetorno);
}

}  // namespace integration
