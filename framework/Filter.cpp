/*
 * A dialog with an OK and a Cancela button on a tool strip, where both buttons just close it and
 * set no modal result. SetCommands moves both buttons onto actions supplied by a derived dialog.
 */
#include "framework/Filter.h"

#include <QAction>

#include "ui/Abort.h"
#include "ui/Modal.h"

TFilter::TFilter(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Filter"));
    SetCaption(QStringLiteral("Filter"));  // the name of the base; every dialog gives its own
    SetPosition(TPosition::ScreenCenter);
    resize(356, 148);
    const TFormFrame frame = MakeFormFrame(this, QSize(76, 25));
    Panel_ToolBar = frame.ToolStrip;
    ClientArea = frame.ClientArea;
    B_OK = Panel_ToolBar->AddButton(QStringLiteral("B_OK"), TEXTO("&OK"), {},
                                    QStringLiteral("dialog-ok"));
    B_Cancela = Panel_ToolBar->AddButton(QStringLiteral("B_Cancela"), TEXTO("&Cancela"), {},
                                         QStringLiteral("dialog-cancel"));
    SetKeyPreview(true);
    okClicked_ = ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    cancelaClicked_ =
        ui::Connect(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
}

void TFilter::SetCommands(QAction* ok, QAction* cancela) {
    // These direct connections are dropped first. Otherwise, once the button triggers the action,
    // one click would run the handler twice.
    disconnect(okClicked_);
    disconnect(cancelaClicked_);
    B_OK->SetAction(ok);
    B_Cancela->SetAction(cancela);
    ui::Connect(ok, &QAction::triggered, this, [this] { B_OKClick(); });
    ui::Connect(cancela, &QAction::triggered, this, [this] { B_CancelaClick(); });
}

// Only Close is called here, so a caller cannot tell OK from Cancela unless a derived form
// overrides these handlers.
void TFilter::B_OKClick() {
    Close();
}

void TFilter::B_CancelaClick() {
    Close();
}

bool TFilter::FormKeyPress(QKeyEvent* event) {
    return ApplyEnterRule(event, TEnterRule::KeepMemo);
}
