#pragma once

// "Detalhe Descrição Produto": a product's descriptions in one language, a row of the
// product record's language list, opened by it with NovoRegistro / AlteraRegistro on that
// list's dataset. The two texts are edited in full Unicode: a language marked UNICODE keeps
// them as the hexadecimal of their UTF-16 code units, and the list reads "(UNICODE)".

#include "framework/DetailGrid2.h"

class QLineEdit;

class TF_Produto_Detalhe_Descricao : public TF_DetailGrid2 {
    Q_OBJECT

public:
    static constexpr int kPrograma = 1737;  // the product record's

    // Edits rows of `descricao` (KORVA_VEN.PRODUTO_PCP).
    explicit TF_Produto_Detalhe_Descricao(db::DataSource* descricao, QWidget* parent = nullptr);

    TLookupField* L_Idioma;  // the language's id, its name beside it
    QLineEdit* Edit_Descricao;
    QLineEdit* Edit_Descricao_Ministerio;

    // Whether the language keeps its texts in hexadecimal (its flag is not 0).
    static bool Unicode(const QVariant& idIdioma);
    // What the row and the list hold of the texts of such a language.
    static QString TextoUnicode() { return QStringLiteral("(UNICODE)"); }

    // The texts go into the row as the list shows them, and are stored as the language
    // keeps them in the same transaction as the row.
    void Grava() override;

protected:
    void FormShow() override;

private:
    void gravaTextos();
};

extern TF_Produto_Detalhe_Descricao* F_Produto_Detalhe_Descricao;
