#pragma once

// A fresh database with the example registry's tables, attached as "Data_Base", and small
// helpers to drive forms as a user does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest/QTest>
#include <memory>

#include "db/Database.h"
#include "db/Query.h"
#include "TestDatabase.h"
#include "QtPrinters.h"

// Readable texts in failure messages.

class FormsTest : public ::testing::Test {
protected:
    FormsTest();
    ~FormsTest() override;

    void Exec(const QString& sql);
    // The first column of the first row, as text ("" for none).
    QString Value(const QString& sql);
    int Count(const QString& table, const QString& where = QString());

    korva::test::TempDatabase temp_;
    std::unique_ptr<database::EmbeddedConnection> connection_;
    db::Database database_;
};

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
