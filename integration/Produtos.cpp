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
    QProduto.SetSQLText(QStringLiteral(R"(select codigo_material "codigo_produto",
       nome "nome",
       tipo_material "tipo",
       codigo_unidade_medida "codigo_unidade_medida",
       codigo_almoxarifado "codigo_almoxarifado",
       codigo_familia "codigo_familia",
       codigo_grupo "codigo_grupo"
  from korva_mat.material
 where codigo_material = :codigo_material)"));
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
