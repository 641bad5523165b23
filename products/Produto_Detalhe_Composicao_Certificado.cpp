/*
 * Lays out the side form for one certificate composition row: an upper-case description, plus
 * quantity and percentage with two decimals each. FormShow records the row's PERCENTUAL in
 * porcentagem_anterior after the base show has set up the row.
 */
#include "products/Produto_Detalhe_Composicao_Certificado.h"

#include "products/FormasLaterais.h"
#include "products/Material_Detalhe_Produto.h"
#include "ui/DBEdit.h"
#include "ui/NumEdit.h"

TF_Produto_Detalhe_Composicao_Certificado* F_Produto_Detalhe_Composicao_Certificado = nullptr;

TF_Produto_Detalhe_Composicao_Certificado::TF_Produto_Detalhe_Composicao_Certificado(
    db::DataSource* certificado, QWidget* parent)
    : TF_DetailGrid2(parent) {
    PreparaFormaLateral(*this, QStringLiteral("F_Produto_Detalhe_Composicao_Certificado"),
                        TEXTO("Detalhes da Composição do Certificado e Guia de Trânsito"),
                        certificado);
    E_DESCRICAO = Campo<TDBEdit>(QStringLiteral("E_DESCRICAO"), TEXTO("Descrição"),
                                 QStringLiteral("DESCRICAO"));
    // Typed description text is turned to upper case as it is entered.
    E_DESCRICAO->SetCharCase(TEditCharCase::UpperCase);
    N_QUANTIDADE = Campo<TDBNumEdit>(QStringLiteral("N_QUANTIDADE"), TEXTO("Quantidade"),
                                     QStringLiteral("QUANTIDADE"));
    N_PERCENTUAL = Campo<TDBNumEdit>(QStringLiteral("N_PERCENTUAL"), TEXTO("Percentual"),
                                     QStringLiteral("PERCENTUAL"));
    for (TDBNumEdit* n : {N_QUANTIDADE, N_PERCENTUAL}) n->SetDecimals(2);
}

void TF_Produto_Detalhe_Composicao_Certificado::FormShow() {
    FirstTabField = E_DESCRICAO;
    TF_DetailGrid2::FormShow();
    // Read after the base show, so it holds the share as the form received the row, before any
    // edit here.
    porcentagem_anterior = MainTable->FieldByName(QStringLiteral("PERCENTUAL"))->AsFloat();
}
