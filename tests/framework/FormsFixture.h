#pragma once

// A fresh database (on the engine of the program's run) with the example registry's tables,
// attached as "Data_Base", and small helpers to drive forms as a user does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest/QTest>
#include <memory>

#include "EngineDatabase.h"
#include "Interacao.h"
#include "QtPrinters.h"
#include "db/Database.h"
#include "db/Query.h"

// Readable texts in failure messages.

class FormsTest : public ::testing::Test {
protected:
    FormsTest();
    ~FormsTest() override;

    void Exec(const QString& sql);
    // The first column of the first row, as text ("" for none).
    QString Value(const QString& sql);
    int Count(const QString& table, const QString& where = QString());

    korva::test::EngineDatabase temp_{korva::test::programEngine()};
    std::unique_ptr<db::Connection> connection_;
    db::Database database_;
};
