#pragma once

// The second parameter dialog: OK and Cancela first leave the control being typed in (its
// exit check may refuse the value and keep the dialog open), then end the dialog with OK or
// Cancel. Enter moves to the next control except in a memo; a value refused on the way is
// not reported twice.

#include "ui/Form.h"
#include "framework/FormFrame.h"

class TFilter5 : public TForm {
    Q_OBJECT

public:
    explicit TFilter5(QWidget* parent = nullptr);

    TToolStrip* Panel_ToolBar;
    TSpeedButton* SpeedButton2;  // OK
    TSpeedButton* SpeedButton1;  // Cancela
    QWidget* ClientArea;

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    bool FormKeyPress(QKeyEvent* event) override;
};
