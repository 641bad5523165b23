/*
 * Checks the embedded connection end to end against the Oracle-dialect behaviour the rest of the
 * program expects. Each test builds its own database through TempDatabase, opens sessions on it
 * and runs statements through the translator. scalar and errorOf, from SqlHelpers, reduce most
 * checks to one value or to an error message's ORA- prefix. Translation, binds, NULL rules,
 * constraint errors, sequences, transactions across two stores, dates and open cursors are each
 * covered. Several tests also go beneath the connection, through raw sqlite3 handles or the file
 * system, to check what is stored on disk and what opening a file may refuse or create.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "database/EmbeddedConnection.h"
#include "db/Errors.h"
#include "database/Schema.h"
#include "SqlHelpers.h"
#include "TestDatabase.h"

using database::EmbeddedConnection;
using korva::test::TempDatabase;

using korva::test::errorOf;
using korva::test::scalar;

TEST(Engine, OracleResultsThroughTheTranslator) {
    TempDatabase t;
    auto c = t.open();
    // Each Oracle form in the query must come back translated. NVL(null,'x') gives 'x'. DECODE
    // matches its NULL against the NULL search value and gives 1. USER is the session's user,
    // which open() makes KORVA by default. Get_Empresa gives 1 before any SET_EMPRESA.
    auto cur = c->execute(QStringLiteral(
        "select NVL(null,'x') a, DECODE(null,null,1,2) b, USER u, KORVA.PKG_KORVA.Get_Empresa e from dual"));
    QVector<QVariant> row;
    ASSERT_TRUE(cur->next(row));
    EXPECT_EQ(row[0].toString(), "x");
    EXPECT_EQ(row[1].toInt(), 1);
    EXPECT_EQ(row[2].toString(), "KORVA");
    EXPECT_EQ(row[3].toInt(), 1);
    // Unquoted aliases come back upper-cased, so alias a is reported as A.
    EXPECT_EQ(cur->column(0).name, "A");
    // dual has one row, so a second next() returns false.
    EXPECT_FALSE(cur->next(row));
    // The cursor is released before further statements run on the same session.
    cur.reset();
    // every session compares LIKE with case and folds accented letters
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM SYS.USER$ WHERE NAME LIKE 'korva%'")).toInt(), 0);
    // In a database made without the demo flag, every row of SYS.USER$ starts with KORVA, so the
    // upper-case pattern must count them all.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM SYS.USER$ WHERE NAME LIKE 'KORVA%'")),
              scalar(*c, QStringLiteral("SELECT COUNT(*) FROM SYS.USER$")));
    // The accented letters are folded as well: 'ação' becomes 'AÇÃO' and 'ÇÃO' becomes 'ção'.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT UPPER('ação') || LOWER('ÇÃO') FROM DUAL")).toString(), "AÇÃOção");
}

TEST(Engine, AConcatenationOfAnyLength) {
    TempDatabase t;
    auto c = t.open();
    QStringList parts;
    // 300 pairs give 600 operands joined by 599 || operators. Each NULL drops out of the
    // concatenation, leaving 300 letters a.
    for (int i = 0; i < 300; ++i) parts << QStringLiteral("'a'") << QStringLiteral("NULL");
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT %1 X FROM DUAL").arg(parts.join(QStringLiteral("||")))).toString(),
              QString(300, QLatin1Char('a')));
}

// A bind is found by its name without regard to case, the first of a name winning, however
// many binds come; a variable without one is refused.
TEST(Engine, BindsAreFoundByNameTheFirstOfANameWinning) {
    TempDatabase t;
    auto c = t.open();
    // With no extras the list holds just the two name binds. With 20 it holds 22, with the OUTRO
    // binds ahead of the name binds.
    for (const int outros : {0, 20}) {
        db::BindList binds;
        for (int i = 0; i < outros; ++i)
            binds.append({QStringLiteral("OUTRO%1").arg(i), i, db::FieldKind::Integer});
        binds.append({QStringLiteral("nome"), QStringLiteral("primeiro"), db::FieldKind::Text});
        // nome and NOME both match :Nome. The earlier one, holding primeiro, must be the value
        // read.
        binds.append({QStringLiteral("NOME"), QStringLiteral("segundo"), db::FieldKind::Text});
        auto cur = c->execute(QStringLiteral("SELECT :Nome X FROM DUAL"), binds);
        QVector<QVariant> row;
        ASSERT_TRUE(cur->next(row));
        EXPECT_EQ(row[0].toString(), QStringLiteral("primeiro")) << outros;
        // :FALTA matches no bind in the list, so execution is refused with ORA-01008.
        const QString err =
            errorOf([&] { c->execute(QStringLiteral("SELECT :FALTA X FROM DUAL"), binds); });
        EXPECT_TRUE(err.startsWith("ORA-01008")) << err.toStdString();
    }
}

TEST(Engine, EmptyTextIsNullWhetherBoundOrLiteral) {
    TempDatabase t;
    auto c = t.open();
    // The bound CIDADE is an empty but non-null QString and UF is the literal ''. Both must be
    // stored as NULL, which the count of 1 confirms.
    c->execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF) "
                              "VALUES (7, 'X', :CIDADE, '')"),
               {{QStringLiteral("cidade"), QString(""), db::FieldKind::Text}});
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA WHERE CIDADE IS NULL AND UF IS NULL")).toInt(), 1);
    // NULL vanishes inside a concatenation instead of making the whole result NULL.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT 'a' || NULL || 'b' FROM DUAL")).toString(), "ab");
    // A required column given empty text fails as Oracle's NULL does.
    const QString err = errorOf([&] {
        // This bind is a null QString, not an empty one. RAZAO_SOCIAL is required, so the insert
        // still fails with ORA-01400.
        c->execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (8, :R)"),
                   {{QStringLiteral("R"), QString(), db::FieldKind::Text}});
    });
    EXPECT_TRUE(err.startsWith("ORA-01400")) << err.toStdString();
}

TEST(Engine, ConstraintErrorsSpeakOraclesLanguage) {
    // The demo flag supplies the rows the cases need: company 1 to duplicate and to update, and
    // company 3 with dependent rows that block its delete.
    TempDatabase t(true);
    auto c = t.open();
    struct Case { const char* sql; const char* prefix; };
    // Each case breaks one constraint and must map to its own code: a duplicate key, missing
    // parent company 99, existing children, three letters into UF, and NULL into a required
    // column.
    const Case cases[] = {
        {"INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'DUP')", "ORA-00001"},
        {"INSERT INTO KORVA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 99)", "ORA-02291"},
        {"DELETE KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3", "ORA-02292"},
        {"UPDATE KORVA_FIS.EMPRESA SET UF = 'MSX' WHERE CODIGO_EMPRESA = 1", "ORA-12899"},
        {"UPDATE KORVA_FIS.EMPRESA SET RAZAO_SOCIAL = NULL WHERE CODIGO_EMPRESA = 1", "ORA-01407"},
    };
    for (const auto& k : cases) {
        const QString err = errorOf([&] { c->execute(QString::fromUtf8(k.sql)); });
        EXPECT_TRUE(err.startsWith(QLatin1String(k.prefix))) << k.sql << " -> " << err.toStdString();
        // the database's wording routine turns it into plain Portuguese
        const QString user = scalar(*c, QStringLiteral("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual"),
                                    {{QStringLiteral("1"), err, db::FieldKind::Text}}).toString();
        EXPECT_FALSE(user.startsWith(QLatin1String("ORA-"))) << user.toStdString();
    }
}

TEST(Engine, SequenceValuesAreNeverReusedAfterRollback) {
    TempDatabase t;
    auto c = t.open();
    // START WITH 10 INCREMENT BY 5: the first NEXTVAL is 10 and each later one adds 5.
    c->execute(QStringLiteral("CREATE SEQUENCE KORVA_MAT.SQ_TESTE START WITH 10 INCREMENT BY 5"));
    c->startTransaction();
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT KORVA_MAT.SQ_TESTE.NEXTVAL FROM DUAL")).toLongLong(), 10);
    // The rollback does not give 10 back. The next value is therefore 15, and CURRVAL repeats this
    // session's last NEXTVAL, also 15.
    c->rollback();
    // The name without its schema still finds the sequence made under KORVA_MAT.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT SQ_TESTE.NEXTVAL FROM DUAL")).toLongLong(), 15);
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT SQ_TESTE.CURRVAL FROM DUAL")).toLongLong(), 15);
    // one value per row inside INSERT ... SELECT
    c->execute(QStringLiteral("CREATE TABLE KORVA_MAT.T_SEQ (ID NUMBER(10), NOME VARCHAR2(30))"));
    // Each copied row draws its own NEXTVAL, so the number of distinct IDs equals the number of
    // rows in SYS.USER$.
    c->execute(QStringLiteral("INSERT INTO KORVA_MAT.T_SEQ (ID, NOME) SELECT KORVA_MAT.SQ_TESTE.NEXTVAL, NAME FROM SYS.USER$"));
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(DISTINCT ID) FROM KORVA_MAT.T_SEQ")),
              scalar(*c, QStringLiteral("SELECT COUNT(*) FROM SYS.USER$")));
    // a second session never gets a value the first had
    auto other = t.open();
    const qint64 a = scalar(*c, QStringLiteral("SELECT SQ_TESTE.NEXTVAL FROM DUAL")).toLongLong();
    const qint64 b = scalar(*other, QStringLiteral("SELECT SQ_TESTE.NEXTVAL FROM DUAL")).toLongLong();
    // The second session's value follows the first's directly: if a were 40, b must be 45.
    EXPECT_EQ(b, a + 5);
    // An unknown sequence fails with ORA-02289.
    EXPECT_TRUE(errorOf([&] { scalar(*c, QStringLiteral("SELECT SQ_NAO_EXISTE.NEXTVAL FROM DUAL")); })
                    .startsWith("ORA-02289"));
}

TEST(Engine, SecondSessionWritesTheAutonomousStoreWhileTheFirstHoldsAWriteTransaction) {
    TempDatabase t;
    auto first = t.open();
    // TABLESPACE KORVA_AUTO places the table in the autonomous store rather than in the main file.
    first->execute(QStringLiteral("CREATE TABLE KORVA_MAT.LOG_TESTE (ID NUMBER(10), TEXTO VARCHAR2(100)) TABLESPACE KORVA_AUTO"));
    first->execute(QStringLiteral("CREATE SEQUENCE KORVA_MAT.SQ_LOG_TESTE"));
    // The log session is opened before the first session starts its transaction.
    auto log = t.open();

    first->startTransaction();
    first->execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (50, 'PENDENTE')"));
    const qint64 id = scalar(*first, QStringLiteral("SELECT KORVA_MAT.SQ_LOG_TESTE.NEXTVAL FROM DUAL")).toLongLong();
    // The log session writes while the first still holds uncommitted EMPRESA work. It must neither
    // wait on that work nor join it.
    log->execute(QStringLiteral("INSERT INTO KORVA_MAT.LOG_TESTE (ID, TEXTO) VALUES (:ID, 'enviado')"),
                 {{QStringLiteral("ID"), id, db::FieldKind::Integer}});
    // Rolling back the first session drops company 50 but not the log row written by the other
    // session.
    first->rollback();

    EXPECT_EQ(scalar(*first, QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.LOG_TESTE WHERE ID = :ID"),
                     {{QStringLiteral("ID"), id, db::FieldKind::Integer}}).toInt(), 1);
    EXPECT_EQ(scalar(*first, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 50")).toInt(), 0);

    // and the first session's committed work survives the second's writes
    first->startTransaction();
    first->execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (51, 'GRAVADA')"));
    // Here the second session writes between the first's insert and its commit. Afterwards it sees
    // the committed company 51 and both log rows, id and 0.
    log->execute(QStringLiteral("INSERT INTO KORVA_MAT.LOG_TESTE (ID, TEXTO) VALUES (0, 'outro')"));
    first->commit();
    EXPECT_EQ(scalar(*log, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 51")).toInt(), 1);
    EXPECT_EQ(scalar(*log, QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.LOG_TESTE")).toInt(), 2);
}

TEST(Engine, BlocksRunWholeOrNotAtAll) {
    TempDatabase t;
    auto c = t.open();
    // The bind :empresa is found by the list's EMPRESA regardless of case. SET_EMPRESA then
    // changes what Get_Empresa returns from 1 to 2.
    c->execute(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"),
               {{QStringLiteral("EMPRESA"), 2, db::FieldKind::Integer}});
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT KORVA.PKG_KORVA.Get_Empresa FROM DUAL")).toInt(), 2);
    const QString err = errorOf([&] {
        // The block's second insert repeats key 60, so the whole block fails with ORA-00001 and
        // the first insert is undone too.
        c->execute(QStringLiteral("BEGIN\n  INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (60, 'A');\n"
                                  "  INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (60, 'B');\nEND;"));
    });
    EXPECT_TRUE(err.startsWith("ORA-00001"));
    // A block run outside a transaction leaves none open after it fails.
    EXPECT_FALSE(c->inTransaction());
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 60")).toInt(), 0);
}

TEST(Engine, FailedTransactionLeavesNothing) {
    TempDatabase t;
    auto c = t.open();
    c->startTransaction();
    c->execute(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (70, 'A')"));
    // The failing statement throws inside the explicit transaction. The caller's rollback then
    // removes company 70, inserted before it.
    EXPECT_THROW(c->execute(QStringLiteral("INSERT INTO KORVA_FIS.NAO_EXISTE VALUES (1)")), db::DatabaseError);
    c->rollback();
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 70")).toInt(), 0);
}

TEST(Engine, DatesAreDatesAndComparedAsSuch) {
    TempDatabase t;
    auto c = t.open();
    c->execute(QStringLiteral("CREATE TABLE KORVA_MAT.T_DATA (D DATE)"));
    // The format says DD-MM-YYYY while the text uses slashes. The separators need not match, and
    // the result is 5 March 2024.
    c->execute(QStringLiteral("INSERT INTO KORVA_MAT.T_DATA (D) VALUES (TO_DATE('05/03/2024', 'DD-MM-YYYY'))"));
    c->execute(QStringLiteral("INSERT INTO KORVA_MAT.T_DATA (D) VALUES (:D)"),
               {{QStringLiteral("D"), db::makeDateTime(QDate(2024, 2, 20), QTime(13, 5)), db::FieldKind::DateTime}});
    // The text is read as a date, so 5 March counts and 20 February does not, giving a count of 1.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.T_DATA WHERE D >= '01/03/2024'")).toInt(), 1);
    // ORDER BY D puts 20 February 13:05 first. TRUNC drops its time, giving midnight of the same
    // day.
    auto cur = c->execute(QStringLiteral("SELECT D, TRUNC(D) T FROM KORVA_MAT.T_DATA ORDER BY D"));
    // The column is described as DateTime rather than text, so its values come back as QDateTime.
    EXPECT_EQ(cur->column(0).kind, db::FieldKind::DateTime);
    QVector<QVariant> row;
    ASSERT_TRUE(cur->next(row));
    EXPECT_EQ(row[0].toDateTime(), db::makeDateTime(QDate(2024, 2, 20), QTime(13, 5)));
    EXPECT_EQ(row[1].toDateTime(), db::makeDateTime(QDate(2024, 2, 20)));
}

TEST(Engine, RowsAreReadOnlyAsAsked) {
    TempDatabase t;
    auto c = t.open();
    c->execute(QStringLiteral("CREATE TABLE KORVA_MAT.T_MUITOS (N NUMBER(10))"));
    // executeNative bypasses the translator, so the table is named as stored: KORVA_MAT__T_MUITOS,
    // schema and table joined by two underscores. The recursive query inserts the numbers 1 to
    // 5000.
    c->executeNative(QStringLiteral(
        "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 5000) "
        "INSERT INTO KORVA_MAT__T_MUITOS SELECT n FROM r"));
    auto cur = c->execute(QStringLiteral("SELECT N FROM KORVA_MAT.T_MUITOS"));
    QVector<QVariant> row;
    // One row is read before the transaction starts, so the cursor is already open during the
    // delete and the rollback.
    ASSERT_TRUE(cur->next(row));
    // a rollback on the session while the read is open does not lose the read
    c->startTransaction();
    c->execute(QStringLiteral("DELETE KORVA_MAT.T_MUITOS WHERE N > 4000"));
    c->rollback();
    // n starts at 1 to count the row already read. The loop must still reach all 5000 rows and end
    // on 5000.
    int n = 1;
    while (cur->next(row)) ++n;
    EXPECT_EQ(n, 5000);
    EXPECT_EQ(row[0].toInt(), 5000);
}

TEST(Engine, OpeningRefusesWhatIsNotOurs) {
    QTemporaryDir dir;
    const QString text = dir.filePath("texto.db");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isto não é um banco de dados\n");
    }
    // A text file is refused with a message saying it is not a database, and its bytes are left
    // unchanged.
    EXPECT_TRUE(errorOf([&] { EmbeddedConnection::open(text, "KORVA"); }).contains("não é um banco de dados"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("isto não é um banco de dados\n"));

    // A missing path is refused, and no file is created for it.
    EXPECT_TRUE(errorOf([&] { EmbeddedConnection::open(dir.filePath("falta.db"), "KORVA"); }).contains("não encontrado"));
    EXPECT_FALSE(QFile::exists(dir.filePath("falta.db")));

    // an empty file stays empty, and nothing is made beside it
    const QString empty = dir.filePath("vazio.db");
    // Opening the file for writing is enough to make it, empty.
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_TRUE(errorOf([&] { EmbeddedConnection::open(empty, "KORVA"); }).contains("não contém"));
    EXPECT_EQ(QFileInfo(empty).size(), 0);

    // a database without its autonomous store is refused, and the store is not made up
    TempDatabase whole;
    const QString lone = dir.filePath("sozinho.db");
    // Only the main file is copied, without the autonomous store that a TempDatabase keeps beside
    // it.
    ASSERT_TRUE(QFile::copy(whole.path(), lone));
    EXPECT_TRUE(errorOf([&] { EmbeddedConnection::open(lone, "KORVA"); }).contains("complementar"));
    // The listing must show nothing new beside the three files the test put there.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({"sozinho.db", "texto.db", "vazio.db"}));

    TempDatabase t;
    // An unknown user fails with ORA-01017.
    EXPECT_TRUE(errorOf([&] { t.open("NINGUEM"); }).startsWith("ORA-01017"));
}

TEST(Engine, MigrationsApplyInOrderAtomicallyAndNewerSchemasAreRefused) {
    TempDatabase t;
    QTemporaryDir scripts;
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(scripts.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // Script names carry the version, zero-padded to three digits. If latestVersion() were 12, the
    // files would be 013_nova.sql and 014_quebrada.sql. Statements inside them are separated by
    // lines holding /.
    const int base = database::Schema::latestVersion();
    write(QStringLiteral("%1_nova.sql").arg(base + 1, 3, 10, QLatin1Char('0')),
          "CREATE TABLE KORVA_MAT.NOVA (ID NUMBER(5))\n/\nINSERT INTO KORVA_MAT.NOVA (ID) VALUES (1)\n/\n");
    // The second script creates a table and then writes to a missing one, so it fails partway
    // through.
    write(QStringLiteral("%1_quebrada.sql").arg(base + 2, 3, 10, QLatin1Char('0')),
          "CREATE TABLE KORVA_MAT.OUTRA (ID NUMBER(5))\n/\nINSERT INTO KORVA_MAT.NAO_EXISTE VALUES (1)\n/\n");
    {
        auto c = t.open();
        // The failure names the broken script's version. The version stays at base, and NOVA, from
        // the good script, is absent: the run applies both scripts or neither.
        const QString err = errorOf([&] { database::Schema::migrate(*c, scripts.path()); });
        EXPECT_TRUE(err.contains(QString::number(base + 2))) << err.toStdString();
        EXPECT_EQ(database::Schema::currentVersion(*c), base);
        EXPECT_TRUE(errorOf([&] { scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.NOVA")); }).startsWith("ORA-00942"));

        // With the broken script gone, the same call applies only base+1.
        QFile::remove(scripts.filePath(QStringLiteral("%1_quebrada.sql").arg(base + 2, 3, 10, QLatin1Char('0'))));
        database::Schema::migrate(*c, scripts.path());
        EXPECT_EQ(database::Schema::currentVersion(*c), base + 1);
        EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.NOVA")).toInt(), 1);
    }
    // this program knows only `base`: the upgraded file is refused and left alone
    const QString err = errorOf([&] { t.open(); });
    // The refusal names the file's version, base+1.
    EXPECT_TRUE(err.contains(QStringLiteral("versão %1").arg(base + 1))) << err.toStdString();
}

TEST(Engine, SetRoleChecksTheGrantAndThePassword) {
    TempDatabase t(true);
    auto c = t.open(QStringLiteral("DEMO"));
    c->execute(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY qualquer"));  // no password kept yet
    // The stored hash is built from the password s3nha and the salt ab12. The bind is given with
    // no kind.
    const QString hash = EmbeddedConnection::hashRolePassword(QStringLiteral("s3nha"), QStringLiteral("ab12"));
    c->execute(QStringLiteral("UPDATE SYS.USER$ SET PASSWORD = :P WHERE NAME = 'KORVA_USER'"),
               {{QStringLiteral("P"), hash}});
    c->execute(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY s3nha"));
    // The role named in lower case is still found. A wrong password fails with ORA-01979, and the
    // message must not echo the password tried.
    const QString wrong = errorOf([&] { c->execute(QStringLiteral("set role korva_user identified by errada")); });
    EXPECT_TRUE(wrong.startsWith("ORA-01979")) << wrong.toStdString();
    EXPECT_FALSE(wrong.contains("errada"));
    // DBA is not granted to DEMO, so the statement fails with ORA-01924.
    EXPECT_TRUE(errorOf([&] { c->execute(QStringLiteral("SET ROLE DBA")); }).startsWith("ORA-01924"));
}

// Publishing has a role of its own; a database of the earlier version gives it to whoever
// held the module's role, so they publish as before, and to nobody else.
TEST(Engine, UsersOfTheModulesRoleGetPublishingsRoleOnUpgrade) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anterior.db"));
    // create with version 10 writes a demo database as that version left it, with no migration
    // past it.
    EmbeddedConnection::create(path, true, 10);
    {
        // a user of that version without the module's role, written as that version left it
        sqlite3* h = nullptr;
        // A raw handle writes the extra user with no session, so nothing is upgraded before the
        // test opens the file.
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &h), SQLITE_OK);
        const int rc = sqlite3_exec(h,
                                    "INSERT INTO \"SYS__USER$\" (\"USER#\", NAME, \"TYPE#\", CTIME) "
                                    "VALUES (40, 'VISITANTE', 1, '2024-01-01 00:00:00')",
                                    nullptr, nullptr, nullptr);
        // The handle is closed before the assertion, so a failed insert does not leave it open.
        sqlite3_close(h);
        ASSERT_EQ(rc, SQLITE_OK);
    }
    // The first open upgrades the file. After that, each of these demo users must hold the
    // publishing role.
    for (const char* user : {"KORVA", "DEMO", "COMPRAS", "FISCAL"}) {
        auto c = EmbeddedConnection::open(path, QString::fromLatin1(user));
        c->execute(QStringLiteral("SET ROLE KORVA_PUBLICACAO"));
    }
    // VISITANTE held no module role, so the upgrade grants it nothing and SET ROLE fails with
    // ORA-01924.
    auto visitante = EmbeddedConnection::open(path, QStringLiteral("VISITANTE"));
    EXPECT_TRUE(errorOf([&] { visitante->execute(QStringLiteral("SET ROLE KORVA_PUBLICACAO")); })
                    .startsWith("ORA-01924"));
    // a new demo database gives it to its users too
    TempDatabase novo(true);
    novo.open(QStringLiteral("COMPRAS"))->execute(QStringLiteral("SET ROLE KORVA_PUBLICACAO"));
}

// A database the user may not write is refused before anything is made beside it, so no
// journal of another user is left there to keep it unwritable later.
TEST(Engine, AReadOnlyDatabaseIsRefusedWithoutLeavingFiles) {
    // Switching to another user needs root and setpriv. Without either, the test is skipped.
    if (geteuid() != 0 || !QFileInfo::exists(QStringLiteral("/usr/bin/setpriv")))
        GTEST_SKIP() << "needs root and setpriv to open as another user";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("so_leitura.db"));
    database::EmbeddedConnection::create(path, false);
    // The owner gets read, write and search, and others only read and search, so the other user
    // cannot create files in the directory.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    QProcess p;
    // The database tool's sql command runs as uid and gid 65534 with no supplementary groups. It
    // is fed one query on standard input.
    p.start(QStringLiteral("/usr/bin/setpriv"),
            {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
             QStringLiteral(KORVA_DB_TOOL), QStringLiteral("sql"), path});
    p.write("SELECT 1 X FROM DUAL\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    // Exit codes 126 and 127 are taken to mean the tool could not be run as that user, and the
    // test is skipped.
    if (p.exitCode() == 126 || p.exitCode() == 127) GTEST_SKIP() << "the tool is out of the other user's reach";
    // Exit code 1, the message on standard error and an unchanged listing together show the
    // refusal came before any file was made.
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("não pode ser gravado"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
}

// Files of the earlier layout kept the sequences in the autonomous store: they get their
// sequences' file when first opened, and the values go on from where they were.
TEST(Engine, AnEarlierLayoutGetsItsSequencesFile) {
    TempDatabase t;
    // StoreFiles::of gives the paths of this database's companion files, its sequences file among
    // them.
    const database::StoreFiles files = database::StoreFiles::of(t.path());
    {
        auto c = t.open();
        // The first value of SQ_CLAUSULA_IN is 1, which is the state that must carry over.
        EXPECT_EQ(scalar(*c, QStringLiteral("SELECT KORVA.SQ_CLAUSULA_IN.NEXTVAL FROM DUAL")).toInt(), 1);
        c->checkpoint();
        sqlite3* h = c->handle();
        // The session's raw handle already has korva_auto attached. Through it, the sequences
        // table is copied into the autonomous store, as the earlier layout kept it.
        ASSERT_EQ(sqlite3_exec(h,
                               ("ATTACH DATABASE '" + files.sequences.toStdString() + "' AS seq;"
                                "CREATE TABLE korva_auto.KORVA_SEQUENCE AS SELECT * FROM seq.KORVA_SEQUENCE;"
                                "DETACH DATABASE seq;").c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    // Once the sequences file is removed, only the copy in the autonomous store holds the state.
    ASSERT_TRUE(QFile::remove(files.sequences));
    auto c = t.open();
    // Opening makes the sequences file again, and the next value is 2, continuing from 1.
    EXPECT_TRUE(QFile::exists(files.sequences));
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT KORVA.SQ_CLAUSULA_IN.NEXTVAL FROM DUAL")).toInt(), 2);
}
