#pragma once

// A data-aware spin edit: a whole number typed, or stepped by Increment with the arrows
// beside it, the Up and Down keys or the wheel. An empty edit holds no number (its field is
// null); a step from empty starts at 0. A step goes into the field at once, as a choice
// does; what is typed, when the edit is left.

#include "ui/NumEdit.h"

class QAction;

class TDBSpinEdit : public TDBNumEdit {
    Q_OBJECT

public:
    explicit TDBSpinEdit(QWidget* parent = nullptr);

    int Increment() const { return increment_; }
    void SetIncrement(int value) { increment_ = value; }
    // Steps the number `count` increments up (down when negative), within the limits.
    void Step(int count);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QAction* up_;
    QAction* down_;
    int increment_ = 1;
};
