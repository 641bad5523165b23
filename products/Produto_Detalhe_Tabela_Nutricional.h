#pragma once

// "Detalhes da Tabela Nutricional": one line of a product's nutrition table, a row of the
// product record's nutrition list, opened by it with NovoRegistro / AlteraRegistro on that
// list's dataset. The line's number is the list's.

#include "framework/DetailGrid2.h"

class TDBEdit;
class TDBNumEdit;

class TF_Produto_Detalhe_Tabela_Nutricional : public TF_DetailGrid2 {
    Q_OBJECT

public:
    // Edits rows of `nutricional` (KORVA_VEN.TABELA_NUTRICIONAL).
    explicit TF_Produto_Detalhe_Tabela_Nutricional(db::DataSource* nutricional,
                                                   QWidget* parent = nullptr);

    TDBEdit* E_CODIGO;  // shown only
    TDBEdit* E_DESCRICAO;
    TDBNumEdit* N_QUANTIDADE;
    TDBNumEdit* N_PERCENTUAL_DIARIO;

protected:
    void FormShow() override;
};

extern TF_Produto_Detalhe_Tabela_Nutricional* F_Produto_Detalhe_Tabela_Nutricional;
