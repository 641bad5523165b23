#pragma once

// A fresh database with one table, a query over it with cached updates, and a window to
// put bound controls in.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>
#include <memory>

#include "db/DataSource.h"
#include "db/Database.h"
#include "db/Query.h"
#include "Interacao.h"
#include "TestDatabase.h"
#include "QtPrinters.h"
#include "db/UpdateSql.h"

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest();
    ~ControlsTest() override;

    void Exec(const QString& sql);
    // Adds a control to the window.
    template <class T>
    T* Add(const char* name, const char* field = nullptr) {
        auto* w = new T(&window_);
        w->setObjectName(QString::fromLatin1(name));
        layout_->addWidget(w);
        if constexpr (requires { w->SetDataField(QString()); }) {
            if (field) {
                w->SetDataSource(&source_);
                w->SetDataField(QString::fromLatin1(field));
            }
        }
        return w;
    }
    void Show();
    db::Field* F(const char* name) { return query_.FieldByName(QString::fromLatin1(name)); }

    korva::test::TempDatabase temp_;
    std::unique_ptr<database::EmbeddedConnection> connection_;
    db::Database database_;
    db::Query query_;
    db::UpdateSql update_;
    db::DataSource source_;
    QWidget window_;
    QVBoxLayout* layout_;
};

