/*
 * Builds the two first-generation dialog bases. The global form lays out a centred 400x212 window
 * with a tool strip and a client area; the single form adds a Sair button and an Esc menu item,
 * both ending at Close.
 */
#include "C_Global_Form.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "Abort.h"
#include "Modal.h"

void ProcessPendingMessages() {
    // User input stays queued, so clicks or keys typed while a dialog builds are not handled
    // against a half-built form.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TF_Global_Form::TF_Global_Form(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("F_Global_Form"));
    SetCaption(QStringLiteral("<Inserir um Título>"));
    SetPosition(TPosition::ScreenCenter);
    resize(400, 212);
    const TFormFrame frame = MakeFormFrame(this, QSize(70, 26));
    Panel_ToolBar = frame.ToolStrip;
    ClientArea = frame.ClientArea;
}

void TF_Global_Form::B_SairClick() {
    Close();
}

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("F_Single_Form"));
    B_Sair = Panel_ToolBar->AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                      QStringLiteral("Cerra la pantalla"),
                                      QStringLiteral("application-exit"));
    PopupMenu3 = NewPopupMenu(QStringLiteral("PopupMenu3"));
    Sair1 = AddMenuItem(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Salir"),
                        QKeySequence(Qt::Key_Escape));
    SetPopupMenu(PopupMenu3);
    // Key preview lets the form see keys before the focused control, which FormKeyPress relies on.
    SetKeyPreview(true);
    ui::Connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    ui::Connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    ProcessPendingMessages();
}

void TF_Single_Form::B_SairClick() {
    TF_Global_Form::B_SairClick();
}

void TF_Single_Form::Sair1Click() {
    // Esc goes through the button, so a disabled Sair ignores it and an override of B_SairClick
    // still runs.
    B_Sair->click();
}

bool TF_Single_Form::FormKeyPress(QKeyEvent* event) {
    return ApplyEnterRule(event, TEnterRule::NextControl);
}
