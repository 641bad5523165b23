#include "framework/DetailGrid5.h"

#include <QAction>

#include "ui/ExitControl.h"

namespace {

const TDetailGridBase::Generation kGeneration5{QSize(70, 26),
                                               true,
                                               "Gravar e inserir um registro",
                                               "Gravar e fechar a tela",
                                               "Fechar a janela",
                                               QKeySequence(Qt::Key_Return)};

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TDetailGridBase(parent, kGeneration5) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    siLang_F_DetailGrid5.setObjectName(QStringLiteral("siLang_F_DetailGrid5"));
    siLang_F_DetailGrid5.Text(B_Novo, QT_TR_NOOP("&Novo"));
    siLang_F_DetailGrid5.Text(Novo1, QT_TR_NOOP("&Novo"));
    siLang_F_DetailGrid5.Text(B_Sair, QT_TR_NOOP("&Sair"));
    siLang_F_DetailGrid5.Text(Sair1, QT_TR_NOOP("&Sair"));
    siLang_F_DetailGrid5.Text(Adiciona1, QT_TR_NOOP("&Adiciona"));
    siLang_F_DetailGrid5.Text(Exclui1, QT_TR_NOOP("&Exclui"));
}

QString TF_DetailGrid5::IDS_0() const {
    return siLang_F_DetailGrid5.Translate(QT_TR_NOOP("Deseja excluir registro?"));
}

QString TF_DetailGrid5::IDS_1() const {
    return siLang_F_DetailGrid5.Translate(QT_TR_NOOP("Dados alterados. Deseja gravar o registro?"));
}

void TF_DetailGrid5::ExcluiRegistro(db::Query* query, bool Pergunta, int Retorno) {
    excluiRegistro(query, Pergunta, Retorno);
}

void TF_DetailGrid5::ExecutaOnExit() {
    ui::ExitFocused(this);
}

void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    TDetailGridBase::B_NovoClick();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    TDetailGridBase::B_GravaClick();
}

void TF_DetailGrid5::FormShow() {
    if (FirstTabField && CanFocus(FirstTabField)) FirstTabField->setFocus(Qt::OtherFocusReason);
}
