/*
 * Runs SQL statements through one connection from the test's database and checks the first value
 * each one gives as text against what Oracle gives; a second test checks division by zero on each
 * engine. Cases run in array order on the same connection, so the table and sequence created at
 * the start are shared state: many cases read rows, sequence values or row counts that earlier
 * cases left. cellText turns each value into text, and a statement with no result columns is
 * judged by its affected-row count.
 */
#include <gtest/gtest.h>

#include "EngineDatabase.h"
#include "db/Errors.h"
#include "db/FieldKind.h"

using korva::test::EngineTest;

namespace {

// What the screens rely on of Oracle, one statement each, on a table of the test's own.
struct OracleCase {
    // Label shown by SCOPED_TRACE, so a failure names its case.
    const char* what;
    const char* sql;
    const char* expected;  // the first value as text; "<null>" for NULL
    // When set, the case gets one bind named V of kind Text; the empty string checks that a bound
    // empty text behaves as NULL.
    const char* bind = nullptr;  // :V, bound as text
};

// Order matters. The table starts with the single row (1, 'a', NULL), so the early aggregates see
// only that row: SUM(ID) / COUNT(*) / 2 = 1 / 1 / 2 = 0.5. Later, the first NEXTVAL (1) is only
// selected, and the INSERT ... SELECT takes 2 and 3, so the count gives "3/1". After the block
// leaves 'a' and 'B', MIN(NOME) is "B", which sorts before lower case.
const OracleCase kOracleCases[] = {
    {"'' is NULL", "SELECT CASE WHEN '' IS NULL THEN 'nulo' ELSE 'valor' END FROM DUAL", "nulo"},
    {"a bound empty text is NULL", "SELECT CASE WHEN :V IS NULL THEN 'nulo' ELSE 'valor' END FROM DUAL", "nulo", ""},
    {"empty SUBSTR is NULL", "SELECT NVL(SUBSTR('abc', 5), 'nulo') FROM DUAL", "nulo"},
    {"empty TRIM is NULL", "SELECT NVL(TRIM('   '), 'nulo') FROM DUAL", "nulo"},
    {"empty REPLACE is NULL", "SELECT NVL(REPLACE('aa', 'a', ''), 'nulo') FROM DUAL", "nulo"},
    {"|| ignores NULL", "SELECT 'a' || NULL || 'b' FROM DUAL", "ab"},
    {"|| of NULLs is NULL", "SELECT NVL(NULL || NULL, 'nulo') FROM DUAL", "nulo"},
    {"|| of a number", "SELECT 'n' || 12 FROM DUAL", "n12"},
    {"|| writes a number without its scale", "SELECT 1.50 || '|' || 0.50 || '|' || -0.250 || '|' || 12 FROM DUAL",
     "1.5|.5|-.25|12"},
    {"DECODE matches NULL", "SELECT DECODE(DATA, NULL, 'igual', 'outro') FROM KORVA_MAT.TESTE_ORACLE", "igual"},
    {"DECODE falls to its default", "SELECT DECODE(3, 1, 'um', 2, 'dois', 'outro') FROM DUAL", "outro"},
    {"NVL", "SELECT NVL(DATA, TO_DATE('01/02/2003', 'dd/mm/yyyy')) FROM KORVA_MAT.TESTE_ORACLE", "01/02/2003"},
    {"NVL of a text column and a text", "SELECT NVL(NOME, UPPER(:V)) || NVL(NULL, :V) FROM KORVA_MAT.TESTE_ORACLE", "ax", "x"},
    {"NVL of a number column and a text", "SELECT NVL(ID, '7') + 1 FROM KORVA_MAT.TESTE_ORACLE", "2"},
    {"NVL2", "SELECT NVL2(DATA, 'a', 'b') || NVL2(ID, 'a', 'b') FROM KORVA_MAT.TESTE_ORACLE", "ba"},
    {"SYSDATE is a date", "SELECT CASE WHEN SYSDATE > TO_DATE('01/01/2020', 'dd/mm/yyyy') THEN 'sim' END FROM DUAL", "sim"},
    {"USER in upper case", "SELECT USER FROM DUAL", "KORVA"},
    {"korva.dual", "SELECT COUNT(*) FROM korva.dual", "1"},
    {"TO_CHAR of a date", "SELECT TO_CHAR(TO_DATE('05/03/2021 14:30:15', 'dd/mm/yyyy hh24:mi:ss'), 'dd/mm/yyyy hh24:mi:ss') FROM DUAL", "05/03/2021 14:30:15"},
    {"TO_CHAR of a number bound as text", "SELECT TRIM(TO_CHAR(:V, '99990D000')) FROM DUAL", "1.500", "1.5"},
    {"TO_DATE gives a date", "SELECT TO_DATE('05/03/2021', 'dd/mm/yyyy') FROM DUAL", "05/03/2021"},
    {"TO_NUMBER", "SELECT TO_NUMBER('12.5') * 2 FROM DUAL", "25"},
    {"TRUNC of a date", "SELECT TRUNC(TO_DATE('05/03/2021 14:30', 'dd/mm/yyyy hh24:mi')) FROM DUAL", "05/03/2021"},
    {"TRUNC of a number", "SELECT TRUNC(12.345, 1) FROM DUAL", "12.3"},
    {"ROUND half up", "SELECT ROUND(2.675, 2) FROM DUAL", "2.68"},
    {"ROUND away from zero", "SELECT ROUND(-2.5) FROM DUAL", "-3"},
    {"SUBSTR", "SELECT SUBSTR('Material', 2, 3) FROM DUAL", "ate"},
    {"INSTR", "SELECT INSTR('abcabc', 'c', 1, 2) FROM DUAL", "6"},
    {"LPAD", "SELECT LPAD('7', 3, '0') FROM DUAL", "007"},
    {"RPAD", "SELECT RPAD('ab', 4, '*') FROM DUAL", "ab**"},
    {"LIKE is case-sensitive", "SELECT CASE WHEN 'Carne' LIKE 'c%' THEN 'sim' ELSE 'nao' END FROM DUAL", "nao"},
    {"UPPER of accented letters", "SELECT UPPER('ação') FROM DUAL", "AÇÃO"},
    // Oracle divides exactly, whole numbers too; a whole quotient is still a whole number
    {"1/4", "SELECT 1/4 FROM DUAL", "0.25"},
    {"7/2", "SELECT 7/2 FROM DUAL", "3.5"},
    {"4/2", "SELECT 4/2 FROM DUAL", "2"},
    {"a / b * c", "SELECT 7 / 2 * 3 FROM DUAL", "10.5"},
    {"a / b / c", "SELECT 7 / 2 / 2 FROM DUAL", "1.75"},
    {"a + b / c - d", "SELECT 1 + 7 / 2 - 1 FROM DUAL", "3.5"},
    {"a / -b", "SELECT 7 / -2 FROM DUAL", "-3.5"},
    {"a / (b + c)", "SELECT 7 / (1 + 3) FROM DUAL", "1.75"},
    {"a / NVL(x, 1)", "SELECT 7 / NVL(NULL, 4) FROM DUAL", "1.75"},
    {"a / :bind", "SELECT 7 / :V FROM DUAL", "3.5", "2"},
    {"t.col / 100", "SELECT T.ID / 100 FROM KORVA_MAT.TESTE_ORACLE T", "0.01"},
    {"column by column", "SELECT ID / (ID + ID) FROM KORVA_MAT.TESTE_ORACLE", "0.5"},
    {"an aggregate by a count", "SELECT SUM(ID) / COUNT(*) / 2 FROM KORVA_MAT.TESTE_ORACLE", "0.5"},
    {"a quotient in a condition", "SELECT COUNT(*) FROM KORVA_MAT.TESTE_ORACLE WHERE ID / 2 = 0.5", "1"},
    {"ROUND of a quotient", "SELECT ROUND(2 / 3, 2) FROM DUAL", "0.67"},
    {"TRUNC of a quotient", "SELECT TRUNC(7 / 2) FROM DUAL", "3"},
    {"a whole quotient as text", "SELECT 'n' || (4 / 2) || TO_CHAR(9 / 3) FROM DUAL", "n23"},
    {"a whole quotient into a text column", "INSERT INTO KORVA_MAT.TESTE_ORACLE (ID, NOME) VALUES (4 / 2, 9 / 3)", "1"},
    {"is written as a whole number", "SELECT ID || '/' || NOME FROM KORVA_MAT.TESTE_ORACLE WHERE NOME = '3'", "2/3"},
    {"and gone again", "DELETE KORVA_MAT.TESTE_ORACLE WHERE ID = 2", "1"},
    {"/ in a text and a comment", "SELECT '7/2' /* 7/2 */ FROM DUAL", "7/2"},
    {"sequence NEXTVAL", "SELECT KORVA_MAT.SQ_TESTE_ORACLE.NEXTVAL FROM DUAL", "1"},
    {"sequence per row of INSERT ... SELECT",
     "INSERT INTO KORVA_MAT.TESTE_ORACLE (ID, NOME, DATA) SELECT KORVA_MAT.SQ_TESTE_ORACLE.NEXTVAL, NOME, "
     "TO_DATE('05/03/2021', 'dd/mm/yyyy') FROM (SELECT 'b' NOME FROM DUAL UNION ALL SELECT 'c' FROM DUAL)",
     "2"},
    {"sequence values apart", "SELECT COUNT(DISTINCT ID) || '/' || MIN(ID) FROM KORVA_MAT.TESTE_ORACLE", "3/1"},
    {"ROWNUM", "SELECT COUNT(*) FROM (SELECT NOME FROM KORVA_MAT.TESTE_ORACLE WHERE ROWNUM <= 2)", "2"},
    {"a block with DELETE without FROM",
     "BEGIN DELETE KORVA_MAT.TESTE_ORACLE WHERE NOME = 'c'; UPDATE KORVA_MAT.TESTE_ORACLE SET NOME = 'B' "
     "WHERE NOME = 'b'; END;",
     "2"},
    {"the block ran whole", "SELECT COUNT(*) || MIN(NOME) FROM KORVA_MAT.TESTE_ORACLE", "2B"},
    {"dd/mm/yyyy literal compared as a date",
     "SELECT COUNT(*) FROM KORVA_MAT.TESTE_ORACLE WHERE DATA >= '01/03/2021' AND DATA < '10/03/2021'", "1"},
    {"key bound as text against a number column", "SELECT NOME FROM KORVA_MAT.TESTE_ORACLE WHERE ID = :V", "a", "1"},
};

// The double branch keeps up to 15 significant digits, so binary noise is hidden: 0.1 + 0.2 prints
// as 0.3. A date-time goes through db::displayDate, and an invalid or null variant gives "<null>".
QString cellText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QStringLiteral("<null>");
    if (v.typeId() == QMetaType::QDateTime) return db::displayDate(v.toDateTime());
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

using OracleBehaviour = EngineTest;

// Creates the table and sequence, inserts row 1, then runs every case. A DatabaseError fails only
// its own case and the loop goes on, though later cases may then see a different table.
TEST_P(OracleBehaviour, EachCaseAsOracleGivesIt) {
    auto c = database.open();
    c->execute(QStringLiteral("CREATE TABLE KORVA_MAT.TESTE_ORACLE (ID NUMBER(9) PRIMARY KEY, "
                              "NOME VARCHAR2(20), DATA DATE)"));
    c->execute(QStringLiteral("CREATE SEQUENCE KORVA_MAT.SQ_TESTE_ORACLE"));
    c->execute(QStringLiteral("INSERT INTO KORVA_MAT.TESTE_ORACLE (ID, NOME) VALUES (1, 'a')"));
    for (const OracleCase& k : kOracleCases) {
        SCOPED_TRACE(k.what);
        db::BindList binds;
        // The value is sent as text even where the SQL compares it with a number, as the key case
        // against ID does.
        if (k.bind) binds.append({QStringLiteral("V"), QString::fromUtf8(k.bind), db::FieldKind::Text});
        try {
            auto cursor = c->execute(QString::fromUtf8(k.sql), binds);
            QVector<QVariant> row;
            // A statement with no result columns (INSERT, DELETE, a PL/SQL block) gives
            // rowsAffected. Otherwise the result is the first column of the first row, or "<no
            // row>" when the query returns nothing.
            const QString got = cursor->columnCount() == 0 ? QString::number(cursor->rowsAffected())
                                : cursor->next(row) ? cellText(row.value(0))
                                                    : QStringLiteral("<no row>");
            EXPECT_EQ(got.toStdString(), k.expected) << k.sql;
        } catch (const db::DatabaseError& e) {
            ADD_FAILURE() << k.sql << ": " << e.message().toStdString();
        }
    }
}

// Oracle refuses a division by zero (ORA-01476); the server does too, while the embedded
// engine gives NULL, as it always has.
TEST_P(OracleBehaviour, DivisionByZeroAsEachEngineHasIt) {
    auto c = database.open();
    const QString sql = QStringLiteral("SELECT 7 / (2 - 2) FROM DUAL");
    QVector<QVariant> row;
    // Reads the single row into row and returns whether a row came back.
    const auto run = [&] { return c->execute(sql)->next(row); };
    // The server engine must throw DatabaseError; any other engine must return one row whose value
    // is NULL.
    if (database.engine() == korva::test::Engine::Server) {
        EXPECT_THROW(run(), db::DatabaseError);
        return;
    }
    ASSERT_TRUE(run());
    EXPECT_TRUE(row.value(0).isNull());
}

// Instantiates both TEST_P tests through KORVA_ON_BOTH_ENGINES; the division test branches on
// database.engine() in each instance.
KORVA_ON_BOTH_ENGINES(OracleBehaviour);

}  // namespace
