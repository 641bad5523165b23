// The database-side routines as the screens call them, on either engine.
#include <gtest/gtest.h>

#include "EngineDatabase.h"
#include "SqlHelpers.h"

using korva::test::errorOf;

namespace {

using DatabaseRoutines = korva::test::EngineDemoTest;

// One step of the scenario: a label for the failure trace, the statement, and the expected first
// column of the first row as text.
struct Step {
    const char* what;
    const char* sql;
    const char* expected;  // the first value as text; nullptr for a statement without rows
};

// The steps run in this order and build on each other: SET_EMPRESA(2) is read back as "2", and
// SET_PROGRAMA(1731) decides which restriction row applies. With only the general row (program 0)
// present, NO_INSERT reads 1. After the program's own row (NO_INSERT 0, NO_UPDATE 1) is added,
// that row wins and gives "01". The GS1 body 789123400001, weighted 3 and 1 from the right, sums
// to 61, so its check digit is 9.
const Step kSteps[] = {
    {"so_numero keeps the digits", "SELECT korva.so_numero('A-12.3b') FROM DUAL", "123"},
    {"so_numero of no digit", "SELECT NVL(korva.so_numero('abc'), 'nulo') FROM DUAL", "nulo"},
    {"GS1 check digit", "SELECT KORVA.GERA_DIGITO_BARCODE(13, '789123400001') FROM DUAL", "9"},
    {"no check digit of a body with letters",
     "SELECT NVL(TO_CHAR(KORVA.GERA_DIGITO_BARCODE(13, '78912340000A')), 'nulo') FROM DUAL", "nulo"},
    {"child rows in plain Portuguese",
     "select korva.pkg_erro.mensagem_erro('ORA-02292: integrity constraint (X.Y) violated - child record found') mensagem from dual",
     "Este registro não pode ser excluído, pois possui registros dependentes."},
    {"a routine's own text without Oracle's stack",
     "select korva.pkg_erro.mensagem_erro('ORA-20001: Material sem unidade. ORA-06512: at line 1') mensagem from dual",
     "Material sem unidade."},
    {"a missing value names its column",
     "select korva.pkg_erro.mensagem_erro('ORA-01400: cannot insert NULL into (\"KORVA_MAT\".\"MATERIAL\".\"NOME\")') m from dual",
     "O campo NOME deve ser informado."},
    {"the company of the session", "BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;", nullptr},
    {"read back without parentheses, by a list of its own",
     "select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual", "2"},
    {"the user's companies", "SELECT korva.permissao_empresa(1) || korva.permissao_empresa(99) FROM DUAL", "10"},
    {"the program of the session", "BEGIN KORVA.PKG_KORVA.SET_PROGRAMA(1731); END;", nullptr},
    {"no restriction row allows", "SELECT NVL(korva.pkg_korva.get_NO_INSERT, 0) FROM DUAL", "0"},
    {"the user's general row",
     "INSERT INTO KORVA.RESTRICAO_PROGRAMA (USUARIO, PROGRAMA, NO_INSERT, NO_UPDATE, NO_DELETE) "
     "VALUES ('KORVA', 0, 1, 1, 0)",
     nullptr},
    {"applies to every program", "SELECT korva.pkg_korva.get_NO_INSERT FROM DUAL", "1"},
    {"the program's own row", "INSERT INTO KORVA.RESTRICAO_PROGRAMA (USUARIO, PROGRAMA, NO_INSERT, NO_UPDATE, NO_DELETE) "
     "VALUES ('KORVA', 1731, 0, 1, 0)", nullptr},
    {"wins over the general one", "SELECT korva.pkg_korva.get_NO_INSERT || korva.pkg_korva.get_NO_UPDATE FROM DUAL", "01"},
};

TEST_P(DatabaseRoutines, AsTheScreensCallThem) {
    // One connection serves every step, so the session settings made by one step reach the next.
    auto c = database.open();
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.what);
        // Each step must leave errorOf with empty text; otherwise that text is printed and the
        // loop moves on to the next step.
        const QString err = errorOf([&] {
            auto cursor = c->execute(QString::fromUtf8(s.sql));
            // Statements without rows are only executed, not read.
            if (!s.expected) return;
            QVector<QVariant> row;
            // A failed ASSERT returns only from the lambda, so the loop continues with the next
            // step.
            ASSERT_TRUE(cursor->next(row));
            EXPECT_EQ(row.value(0).toString().toStdString(), s.expected);
        });
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    }
}

KORVA_ON_BOTH_ENGINES(DatabaseRoutines);

}  // namespace
