#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "database/EmbeddedConnection.h"
#include "TestDatabase.h"
#include "QtPrinters.h"
#include "session/DataModule_Library.h"

// A data module attached to a session on a fresh demo database, as DBSync leaves it.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        connection = temp.open();
        module = std::make_unique<TDataModule_Library>();
        DataModule_Library = module.get();
        module->Database1->Attach(connection.get());
    }
    void TearDown() override {
        module.reset();
        DataModule_Library = nullptr;
    }

    // Runs an Oracle-dialect statement on the session; the first value of the first row.
    QVariant exec(const QString& sql, const db::BindList& binds = {}) {
        auto cursor = connection->execute(sql, binds);
        QVector<QVariant> row;
        return cursor->next(row) ? row.value(0) : QVariant();
    }
    qint64 count(const QString& tableAndCondition) {
        return exec(QStringLiteral("SELECT count(*) FROM ") + tableAndCondition).toLongLong();
    }

    korva::test::TempDatabase temp{true};
    std::unique_ptr<database::EmbeddedConnection> connection;
    std::unique_ptr<TDataModule_Library> module;
};
