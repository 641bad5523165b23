#pragma once

// "Detalhes GTIN": one GTIN code of a product for a company, a row of the product record's
// GTIN list. The product record creates it with its list's data source and its own product
// source, and opens it with NovoRegistro / AlteraRegistro / ExcluiRegistro on the list's
// dataset.

#include <QString>

#include "framework/DetailGrid2.h"

class TDBEdit;
class TDBLookupComboBox;

class TF_ProdutoDetalheGuiaEan13 : public TF_DetailGrid2 {
    Q_OBJECT

public:
    static constexpr int kPrograma = 1737;  // the product record's

    // Edits rows of `gtin` (KORVA_VEN.PRODUTO_EAN) of the product `produto` shows.
    TF_ProdutoDetalheGuiaEan13(db::DataSource* gtin, db::DataSource* produto,
                               QWidget* parent = nullptr);

    TLookupField* L_Empresa;  // "Código Empresa", the company's name beside it
    TDBEdit* E_EMPRESA;
    TDBEdit* E_CODIGO_EAN;  // "Código Barras"
    TDBLookupComboBox* LC_PADRAO;
    // The standards, by their text; its current row is the standard chosen.
    db::Query* Q_padrao;
    db::DataSource* DS_padrao;

    // The text of the row's standard ("GTIN-13", "Uso Interno"), the list's row moved to it.
    QString DescricaoPadrao();

    // A new row starts from the product's own bar code unless its company already has it.
    void E_CODIGO_EMPRESAExit();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::DataSource* produto_;
};

extern TF_ProdutoDetalheGuiaEan13* F_ProdutoDetalheGuiaEan13;
