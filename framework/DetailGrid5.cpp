/*
 * Gives the second-generation record form its captions, its translatable questions and the rule
 * that the focused control is left before a new record or a save. Both button handlers run
 * ExecutaOnExit and then the base handler, so the base's Grava sees the value just typed.
 */
#include "framework/DetailGrid5.h"

#include <QAction>

#include "ui/ExitControl.h"

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TDetailGridBase(parent, Geracao()) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
}

TDetailGridBase::Generation TF_DetailGrid5::Geracao() {
    // Enter alone triggers the modify item, where the first generation needs Alt+Enter.
    return {.buttonSize = QSize(70, 26),
            .separators = true,
            .modifica = QKeySequence(Qt::Key_Return),
            .novo = TEXTO("&Novo"),
            .novoHint = TEXTO("Gravar e inserir um registro"),
            .grava = TEXTO("&Grava"),
            .gravaHint = TEXTO("Gravar e fechar a tela"),
            .sair = TEXTO("&Sair"),
            .sairHint = TEXTO("Fechar a janela"),
            .adiciona = TEXTO("&Adiciona"),
            .modificaItem = TEXTO("&Modifica"),
            .exclui = TEXTO("&Exclui")};
}

QString TF_DetailGrid5::IDS_0() const {
    return tr("Deseja excluir registro?");
}

QString TF_DetailGrid5::IDS_1() const {
    return tr("Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGrid5::ExcluiRegistro(db::Query* query, bool Pergunta, int Retorno) {
    // A public entry to the base's delete; MainTable changes only when the answer is yes.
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
    // The null check comes before CanFocus, which also returns false for null.
    if (FirstTabField && CanFocus(FirstTabField)) FirstTabField->setFocus(Qt::OtherFocusReason);
}
