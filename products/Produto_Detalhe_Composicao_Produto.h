#pragma once

// "Detalhes Composição Produto": one component of a composed product, a row of the product
// record's composition list, opened by it with NovoRegistro / AlteraRegistro on that list's
// dataset. The checks of a posted row are the list's.

#include "framework/DetailGrid2.h"

class TDBCheckBox;
class TDBNumEdit;

class TF_Produto_Detalhe_Composicao_Produto : public TF_DetailGrid2 {
    Q_OBJECT

public:
    static constexpr int kPrograma = 1836;

    // Edits rows of `composicao` (KORVA_VEN.COMPOSICAO) of the product `produto` shows.
    TF_Produto_Detalhe_Composicao_Produto(db::DataSource* composicao, db::DataSource* produto,
                                          QWidget* parent = nullptr);

    TLookupField* L_Produto;  // the component's code, its description beside it
    TDBNumEdit* N_QUANTIDADE;
    TDBNumEdit* N_PERCENTUAL_FINANCEIRO;
    TDBNumEdit* N_PERCENTUAL_PESO;
    TLookupField* L_Almoxarifado;  // its name beside it
    TDBCheckBox* CB_BONIFICADO;
    TDBCheckBox* CB_BAIXA_ESTOQUE;

    // A component that exists gives the row its key; an unknown one leaves the key as it was.
    void E_CODIGO_PRODUTOExit();

protected:
    void FormShow() override;

private:
    db::DataSource* produto_;
};

extern TF_Produto_Detalhe_Composicao_Produto* F_Produto_Detalhe_Composicao_Produto;
