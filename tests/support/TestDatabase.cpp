/*
 * Builds each template database, plain or with demo data, once per process, then copies its store
 * files into a fresh temporary folder for every TempDatabase, so a test never runs the schema
 * scripts itself.
 */
#include "TestDatabase.h"

#include <QFile>
#include <mutex>

#include "database/Schema.h"

namespace korva::test {

namespace {

struct Template {
    QTemporaryDir dir;
    QString path;
};

const QString& templatePath(bool demo) {
    static Template plain, withDemo;
    static std::once_flag plainOnce, demoOnce;
    Template& t = demo ? withDemo : plain;
    // call_once runs the build once per kind even when several threads ask first; every later call
    // just returns the path set here.
    std::call_once(demo ? demoOnce : plainOnce, [&] {
        t.path = t.dir.filePath(QStringLiteral("template.db"));
        database::EmbeddedConnection::create(t.path, demo);
    });
    return t.path;
}

}  // namespace

void installEngine() { database::installConnectionFactory(); }

TempDatabase::TempDatabase(bool demo) {
    path_ = dir_.filePath(QStringLiteral("test.db"));
    const QString& from = templatePath(demo);
    database::StoreFiles::of(from).copyTo(database::StoreFiles::of(path_));
}

std::unique_ptr<database::EmbeddedConnection> TempDatabase::open(const QString& user) const {
    return database::EmbeddedConnection::open(path_, user);
}

}  // namespace korva::test
