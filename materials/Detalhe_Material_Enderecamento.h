#pragma once

// "Detalhes Endereçamento": the material in one warehouse, with its storage address, unit,
// stock limits and identification. The warehouse is part of the row's key: it is chosen
// only for a new row, among the warehouses of companies the user may work in.

#include "materials/Material_Lateral.h"

class TDBCheckBox;
class TDBComboBox;
class TDBNumEdit;

class TF_Detalhe_Material_Enderecamento : public TF_Material_Lateral {
    Q_OBJECT

public:
    explicit TF_Detalhe_Material_Enderecamento(TF_Material_Detalhe* material);
    ~TF_Detalhe_Material_Enderecamento() override;

    TLookupField* L_Almoxarifado;   // "Almoxarifado"
    TLookupField* L_Enderecamento;  // "Endereçamento", by its description
    TLookupField* L_Unidade;        // "Unidade Medida"
    TDBNumEdit* N_ESTOQUE_MINIMO;
    TDBNumEdit* N_ESTOQUE_MAXIMO;
    TDBCheckBox* CB_ATIVO;
    TLookupField* L_Identificacao;  // "Identificação"
    TDBComboBox* C_XYZ;             // "Classificação": the material's own

    // The base save; the record's warehouse rows are then read again.
    void Grava() override;

protected:
    void FormShow() override;

private:
    // The address typed: an inactive one keeps the user in the field, an unknown one is
    // cleared after its message.
    void enderecamentoExit();
    db::Field* campo(const char* name) const;
};

extern TF_Detalhe_Material_Enderecamento* F_Detalhe_Material_Enderecamento;
