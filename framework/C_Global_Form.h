#pragma once

// The first generation of simple dialogs: TF_Global_Form (the tool strip) and
// TF_Single_Form (a Sair button, Esc closes, Enter moves to the next control even in a memo).

#include "Form.h"
#include "FormFrame.h"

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
