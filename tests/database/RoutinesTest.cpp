/*
 * Tests the session routines and Oracle-style functions on an in-memory SQLite database by calling
 * them from SQL. The fixture opens the database, registers both function sets against one
 * SessionState, and creates only the tables and view those routines read. Tests then insert rows,
 * change fields of state_ between queries, and check either the first column of the result or the
 * error text SQLite reports. Because results follow those direct writes to state_, the routines
 * read the session through the registered pointer at each call.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>

#include "database/OracleFunctions.h"
#include "database/Routines.h"
#include "database/SessionState.h"
#include "SqliteHandles.h"

using korva::test::CloseDb;
using korva::test::FinalizeStmt;

namespace {

// Outcome of one query: the first column of the first row, or the error message; both stay empty
// when the statement returns no row.
struct Value {
    std::optional<std::string> text;  // nullopt for NULL
    std::string error;
};

// The physical tables the routines read, as the schema creates them.
constexpr const char* kSchema = R"(
CREATE TABLE KORVA_FIS__EMPRESA (CODIGO_EMPRESA NUMBER(6) NOT NULL PRIMARY KEY,
                                 RAZAO_SOCIAL VARCHAR2(100) NOT NULL);
CREATE TABLE KORVA__USUARIO_EMPRESA (USUARIO VARCHAR2(128) NOT NULL, CODIGO_EMPRESA NUMBER(6) NOT NULL,
                                     PRIMARY KEY (USUARIO, CODIGO_EMPRESA));
CREATE VIEW KORVA__EMPRESAS_PERMITIDAS (CODIGO_EMPRESA, RAZAO_SOCIAL) AS
  SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL FROM KORVA_FIS__EMPRESA E
   WHERE EXISTS (SELECT 1 FROM KORVA__USUARIO_EMPRESA UE
                  WHERE UE.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND UE.USUARIO = korva_user());
CREATE TABLE KORVA__RESTRICAO_PROGRAMA (
  USUARIO VARCHAR2(128) NOT NULL, PROGRAMA NUMBER(6) DEFAULT 0 NOT NULL,
  NO_INSERT NUMBER(1) DEFAULT 0 NOT NULL, NO_UPDATE NUMBER(1) DEFAULT 0 NOT NULL,
  NO_DELETE NUMBER(1) DEFAULT 0 NOT NULL, PRIMARY KEY (USUARIO, PROGRAMA));
CREATE TABLE KORVA_FIS__CONTA_CONTABIL (
  CODIGO_CONTA_CONTABIL NUMBER(10) NOT NULL PRIMARY KEY, CODIGO_EMPRESA NUMBER(6) NOT NULL,
  CONTA VARCHAR2(20) NOT NULL, CLASSIFICACAO VARCHAR2(40) NOT NULL, DESCRICAO VARCHAR2(100) NOT NULL);
CREATE INDEX KORVA_FIS__IX_CONTA_CONTABIL_CLASSIF
  ON KORVA_FIS__CONTA_CONTABIL (CODIGO_EMPRESA, CLASSIFICACAO);
)";

// Each test gets a fresh database and a fresh session whose user is ANA.
class RoutinesTest : public ::testing::Test {
protected:
    // state_.user is set before registration, and the schema is created only after both
    // registrations. Later changes to state_ in a test are seen by the routines without
    // registering them again.
    void SetUp() override {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
        // Ownership moves to db_ right after a successful open, so CloseDb closes the handle when
        // the fixture is torn down.
        db_.reset(raw);
        state_.user = QStringLiteral("ANA");
        database::registerOracleFunctions(db_.get(), &state_);
        database::registerRoutines(db_.get(), &state_);
        exec(kSchema);
    }

    // A failed ASSERT here returns only from this helper, not from the calling test, which then
    // goes on.
    void exec(const std::string& sql) {
        char* err = nullptr;
        const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, &err);
        // The message is copied before sqlite3_free releases err; a null err becomes an empty
        // string.
        const std::string message = err ? err : "";
        sqlite3_free(err);
        ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
    }

    // First column of the first row, or the error; `text` is bound as ?1 when given.
    Value query(const std::string& sql, const char* text = nullptr) {
        Value v;
        sqlite3_stmt* raw = nullptr;
        // A statement that fails to prepare, for example one naming a dropped table, reports
        // through error and leaves text as nullopt.
        if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
            v.error = sqlite3_errmsg(db_.get());
            return v;
        }
        std::unique_ptr<sqlite3_stmt, FinalizeStmt> st(raw);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer only has to live for
        // this call.
        if (text) sqlite3_bind_text(st.get(), 1, text, -1, SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st.get());
        // Only the first row is read. A SQL NULL stays nullopt, and errors that a routine raises
        // while stepping land in error; this is how the ORA- messages are checked.
        if (rc == SQLITE_ROW) {
            if (sqlite3_column_type(st.get(), 0) != SQLITE_NULL)
                v.text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        } else if (rc != SQLITE_DONE) {
            v.error = sqlite3_errmsg(db_.get());
        }
        return v;
    }

    // For calls that must succeed. The EXPECT is non-fatal, so a failing case still lets the
    // remaining cases of the test run.
    std::optional<std::string> scalar(const std::string& sql) {
        const Value v = query(sql);
        EXPECT_EQ(v.error, "") << sql;
        return v.text;
    }

    std::unique_ptr<sqlite3, CloseDb> db_;
    database::SessionState state_;
};

using Text = std::optional<std::string>;

// SET_EMPRESA returns NULL and stores the code in state_.company, and it accepts text that
// converts ('12' gives 12). NULL and 'x' fail, and a failed call leaves the stored company at 12.
TEST_F(RoutinesTest, CompanyAndProgramLiveInTheSession) {
    EXPECT_EQ(scalar("SELECT KORVA__PKG_KORVA__SET_EMPRESA(7)"), std::nullopt);
    EXPECT_EQ(state_.company, 7);
    EXPECT_EQ(scalar("SELECT korva__pkg_korva__get_empresa()"), Text("7"));
    EXPECT_EQ(scalar("SELECT KORVA__PKG_KORVA__SET_EMPRESA('12')"), std::nullopt);
    EXPECT_EQ(state_.company, 12);

    EXPECT_EQ(query("SELECT KORVA__PKG_KORVA__SET_EMPRESA(NULL)").error,
              "ORA-20001: Empresa não informada.");
    // rfind(prefix, 0) == 0 is a starts-with check; only the ORA-06502 code is fixed, not the rest
    // of the message.
    EXPECT_EQ(query("SELECT KORVA__PKG_KORVA__SET_EMPRESA('x')").error.rfind("ORA-06502", 0), 0u);
    EXPECT_EQ(state_.company, 12);

    EXPECT_EQ(scalar("SELECT KORVA__PKG_KORVA__SET_PROGRAMA(1671)"), std::nullopt);
    EXPECT_EQ(state_.program, 1671);
    // Writing state_.program directly shows that GET_PROGRAMA reads the live session value rather
    // than one saved by SET_PROGRAMA.
    state_.program = 1672;
    EXPECT_EQ(scalar("SELECT KORVA__PKG_KORVA__GET_PROGRAMA()"), Text("1672"));

    EXPECT_EQ(scalar("SELECT KORVA__SET_NLS_PARAMETERS()"), std::nullopt);
}

// A user's row for program 0 acts as the default for any program that has no row of its own.
TEST_F(RoutinesTest, RestrictionsOfTheProgramFallBackToTheUsersGeneralRow) {
    exec(
        "INSERT INTO KORVA__RESTRICAO_PROGRAMA VALUES ('ANA', 0, 1, 0, 0), ('ANA', 120, 0, 1, 0),"
        " ('bia', 0, 0, 0, 1)");
    struct Case {
        const char* user;
        int program;
        Text noInsert, noUpdate, noDelete;
    };
    // ANA with program 120 uses her own 120 row (0,1,0). Program 5 has no row, so it falls back to
    // ANA's 0 row (1,0,0). BIA finds the lowercase 'bia' row. CAIO has no rows at all, so all
    // three answers are NULL.
    const Case cases[] = {
        {"ANA", 120, Text("0"), Text("1"), Text("0")},  // the program's own row
        {"ANA", 5, Text("1"), Text("0"), Text("0")},    // the general row
        {"ANA", 0, Text("1"), Text("0"), Text("0")},
        {"BIA", 5, Text("0"), Text("0"), Text("1")},  // user compared without case
        {"CAIO", 5, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        state_.user = QString::fromLatin1(c.user);
        state_.program = c.program;
        EXPECT_EQ(scalar("SELECT KORVA__PKG_KORVA__GET_NO_INSERT()"), c.noInsert)
            << c.user << c.program;
        EXPECT_EQ(scalar("SELECT KORVA__PKG_KORVA__GET_NO_UPDATE()"), c.noUpdate)
            << c.user << c.program;
        EXPECT_EQ(scalar("SELECT KORVA__PKG_KORVA__GET_NO_DELETE()"), c.noDelete)
            << c.user << c.program;
    }
}

// Raw error texts, in both Oracle form and SQLite form, are mapped to messages for the user.
TEST_F(RoutinesTest, ErrorMessagesInPlainPortuguese) {
    struct Case {
        const char* raw;
        const char* expected;
    };
    // Schema-qualified names are reduced to column names, and several columns become a
    // "combinação" message. An ORA-20xxx text loses its code and the trailing ORA-06512/ORA-04088
    // stack lines. A code with no mapping, such as ORA-00942, and free text come back unchanged.
    const Case cases[] = {
        {"ORA-00001: unique constraint (KORVA_MAT.MATERIAL.CODIGO_MATERIAL) violated",
         "Registro já cadastrado! O campo CODIGO_MATERIAL não pode se repetir."},
        {"ORA-00001: unique constraint (KORVA_MAT.GRUPO.CODIGO_EMPRESA, "
         "KORVA_MAT.GRUPO.CODIGO_GRUPO) violated",
         "Registro já cadastrado! A combinação dos campos CODIGO_EMPRESA, CODIGO_GRUPO não pode se "
         "repetir."},
        {"ORA-00001: unique constraint (KORVA_MAT.PK_MATERIAL) violated",
         "Registro já cadastrado! Verifique os campos que não podem se repetir."},
        {"UNIQUE constraint failed: KORVA_MAT__MATERIAL.CODIGO_MATERIAL",
         "Registro já cadastrado! O campo CODIGO_MATERIAL não pode se repetir."},
        {"UNIQUE constraint failed: KORVA_MAT__GRUPO.CODIGO_EMPRESA, KORVA_MAT__GRUPO.CODIGO_GRUPO "
         "Unable to fetch row",
         "Registro já cadastrado! A combinação dos campos CODIGO_EMPRESA, CODIGO_GRUPO não pode se "
         "repetir."},
        {"ORA-02291: integrity constraint violated - parent key not found",
         "Registro relacionado não encontrado! Verifique os códigos informados."},
        {"ORA-02291: integrity constraint (KORVA_MAT.FK_MATERIAL_GRUPO) violated - parent key not "
         "found",
         "Registro relacionado não encontrado! Verifique os códigos informados."},
        {"ORA-02292: integrity constraint violated - child record found",
         "Este registro não pode ser excluído, pois possui registros dependentes."},
        {"FOREIGN KEY constraint failed",
         "Registro relacionado não encontrado, ou o registro possui registros dependentes. "
         "Verifique os códigos informados."},
        {"ORA-12899: value too large for column \"KORVA_MAT\".\"MATERIAL\".\"DESCRICAO\" (actual: "
         "120, "
         "maximum: 100)",
         "Valor muito grande para o campo DESCRICAO (tamanho máximo 100)."},
        {"ORA-12899: value too large for column \"DESCRICAO\"",
         "Valor muito grande para o campo DESCRICAO."},
        {"CHECK constraint failed: TAMANHO_DESCRICAO",
         "Valor muito grande para o campo DESCRICAO."},
        {"ORA-01400: cannot insert NULL into (\"KORVA_MAT\".\"MATERIAL\".\"DESCRICAO\")",
         "O campo DESCRICAO deve ser informado."},
        {"ORA-01407: cannot update (\"KORVA_MAT\".\"MATERIAL\".\"UNIDADE\") to NULL",
         "O campo UNIDADE deve ser informado."},
        {"NOT NULL constraint failed: KORVA_MAT__MATERIAL.DESCRICAO",
         "O campo DESCRICAO deve ser informado."},
        {"ORA-20001: Material bloqueado para movimentação!\nORA-06512: at "
         "\"KORVA_MAT.TRG_MATERIAL\", "
         "line 12\nORA-04088: error during execution of trigger 'KORVA_MAT.TRG_MATERIAL'",
         "Material bloqueado para movimentação!"},
        {"ORA-20105: Saldo insuficiente.", "Saldo insuficiente."},
        {"ORA-02290: check constraint (KORVA_MAT.CK_MATERIAL_ATIVO) violated",
         "Valor não permitido: a regra CK_MATERIAL_ATIVO não foi atendida."},
        {"ORA-01839: date not valid for month specified",
         "Data inválida! Informe a data no formato DD/MM/AAAA."},
        {"ORA-01722: invalid number", "Número inválido."},
        {"ORA-00942: table or view does not exist", "ORA-00942: table or view does not exist"},
        {"Falha qualquer", "Falha qualquer"},
    };
    // The raw text is bound as ?1 instead of being spliced into the SQL, since many messages
    // contain quotes.
    for (const Case& c : cases)
        EXPECT_EQ(query("SELECT KORVA__PKG_ERRO__MENSAGEM_ERRO(?1)", c.raw).text, Text(c.expected))
            << c.raw;
    EXPECT_EQ(scalar("SELECT KORVA__PKG_ERRO__MENSAGEM_ERRO(NULL)"), std::nullopt);
}

// The exact NOT NULL message SQLite produces for a missing RAZAO_SOCIAL is fed back through
// MENSAGEM_ERRO, tying the mapping to real engine output.
TEST_F(RoutinesTest, ErrorMessageOfARealConstraintFailure) {
    const Value failed = query("INSERT INTO KORVA_FIS__EMPRESA (CODIGO_EMPRESA) VALUES (1)");
    ASSERT_FALSE(failed.error.empty());
    EXPECT_EQ(query("SELECT KORVA__PKG_ERRO__MENSAGEM_ERRO(?1)", failed.error.c_str()).text,
              Text("O campo RAZAO_SOCIAL deve ser informado."));
}

// Every non-digit is dropped, including º and ª; leading zeros are kept and a numeric argument is
// accepted. An input with no digits, or NULL, gives NULL rather than an empty string.
TEST_F(RoutinesTest, SoNumeroKeepsOnlyTheDigits) {
    const std::pair<const char*, Text> cases[] = {
        {"'AB-12.3x4'", Text("1234")}, {"'007'", Text("007")}, {"'abc'", std::nullopt},
        {"NULL", std::nullopt},        {"123", Text("123")},   {"'1º/2ª'", Text("12")},
    };
    for (const auto& [arg, expected] : cases)
        EXPECT_EQ(scalar(std::string("SELECT KORVA__SO_NUMERO(") + arg + ")"), expected) << arg;
}

// Bodies of GTIN-13 and the other GS1 lengths, with their check digits.
TEST_F(RoutinesTest, GeraDigitoBarcodeGivesTheGs1CheckDigit) {
    // The first argument is the full code length and the body is one digit shorter. For
    // '789123400100', weights 1,3 alternating from the left give 7+24+9+3+2+9+4+0+0+3+0+0 = 61,
    // and (10 - 61 % 10) % 10 = 9. A non-digit in the body, NULL in either argument, or an
    // unsupported length such as 99 gives NULL.
    const std::pair<const char*, Text> cases[] = {
        {"13, '789123400100'", Text("9")},  {"13, '400638133393'", Text("1")},
        {"13, '000000000000'", Text("0")},  {"8, '9638507'", Text("4")},
        {"14, '1789123400100'", Text("6")}, {"13, '7891234001A0'", std::nullopt},
        {"13, NULL", std::nullopt},         {"NULL, '789123400100'", std::nullopt},
        {"99, '789123400100'", std::nullopt},
    };
    for (const auto& [args, expected] : cases)
        EXPECT_EQ(scalar(std::string("SELECT KORVA__GERA_DIGITO_BARCODE(") + args + ")"), expected)
            << args;
}

// ANA is linked to companies 1 and 3. Text '3' counts as 3; an unknown code and NULL give 0 rather
// than NULL. The routine works as a WHERE filter, and switching state_.user to BIA changes the
// answers at once.
TEST_F(RoutinesTest, PermissaoEmpresaFollowsTheSessionUser) {
    exec(
        "INSERT INTO KORVA_FIS__EMPRESA VALUES (1, 'FRIG'), (2, 'SEGUNDA'), (3, 'TERCEIRA');"
        "INSERT INTO KORVA__USUARIO_EMPRESA VALUES ('ANA', 1), ('ANA', 3), ('BIA', 2);");
    const std::pair<const char*, const char*> cases[] = {{"1", "1"},   {"2", "0"},  {"3", "1"},
                                                         {"'3'", "1"}, {"99", "0"}, {"NULL", "0"}};
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(scalar(std::string("SELECT KORVA__PERMISSAO_EMPRESA(") + code + ")"),
                  Text(expected))
            << code;
    EXPECT_EQ(scalar("SELECT group_concat(CODIGO_EMPRESA) FROM (SELECT CODIGO_EMPRESA"
                     " FROM KORVA_FIS__EMPRESA WHERE KORVA__PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"
                     " ORDER BY CODIGO_EMPRESA)"),
              Text("1,3"));
    state_.user = QStringLiteral("BIA");
    EXPECT_EQ(scalar("SELECT KORVA__PERMISSAO_EMPRESA(2)"), Text("1"));
    EXPECT_EQ(scalar("SELECT KORVA__PERMISSAO_EMPRESA(1)"), Text("0"));
}

// The argument is CODIGO_CONTA_CONTABIL. Descendants at every depth count, but only within the
// same company and only where the classification continues after a dot. Account 1 ('1') has 1.01,
// 1.01.001, 1.01.002, 1.02 and 1.010, giving 5. Account 2 ('1.01') has 2, because '1.010' does not
// count. Account 8 sees only account 9 of company 2, giving 1.
TEST_F(RoutinesTest, PossuiFilhosCountsTheSubAccountsOfTheSameCompany) {
    exec(
        "INSERT INTO KORVA_FIS__CONTA_CONTABIL VALUES"
        " (1, 1, '1', '1', 'Ativo'),"
        " (2, 1, '101', '1.01', 'Circulante'),"
        " (3, 1, '10101', '1.01.001', 'Caixa'),"
        " (4, 1, '10102', '1.01.002', 'Bancos'),"
        " (5, 1, '102', '1.02', 'Não circulante'),"
        " (6, 1, '1010', '1.010', 'Outra'),"  // starts like 1.01 but is no child of it
        " (7, 1, '2', '2', 'Passivo'),"
        " (8, 2, '101', '1.01', 'Circulante'),"
        " (9, 2, '10101', '1.01.001', 'Caixa')");
    const std::pair<const char*, const char*> cases[] = {
        {"1", "5"}, {"2", "2"}, {"3", "0"}, {"7", "0"}, {"8", "1"}, {"999", "0"}, {"NULL", "0"}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(
            scalar(std::string("SELECT KORVA_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS(") + key + ")"),
            Text(expected))
            << key;
    // Leaf accounts of company 1 are exactly those whose count is 0, listed in key order.
    EXPECT_EQ(
        scalar("SELECT group_concat(CONTA) FROM (SELECT CONTA FROM KORVA_FIS__CONTA_CONTABIL"
               " WHERE CODIGO_EMPRESA = 1"
               "   AND KORVA_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0"
               " ORDER BY CODIGO_CONTA_CONTABIL)"),
        Text("10101,10102,102,1010,2"));
}

// Dropping the table makes the routine's own read fail, and that failure surfaces as an ORA-20001
// application error instead of a raw SQLite message.
TEST_F(RoutinesTest, AFailingReadIsReportedAsAnApplicationError) {
    exec("DROP TABLE KORVA_FIS__CONTA_CONTABIL");
    const Value v = query("SELECT KORVA_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS(1)");
    EXPECT_EQ(v.error.rfind("ORA-20001: ", 0), 0u) << v.error;
}

// Names are matched without regard to case. An unknown name under a known prefix, a table name and
// the empty string are all rejected.
TEST(RoutineNames, KnownWithoutRegardToCase) {
    const std::pair<const char*, bool> cases[] = {
        {"KORVA__PKG_KORVA__GET_EMPRESA", true},
        {"korva__pkg_korva__get_empresa", true},
        {"KORVA__PKG_KORVA__SET_EMPRESA", true},
        {"KORVA__PKG_KORVA__GET_NO_INSERT", true},
        {"KORVA__PKG_KORVA__GET_NO_UPDATE", true},
        {"KORVA__PKG_KORVA__GET_NO_DELETE", true},
        {"KORVA__SET_NLS_PARAMETERS", true},
        {"KORVA__PKG_ERRO__MENSAGEM_ERRO", true},
        {"KORVA__SO_NUMERO", true},
        {"KORVA__PERMISSAO_EMPRESA", true},
        {"KORVA_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS", true},
        {"KORVA__PKG_KORVA__NADA", false},
        {"KORVA_MAT__MATERIAL", false},
        {"", false},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(database::isRoutine(QString::fromLatin1(name)), expected) << name;
}

}  // namespace
