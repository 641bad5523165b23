#pragma once

// The first lookup dialog, F_PesquisaGlobal: the caller owns the statement. With WordSearch
// the statement holds the parameter :WordSearch, which the dialog fills from its search box
// as a LIKE pattern (content, start or end of the column). A click on a column title sorts
// by it, ascending then descending (OrdenaConsulta).

#include <QVariant>

#include "framework/PesquisaBase.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class TF_PesquisaGlobal : public TPesquisaBase {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    // Whether the search panel is offered.
    bool WordSearch = false;

    QLineEdit* Word_Search;
    QLabel* Label1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    TSpeedButton* B_Pesquisa;
    QAction* Pesquisar2;

    // Runs the caller's statement (set in Query beforehand) and shows the dialog: the
    // ResultField column of the chosen row, or Null.
    QVariant Open();
    void B_PesquisaClick();

protected:
    void RunSearch() override { B_PesquisaClick(); }
    void FormShow() override;

private:
    void bindWordSearch();
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

// Sorts the query of a grid by a column: a query's statement is rebuilt around its first
// "where" and "order by"; the same column again sorts descending. On a statement the
// database refuses, "Erro no filtro!" is shown and the previous statement comes back.
void OrdenaConsulta(TDBGrid* grid, db::Field* column);
