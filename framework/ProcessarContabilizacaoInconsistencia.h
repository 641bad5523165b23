#pragma once

// The accounting inconsistencies that the online accounting integration recorded, listed
// (and printed) when an error of that integration reaches the error form.

#include <QDialog>
#include <QString>
#include <memory>

#include "db/DataSource.h"
#include "ui/GridViews.h"
#include "session/Languages.h"
#include "db/Query.h"

class QAction;
class QFrame;
class QMenu;
class QPrinter;
class QTextDocument;
class QToolBar;
class QToolButton;

class TF_ProcessarContabilizacaoInconsistencia : public QDialog {
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // The dialog's tool strip, as every dialog of the module has it.
    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QWidget* Panel_Separator_1;
    QFrame* Bevel_Panel;
    QToolButton* B_Imprime;
    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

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
    void FormShow();
    void B_ImprimeClick();
    void B_SairClick();
    void Sair1Click();
    void RelatorioBeforePrint();

    // The listing "Relação Inconsistências Contabilização" of the rows of Q_Inconsistencia.
    std::unique_ptr<QTextDocument> Relatorio();
    void Imprime(QPrinter& printer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void enterMovesFocus();

    TsiLang siLang{this, staticMetaObject.className()};
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
