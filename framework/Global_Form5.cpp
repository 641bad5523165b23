/*
 * Builds the second-generation dialogs the same way as the first, through globalform::Monta and
 * MontaSair, but with their own name, size and hint, and with a separator on the tool strip.
 */
#include "framework/Global_Form5.h"

#include <QAction>
#include <QMenu>

#include "framework/Global_Form.h"
#include "ui/Abort.h"
#include "ui/Modal.h"

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : TForm(parent) {
    globalform::Monta(this, "F_Global_Form5", TEXTO("<Inserir um Título>"), QSize(398, 210));
    // Must come after Monta, because Panel_ToolBar is set only there.
    Panel_Separator_1 = Panel_ToolBar->AddSeparator(QStringLiteral("Panel_Separator_1"));
}

void TF_Global_Form5::B_SairClick() {
    Close();
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    globalform::MontaSair(this, TEXTO("&Sair"), TEXTO("Fechar a tela"), TEXTO("&Sair"));
}

void TF_Single_Form5::B_SairClick() {
    TF_Global_Form5::B_SairClick();
}

void TF_Single_Form5::Sair1Click() {
    Sair1->trigger();
}

bool TF_Single_Form5::FormKeyPress(QKeyEvent* event) {
    // KeepMemo differs from the first generation: Enter breaks the line inside a memo.
    return ApplyEnterRule(event, TEnterRule::KeepMemo);
}
