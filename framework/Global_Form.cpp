/*
 * Builds the first-generation dialogs: globalform::Monta gives the base form its name, a
 * placeholder title, a centred place, its size and the tool strip, and the single form adds the
 * Sair command bound to Esc, whose action ends in B_SairClick and closes the form.
 */
#include "framework/Global_Form.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "ui/Abort.h"
#include "ui/Modal.h"

void ProcessPendingMessages() {
    // Only non-input events are processed, so windows repaint while the user's clicks and keys
    // wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TF_Global_Form::TF_Global_Form(QWidget* parent) : TForm(parent) {
    globalform::Monta(this, "F_Global_Form", TEXTO("<Inserir um Título>"), QSize(400, 212));
}

void TF_Global_Form::B_SairClick() {
    Close();
}

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("F_Single_Form"));
    // The hint and the menu item read in Spanish in Portuguese too, as they always have.
    globalform::MontaSair(this, TEXTO("&Sair"), TEXTO("Cerra la pantalla"), TEXTO("&Salir"));
}

void TF_Single_Form::B_SairClick() {
    TF_Global_Form::B_SairClick();
}

void TF_Single_Form::Sair1Click() {
    // The action's connection made in MontaSair then runs B_SairClick.
    Sair1->trigger();
}

bool TF_Single_Form::FormKeyPress(QKeyEvent* event) {
    return ApplyEnterRule(event, TEnterRule::NextControl);
}
