#pragma once

// The first parameter dialog: OK and Cancela both just close it (a derived form that must
// tell them apart overrides their handlers); Enter moves to the next control except in a
// memo.

#include "framework/FormFrame.h"
#include "ui/Form.h"

class QAction;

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
    // Menu items of a derived dialog for OK and Cancela: each becomes the command its button
    // triggers, so the button and the item run the handler once and are enabled alike.
    void SetCommands(QAction* ok, QAction* cancela);

protected:
    bool FormKeyPress(QKeyEvent* event) override;

private:
    QMetaObject::Connection okClicked_;
    QMetaObject::Connection cancelaClicked_;
};
