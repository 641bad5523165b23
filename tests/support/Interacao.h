#pragma once

// Driving a window as a user does: making it the active one, clicking, pressing keys and
// typing where the focus is.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

// Shows a window and makes it the active one, so that focus and shortcuts work.
void Activate(QWidget* window);

template <class T = QWidget>
T* Find(QWidget& form, const char* name) {
    T* w = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// A click on a check box or radio button (on its box, whatever its width).
void Check(QWidget* button);
// A key pressed where the focus is.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Text typed into a control, after giving it the focus.
void Type(QWidget* control, const QString& text);
// Text typed where the focus is (accented letters too).
void Keys(QWidget* control, const QString& text);
