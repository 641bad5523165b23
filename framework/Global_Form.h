#pragma once

// The first generation of simple dialogs: TF_Global_Form (the tool strip) and
// TF_Single_Form (a Sair button, Esc closes, Enter moves to the next control even in a memo).

#include <QAction>
#include <QToolButton>

#include "framework/FormFrame.h"
#include "ui/Form.h"
#include "ui/Modal.h"

class QAction;
class QMenu;

class TF_Global_Form : public TForm {
    Q_OBJECT

public:
    explicit TF_Global_Form(QWidget* parent = nullptr);

    TToolStrip* Panel_ToolBar;
    QWidget* ClientArea;

    virtual void B_SairClick();
};

class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT

public:
    explicit TF_Single_Form(QWidget* parent = nullptr);

    TSpeedButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    void B_SairClick() override;
    virtual void Sair1Click();

protected:
    bool FormKeyPress(QKeyEvent* event) override;
};

// Lets the window that created a dialog repaint before the dialog builds.
void ProcessPendingMessages();

// What the dialogs of both generations set up alike.
namespace globalform {

// The name, the title to be replaced, the place, the size and the tool strip.
template <class F>
void Monta(F* form, const char* name, const TTexto& caption, QSize size) {
    form->setObjectName(QString::fromLatin1(name));
    form->SetCaption(caption);
    form->SetPosition(TPosition::ScreenCenter);
    form->resize(size);
    const TFormFrame frame = MakeFormFrame(form, QSize(70, 26));
    form->Panel_ToolBar = frame.ToolStrip;
    form->ClientArea = frame.ClientArea;
}

// The Sair command: the menu item Sair1 (Esc) and the button B_Sair as its face.
template <class F>
void MontaSair(F* form, const TTexto& caption, const TTexto& hint, const TTexto& menuCaption) {
    form->PopupMenu3 = form->NewPopupMenu(QStringLiteral("PopupMenu3"));
    form->Sair1 = form->AddMenuItem(form->PopupMenu3, QStringLiteral("Sair1"), menuCaption,
                                    QKeySequence(Qt::Key_Escape));
    form->SetPopupMenu(form->PopupMenu3);
    form->B_Sair = form->Panel_ToolBar->AddButton(form->Sair1, QStringLiteral("B_Sair"), caption,
                                                  hint, QStringLiteral("application-exit"));
    form->SetKeyPreview(true);
    ui::Connect(form->Sair1, &QAction::triggered, form, [form] { form->B_SairClick(); });
    ProcessPendingMessages();
}

}  // namespace globalform
