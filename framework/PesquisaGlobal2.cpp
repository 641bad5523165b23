#include "framework/PesquisaGlobal2.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>

#include "ui/Abort.h"
#include "ui/Modal.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TPesquisaColunas(
          parent,
          {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
           QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
           QStringLiteral(">="), QStringLiteral("<>")},
          QStringLiteral("&Pesquisar"), QStringLiteral("Pesquisar2")) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    SetPosition(TPosition::ScreenCenter);
    Pesquisar2 = EnterSearchItem();
    B_Pesquisa = new TSpeedButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("&Pesquisar"));
    B_Pesquisa->SetGlyph(QStringLiteral("edit-find"));
    Panel1->layout()->addWidget(B_Pesquisa);
    ui::Connect(B_Pesquisa, &QToolButton::clicked, this, &TF_PesquisaGlobal2::B_PesquisaClick);
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() = default;

QVariant TF_PesquisaGlobal2::Open(const QString& statement, int resultField, int searchColumn,
                                  int searchOperator, TPesquisaStyle style) {
    Prepare(statement, resultField, searchColumn, searchOperator, style, QString());
    return ShowAndChoose();
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    Search();
}

void TF_PesquisaGlobal2::ShowSearchButton(bool visible) {
    B_Pesquisa->setVisible(visible);
}

void TF_PesquisaGlobal2::FormShow() {
    if (Style() == pgWordSearch)
        Word_Search->setFocus(Qt::OtherFocusReason);
    else
        DBGrid1->setFocus(Qt::OtherFocusReason);
}
