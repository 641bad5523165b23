// The data layer on the embedded engine: what a record form does with a real database.

#include <gtest/gtest.h>

#include "db/Database.h"
#include "db/Errors.h"
#include "FakeConnection.h"
#include "db/Query.h"
#include "db/Table.h"
#include "TestDatabase.h"
#include "db/UpdateSql.h"

using db::FieldKind;
using korva::test::TempDatabase;

namespace {

// Each test gets a fresh database holding T_ITEM with rows 1 Parafuso (dated 5 Mar 2024) and 2
// Porca (no date), and q reading it ordered by CODIGO with cached updates written through upd.
class QueryEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = temp.open();
        session->execute(QStringLiteral(
            "CREATE TABLE KORVA_MAT.T_ITEM (CODIGO NUMBER(10) PRIMARY KEY, DESCRICAO VARCHAR2(20) "
            "NOT NULL, PRECO NUMBER(12,2), CADASTRO DATE, OBS CLOB)"));
        session->execute(
            QStringLiteral("INSERT INTO KORVA_MAT.T_ITEM (CODIGO, DESCRICAO, PRECO, CADASTRO) "
                           "VALUES (1, 'Parafuso', 1.25, TO_DATE('05/03/2024', 'DD/MM/YYYY'))"));
        session->execute(QStringLiteral(
            "INSERT INTO KORVA_MAT.T_ITEM (CODIGO, DESCRICAO, PRECO) VALUES (2, 'Porca', 0.5)"));
        database.SetAliasName(QStringLiteral("QueryEngineTest"));
        database.Attach(session.get());

        // The alias is given here in other case than it was registered, so the match by name has
        // to ignore case for Open to succeed.
        q.SetDatabaseName(QStringLiteral("queryenginetest"));
        q.SetSQL({QStringLiteral("SELECT /*PRG# 1733*/ CODIGO, DESCRICAO, PRECO, CADASTRO, OBS"),
                  QStringLiteral("  FROM KORVA_MAT.T_ITEM"),
                  QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY CODIGO")});
        q.SetCachedUpdates(true);
        upd.SetInsertSQL(
            {QStringLiteral(
                 "INSERT INTO KORVA_MAT.T_ITEM (CODIGO, DESCRICAO, PRECO, CADASTRO, OBS)"),
             QStringLiteral("VALUES (:CODIGO, :DESCRICAO, :PRECO, :CADASTRO, :OBS)")});
        // The WHERE uses :OLD_CODIGO, the value read from the database, so a row whose key was
        // changed is still found.
        upd.SetModifySQL(
            {QStringLiteral(
                 "UPDATE KORVA_MAT.T_ITEM SET CODIGO = :CODIGO, DESCRICAO = :DESCRICAO,"),
             QStringLiteral("  PRECO = :PRECO, CADASTRO = :CADASTRO, OBS = :OBS"),
             QStringLiteral(" WHERE CODIGO = :OLD_CODIGO")});
        upd.SetDeleteSQL({QStringLiteral("DELETE KORVA_MAT.T_ITEM WHERE CODIGO = :OLD_CODIGO")});
        q.SetUpdateObject(&upd);
    }

    // What the database holds, one "CODIGO|DESCRICAO|PRECO|CADASTRO" per row.
    QStringList stored() {
        // A separate uncached query on the same database, so it shows the stored rows without
        // touching q's position or cache.
        db::Query check;
        check.SetDatabase(&database);
        check.SetSQL({QStringLiteral(
            "SELECT CODIGO, DESCRICAO, PRECO, CADASTRO FROM KORVA_MAT.T_ITEM ORDER BY CODIGO")});
        check.Open();
        QStringList rows;
        for (; !check.Eof(); check.Next()) {
            QStringList cells;
            // AsString gives an empty cell for NULL, a plain decimal such as 0.5 for PRECO and
            // DD/MM/YYYY for a midnight CADASTRO.
            for (db::Field* f : check.Fields()) cells << f->AsString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The record form's save: one transaction, rolled back on any error.
    void save() {
        // Starts a transaction only when none is open yet.
        const bool own = !database.InTransaction();
        if (own) database.StartTransaction();
        try {
            // Post first, so a row still in edit or insert state joins the cache that ApplyUpdates
            // writes.
            q.Post();
            q.ApplyUpdates();
            if (database.InTransaction()) database.Commit();
        } catch (...) {
            // Rolls back and rethrows, so the test sees the DatabaseError and CommitUpdates is
            // skipped, leaving every row pending with the user's values.
            if (database.InTransaction()) database.Rollback();
            throw;
        }
        // Only after the commit succeeded are the cached changes confirmed and cleared.
        q.CommitUpdates();
    }

    // Members are destroyed in reverse order: q, upd and database go before the session they use,
    // and the temporary database last.
    TempDatabase temp;
    std::unique_ptr<database::EmbeddedConnection> session;
    db::Database database;
    db::UpdateSql upd;
    db::Query q;
};

TEST_F(QueryEngineTest, FieldKindsComeFromTheDeclaredTypes) {
    q.Open();
    const struct {
        const char* name;
        FieldKind kind;
        const char* text;
    } cases[] = {
        {"CODIGO", FieldKind::Integer, "1"}, {"DESCRICAO", FieldKind::Text, "Parafuso"},
        {"PRECO", FieldKind::BCD, "1.25"},   {"CADASTRO", FieldKind::DateTime, "05/03/2024"},
        {"OBS", FieldKind::Memo, ""},
    };
    // The declared types decide the kinds: NUMBER(10) gives Integer, NUMBER(12,2) BCD, DATE
    // DateTime and CLOB Memo; a DATE at midnight shows only the date.
    for (const auto& c : cases) {
        const db::Field* f = q.FieldByName(QString::fromLatin1(c.name));
        EXPECT_EQ(f->Kind(), c.kind) << c.name;
        EXPECT_EQ(f->AsString(), QString::fromLatin1(c.text)) << c.name;
    }
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->Size(), 20);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CADASTRO"))->AsDateTime(),
              db::makeDateTime(QDate(2024, 3, 5)));
}

// Reopening reads into the rows of the closed result: what was taken from them, or is still
// held by them, keeps its value whatever is read next (text of any length, accents, nulls).
TEST_F(QueryEngineTest, ValuesTakenFromAResultStayAsTheyWereWhenItIsReadAgain) {
    q.Open();
    // Both the QVariant and the QString are taken from row 1 before the close, and checked only
    // after four more reads into the same rows.
    const QVariant taken = q.FieldByName(QStringLiteral("DESCRICAO"))->Value();
    const QString text = q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    q.Close();
    const struct {
        const char* descricao;  // null: no value
        const char* preco;
    } reads[] = {
        {"Parafusos sextavados", "2.5"}, {"Pé", nullptr}, {nullptr, "3"}, {"Arruela", "4"}};
    for (const auto& r : reads) {
        SCOPED_TRACE(r.descricao ? r.descricao : "null");
        // :D feeds both DESCRICAO, where NVL turns its NULL into 'x', and OBS, which stays NULL; a
        // null QString binds as NULL, so a missing preco leaves PRECO empty.
        session->execute(
            QStringLiteral("UPDATE KORVA_MAT.T_ITEM SET DESCRICAO = NVL(:D, 'x'), "
                           "PRECO = :P, OBS = :D WHERE CODIGO = 1"),
            {{QStringLiteral("D"), r.descricao ? QString::fromUtf8(r.descricao) : QString()},
             {QStringLiteral("P"), r.preco ? QString::fromLatin1(r.preco) : QString()}});
        q.Open();
        EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
                  r.descricao ? QString::fromUtf8(r.descricao) : QStringLiteral("x"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("OBS"))->IsNull(), r.descricao == nullptr);
        EXPECT_EQ(q.FieldByName(QStringLiteral("PRECO"))->AsString(),
                  r.preco ? QString::fromLatin1(r.preco) : QString());
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 1);
        // Row 2 must still read back unchanged after row 1 was rewritten.
        q.Next();
        EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Porca"));
        q.Close();
    }
    EXPECT_EQ(taken, QVariant(QStringLiteral("Parafuso")));
    EXPECT_EQ(text, QStringLiteral("Parafuso"));
}

