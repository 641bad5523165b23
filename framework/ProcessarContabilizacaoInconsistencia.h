#pragma once

// The accounting inconsistencies that the online accounting integration recorded, listed
// (and printed) when an error of that integration reaches the error form.

#include <QString>
#include <memory>

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/Global_Form5.h"
#include "ui/GridViews.h"

class QPrinter;
class QTextDocument;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;
    // The list as the error form opens it: made, then prepared from the database
    // (FormCreate), which no constructor reads.
    static std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> Cria();

    TSpeedButton* B_Imprime;

    db::Query* Q_Inconsistencia;
    db::DataSource* DS_Inconsistencia;
    QWidget* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;  // footer shown

    QString sEmpresaContabil;
    QString sPeriodoContabil;
    // The labels of the printed report's header, "-" until it is printed.
    QString pplbEmpresa = QStringLiteral("-");
    QString pplbPeriodo = QStringLiteral("-");

    void FormCreate();
    void B_ImprimeClick();
    void RelatorioBeforePrint();

    // The listing "Relação Inconsistências Contabilização" of the rows of Q_Inconsistencia.
    std::unique_ptr<QTextDocument> Relatorio();
    void Imprime(QPrinter& printer);
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
