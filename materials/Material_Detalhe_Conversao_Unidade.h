#pragma once

// "Detalhes Conversão Unidade Medida": one purchase unit of the material and its factor to
// the material's own unit. Only one unit of a material may be its default purchase unit.

#include "materials/Material_Lateral.h"

class TDBCheckBox;
class TDBNumEdit;

class TF_Material_Detalhe_Conversao_Unidade : public TF_Material_Lateral {
    Q_OBJECT

public:
    explicit TF_Material_Detalhe_Conversao_Unidade(TF_Material_Detalhe* material);
    ~TF_Material_Detalhe_Conversao_Unidade() override;

    TLookupField* L_Unidade;  // "Unidade Compra"
    TDBNumEdit* N_FATOR_CONVERSAO;
    TDBCheckBox* CB_UNIDADE_DEFAULT;  // "Padrão"

    // "Grava" and "Novo" refuse a second default unit of the material.
    void Grava() override;

protected:
    void FormShow() override;
};

extern TF_Material_Detalhe_Conversao_Unidade* F_Material_Detalhe_Conversao_Unidade;