TEST_F(QueryEngineTest, ParametersReachTheEngineByName) {
    // With :1 = 'Por' the LIKE matches Porca and :Data matches Parafuso's CADASTRO, so both rows
    // come back; after Clear the date is NULL, the equality is never true, and only Porca, code 2,
    // remains.
    q.SetSQL({QStringLiteral("SELECT CODIGO FROM KORVA_MAT.T_ITEM"),
              QStringLiteral(" WHERE DESCRICAO LIKE :1 || '%' OR CADASTRO = :Data")});
    q.ParamByName(QStringLiteral("1")).SetAsString(QStringLiteral("Por"));
    // The parameter is written :Data, set as DATA and cleared as data, so lookup ignores case.
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    q.Close();
    q.ParamByName(QStringLiteral("data")).Clear();
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 2);
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(QueryEngineTest, ASaveWritesNewAndChangedRowsByTheirOldKeys) {
    q.Open();
    q.Edit();
    // The modify binds OLD_CODIGO 1 to find the row while setting CODIGO to 10; the text 2,5 with
    // a decimal comma is stored as 2.5.
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(10);  // the key itself changes
    q.FieldByName(QStringLiteral("PRECO"))->SetAsString(QStringLiteral("2,5"));
    save();
    // The appended row leaves PRECO empty, so its stored line has an empty cell between Arruela
    // and the date; OBS is written but not listed by stored().
    q.Append();
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(3);
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Arruela"));
    q.FieldByName(QStringLiteral("CADASTRO"))->SetAsString(QStringLiteral("01/02/2024"));
    q.FieldByName(QStringLiteral("OBS"))->SetAsString(QStringLiteral("zincada"));
    save();
    EXPECT_EQ(stored(),
              QStringList({"2|Porca|0.5|", "3|Arruela||01/02/2024", "10|Parafuso|2.5|05/03/2024"}));

    // This delete is applied without a transaction from the test, and CommitUpdates then clears
    // the cache.
    q.Locate(QStringLiteral("CODIGO"), 2);
    q.Delete();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(stored(), QStringList({"3|Arruela||01/02/2024", "10|Parafuso|2.5|05/03/2024"}));
}

