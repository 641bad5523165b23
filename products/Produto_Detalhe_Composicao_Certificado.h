#pragma once

// "Detalhes da Composição do Certificado e Guia de Trânsito": one part of the composition a
// product's certificate and transit guide print, a row of the product record's certificate
// list, opened by it with NovoRegistro / AlteraRegistro on that list's dataset.

#include "framework/DetailGrid2.h"

class TDBEdit;
class TDBNumEdit;

class TF_Produto_Detalhe_Composicao_Certificado : public TF_DetailGrid2 {
    Q_OBJECT

public:
    // Edits rows of `certificado` (KORVA_VEN.COMPOSICAO_CERTIFICADO).
    explicit TF_Produto_Detalhe_Composicao_Certificado(db::DataSource* certificado,
                                                       QWidget* parent = nullptr);

    TDBEdit* E_DESCRICAO;
    TDBNumEdit* N_QUANTIDADE;
    TDBNumEdit* N_PERCENTUAL;
    // The row's share when the form opened it (0 for a new row): the list's check of the
    // shares counts the stored sum without it.
    double porcentagem_anterior = 0;

protected:
    void FormShow() override;
};

extern TF_Produto_Detalhe_Composicao_Certificado* F_Produto_Detalhe_Composicao_Certificado;
