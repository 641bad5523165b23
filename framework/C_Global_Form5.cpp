/*
 * A second set of dialog bases with a 398x210 window and a leading separator on the tool strip.
 * The single form wires its Sair button and Esc item as the first generation does, ending at
 * Close.
 */
#include "C_Global_Form5.h"

#include <QAction>
#include <QMenu>

#include "Abort.h"
#include "C_Global_Form.h"
#include "Modal.h"

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    SetCaption(QStringLiteral("<Inserir um Título>"));
    SetPosition(TPosition::ScreenCenter);
    resize(398, 210);
    const TFormFrame frame = MakeFormFrame(this, QSize(70, 26));
    Panel_ToolBar = frame.ToolStrip;
    ClientArea = frame.ClientArea;
    // Added before any button, so it is the strip's first item.
    Panel_Separator_1 = Panel_ToolBar->AddSeparator(QStringLiteral("Panel_Separator_1"));
}

void TF_Global_Form5::B_SairClick() {
    Close();
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    B_Sair = Panel_ToolBar->AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                      QStringLiteral("Fechar a tela"),
                                      QStringLiteral("application-exit"));
    PopupMenu3 = NewPopupMenu(QStringLiteral("PopupMenu3"));
    Sair1 = AddMenuItem(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                        QKeySequence(Qt::Key_Escape));
    SetPopupMenu(PopupMenu3);
    SetKeyPreview(true);
    ui::Connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    ui::Connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    ProcessPendingMessages();
}

void TF_Single_Form5::B_SairClick() {
    TF_Global_Form5::B_SairClick();
}

void TF_Single_Form5::Sair1Click() {
    // Clicking the button keeps Esc and the button on one path; a disabled button ignores the
    // click.
    B_Sair->click();
}

bool TF_Single_Form5::FormKeyPress(QKeyEvent* event) {
    // KeepMemo here, where the first generation uses NextControl.
    return ApplyEnterRule(event, TEnterRule::KeepMemo);
}
