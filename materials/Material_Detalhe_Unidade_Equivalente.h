#pragma once

// "Detalhes Unidade Equivalente": a unit the material is also counted in, with its factor
// and which of the two is the larger; the proportion reads how one stands to the other.

#include "materials/Material_Lateral.h"

class QLineEdit;
class TDBNumEdit;
class TDBRadioGroup;

class TF_Material_Detalhe_Unidade_Equivalente : public TF_Material_Lateral {
    Q_OBJECT

public:
    explicit TF_Material_Detalhe_Unidade_Equivalente(TF_Material_Detalhe* material);
    ~TF_Material_Detalhe_Unidade_Equivalente() override;

    TLookupField* L_Unidade;  // "Unidade"
    TDBNumEdit* N_FATOR_CONVERSAO;
    TDBRadioGroup* RG_METODO_CONVERSAO_UNIDADE;  // 'E' "Unidade Menor", 'A' "Unidade Maior"
    QLineEdit* E_Proporcao;                      // read-only

    // "1 KG = 12 CX" for the smaller unit, "1 CX = 12 KG" for the larger.
    void CalculaProporcao();

protected:
    void FormShow() override;
};

extern TF_Material_Detalhe_Unidade_Equivalente* F_Material_Detalhe_Unidade_Equivalente;
