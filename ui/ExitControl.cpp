#include "ui/ExitControl.h"

#include <QApplication>
#include <QFocusEvent>

#include "ui/Abort.h"
#include "ui/Modal.h"

namespace {
int quietDepth = 0;
}

void TExitControl::DoExit() {
    CommitValue();
    if (OnExit) OnExit(self_);
}

void TExitControl::exitFocusIn(QFocusEvent*) {
    entered_ = true;
}

void TExitControl::exitFocusOut(QFocusEvent* event) {
    // The focus stays with the control while its window is inactive (a message box, a
    // popup); an exit is a move to another control of the same window.
    const Qt::FocusReason reason = event->reason();
    if (!entered_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    entered_ = false;
    if (exiting_) return;
    exiting_ = true;
    bool refused = false;
    try {
        DoExit();
    } catch (const ui::EAbort&) {
        refused = true;
    } catch (...) {
        refused = true;
        if (!ui::QuietExit::Active()) ui::HandleException(self_, std::current_exception());
    }
    exiting_ = false;
    if (refused && self_->isVisible() && self_->isEnabled()) self_->setFocus(Qt::OtherFocusReason);
}

namespace ui {

TExitControl* ExitControlOf(QWidget* widget) {
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (auto* control = dynamic_cast<TExitControl*>(w)) return control;
    return nullptr;
}

void ExitFocused(QWidget* form) {
    if (!form) return;
    if (TExitControl* control = ExitControlOf(form->focusWidget())) control->DoExit();
}

QuietExit::QuietExit() {
    ++quietDepth;
}

QuietExit::~QuietExit() {
    --quietDepth;
}

bool QuietExit::Active() {
    return quietDepth > 0;
}

}  // namespace ui
