/*
 * Tests db::Database's alias registry, its two session lifecycles and the DML that db::Table
 * writes, all against fake::Connection objects that record calls. An attached session belongs to
 * its host, while a session opened through the connection factory belongs to the Database.
 * FactoryTest installs a factory that records the params it receives and the session it makes, and
 * restores the engine after each test. The Table test checks that edits, appends and deletes
 * become UPDATE, INSERT and DELETE statements keyed by the index fields.
 */
#include <gtest/gtest.h>

#include "db/Database.h"
#include "db/Errors.h"
#include "FakeConnection.h"
#include "db/Query.h"
#include "db/Table.h"
#include "TestDatabase.h"

using db::FieldKind;

namespace {

// Gives each fake select one row so that opening a dataset has data to read.
fake::Result oneRow() {
    return fake::table({fake::col("ID", FieldKind::Integer), fake::col("NOME", FieldKind::Text)},
                       {{qint64(1), QStringLiteral("um")}});
}

// Puts a factory of fake sessions in place and the engine's back afterwards.
class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory hands ownership of the session to the caller but keeps a raw pointer in
        // opened. It also points destroyed at ownDestroyed, so a test can see when the Database
        // frees that session.
        db::setConnectionFactory([this](const QMap<QString, QString>& params) {
            seen = params;
            auto c = std::make_unique<fake::Connection>();
            c->destroyed = &ownDestroyed;
            c->select = [](const QString&, const db::BindList&) { return oneRow(); };
            opened = c.get();
            return c;
        });
    }
    // Reinstalls the engine so that later tests do not open sessions through this fixture's
    // factory.
    void TearDown() override { korva::test::installEngine(); }

    // Holds the params the factory last received, keyed as the Database passed them.
    QMap<QString, QString> seen;
    fake::Connection* opened = nullptr;
    bool ownDestroyed = false;
};

// find() matches an alias without regard to case and returns nullptr when no alias matches. A
// Query opened by name joins that Database's DataSets, and a name that matches no alias makes Open
// throw DatabaseError.
TEST(DatabaseTest, DatasetsFindTheirDatabaseByAliasWithoutRegardToCase) {
    fake::Connection conn;
    conn.select = [](const QString&, const db::BindList&) { return oneRow(); };
    db::Database database;
    database.SetAliasName(QStringLiteral("Alias_DatabaseTest"));
    database.Attach(&conn);
    EXPECT_EQ(db::Database::find(QStringLiteral("alias_databasetest")), &database);
    EXPECT_EQ(db::Database::find(QStringLiteral("nothing")), nullptr);

    db::Query q;
    q.SetDatabaseName(QStringLiteral("ALIAS_DATABASETEST"));
    q.SetSQL({QStringLiteral("SELECT * FROM T")});
    q.Open();
    EXPECT_EQ(database.DataSets(), QList<db::Query*>({&q}));

    db::Query lost;
    lost.SetDatabaseName(QStringLiteral("Nowhere"));
    lost.SetSQL({QStringLiteral("SELECT * FROM T")});
    EXPECT_THROW(lost.Open(), db::DatabaseError);
}

// Attach connects without running AfterConnect, and transaction calls reach the host's session.
// Detach closes the datasets and clears Connection.
TEST(DatabaseTest, AnAttachedSessionIsNeverClosedHere) {
    bool destroyed = false;
    auto host = std::make_unique<fake::Connection>();
    host->destroyed = &destroyed;
    host->select = [](const QString&, const db::BindList&) { return oneRow(); };
    {
        db::Database database;
        database.SetAliasName(QStringLiteral("Attach_DatabaseTest"));
        int afterConnect = 0;
        database.AfterConnect = [&] { ++afterConnect; };
        database.Attach(host.get());
        EXPECT_TRUE(database.Connected());
        EXPECT_EQ(afterConnect, 0) << "the host prepared its own session";

        db::Query q;
        q.SetDatabase(&database);
        q.SetSQL({QStringLiteral("SELECT * FROM T")});
        q.Open();
        database.StartTransaction();
        EXPECT_TRUE(host->inTx);
        EXPECT_TRUE(database.InTransaction());
        database.Commit();

        database.Detach();
        EXPECT_FALSE(q.Active()) << "detaching closes the datasets";
        EXPECT_FALSE(database.Connected());
        EXPECT_EQ(database.Connection(), nullptr);
        // Attaching again before the scope ends makes the destructor run while a host session is
        // attached. The checks below show that it neither destroys that session nor rolls it back.
        database.Attach(host.get());
    }  // destroying the Database leaves the host's session alone too
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(host->rollbacks, 0);
}

