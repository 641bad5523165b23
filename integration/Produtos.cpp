/*
 * Publishes one material as the "Produtos" document. The constructor gives the shared publisher
 * its query name, its resource, its not-found message and the statement that reads the material's
 * fields by its code.
 */
#include "integration/Produtos.h"

namespace integration {

TProdutos::TProdutos(db::Database* sessao)
    : TPublicacao(sessao, QStringLiteral("TProduto"), QStringLiteral("Produtos"),
                  QStringLiteral("Produto não foi encontrado, Verifique."),
                  QStringLiteral(R"(select codigo_material "codigo_produto",
       nome "nome",
       tipo_material "tipo",
       codigo_unidade_medida "codigo_unidade_medida",
       codigo_almoxarifado "codigo_almoxarifado",
       codigo_familia "codigo_familia",
       codigo_grupo "codigo_grupo"
  from korva_mat.material
 where codigo_material = :codigo_material)")) {}

QString TProdutos::Post_Produto(const QString& AId_Produto, const QString& AOperacao,
                                const QString& AJsonRetorno) {
    // The material code is both the query's only key and the document's integration identifier.
    return Publica({{"codigo_material", AId_Produto}}, AId_Produto, AOperacao, AJsonRetorno);
}

}  // namespace integration
