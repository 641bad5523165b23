#include "framework/DetailGrid2.h"

#include <QAction>

#include "ui/DBEdit.h"

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : TDetailGridBase(parent, Geracao()) {
    setObjectName(QStringLiteral("F_DetailGrid2"));
}

TDetailGridBase::Generation TF_DetailGrid2::Geracao() {
    return {.buttonSize = QSize(67, 26),
            .separators = false,
            .modifica = QKeySequence(Qt::ALT | Qt::Key_Return),
            .novo = TEXTO("&Novo"),
            .novoHint = TEXTO("Grava e insere um novo registro"),
            .grava = TEXTO("&Grava"),
            .gravaHint = TEXTO("Grava e fecha a tela"),
            .sair = TEXTO("&Sair"),
            .sairHint = TEXTO("Fechar a tela"),
            .adiciona = TEXTO("&Adiciona"),
            .modificaItem = TEXTO("&Modifica"),
            .exclui = TEXTO("&Exclui")};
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

// The questions of this generation were never translated: they read in Portuguese in every
// language.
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
