#pragma once

// What F_PesquisaGlobal2 and F_PesquisaGlobal5 share: the caller's statement wrapped as
// "SELECT * FROM ( ... )" with the markers where the search condition and the ordering go,
// a search on a chosen column with a chosen operator and letter case, and sorting by a
// click on a column title. The search text enters the statement only as a string literal
// with every quote doubled.

#include <QStringList>
#include <QVariant>

#include "framework/PesquisaBase.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

class TPesquisaColunas : public TPesquisaBase {
    Q_OBJECT

public:
    QComboBox* ComboBox1;  // columns
    QComboBox* ComboBox2;  // operators
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

    // The comparison of a search: LIKE for "Contendo", "Iniciado" and "Finalizado", the
    // operator itself otherwise, with the trimmed text as a literal.
    QString Predicado(const QString& Operador, const QString& Valor) const;

protected:
    TPesquisaColunas(QWidget* parent, const QStringList& operators, const QString& searchCaption,
                     const QString& enterItem);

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
