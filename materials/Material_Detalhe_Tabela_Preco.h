#pragma once

// "Detalhes Tabela Preço": puts a sales product into price tables through the database's
// procedure, either into every table it would go to ("Todas", one price and flags) or into
// tables chosen one by one with a price each ("Específica"). All its items are written in
// one transaction: a table that refuses leaves none written and the dialog open.

#include <QString>

#include "framework/DetailGrid2.h"

class QCheckBox;
class TDBGrid;
class TNumEdit;
class TRadioGroup;

class TF_Material_Detalhe_Tabela_Preco : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Material_Detalhe_Tabela_Preco(QWidget* parent = nullptr);

    // The product, set by the opener: its key and its code.
    qint64 FProduto = 0;
    QString FCodigoProduto;

    TRadioGroup* RG_Opcao;  // "Todas", "Específica"
    QWidget* Panel_Todas;
    TNumEdit* N_Preco;
    QCheckBox* CB_Permite_Desconto;
    QCheckBox* CB_Venda_Liberada;
    QCheckBox* CB_Permite_Alterar_Preco;
    QCheckBox* CB_Sob_Consulta;
    TDBGrid* G_Tabela_Preco;
    db::Query* Q_Tabela_Preco;  // the candidate tables; its changes stay in the dialog
    db::DataSource* DS_Tabela_Preco;

    // Lays the dialog out for the option chosen; the tables are read afresh.
    void RG_OpcaoClick();
    void Grava() override;
    void B_NovoClick() override {}

protected:
    void FormShow() override;

private:
    // The procedure, once for one table (none: every table) with a price and flags.
    void inclui(db::Query& procedimento, const QVariant& preco, const QVariant& tabela, int escolha,
                const QVariantList& marcas);
};
