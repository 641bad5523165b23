#pragma once

// "Detalhes do Receituário": one agronomic prescription of a product, a row of the product
// record's prescription list, opened by it with NovoRegistro / AlteraRegistro on that list's
// dataset. Crop, pest, application form and the two units are codes with their lookups.

#include "framework/DetailGrid2.h"

class TDBEdit;
class TDBNumEdit;

class TF_Material_Receituario_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    static constexpr int kPrograma = 1737;  // the product record's

    // Edits rows of `receituario` (KORVA_AGR.RECEITUARIO).
    explicit TF_Material_Receituario_Detalhe(db::DataSource* receituario,
                                             QWidget* parent = nullptr);

    TLookupField* L_Cultura;
    TLookupField* L_Praga;
    TLookupField* L_Forma_Aplicacao;
    TDBEdit* E_DIAGNOSTICO;
    TDBNumEdit* N_AREA;
    TLookupField* L_Unidade_Medida_Area;
    TDBNumEdit* N_DOSE;
    TLookupField* L_Unidade_Medida;  // the dose's unit
    TDBEdit* E_DOSAGEM_APLICACAO;    // shown only: dose, unit and area unit as stored
    TDBEdit* E_FORMULACAO;
    TDBEdit* E_CONCENTRACAO;
    TDBEdit* E_MODALIDADE_APLICACAO;
    TDBEdit* E_INTERVALO_SEGURANCA;
    TDBEdit* E_MANEJO;
    TDBEdit* E_RECOMENDACAO;
    TDBEdit* E_EPOCA_APLICACAO;
    TDBEdit* E_NUMERO_APLICACAO;

    // The dosage text of the dose and units of the row, as the list stores it.
    void Dosagem();

protected:
    void FormShow() override;
};

extern TF_Material_Receituario_Detalhe* F_Material_Receituario_Detalhe;
