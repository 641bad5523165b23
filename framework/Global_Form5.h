#pragma once

// The second generation of simple dialogs: TF_Global_Form5 and TF_Single_Form5 (a Sair
// button, Esc closes, Enter moves to the next control but breaks the line in a memo).

#include "ui/Form.h"
#include "framework/FormFrame.h"

class QAction;
class QMenu;

class TF_Global_Form5 : public TForm {
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    TToolStrip* Panel_ToolBar;
    QFrame* Panel_Separator_1;
    QWidget* ClientArea;

    virtual void B_SairClick();
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    TSpeedButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    void B_SairClick() override;
    virtual void Sair1Click();

protected:
    bool FormKeyPress(QKeyEvent* event) override;
};
