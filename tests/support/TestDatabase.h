#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "database/EmbeddedConnection.h"

namespace korva::test {

// Installs the embedded engine as the data layer's connection factory.
void installEngine();

// A fresh database file in a temporary folder, removed with the object. Built once per
// test program from the schema scripts (and the demo data when asked) and copied, so
// each test starts from the same state quickly.
class TempDatabase {
public:
    explicit TempDatabase(bool demo = false);
    const QString& path() const { return path_; }
    std::unique_ptr<database::EmbeddedConnection> open(const QString& user = QStringLiteral("KORVA")) const;

private:
    QTemporaryDir dir_;
    QString path_;
};

}  // namespace korva::test
