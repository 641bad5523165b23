#include "ui/Edicao.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

namespace ui {

bool isMemo(const QWidget* w) {
    return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

QColor CorSomenteLeitura() {
    return QApplication::palette("QMenu").color(QPalette::Window);
}

void PintaFundo(QWidget* w, const QColor& cor) {
    // An equal palette set again is still announced to the control and all its children.
    if (w->testAttribute(Qt::WA_SetPalette) && w->palette().color(QPalette::Base) == cor) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

}  // namespace ui

namespace {

// Keeps a read-only combo box from being changed by the mouse, the wheel or the keys;
// it can still take the focus and be read.
class ComboLock : public QObject {
public:
    static ComboLock* instance() {
        static ComboLock lock;
        return &lock;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::Wheel:
                return true;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return &&
                       key != Qt::Key_Enter && key != Qt::Key_Escape;
            }
            default:
                return false;
        }
    }
};

}  // namespace

using ui::CorSomenteLeitura;
using ui::isMemo;
using ui::PintaFundo;

void HabilitaEdicao(QWidget* control, bool editavel) {
    if (!control) return;
    auto* combo = qobject_cast<QComboBox*>(control);
    const bool known = combo || qobject_cast<QLineEdit*>(control) || isMemo(control) ||
                       qobject_cast<QAbstractSpinBox*>(control) ||
                       control->metaObject()->indexOfProperty("readOnly") >= 0;
    if (!known) return;
    if (editavel) {
        control->setEnabled(true);
        control->setFocusPolicy(Qt::StrongFocus);
        PintaFundo(control, Qt::white);
    } else {
        // Read-only never disables: the value stays readable and selectable. A memo keeps
        // its place in the tab order so long texts can still be scrolled from the keyboard.
        control->setFocusPolicy(isMemo(control) ? Qt::StrongFocus : Qt::ClickFocus);
        PintaFundo(control, CorSomenteLeitura());
    }
    if (combo) {
        if (combo->lineEdit()) combo->lineEdit()->setReadOnly(!editavel);
        combo->removeEventFilter(ComboLock::instance());
        if (!editavel) combo->installEventFilter(ComboLock::instance());
        combo->setProperty("readOnly", !editavel);
    } else {
        control->setProperty("readOnly", !editavel);
    }
}

void FocaControle(QWidget* control) {
    if (!control) return;
    QList<QWidget*> path;
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) path.prepend(w);
    for (QWidget* w : path) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            pages->setCurrentWidget(w);
        if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::OtherFocusReason);
    }
}
