/*
 * A dialog with OK and Cancela buttons on a tool strip. Each button first asks the focused control
 * to give up focus and then sets the modal result.
 */
#include "framework/Filter5.h"

#include "ui/Abort.h"
#include "ui/ExitControl.h"
#include "ui/Modal.h"

TFilter5::TFilter5(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Filter5"));
    SetCaption(QStringLiteral("Filter5"));  // the name of the base; every dialog gives its own
    resize(405, 187);
    const TFormFrame frame = MakeFormFrame(this, QSize(67, 25));
    Panel_ToolBar = frame.ToolStrip;
    ClientArea = frame.ClientArea;
    SpeedButton2 = Panel_ToolBar->AddButton(QStringLiteral("SpeedButton2"), TEXTO("&OK"), {},
                                            QStringLiteral("dialog-ok"));
    SpeedButton1 = Panel_ToolBar->AddButton(QStringLiteral("SpeedButton1"), TEXTO("&Cancela"), {},
                                            QStringLiteral("dialog-cancel"));
    SetKeyPreview(true);
    ui::Connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TFilter5::SpeedButton2Click() {
    // If the focused control's exit check refuses its value, this call is expected to abort, so no
    // modal result is set and the dialog stays open.
    ui::ExitFocused(this);
    SetModalResult(ui::mrOk);
}

void TFilter5::SpeedButton1Click() {
    ui::ExitFocused(this);
    SetModalResult(ui::mrCancel);
}

bool TFilter5::FormKeyPress(QKeyEvent* event) {
    return ApplyEnterRule(event, TEnterRule::Quiet);
}
