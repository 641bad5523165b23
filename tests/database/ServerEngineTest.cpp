// The engine seam on either engine: lists open while the session writes, transactions,
// constraint errors in Oracle's words; and opening a server database.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "EngineDatabase.h"
#include "SqlHelpers.h"
#include "database/Engines.h"
#include "database/ServerConnection.h"
#include "db/InstallationSettings.h"

using korva::test::EngineTest;
using korva::test::errorOf;
using korva::test::scalar;

namespace {

// Creates the parent table T_LISTA, whose NOME holds at most 5 characters and may not be null, and
// the child table T_FILHA, which references it. It then inserts rows 1..rows with NOME built as
// 'L' || N, so row 7 gets 'L7'. Later tests rely on those widths and values: 'L8' is read back as
// the unchanged name, and 'LONGO DEMAIS' is too long for NOME.
void makeRows(db::Connection& c, int rows) {
    c.execute(QStringLiteral("CREATE TABLE KORVA_MAT.T_LISTA (N NUMBER(9) PRIMARY KEY, NOME VARCHAR2(5) NOT NULL)"));
    c.execute(QStringLiteral("CREATE TABLE KORVA_MAT.T_FILHA (N NUMBER(9) REFERENCES KORVA_MAT.T_LISTA (N))"));
    // All the inserts go in one transaction and become visible together at the commit; the tables
    // are created before the transaction starts.
    c.startTransaction();
    for (int n = 1; n <= rows; ++n)
        c.execute(QStringLiteral("INSERT INTO KORVA_MAT.T_LISTA (N, NOME) VALUES (:N, 'L' || :N)"),
                  {{QStringLiteral("N"), n, db::FieldKind::Integer}});
    c.commit();
}

// Counts the rows still to come from the cursor's current position and throws their contents away;
// a cursor that is already exhausted gives 0.
int rest(db::Cursor& cursor) {
    QVector<QVariant> row;
    int n = 0;
    while (cursor.next(row)) ++n;
    return n;
}

using EngineSessions = EngineTest;

// Lists left half read keep the rows of their beginning and never hold back the session:
// it writes, commits and reads what was committed, in and out of a transaction.
TEST_P(EngineSessions, OpenListsNeverHoldBackTheirSession) {
    // Two sessions on the same database: b writes while a holds lists open, and each checks what
    // the other has committed.
    auto a = database.open();
    auto b = database.open();
    makeRows(*a, 300);
    const QString all = QStringLiteral("SELECT N, NOME FROM KORVA_MAT.T_LISTA ORDER BY N");
    QVector<QVariant> row;
    // Both lists read one row and are then left open, so rest() later counts from row 2.
    auto first = a->execute(all);
    ASSERT_TRUE(first->next(row));
    auto second = a->execute(all);
    ASSERT_TRUE(second->next(row));

    // b writes outside any transaction while a's two lists are open; a must see 'B' at once on the
    // next line.
    b->execute(QStringLiteral("UPDATE KORVA_MAT.T_LISTA SET NOME = 'B' WHERE N = 7"));
    EXPECT_EQ(scalar(*a, QStringLiteral("SELECT NOME FROM KORVA_MAT.T_LISTA WHERE N = 7")).toString(), "B");
    // Deletes rows 201..300 while the first two lists are still open; the table is left with 200
    // rows.
    a->execute(QStringLiteral("DELETE KORVA_MAT.T_LISTA WHERE N > 200"));
    a->startTransaction();
    // This list begins after the delete and inside the transaction, so it starts from the 200
    // remaining rows.
    auto inside = a->execute(all);
    ASSERT_TRUE(inside->next(row));
    a->execute(QStringLiteral("UPDATE KORVA_MAT.T_LISTA SET NOME = 'A' WHERE N = 8"));
    EXPECT_EQ(scalar(*a, QStringLiteral("SELECT NOME FROM KORVA_MAT.T_LISTA WHERE N = 8")).toString(), "A");
    // b must not see a's uncommitted 'A' until the commit on the next lines.
    EXPECT_EQ(scalar(*b, QStringLiteral("SELECT NOME FROM KORVA_MAT.T_LISTA WHERE N = 8")).toString(), "L8");
    a->commit();
    EXPECT_EQ(scalar(*b, QStringLiteral("SELECT NOME FROM KORVA_MAT.T_LISTA WHERE N = 8")).toString(), "A");

    // first and second began with 300 rows and each consumed one, so 299 remain despite the
    // delete; inside began with 200, so 199 remain.
    EXPECT_EQ(rest(*first), 299);
    EXPECT_EQ(rest(*second), 299);
    EXPECT_EQ(rest(*inside), 199);
}

// makeRows(3) leaves N = 1, 2, 3, so the sum is 6. Deleting 1 and inserting 9 would make it 14;
// the rollback must restore 6.
TEST_P(EngineSessions, ARolledBackTransactionLeavesNothing) {
    auto c = database.open();
    makeRows(*c, 3);
    c->startTransaction();
    c->execute(QStringLiteral("DELETE KORVA_MAT.T_LISTA WHERE N = 1"));
    c->execute(QStringLiteral("INSERT INTO KORVA_MAT.T_LISTA (N, NOME) VALUES (9, 'X')"));
    c->rollback();
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT SUM(N) FROM KORVA_MAT.T_LISTA")).toInt(), 6);
    // a block that fails half way leaves nothing either
    EXPECT_FALSE(errorOf([&] {
                     // The block deletes N = 1 and then inserts a duplicate key 2, which must
                     // fail. The delete must be undone too, otherwise the sum read afterwards
                     // would be 5 instead of 6.
                     c->execute(QStringLiteral("BEGIN DELETE KORVA_MAT.T_LISTA WHERE N = 1; "
                                               "INSERT INTO KORVA_MAT.T_LISTA (N, NOME) VALUES (2, 'DUP'); END;"));
                 }).isEmpty());
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT SUM(N) FROM KORVA_MAT.T_LISTA")).toInt(), 6);
}

TEST_P(EngineSessions, ConstraintErrorsSpeakOraclesLanguage) {
    auto c = database.open();
    makeRows(*c, 3);
    // A child row for N = 3 makes the later delete of parent 3 break the foreign key.
    c->execute(QStringLiteral("INSERT INTO KORVA_MAT.T_FILHA (N) VALUES (3)"));
    struct Case {
        const char* sql;
        const char* prefix;
    };
    // Each statement breaks one rule of makeRows' tables: a duplicate key, a child without a
    // parent, deleting a parent that has a child, 12 characters into VARCHAR2(5), NULL into NOT
    // NULL, '' into NOT NULL (expected to fail like a null insert), and a missing table.
    const Case cases[] = {
        {"INSERT INTO KORVA_MAT.T_LISTA (N, NOME) VALUES (1, 'DUP')", "ORA-00001"},
        {"INSERT INTO KORVA_MAT.T_FILHA (N) VALUES (99)", "ORA-02291"},
        {"DELETE KORVA_MAT.T_LISTA WHERE N = 3", "ORA-02292"},
        {"UPDATE KORVA_MAT.T_LISTA SET NOME = 'LONGO DEMAIS' WHERE N = 1", "ORA-12899"},
        {"UPDATE KORVA_MAT.T_LISTA SET NOME = NULL WHERE N = 1", "ORA-01407"},
        {"INSERT INTO KORVA_MAT.T_LISTA (N, NOME) VALUES (5, '')", "ORA-01400"},
        {"SELECT * FROM KORVA_MAT.NAO_EXISTE", "ORA-00942"},
    };
    // Every case runs on the same session. Each expected error leaves the data unchanged, so the
    // cases do not affect one another.
    for (const auto& k : cases) {
        const QString err = errorOf([&] { c->execute(QString::fromUtf8(k.sql)); });
        EXPECT_TRUE(err.startsWith(QLatin1String(k.prefix))) << k.sql << " -> " << err.toStdString();
    }
}

// A text bind compared with NULL (DECODE) tells the server nothing of its type: a record's
// save writes it so, inside a transaction, which the server would otherwise refuse.
TEST_P(EngineSessions, ATextBindComparedWithNullInsideATransaction) {
    // The NOME binds carry no FieldKind and so reach the server as untyped text; the N binds are
    // typed Integer.
    auto c = database.open();
    makeRows(*c, 2);
    const QString update = QStringLiteral(
        "UPDATE KORVA_MAT.T_LISTA SET NOME = DECODE(:NOME, NULL, 'VAZIO', :NOME) WHERE N = :N");
    const QString read = QStringLiteral("SELECT DECODE(:V, NULL, 'N', 'S') FROM DUAL");
    c->startTransaction();
    c->execute(update, {{QStringLiteral("NOME"), QStringLiteral("X")},
                        {QStringLiteral("N"), 1, db::FieldKind::Integer}});
    // A null QVariant for NOME makes DECODE pick 'VAZIO', which fits the 5-character NOME.
    c->execute(update, {{QStringLiteral("NOME"), QVariant()},
                        {QStringLiteral("N"), 2, db::FieldKind::Integer}});
    EXPECT_EQ(scalar(*c, read, {{QStringLiteral("V"), QStringLiteral("A")}}).toString(), "S");
    c->commit();
    EXPECT_EQ(
        scalar(*c, QStringLiteral("SELECT NOME FROM KORVA_MAT.T_LISTA WHERE N = 1")).toString(),
        "X");
    EXPECT_EQ(
        scalar(*c, QStringLiteral("SELECT NOME FROM KORVA_MAT.T_LISTA WHERE N = 2")).toString(),
        "VAZIO");
}

KORVA_ON_BOTH_ENGINES(EngineSessions);

// Opening a server database fails at once, with a clear message and nothing changed.
TEST(ServerEngine, OpeningRefusesWhatItCannotUse) {
    // The temporary directory holds a password file whose single wildcard line matches any host,
    // port, database and user, and supplies a password the server does not accept.
    QTemporaryDir dir;
    const QString wrongPasswords = dir.filePath(QStringLiteral("pgpass"));
    {
        QFile f(wrongPasswords);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("*:*:*:*:nao-e-esta\n");
        // Restricted to the owner because libpq ignores a password file that others can read,
        // which would give a different error than the wrong password.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString good = korva::test::serverAddress(QStringLiteral("korva_modelo"));
    QString wrong = good;
    // Swaps everything from passfile= to the end of the good address for the wrong file; this
    // assumes passfile is the address's last parameter.
    wrong.replace(QRegularExpression(QStringLiteral("passfile=.*$")), QStringLiteral("passfile=") + wrongPasswords);
    QString noSchema = good;
    // Same server and credentials, but the postgres database, which lacks the module's schema.
    noSchema.replace(QStringLiteral("/korva_modelo?"), QStringLiteral("/postgres?"));
    struct Case {
        QString address;
        const char* message;
    };
    // The cases are: an unknown parameter (cor) makes the address invalid; port 1 with a URI or
    // with key=value pairs cannot connect; the wrong password file is refused; the postgres
    // database lacks the schema.
    const Case cases[] = {
        {QStringLiteral("postgresql://127.0.0.1/x?cor=azul"), "Endereço do servidor de banco de dados inválido"},
        {QStringLiteral("postgresql://127.0.0.1:1/korva"), "Não foi possível conectar ao servidor de banco de dados"},
        {QStringLiteral("host=127.0.0.1 port=1 dbname=korva connect_timeout=2"),
         "Não foi possível conectar ao servidor de banco de dados"},
        {wrong, "O servidor de banco de dados recusou o usuário ou a senha"},
        {noSchema, "não tem o esquema do módulo"},
    };
    for (const auto& k : cases) {
        const QString err = errorOf([&] { database::openSession(k.address, QStringLiteral("KORVA")); });
        EXPECT_TRUE(err.contains(QString::fromUtf8(k.message))) << k.address.toStdString() << " -> " << err.toStdString();
        // Whatever the failure, the password written into the file must never show up in the
        // message.
        EXPECT_FALSE(err.contains(QLatin1String("nao-e-esta")));
    }
}

TEST(ServerEngine, TheSessionIsTheLoginInUpperCase) {
    // The login is given in mixed case and must come back upper-cased; the database name shown
    // must not reveal the passfile parameter.
    auto c = database::openSession(korva::test::serverAddress(QStringLiteral("korva_modelo")), QStringLiteral("Korva"));
    EXPECT_EQ(c->userName(), "KORVA");
    EXPECT_FALSE(c->databaseName().contains(QLatin1String("passfile")));
}

}  // namespace

namespace {

// The integration service's password: a user with the module's rights reads the service's
// other columns but never that one; the publishing role reads it.
TEST(ServerEngine, OnlyPublishingReadsTheIntegrationPassword) {
    // A server-engine database of its own. The row is inserted through a session from the default
    // open(), and the secret is bound explicitly as Text.
    const korva::test::EngineDatabase database(korva::test::Engine::Server);
    const QString secret = QStringLiteral("s3gr3do-da-api");
    database.open()->execute(
        QStringLiteral("INSERT INTO KORVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
                       "VALUES (7, 'Api', 'http://127.0.0.1:1', 'u', :S)"),
        {{QStringLiteral("S"), secret, db::FieldKind::Text}});

    // LEITOR may read the other columns of the row inserted above.
    auto leitor = database.open(QStringLiteral("LEITOR"));
    EXPECT_EQ(scalar(*leitor, QStringLiteral("SELECT USUARIO FROM KORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 7")), "u");
    // Naming SENHA directly, or through *, must both be refused with ORA-01031, and the error text
    // must not carry the secret.
    for (const char* sql : {"SELECT SENHA FROM KORVA_MAT.INTEGRACAO_API", "SELECT * FROM KORVA_MAT.INTEGRACAO_API"}) {
        const QString err = errorOf([&] { scalar(*leitor, QString::fromLatin1(sql)); });
        EXPECT_TRUE(err.startsWith(QLatin1String("ORA-01031"))) << sql << ": " << err.toStdString();
        EXPECT_FALSE(err.contains(secret)) << sql;
    }

    auto publicador = database.open(QStringLiteral("PUBLICADOR"));
    // The secret is readable only after the role is set on this session. The count of
    // INTEGRACAO_LOG is 0 because nothing wrote to it, which shows that the role can also read
    // that table.
    publicador->execute(QStringLiteral("SET ROLE KORVA_PUBLICACAO"));
    EXPECT_EQ(scalar(*publicador, QStringLiteral("SELECT SENHA FROM KORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 7")), secret);
    EXPECT_EQ(scalar(*publicador, QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.INTEGRACAO_LOG")).toInt(), 0);
}

}  // namespace
