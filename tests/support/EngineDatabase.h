#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "TestDatabase.h"
#include "db/Connection.h"

namespace korva::test {

enum class Engine { Embedded, Server };

void PrintTo(Engine engine, std::ostream* os);

// "Embedded" / "Server", for the names of parameterised tests.
std::string engineName(const ::testing::TestParamInfo<Engine>& info);

// The engine a whole test program runs on: the server when CTest runs a screens' program
// on both engines and this is the server's run (KORVA_TEST_ENGINE=Server), else the
// embedded one. Such a program's tests are written once and discovered once per engine.
Engine programEngine();

// The throwaway server of the test run (started by CTest before the tests that need it):
// the address of one of its databases, as the module's user or as the administrator.
QString serverAddress(const QString& database, bool administrator = false);

// A fresh database on either engine, removed with the object: an embedded file built from
// the schema scripts (and the demo data when asked), or a database on the test server
// copied from its template.
class EngineDatabase {
public:
    explicit EngineDatabase(Engine engine, bool demo = false);
    ~EngineDatabase();
    EngineDatabase(const EngineDatabase&) = delete;
    EngineDatabase& operator=(const EngineDatabase&) = delete;

    Engine engine() const { return engine_; }
    // The file path or the server address, as korva_db_open and "SERVER NAME" take it.
    const QString& name() const { return name_; }
    std::unique_ptr<db::Connection> open(const QString& user = QStringLiteral("KORVA")) const;

private:
    Engine engine_;
    std::unique_ptr<TempDatabase> file_;
    QString serverDatabase_;
    QString name_;
};

// A test run once per engine, each on a fresh database.
class EngineTest : public ::testing::TestWithParam<Engine> {
protected:
    EngineDatabase database{GetParam()};
};

// The same on the demo data set.
class EngineDemoTest : public ::testing::TestWithParam<Engine> {
protected:
    EngineDatabase database{GetParam(), true};
};

}  // namespace korva::test

// Runs every test of an EngineTest suite on both engines.
#define KORVA_ON_BOTH_ENGINES(Suite)                                                        \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                \
                             ::testing::Values(korva::test::Engine::Embedded,               \
                                               korva::test::Engine::Server),                \
                             korva::test::engineName)
