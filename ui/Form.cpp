/*
 * Implements the form base. done is the single path every close takes, since Close, reject and
 * SetModalResult all reach it. It asks FormCloseQuery under a re-entry flag, then runs FormClose
 * and the dialog's own done. Key preview is an application-wide event filter that is present only
 * while the form is visible and keyPreview_ is on; filtering_ records whether it is installed, so
 * show, hide, SetKeyPreview and the destructor agree on when to remove it. Every form handler runs
 * inside ui::Guarded.
 */
#include "ui/Form.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>

#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/Edicao.h"
#include "ui/ExitControl.h"
#include "ui/Modal.h"

namespace {

// Walks from w up to its window, w itself included, and returns the first TDBGrid on the way, so a
// cell editor inside a grid finds the grid.
TDBGrid* gridOf(QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto* grid = qobject_cast<TDBGrid*>(w)) return grid;
    return nullptr;
}

}  // namespace

TForm::TForm(QWidget* parent) : QDialog(parent) {
    // Explicit flags replace the dialog's defaults: title, system menu, minimise and close
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

TForm::~TForm() {
    // The filter sits on the application rather than on this widget, so it must be removed before
    // the form goes away.
    if (filtering_) qApp->removeEventFilter(this);
}

int TForm::ShowModal() {
    return ui::ShowModal(this);
}

void TForm::Close() {
    done(ui::mrCancel);
}

void TForm::SetModalResult(int result) {
    ui::SetModalResult(this, result);
}

void TForm::reject() {
    done(ui::mrCancel);
}

void TForm::done(int result) {
    if (closing_) return;  // the close question is open already
    bool allowed = false;
    {
        closing_ = true;
        // The guard clears closing_ even when FormCloseQuery raises.
        const auto reset = qScopeGuard([this] { closing_ = false; });
        // An error in FormCloseQuery leaves allowed false, so the form stays open.
        ui::Guarded(this, [&] { allowed = FormCloseQuery(); });
    }
    if (!allowed) return;
    // An error in FormClose does not keep the form open; the dialog still closes with result.
    ui::Guarded(this, [&] { FormClose(); });
    QDialog::done(result);
}

void TForm::SetKeyPreview(bool value) {
    // Turning the preview on while the form is hidden only records the value; showEvent installs
    // the filter.
    keyPreview_ = value;
    if (!value && filtering_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    } else if (value && isVisible() && !filtering_) {
        qApp->installEventFilter(this);
        filtering_ = true;
    }
}

QMenu* TForm::NewPopupMenu(const QString& name) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    return menu;
}

QAction* TForm::AddMenuItem(QMenu* menu, const QString& name, const TTexto& caption,
                            const QKeySequence& shortcut) {
    QAction* item = menu->addAction(QString());
    ui::Traduz(item, caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    addAction(item);  // the shortcut works while the menu is closed
    return item;
}

QAction* TForm::AddMenuSeparator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

void TForm::SetPopupMenu(QMenu* menu) {
    // The connection is made only for the first menu; the lambda reads popupMenu_ at click time,
    // so later calls just swap the pointer, and a null menu shows nothing.
    if (!popupMenu_) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
            if (popupMenu_) popupMenu_->popup(mapToGlobal(at));
        });
    }
    popupMenu_ = menu;
}

bool TForm::FormKeyPress(QKeyEvent*) {
    return false;
}

bool TForm::ApplyEnterRule(QKeyEvent* event, TEnterRule rule) {
    if (rule == TEnterRule::None) return false;
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    // Enter with Ctrl, Alt or Meta goes through untouched; Shift does not count as a modifier
    // here.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QWidget* active = focusWidget();
    // Only Quiet gives up when nothing has the focus; the other rules still try to move the focus.
    if (!active && rule == TEnterRule::Quiet) return false;
    if (TDBGrid* grid = gridOf(active)) {
        const int columns = grid->ColumnCount();
        // The selection wraps: with 4 columns and column 3 selected, (3 + 1) % 4 = 0 returns to
        // the first column.
        if (columns > 0) grid->SetSelectedIndex((grid->SelectedIndex() + 1) % columns);
        // The grid sees the key too; an open cell editor does not.
        return active != grid;
    }
    // KeepMemo leaves Enter to the memo, which breaks the line.
    if (rule == TEnterRule::KeepMemo && ui::isMemo(active)) return false;
    if (rule == TEnterRule::Quiet) {
        // QuietExit is in scope only for the focus move, so a value refused as the control is left
        // is not reported.
        ui::QuietExit quiet;
        focusNextPrevChild(true);
    } else {
        focusNextPrevChild(true);
    }
    return true;
}

void TForm::showEvent(QShowEvent* event) {
    // placed_ limits centring to the first show, so a form the user has moved keeps its place when
    // it is shown again.
    if (position_ == TPosition::ScreenCenter && !placed_) {
        placed_ = true;
        // The form's centre lands on the centre of the available area: on a 1920x1040 area, a
        // 400x300 form moves to (760, 370).
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
    // The filter is installed again on each show because hideEvent removes it.
    if (keyPreview_ && !filtering_) {
        qApp->installEventFilter(this);
        filtering_ = true;
    }
    // A window the window system shows again (restored from minimised) was not shown by
    // the program: its handlers would prepare the form afresh over the user's work.
    if (event->spontaneous()) return;
    if (showHandler_) ui::Guarded(this, [&] { FormShow(); });
    ui::Guarded(this, [&] { FormActivate(); });
}

void TForm::hideEvent(QHideEvent* event) {
    if (filtering_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
    QDialog::hideEvent(event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // Esc closes a form only through a menu item of its own (Sair1, Cancela1).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(watched);
    // Once per key: when it reaches the control that has the focus (or the form without one).
    QWidget* focused = focusWidget();
    // The window test keeps the preview to keys that are delivered inside this form.
    if (target != (focused ? focused : this) || target->window() != this) return false;
    bool swallowed = false;
    // A true result stops the key before the control sees it; an error in FormKeyPress leaves
    // swallowed false, so the key still goes through.
    ui::Guarded(this, [&] { swallowed = FormKeyPress(static_cast<QKeyEvent*>(event)); });
    return swallowed;
}
