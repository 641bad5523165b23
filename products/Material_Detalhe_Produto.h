#pragma once

// "Detalhes Produto": one sales product of a material, edited on the material record's
// product dataset (Q_Produto through DSQ_Produto), which holds the product rules. The
// material record opens it to add, change or delete a product; its own "Novo" is off.

#include <QPointer>
#include <QString>

#include "framework/DetailGrid2.h"

class QGroupBox;
class TPageControl;
class TRegistroMaterial;
class TTabSheet;

class TF_Material_Detalhe_Produto : public TF_DetailGrid2 {
    Q_OBJECT

public:
    // Edits the products of `material`, which owns the form.
    explicit TF_Material_Detalhe_Produto(TRegistroMaterial& material, QWidget* parent = nullptr);
    ~TF_Material_Detalhe_Produto() override;

    // --- header and pages, in order
    QWidget* Panel_Cabecalho;
    TPageControl* PageControl1;
    TTabSheet* ts_Geral;
    TPageControl* PageControl_Geral;
    TTabSheet* ts_Expedicao;
    TTabSheet* ts_Fiscal;
    TTabSheet* ts_ePDV;
    TTabSheet* ts_Composicao;
    TTabSheet* ts_Similares;
    TTabSheet* ts_Idiomas;
    TTabSheet* ts_Informacoes_Complementares;
    TPageControl* PageControl_Informacoes;
    TTabSheet* ts_Faturamento;
    TTabSheet* ts_Producao;
    TTabSheet* ts_Rendimento;
    TTabSheet* ts_Recepcao;
    TTabSheet* ts_Certificado;
    TTabSheet* ts_Tabela_Nutricional;
    TTabSheet* ts_GTIN;
    TTabSheet* ts_Receituario;
    TTabSheet* ts_INDEA;
    TTabSheet* ts_Similares_Pallet;
    TTabSheet* ts_Template_Exportacao;

private:
    void criaPaginas();

    TRegistroMaterial& material_;
};

extern TF_Material_Detalhe_Produto* F_Material_Detalhe_Produto;