TEST_F(QueryEngineTest, AFailedSaveWritesNothingAndKeepsTheUsersValues) {
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Alterado"));
    // The modify waits in the cache; the insert below, with the taken key 2, makes the engine
    // refuse the save after the modify was already executed.
    q.Post();
    q.Append();
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(2);  // already taken
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Repetido"));
    EXPECT_THROW(save(), db::DatabaseError);
    // save() rolled back the transaction it started, so nothing stays open.
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(stored(), QStringList({"1|Parafuso|1.25|05/03/2024", "2|Porca|0.5|"}))
        << "the modify applied before the failure is rolled back too";
    EXPECT_TRUE(q.UpdatesPending());

    // The refused appended row is still current, so Edit reopens it with its values for the key to
    // be changed to 4 and saved along with the earlier modify.
    q.Edit();  // as the record form does after a failed save
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Repetido"));
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(4);
    save();
    EXPECT_EQ(stored(),
              QStringList({"1|Alterado|1.25|05/03/2024", "2|Porca|0.5|", "4|Repetido||"}));
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(QueryEngineTest, ATextTooLongIsRefusedByTheDatabase) {
    q.Open();
    q.Edit();
    // The field accepts 21 characters; only the engine, checking VARCHAR2(20), refuses them when
    // the save runs.
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("x").repeated(21));
    EXPECT_THROW(save(), db::DatabaseError);
    EXPECT_EQ(stored().first(), QStringLiteral("1|Parafuso|1.25|05/03/2024"));
}

TEST_F(QueryEngineTest, ABigResultIsReadAsNeeded) {
    // Through executeNative the table is named KORVA_MAT__T_ITEM, not by the dotted name used
    // elsewhere; n runs from 3 to 20000, adding 19998 rows to the two from SetUp for 20000 in all.
    session->executeNative(QStringLiteral(
        "WITH RECURSIVE r(n) AS (SELECT 3 UNION ALL SELECT n + 1 FROM r WHERE n < 20000) "
        "INSERT INTO KORVA_MAT__T_ITEM (CODIGO, DESCRICAO) SELECT n, 'Item ' || n FROM r"));
    q.Open();
    // Open reads one row; MoveBy(49) reaches row 50 having read exactly 50, and its description is
    // Item 50 since from code 3 on each code equals its position.
    EXPECT_EQ(q.BufferCount(), 1);
    q.MoveBy(49);
    EXPECT_EQ(q.BufferCount(), 50);
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Item 50"));
    EXPECT_EQ(q.RecordCount(), 20000);
}

TEST_F(QueryEngineTest, ATableWritesItsOwnStatements) {
    db::Table t;
    t.SetDatabase(&database);
    t.SetTableName(QStringLiteral("KORVA_MAT.T_ITEM"));
    t.SetIndexFieldNames(QStringLiteral("CODIGO"));
    // The Table builds its own select, ordered by CODIGO, and its own writes; with no cached
    // updates each Post and Delete reaches the database at once.
    t.Open();
    // Last is Porca, renamed; First is Parafuso, which is deleted, leaving codes 2 and 5.
    t.Last();
    t.Edit();
    t.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Porca M8"));
    t.Post();
    t.Append();
    t.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(5);
    t.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Pino"));
    t.Post();
    t.First();
    t.Delete();
    EXPECT_EQ(stored(), QStringList({"2|Porca M8|0.5|", "5|Pino||"}));
}

TEST(QueryEngineDatabaseTest, OpenUsesTheConnectionParameters) {
    TempDatabase temp;
    db::Database database;
    database.SetAliasName(QStringLiteral("OpenEngineTest"));
    // SERVER NAME points at the temporary file and USER NAME is the user the session reports
    // below; DEFAULT COMPANY is read back through Param inside AfterConnect.
    database.SetParams({QStringLiteral("SERVER NAME=") + temp.path(),
                        QStringLiteral("USER NAME=KORVA"), QStringLiteral("DEFAULT COMPANY=7")});
    // AfterConnect runs once the connection is up, so its query can already execute through the
    // same database.
    database.AfterConnect = [&] {
        db::Query q;
        q.SetDatabase(&database);
        q.SetSQL({QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;")});
        q.ParamByName(QStringLiteral("empresa"))
            .SetAsInteger(database.Param(QStringLiteral("DEFAULT COMPANY")).toInt());
        q.ExecSQL();
    };
    database.Open();
    db::Query q;
    q.SetDatabaseName(QStringLiteral("OPENENGINETEST"));
    q.SetSQL(
        {QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA, USER USUARIO from dual")});
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("empresa"))->AsInteger(), 7);
    EXPECT_EQ(q.FieldByName(QStringLiteral("usuario"))->AsString(), QStringLiteral("KORVA"));
    database.Close();
    // Closing the database closes the queries that use it.
    EXPECT_FALSE(q.Active());
}

}  // namespace
