/*
 * The second lookup dialog forwards everything to TPesquisaColunas. Open passes the statement and
 * choices to Prepare with no first ordering and then shows the dialog; the search button and the
 * Enter action both end in Search.
 */
#include "framework/PesquisaGlobal2.h"

#include <QAction>
#include <QLineEdit>

#include "ui/Abort.h"
#include "ui/Modal.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TPesquisaColunas(parent, TPainelPesquisa::Operadores::ContendoPrimeiro, true,
                       TEXTO("&Pesquisar"), QStringLiteral("Pesquisar2")) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    SetPosition(TPosition::ScreenCenter);
    Pesquisar2 = EnterSearchItem();
    ui::Connect(B_Pesquisa, &QToolButton::clicked, this, &TF_PesquisaGlobal2::B_PesquisaClick);
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() = default;

QVariant TF_PesquisaGlobal2::Open(const QString& statement, int resultField, int searchColumn,
                                  int searchOperator, TPesquisaStyle style) {
    // An empty order column means Prepare applies no first ordering.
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
    // The style defaults to pgSingle until Prepare sets it, so before any Open the grid gets the
    // focus.
    if (Style() == pgWordSearch)
        Word_Search->setFocus(Qt::OtherFocusReason);
    else
        DBGrid1->setFocus(Qt::OtherFocusReason);
}
