#pragma once

// "Detalhes Fornecimento": a supplier of the material, with the supplier's own name, unit
// and code for the item and its classification in the supplier's catalogue.

#include "materials/Material_Lateral.h"

class TDBEdit;
class TDBLookupComboBox;

class TF_Material_Detalhe_Fornecimento : public TF_Material_Lateral {
    Q_OBJECT

public:
    explicit TF_Material_Detalhe_Fornecimento(TF_Material_Detalhe* material);
    ~TF_Material_Detalhe_Fornecimento() override;

    TLookupField* L_Fornecedor;  // "Fornecedor"
    TDBEdit* E_DESCRICAO;        // "Descrição Material "
    TDBLookupComboBox* C_CODIGO_UNIDADE_MEDIDA;
    TDBEdit* E_CODIGO_MATERIAL_FORNECEDOR;  // "Código do Fabricante"
    TDBEdit* E_CATEGORIA;
    TDBEdit* E_SUBCATEGORIA;
    TDBEdit* E_GRUPO;
    TDBEdit* E_SUBGRUPO;
};

extern TF_Material_Detalhe_Fornecimento* F_Material_Detalhe_Fornecimento;
