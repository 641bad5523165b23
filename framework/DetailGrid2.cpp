#include "framework/DetailGrid2.h"

#include <QAction>

#include "ui/DBEdit.h"

namespace {

const TDetailGridBase::Generation kGeneration2{
    QSize(67, 26),          false,           "Grava e insere um novo registro",
    "Grava e fecha a tela", "Fechar a tela", QKeySequence(Qt::ALT | Qt::Key_Return)};

}  // namespace

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : TDetailGridBase(parent, kGeneration2) {
    setObjectName(QStringLiteral("F_DetailGrid2"));
    siLang_F_DetailGrid2.setObjectName(QStringLiteral("siLang_F_DetailGrid2"));
    siLang_F_DetailGrid2.Text(B_Novo, QT_TR_NOOP("&Novo"));
    siLang_F_DetailGrid2.Text(Novo1, QT_TR_NOOP("&Novo"));
    siLang_F_DetailGrid2.Text(B_Sair, QT_TR_NOOP("&Sair"));
    siLang_F_DetailGrid2.Text(Sair1, QT_TR_NOOP("&Sair"));
    siLang_F_DetailGrid2.Text(Adiciona1, QT_TR_NOOP("&Adiciona"));
    siLang_F_DetailGrid2.Text(Exclui1, QT_TR_NOOP("&Exclui"));
}

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    TDetailGridBase::Grava();
}

void TF_DetailGrid2::ExecutaOnExit() {
    if (auto* edit = qobject_cast<TDBEdit*>(focusWidget())) edit->DoExit();
}

void TF_DetailGrid2::FormShow() {
    try {
        if (CanFocus(FirstTabField)) FirstTabField->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        // A control that cannot take the focus now is simply not focused.
    }
}

QString TF_DetailGrid2::DeleteQuestion() const {
    return QStringLiteral("Deseja excluir registro?");
}

QString TF_DetailGrid2::SaveQuestion() const {
    return QStringLiteral("Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGrid2::ConfirmTyping() {
    // What is typed in the focused editor belongs to the row the question is about.
    MainTable->UpdateRecord();
}