// Param lookups ignore case, and the factory receives the keys in upper case. Each value is split
// at its first '=', so "PASSWORD=a=b" keeps "a=b".
TEST_F(FactoryTest, OpenMakesItsOwnSessionAndRunsAfterConnect) {
    db::Database database;
    database.SetAliasName(QStringLiteral("Open_DatabaseTest"));
    database.SetParams({QStringLiteral("SERVER NAME=/tmp/x.db"), QStringLiteral("user name=KORVA"),
                        QStringLiteral("PASSWORD=a=b")});
    EXPECT_EQ(database.Param(QStringLiteral("User Name")), QStringLiteral("KORVA"));
    EXPECT_EQ(database.Param(QStringLiteral("PASSWORD")), QStringLiteral("a=b"));
    QStringList ran;
    database.AfterConnect = [&] {
        ASSERT_TRUE(database.Connected());
        // This runs on the newly made session before the dataset's SELECT, so it is the first
        // recorded call checked below.
        database.Connection()->execute(QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"));
        ran << "after";
    };

    // A dataset opens its Database when that is not connected yet.
    db::Query q;
    q.SetDatabaseName(QStringLiteral("open_databasetest"));
    q.SetSQL({QStringLiteral("SELECT * FROM T")});
    q.Open();
    EXPECT_EQ(ran, QStringList({"after"}));
    EXPECT_EQ(seen.value(QStringLiteral("SERVER NAME")), QStringLiteral("/tmp/x.db"));
    EXPECT_EQ(seen.value(QStringLiteral("USER NAME")), QStringLiteral("KORVA"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->calls.front().sql, QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"));

    // Close closes the datasets and destroys the session the Database made itself.
    database.Close();
    EXPECT_FALSE(q.Active());
    EXPECT_TRUE(ownDestroyed) << "its own session is closed";
}

// When AfterConnect throws, Open passes the error on and frees the new session, so Connected stays
// false.
TEST_F(FactoryTest, ASessionThatCouldNotBePreparedIsNotLeftOpen) {
    db::Database database;
    database.SetAliasName(QStringLiteral("Fail_DatabaseTest"));
    database.AfterConnect = [] {
        throw db::DatabaseError(QStringLiteral("ORA-01979: missing or invalid password for role"));
    };
    EXPECT_THROW(database.Open(), db::DatabaseError);
    EXPECT_FALSE(database.Connected());
    EXPECT_TRUE(ownDestroyed);
}

// SQLText adds ORDER BY from the index fields. The UPDATE binds the old key as K1 (1) and the new
// values as V1 (5) and V2. The appended row sets only CODIGO, so V2 is unbound. Deleting the first
// row, which is now the edited one, binds K1 to 5.
TEST(TableTest, WritesItsRowsByTheKeyFields) {
    fake::Connection conn;
    conn.select = [](const QString&, const db::BindList&) {
        return fake::table(
            {fake::col("CODIGO", FieldKind::Integer), fake::col("NOME", FieldKind::Text)},
            {{qint64(1), QStringLiteral("um")}, {qint64(2), QStringLiteral("dois")}});
    };
    db::Database database;
    database.SetAliasName(QStringLiteral("Table_DatabaseTest"));
    database.Attach(&conn);
    db::Table t;
    t.SetDatabase(&database);
    t.SetTableName(QStringLiteral("KORVA_MAT.MARCA"));
    t.SetIndexFieldNames(QStringLiteral("CODIGO"));
    EXPECT_EQ(t.SQLText(), QStringLiteral("SELECT * FROM KORVA_MAT.MARCA\nORDER BY CODIGO"));
    t.Open();
    t.Edit();
    t.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(5);
    t.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("cinco"));
    t.Post();
    t.Append();
    t.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(3);
    t.Post();
    t.First();
    t.Delete();
    ASSERT_EQ(conn.dml.size(), 3u);
    EXPECT_EQ(
        conn.dml[0].sql,
        QStringLiteral("UPDATE KORVA_MAT.MARCA SET CODIGO = :V1, NOME = :V2 WHERE CODIGO = :K1"));
    EXPECT_EQ(conn.dml[0].bind(QStringLiteral("V1")), QVariant(qint64(5)));
    EXPECT_EQ(conn.dml[0].bind(QStringLiteral("K1")), QVariant(qint64(1)));
    EXPECT_EQ(conn.dml[1].sql,
              QStringLiteral("INSERT INTO KORVA_MAT.MARCA (CODIGO, NOME) VALUES (:V1, :V2)"));
    EXPECT_FALSE(conn.dml[1].bind(QStringLiteral("V2")).isValid());
    EXPECT_EQ(conn.dml[2].sql, QStringLiteral("DELETE FROM KORVA_MAT.MARCA WHERE CODIGO = :K1"));
    EXPECT_EQ(conn.dml[2].bind(QStringLiteral("K1")), QVariant(qint64(5)));

    // A table name holding a statement separator, or index fields holding a sort direction and a
    // number, are rejected with DatabaseError.
    EXPECT_THROW(t.SetTableName(QStringLiteral("MARCA; DROP TABLE X")), db::DatabaseError);
    EXPECT_THROW(t.SetIndexFieldNames(QStringLiteral("CODIGO DESC, 1")), db::DatabaseError);
}

}  // namespace
