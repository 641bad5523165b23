/*
 * Drives widgets as a user would, through QTest mouse and key events and through the application's
 * active window and focus.
 */
#include "Interacao.h"

#include <QApplication>
#include <QtTest/QTest>

void Activate(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

void Check(QWidget* button) {
    // The click lands 6 pixels from the left edge, at mid-height, which is on the indicator
    // whatever the button's width.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void Press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void Keys(QWidget* control, const QString& text) {
    for (const QChar c : text) {
        // ASCII characters go through keyClick. Other characters are sent as text with
        // Key_unknown, so accented letters still arrive.
        if (c.unicode() < 128)
            QTest::keyClick(control, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Type(QWidget* control, const QString& text) {
    control->setFocus(Qt::TabFocusReason);
    Keys(control, text);
}
