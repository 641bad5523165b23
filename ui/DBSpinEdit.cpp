/*
 * A whole-number field editor with up and down arrows inside the edit. The arrows, the Up and Down
 * keys and the wheel all go through Step, which writes the new number as if typed and posts it to
 * the field at once.
 */
#include "ui/DBSpinEdit.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyle>
#include <QWheelEvent>
#include <cmath>

#include "ui/Modal.h"

TDBSpinEdit::TDBSpinEdit(QWidget* parent) : TDBNumEdit(parent) {
    SetDecimals(0);
    SetShowSeparator(false);
    up_ = addAction(style()->standardIcon(QStyle::SP_ArrowUp), QLineEdit::TrailingPosition);
    down_ = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    ui::Connect(up_, &QAction::triggered, this, [this] { Step(1); });
    ui::Connect(down_, &QAction::triggered, this, [this] { Step(-1); });
}

void TDBSpinEdit::Step(int count) {
    if (ReadOnly() || !isEnabled()) return;
    // Example: 4.6 with increment 5, one step down: 5 − 5 gives 0.
    double value = std::round(Value()) + double(count) * increment_;
    // Both limits 0 mean no limits; with limits 1 to 10, that 0 becomes 1.
    if (MinValue() != 0 || MaxValue() != 0) value = std::clamp(value, MinValue(), MaxValue());
    setText(QString::number(qint64(value)));
    // Marks the change as the user's, so the modified link is written at once.
    ui::LineEdited(this, DataLink());
    if (DataLink().IsModified()) DataLink().UpdateRecord();
}

void TDBSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        ui::Guarded(this, [&] { Step(event->key() == Qt::Key_Up ? 1 : -1); });
        return;
    }
    TDBNumEdit::keyPressEvent(event);
}

void TDBSpinEdit::wheelEvent(QWheelEvent* event) {
    // Only the edit being typed in turns with the wheel: scrolling a page past it changes
    // nothing.
    if (!hasFocus()) return TDBNumEdit::wheelEvent(event);
    // A notch is 120 units; smaller deltas give 0 steps and are dropped.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) ui::Guarded(this, [&] { Step(steps); });
    // Accepted either way, so the page behind does not scroll.
    event->accept();
}
