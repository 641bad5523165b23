#pragma once

// What F_PesquisaGlobal2 and F_PesquisaGlobal5 share: the caller's statement wrapped as
// "SELECT * FROM ( ... )" with the markers where the search condition and the ordering go,
// a search on a chosen column with a chosen operator and letter case through the search
// panel, and sorting by a click on a column title. The search text enters the statement
// only as a string literal with every quote doubled.

#include <QVariant>

#include "framework/PainelPesquisa.h"
#include "framework/PesquisaBase.h"

class TPesquisaColunas : public TPesquisaBase, public TControlesPesquisa {
    Q_OBJECT

public:
    TPainelPesquisa* PainelPesquisa;  // inside Panel1

    // The comparison of a search: LIKE for "Contendo", "Iniciado" and "Finalizado", the
    // operator itself otherwise, with the trimmed text as a literal.
    QString Predicado(const QString& Operador, const QString& Valor) const;

protected:
    // `comBotao`: whether B_Pesquisa stands in the search panel.
    TPesquisaColunas(QWidget* parent, TPainelPesquisa::Operadores operadores, bool comBotao,
                     const TTexto& searchCaption, const QString& enterItem);

    // Opens the wrapped statement and prepares the panel for `style`.
    void Prepare(const QString& statement, int resultField, int searchColumn, int searchOperator,
                 TPesquisaStyle style, const QString& orderColumn);
    // Replaces the previous search condition by the one the panel describes and reopens.
    void Search();
    TPesquisaStyle Style() const { return style_; }
    // After the style is set: the search button of the dialog.
    virtual void ShowSearchButton(bool visible) = 0;

private:
    void sortBy(db::Field* column);

    TPesquisaStyle style_ = pgSingle;
};
