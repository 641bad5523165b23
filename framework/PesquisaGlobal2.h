#pragma once

// The second lookup dialog, F_PesquisaGlobal2: search on a column of the caller's statement.

#include <QVariant>

#include "framework/PesquisaColunas.h"

class TF_PesquisaGlobal2 : public TPesquisaColunas {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    QAction* Pesquisar2;

    // `searchColumn` is 1-based in the statement's columns, `searchOperator` 1-based in
    // "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>". Gives the
    // `resultField` column of the chosen row, or Null.
    QVariant Open(const QString& statement, int resultField, int searchColumn, int searchOperator,
                  TPesquisaStyle style);
    void B_PesquisaClick();

protected:
    void RunSearch() override { B_PesquisaClick(); }
    void ShowSearchButton(bool visible) override;
    void FormShow() override;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
