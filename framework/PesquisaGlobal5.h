#pragma once

// The third lookup dialog, F_PesquisaGlobal5: as F_PesquisaGlobal2, with a first ordering,
// the Localizar button on the tool strip, a hidden ROWID column, and a search that finds a
// single row choosing it at once.

#include <QVariant>

#include "framework/PesquisaColunas.h"

class TF_PesquisaGlobal5 : public TPesquisaColunas {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    TSpeedButton* B_Localiza;
    QAction* Localizar1;

    // `searchOperator` is 1-based in "Iniciado", "Finalizado", "Contendo", "=", "<", "<=",
    // ">", ">=", "<>"; `orderColumn`, when given, is the alias of the column to sort by at
    // first. Gives the `resultField` column of the chosen row, or Null.
    QVariant Open(const QString& statement, int resultField, int searchColumn, int searchOperator,
                  TPesquisaStyle style, const QString& orderColumn = {});
    void B_LocalizaClick();

protected:
    void RunSearch() override { B_LocalizaClick(); }
    void ShowSearchButton(bool visible) override;
    void FormShow() override;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
