#pragma once

// "Material Detalhe Observação": one observation of the material; the database dates and
// signs it. The record's list is read again when the form closes.

#include "materials/Material_Lateral.h"

class TDBEdit;
class TDBMemo;

class TF_Material_Detalhe_Observacao : public TF_Material_Lateral {
    Q_OBJECT

public:
    explicit TF_Material_Detalhe_Observacao(TF_Material_Detalhe* material);
    ~TF_Material_Detalhe_Observacao() override;

    TDBEdit* E_ID_OBSERVACAO_MATERIAL;  // "Código", read-only
    TDBMemo* M_OBSERVACAO;

protected:
    void FormClose() override;
};

extern TF_Material_Detalhe_Observacao* F_Material_Detalhe_Observacao;
