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
#include "Interacao.h"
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
