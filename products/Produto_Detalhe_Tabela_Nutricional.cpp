/*
 * Builds the side form that edits one line of a product's nutrition table. The constructor binds
 * four controls to fields of the given source, leaves the code read-only and gives both numbers
 * two decimals. FormShow then sets the description as the first tab field before the base class
 * shows the form.
 */
#include "products/Produto_Detalhe_Tabela_Nutricional.h"

#include "products/FormasLaterais.h"
#include "products/Material_Detalhe_Produto.h"
#include "ui/DBEdit.h"
#include "ui/Edicao.h"
#include "ui/NumEdit.h"

TF_Produto_Detalhe_Tabela_Nutricional* F_Produto_Detalhe_Tabela_Nutricional = nullptr;

TF_Produto_Detalhe_Tabela_Nutricional::TF_Produto_Detalhe_Tabela_Nutricional(
    db::DataSource* nutricional, QWidget* parent)
    : TF_DetailGrid2(parent) {
    PreparaFormaLateral(*this, QStringLiteral("F_Produto_Detalhe_Tabela_Nutricional"),
                        TEXTO("Detalhes da Tabela Nutricional"), nutricional);
    E_CODIGO =
        Campo<TDBEdit>(QStringLiteral("E_CODIGO"), TEXTO("Código"), QStringLiteral("CODIGO"));
    // The code comes from the nutrition list, so it is displayed here but not typed.
    HabilitaEdicao(E_CODIGO, false);
    E_DESCRICAO = Campo<TDBEdit>(QStringLiteral("E_DESCRICAO"), TEXTO("Descrição"),
                                 QStringLiteral("DESCRICAO"));
    N_QUANTIDADE = Campo<TDBNumEdit>(QStringLiteral("N_QUANTIDADE"), TEXTO("Quantidade"),
                                     QStringLiteral("QUANTIDADE"));
    N_PERCENTUAL_DIARIO =
        Campo<TDBNumEdit>(QStringLiteral("N_PERCENTUAL_DIARIO"), TEXTO("Percentual Diário"),
                          QStringLiteral("PERCENTUAL_DIARIO"));
    // Both amounts are shown and entered with two decimal places.
    for (TDBNumEdit* n : {N_QUANTIDADE, N_PERCENTUAL_DIARIO}) n->SetDecimals(2);
}

void TF_Produto_Detalhe_Tabela_Nutricional::FormShow() {
    // This is set before the base FormShow runs, so that call already sees the description rather
    // than the read-only code.
    FirstTabField = E_DESCRICAO;
    TF_DetailGrid2::FormShow();
}
