#pragma once

// "Template de Exportação": the export packing and labelling data of a product, a row of
// the product record's template list, opened by it with AlteraRegistro / ExcluiRegistro on
// that list's dataset. The label file is kept in the row as a binary, loaded from a
// picture the user chooses and viewed from our own folder.

#include <QString>

#include "framework/DetailGrid5.h"

class QLabel;
class TDBDateEdit;
class TDBEdit;
class TDBNumEdit;

class TF_Material_Detalhe_Produto_Template : public TF_DetailGrid5 {
    Q_OBJECT

public:
    static constexpr int kPrograma = 1737;  // the product record's

    // Edits rows of `template_` (KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO).
    explicit TF_Material_Detalhe_Produto_Template(db::DataSource* template_,
                                                  QWidget* parent = nullptr);

    TDBEdit* E_ID_PRODUTO_TEMPLATE_EXPORTACAO;  // "Código", shown only
    TDBEdit* E_DESCRICAO_PRODUTO;
    TDBEdit* E_EMBALAGEM_PRIMARIA;
    TDBEdit* E_EMBALAGEM_SECUNDARIA;
    TDBEdit* E_ETIQUETA_INTERNA;
    TDBEdit* E_ETIQUETA_EXTERNA;
    TDBEdit* E_TESTEIRA;
    TDBEdit* E_PADRAO_LIMPEZA;
    TDBEdit* E_SIF_DIPOA;
    TDBNumEdit* N_QUANTIDADE_PECAS;
    TDBNumEdit* N_TARA;
    TDBNumEdit* N_PESO_PADRAO;
    TDBEdit* E_VALIDADE;
    TDBDateEdit* D_PREVISAO_INICIO_PRODUCAO;
    TDBDateEdit* D_PREVISAO_EMBARQUE;
    TLookupField* L_Ficha_Tecnica;
    TLookupField* L_Layout_Interna;   // "Etiqueta Interna"
    TLookupField* L_Layout_Testeira;  // "Etiqueta Testeira"
    TLookupField* L_Imagem_Etiqueta;  // "Arquivo Imagem (Impressão)"
    TSpeedButton* B_Visualiza_Imagem;
    QLabel* LB_Arquivo;                 // the label file's name, or "<nenhum>"
    TSpeedButton* B_Carrega_Arquivo;    // "Carregar Arquivo"
    TSpeedButton* B_Visualiza_Arquivo;  // "Visualizar Arquivo"
    TSpeedButton* B_Exclui_Arquivo;     // "Excluir Arquivo"

    void B_Carrega_ArquivoClick();
    void B_Visualiza_ArquivoClick();
    void B_Exclui_ArquivoClick();
    void B_Visualiza_ImagemClick();

protected:
    void FormShow() override;

private:
    // The view and delete buttons of the label file follow its name; the image's view
    // button whether the image exists.
    void botoes();
    // Writes the stored file `sql` reads (its name, then its contents) into our folder and
    // opens it; `chave` names it when it has no name.
    void visualiza(const QString& sql, const QVariant& chave);
    db::Field* campo(const char* name) const;
};

extern TF_Material_Detalhe_Produto_Template* F_Material_Detalhe_Produto_Template;
