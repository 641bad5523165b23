/*
 * Builds the side form for one component row of a composed product. It holds a component lookup,
 * the quantity, two percentages each followed by a '%' label, a warehouse lookup limited to the
 * composed product, and two check boxes. Accepting a component runs E_CODIGO_PRODUTOExit, which
 * copies that product's SEQUENCIAL_PRODUTO into the row's SEQUENCIAL_PRODUTO_FILHO. The warehouse
 * search takes the composed product's SEQUENCIAL_PRODUTO from the product source when it sets its
 * parameters, so it follows that source's current row.
 */
#include "products/Produto_Detalhe_Composicao_Produto.h"

#include "db/Query.h"
#include "framework/Declaracoes.h"
#include "framework/Disposicao.h"
#include "products/FormasLaterais.h"
#include "products/LinhaProduto.h"
#include "products/Material_Detalhe_Produto.h"
#include "ui/DBCheckBox.h"
#include "ui/NumEdit.h"

TF_Produto_Detalhe_Composicao_Produto* F_Produto_Detalhe_Composicao_Produto = nullptr;

TF_Produto_Detalhe_Composicao_Produto::TF_Produto_Detalhe_Composicao_Produto(
    db::DataSource* composicao, db::DataSource* produto, QWidget* parent)
    : TF_DetailGrid2(parent), produto_(produto) {
    PreparaFormaLateral(*this, QStringLiteral("F_Produto_Detalhe_Composicao_Produto"),
                        TEXTO("Detalhes Composição Produto"), composicao);
    // The lookups carry the tag of the composition's own program.
    TLookupField::Declaracao produtoFilho = PesquisaPorPalavra(
        R"(SELECT descricao "Descrição", Codigo_produto "Código"
  FROM KORVA_VEN.PRODUTO
 WHERE descricao LIKE :WordSearch)",
        kPrograma, 2, "KORVA_VEN.PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO");
    // Accepting a component from the search fills SEQUENCIAL_PRODUTO_FILHO at once.
    produtoFilho.aceito = [this] { E_CODIGO_PRODUTOExit(); };
    L_Produto = CampoPesquisa(QStringLiteral("E_CODIGO_PRODUTO"), TEXTO("Produto"),
                              QStringLiteral("CODIGO_PRODUTO"), std::move(produtoFilho));
    N_QUANTIDADE = Campo<TDBNumEdit>(QStringLiteral("N_QUANTIDADE"), TEXTO("Quantidade"),
                                     QStringLiteral("QUANTIDADE"));
    // This builds its own line instead of using Campo, so a '%' label can follow the editor. The
    // editor is bound by field name to the form's DataSource and shows two decimals.
    const auto percentual = [this](const char* name, const TTexto& label, const char* field) {
        QWidget* linha = NovaLinha(Linhas(), label);
        auto* edit = NaLinha<TDBNumEdit>(linha, QString::fromLatin1(name));
        edit->Bind(DataSource(), QString::fromLatin1(field));
        edit->SetDecimals(2);
        NovoRotulo(linha, QStringLiteral("%"));
        return edit;
    };
    N_PERCENTUAL_FINANCEIRO = percentual("N_PERCENTUAL_FINANCEIRO",
                                         TEXTO("Participação Financeira"), "PERCENTUAL_FINANCEIRO");
    N_PERCENTUAL_PESO =
        percentual("N_PERCENTUAL_PESO", TEXTO("Percentual Peso"), "PERCENTUAL_PESO");
    // The composed product's material's own warehouse, and those where it has stock.
    TLookupField::Declaracao almoxarifado = PesquisaPorPalavra(
        R"(SELECT A.NOME "Descrição", A.CODIGO_ALMOXARIFADO "Código"
  FROM KORVA_MAT.V_ALMOXARIFADO A
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
  JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
 WHERE P.SEQUENCIAL_PRODUTO = :sequencial_produto
   AND A.NOME LIKE :WordSearch
UNION
SELECT A.NOME, A.CODIGO_ALMOXARIFADO
  FROM KORVA_MAT.V_ALMOXARIFADO A
  JOIN KORVA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
  JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = E.CODIGO_MATERIAL
 WHERE P.SEQUENCIAL_PRODUTO = :sequencial_produto
   AND A.NOME LIKE :WordSearch)",
        kPrograma, 2, "KORVA_MAT.V_ALMOXARIFADO", "CODIGO_ALMOXARIFADO", "NOME", "NOME");
    // The key is read from the product source's current row when the search runs, not when the
    // form is built.
    almoxarifado.parametros = [this](db::Query& q) {
        q.ParamByName(QStringLiteral("sequencial_produto"))
            .SetValue(
                produto_->DataSet()->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->Value());
    };
    L_Almoxarifado = CampoPesquisa(QStringLiteral("E_CODIGO_ALMOXARIFADO"), TEXTO("Almoxarifado"),
                                   QStringLiteral("CODIGO_ALMOXARIFADO"), std::move(almoxarifado));
    // Both check boxes are bound to row columns, BONIFICADO and BAIXA_ESTOQUE.
    CB_BONIFICADO =
        Marca(QStringLiteral("CB_BONIFICADO"), TEXTO("Bonificado"), QStringLiteral("BONIFICADO"));
    CB_BAIXA_ESTOQUE = Marca(QStringLiteral("CB_BAIXA_ESTOQUE"), TEXTO("Baixa Estoque"),
                             QStringLiteral("BAIXA_ESTOQUE"));
}

void TF_Produto_Detalhe_Composicao_Produto::FormShow() {
    FirstTabField = L_Produto->Editor();
    TF_DetailGrid2::FormShow();
}

void TF_Produto_Detalhe_Composicao_Produto::E_CODIGO_PRODUTOExit() {
    // An empty DESCRICAO stops the lookup, so the key is only sought once a description was
    // filled.
    if (!MainTable || MainTable->FieldByName(QStringLiteral("DESCRICAO"))->AsString().isEmpty())
        return;
    // The code is matched exactly and the first returned row is used. With no match,
    // SEQUENCIAL_PRODUTO_FILHO keeps its earlier value.
    const auto linha =
        PrimeiraLinha(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE "
                                     "CODIGO_PRODUTO = :CODIGO_PRODUTO"),
                      {{QStringLiteral("CODIGO_PRODUTO"),
                        MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->Value()}},
                      kPrograma);
    if (linha)
        MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_FILHO"))
            ->SetValue(linha->first());
}
