#pragma once

// The first parameter dialog: OK and Cancela both just close it (a derived form that must
// tell them apart overrides their handlers); Enter moves to the next control except in a
// memo.

#include "ui/Form.h"
#include "framework/FormFrame.h"

class TFilter : public TForm {
    Q_OBJECT

public:
    explicit TFilter(QWidget* parent = nullptr);

    TToolStrip* Panel_ToolBar;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    QWidget* ClientArea;

    virtual void B_OKClick();
    virtual void B_CancelaClick();

protected:
    bool FormKeyPress(QKeyEvent* event) override;
};
