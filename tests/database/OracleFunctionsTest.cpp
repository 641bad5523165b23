/*
 * Tests the SQL functions and the KORVA_DATE collation that database::registerOracleFunctions
 * installs on a SQLite connection. Each test gets a fresh in-memory database whose functions are
 * registered against the fixture's SessionState, so changes to that state during a test show in
 * later calls. query and eval run one-row SELECTs into a Result holding the text, storage type,
 * numeric value or error message. expectTexts and the EXPECT_TEXTS and EXPECT_ERRORS macros loop
 * over tables of cases, checking text, NULL or an error prefix.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QScopeGuard>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "database/OracleFunctions.h"
#include "database/SessionState.h"
#include "SqliteHandles.h"

using korva::test::CloseDb;
using korva::test::FinalizeStmt;

namespace {

using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// One value of a one-row query: its text (nullopt for NULL), type, or the error.
struct Result {
    // nullopt when column 0 is SQL NULL; otherwise SQLite's text of the value, e.g. "10.0" for a
    // float ten.
    std::optional<std::string> text;
    // Storage class of column 0; stays SQLITE_NULL when no row or an error came back.
    int type = SQLITE_NULL;
    double number = 0;
    // Non-empty only when prepare or step failed; holds sqlite3_errmsg's text.
    std::string error;
};

std::ostream& operator<<(std::ostream& os, const Result& r) {
    if (!r.error.empty()) return os << "error: " << r.error;
    return os << (r.text ? "'" + *r.text + "'" : std::string("NULL")) << " type " << r.type;
}

class OracleFunctionsTest : public ::testing::Test {
public:
    // The session user is set to "ANA", which SessionUserAndClock expects first, and the functions
    // get a pointer to state_. Case-sensitive LIKE is switched on so that 'Abc' LIKE 'a%' is
    // false.
    void SetUp() override {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
        db_.reset(raw);
        state_.user = QStringLiteral("ANA");
        database::registerOracleFunctions(db_.get(), &state_);
        exec("PRAGMA case_sensitive_like=ON");
    }

    void exec(const std::string& sql) {
        char* err = nullptr;
        const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, &err);
        // The message is copied before sqlite3_free releases its buffer.
        const std::string message = err ? err : "";
        sqlite3_free(err);
        ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
    }

    // Prepares and steps once, reading only column 0 of the first row. A statement that ends
    // without a row gives type SQLITE_NULL and no error, the same as a NULL value.
    Result query(const std::string& sql) {
        Result r;
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
            r.error = sqlite3_errmsg(db_.get());
            return r;
        }
        Stmt st(raw);
        const int rc = sqlite3_step(st.get());
        if (rc == SQLITE_ROW) {
            // The type is read first because the later sqlite3_column_double and
            // sqlite3_column_text calls may convert the stored value.
            r.type = sqlite3_column_type(st.get(), 0);
            r.number = sqlite3_column_double(st.get(), 0);
            if (r.type != SQLITE_NULL)
                r.text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        } else if (rc != SQLITE_DONE) {
            r.error = sqlite3_errmsg(db_.get());
        }
        return r;
    }

    Result eval(const std::string& expr) { return query("SELECT " + expr); }

    // Returns the chosen column of every row as text; EXPLAIN QUERY PLAN callers ask for column 3,
    // the plan detail.
    std::vector<std::string> column(const std::string& sql, int index = 0) {
        std::vector<std::string> out;
        sqlite3_stmt* raw = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_.get());
        Stmt st(raw);
        while (sqlite3_step(st.get()) == SQLITE_ROW)
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), index)));
        return out;
    }

    std::unique_ptr<sqlite3, CloseDb> db_;
    // The registered functions read this through the pointer given in SetUp, so tests change user
    // or clockOffsetSecs here without registering again.
    database::SessionState state_;
};

// Expression and its expected text; nullptr is NULL.
struct TextCase {
    const char* expr;
    const char* expected;
};

// A case must raise no error. A non-null expected text must match exactly, while nullptr requires
// SQL NULL, so an empty-string result does not pass as NULL.
void expectTexts(OracleFunctionsTest* t, const std::vector<TextCase>& cases,
                 Result (OracleFunctionsTest::*eval)(const std::string&)) {
    for (const TextCase& c : cases) {
        const Result r = (t->*eval)(c.expr);
        EXPECT_TRUE(r.error.empty()) << c.expr << " -> " << r;
        if (c.expected)
            EXPECT_EQ(r.text, std::optional<std::string>(c.expected)) << c.expr;
        else
            EXPECT_EQ(r.type, SQLITE_NULL) << c.expr << " -> " << r;
    }
}

// __VA_ARGS__ keeps the braced case list whole, since its inner commas would otherwise split the
// macro arguments.
#define EXPECT_TEXTS(...) expectTexts(this, __VA_ARGS__, &OracleFunctionsTest::eval)

// Expression and the start of the error it must raise.
struct ExprError {
    const char* expr;
    const char* error;
};

// rfind at position 0 matches only at the start, so "ORA-01839: date not valid for month
// specified" passes for the prefix "ORA-01839". An expression that succeeds leaves error empty,
// rfind gives npos, and the case fails.
#define EXPECT_ERRORS(...)                                                 \
    for (const ExprError& c : std::vector<ExprError>(__VA_ARGS__)) {       \
        const Result r = eval(c.expr);                                     \
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.expr << " -> " << r; \
    }

// Empty texts count as NULL, so joining only '' and NULL gives NULL. Numbers lose trailing zeros
// and the 0 before the point, and 1e20 is written in full.
TEST_F(OracleFunctionsTest, ConcatIgnoresNullsAndFormatsNumbersAsOracle) {
    EXPECT_TEXTS({
        {"korva_concat('a', NULL, 'b')", "ab"},
        {"korva_concat(NULL, NULL)", nullptr},
        {"korva_concat('', NULL, '')", nullptr},
        {"korva_concat('x', 0.5)", "x.5"},
        {"korva_concat(1.5, '|', 10, '|', 2.0, '|', -0.25, '|', 1e20)",
         "1.5|10|2|-.25|100000000000000000000"},
        // double noise is not shown: Oracle's decimal sum is .3
        {"korva_concat(0.1 + 0.2)", ".3"},
        // a DATE column's value goes through the session's date format
        {"korva_concat('Data: ', '2024-02-01 10:30:00')", "Data: 01/02/2024"},
        {"korva_concat('ação', ' ', 'ÇÃO')", "ação ÇÃO"},
    });
}

// decode compares its first argument with each search value in turn and returns the paired result,
// else the trailing default, else NULL. With only two arguments it raises ORA-00938.
TEST_F(OracleFunctionsTest, NvlNvl2AndDecodeTreatEmptyTextAsNull) {
    EXPECT_TEXTS({
        {"nvl(NULL, 'x')", "x"},
        {"nvl('', 'x')", "x"},
        {"nvl('a', 'x')", "a"},
        {"nvl2(NULL, 'a', 'b')", "b"},
        {"nvl2(0, 'a', 'b')", "a"},
        {"decode(NULL, NULL, 'null', 'other')", "null"},
        {"decode('', NULL, 'null', 'other')", "null"},
        {"decode(1, NULL, 'null', 1, 'one', 'other')", "one"},
        {"decode(2, 1, 'one')", nullptr},
        {"decode(2, 1, 'one', 'other')", "other"},
        {"decode(NULL, 1, 'one', 'other')", "other"},
        // compared as the first search value's type
        {"decode('1', 1, 'one', 'other')", "one"},
        {"decode(1.0, 1, 'one')", "one"},
        {"decode('01', '1', 'same', 'different')", "different"},
        {"decode('A', 'a', 'lower', 'A', 'upper')", "upper"},
        {"decode('2024-02-01 00:00:00', '01/02/2024', 'same date')", "same date"},
    });
    EXPECT_ERRORS({{"decode(1, 2)", "ORA-00938"}});
}

TEST_F(OracleFunctionsTest, UpperAndLowerHandleAccentedLetters) {
    EXPECT_TEXTS({
        {"upper('ção')", "ÇÃO"},
        {"upper('ação é fácil')", "AÇÃO É FÁCIL"},
        {"lower('ÁÉÍÓÚ ÇÃO Ü')", "áéíóú ção ü"},
        {"upper('abc')", "ABC"},
        {"upper(NULL)", nullptr},
        {"lower('')", nullptr},
    });
}

TEST_F(OracleFunctionsTest, LikeStaysCaseSensitive) {
    // LIKE yields an integer, read back as the text "0" or "1".
    EXPECT_EQ(eval("'Abc' LIKE 'a%'").text, std::optional<std::string>("0"));
    EXPECT_EQ(eval("'Abc' LIKE 'A%'").text, std::optional<std::string>("1"));
}

// Rounding works in decimal: 0.145 * 100, held as 14.499999999999998, still rounds to 15, and
// halves go away from zero (-2.5 gives -3). Zero or negative places give INTEGER and positive
// places give FLOAT, unless the argument is already an integer, as round(7, 2) shows. Numeric text
// is read as a number; other text raises ORA-01722, and a NULL value or NULL places gives NULL.
TEST_F(OracleFunctionsTest, RoundIsHalfUpOnDecimals) {
    struct Case {
        const char* expr;
        double expected;
        int type;
    };
    const Case cases[] = {
        {"round(2.675, 2)", 2.68, SQLITE_FLOAT},
        {"round(1.005, 2)", 1.01, SQLITE_FLOAT},
        {"round(-1.005, 2)", -1.01, SQLITE_FLOAT},
        {"round(9.995, 2)", 10.0, SQLITE_FLOAT},
        {"round(2.5)", 3, SQLITE_INTEGER},
        {"round(-2.5)", -3, SQLITE_INTEGER},
        {"round(-0.4)", 0, SQLITE_INTEGER},
        {"round(0.145 * 100)", 15, SQLITE_INTEGER},  // 14.499999999999998 as a double
        {"round(0.045 * 10, 1)", 0.5, SQLITE_FLOAT},
        {"round(1234.5678, -2)", 1200, SQLITE_INTEGER},
        {"round(15, -1)", 20, SQLITE_INTEGER},
        {"round(-15, -1)", -20, SQLITE_INTEGER},
        {"round(7, 2)", 7, SQLITE_INTEGER},
        {"round('2.675', 2)", 2.68, SQLITE_FLOAT},
        {"round(2.675, '2')", 2.68, SQLITE_FLOAT},
        {"round(0.4, 0)", 0, SQLITE_INTEGER},
        {"round(1.23456789e-5, 7)", 1.23e-5, SQLITE_FLOAT},
        {"trunc(2.679, 2)", 2.67, SQLITE_FLOAT},
        {"trunc(-2.7)", -2, SQLITE_INTEGER},
        {"trunc(15.79, -1)", 10, SQLITE_INTEGER},
        {"trunc(0.29 * 100)", 29, SQLITE_INTEGER},  // 28.999999999999996 as a double
    };
    for (const Case& c : cases) {
        const Result r = eval(c.expr);
        EXPECT_EQ(r.type, c.type) << c.expr << " -> " << r;
        EXPECT_DOUBLE_EQ(r.number, c.expected) << c.expr;
    }
    EXPECT_EQ(eval("round(NULL)").type, SQLITE_NULL);
    EXPECT_EQ(eval("round(2.5, NULL)").type, SQLITE_NULL);
    EXPECT_ERRORS({{"round('abc')", "ORA-01722"}});
}

// Input may use the storage form or dd/mm/yyyy, and the output is always in storage form. Without
// a unit, round goes to the nearest day, so 12:00:00 moves up and 11:59:59 stays. An unknown unit
// raises ORA-01821.
TEST_F(OracleFunctionsTest, RoundAndTruncOfDates) {
    EXPECT_TEXTS({
        {"trunc('2024-02-01 13:45:10')", "2024-02-01 00:00:00"},
        {"trunc('15/02/2024 10:00:00')", "2024-02-15 00:00:00"},
        {"trunc('2024-02-15 10:00:00', 'MM')", "2024-02-01 00:00:00"},
        {"trunc('2024-08-15 10:00:00', 'YYYY')", "2024-01-01 00:00:00"},
        {"trunc('2024-02-15 10:35:50', 'HH24')", "2024-02-15 10:00:00"},
        {"round('2024-02-01 12:00:00')", "2024-02-02 00:00:00"},
        {"round('2024-02-01 11:59:59')", "2024-02-01 00:00:00"},
        {"round('2024-12-31 18:00:00')", "2025-01-01 00:00:00"},
        {"round('2024-01-16 00:00:00', 'MM')", "2024-02-01 00:00:00"},
        {"round('2024-07-01 00:00:00', 'YYYY')", "2025-01-01 00:00:00"},
    });
    EXPECT_ERRORS({{"trunc('2024-02-01 00:00:00', 'XX')", "ORA-01821"}});
}

// A format reserves a leading place for the sign, blank when positive, unless FM drops padding. A
// value too wide fills every place with '#': 123 in '99' gives "###", two digits plus the sign
// place.
TEST_F(OracleFunctionsTest, ToCharOfNumbersFollowsOracleFormatModels) {
    EXPECT_TEXTS({
        {"to_char(1.5, '0.000')", " 1.500"},  // leading position for the sign
        {"to_char(-1.5, '0.000')", "-1.500"},
        {"to_char(1.5, 'FM0.000')", "1.500"},
        {"to_char(2.675, '0.00')", " 2.68"},
        {"to_char(0.5, '9.99')", "  .50"},
        {"to_char(0.5, '0.99')", " 0.50"},
        {"to_char(-0.5, '9.99')", " -.50"},
        {"to_char(0, '9')", " 0"},
        {"to_char(5, '09')", " 05"},
        {"to_char(1234.5, '9,999.99')", " 1,234.50"},
        {"to_char(12.5, '9,999.99')", "    12.50"},
        {"to_char(1234567.891, '9G999G990D00')", " 1,234,567.89"},
        {"to_char(123, '99')", "###"},
        {"to_char(10, 'FM99.99')", "10."},
        {"to_char(1.5, 'FM9.99')", "1.5"},
        {"to_char(-5, '999MI')", "  5-"},
        {"to_char(5, '999MI')", "  5 "},
        {"to_char(5, 'S999')", "  +5"},
        {"to_char(1.5)", "1.5"},
        {"to_char(0.5)", ".5"},
        {"to_char(-0.05)", "-.05"},
        {"to_char(100)", "100"},
        {"to_char('1.5', '0.00')", " 1.50"},
        {"to_char(NULL, '0.00')", nullptr},
    });
    EXPECT_ERRORS({{"to_char(1, '9X9')", "ORA-01481"}, {"to_char('abc', '999')", "ORA-01722"}});
}

// Names come out in Portuguese ("Ter", "Março"), and MONTH pads "MAIO" to nine characters. fm
// drops padding and leading zeros for what follows it, so fmDD/MM gives "5/3".
TEST_F(OracleFunctionsTest, ToCharOfDates) {
    EXPECT_TEXTS({
        {"to_char('2024-03-05 14:07:09', 'DD/MM/YYYY HH24:MI:SS')", "05/03/2024 14:07:09"},
        {"to_char('2024-03-05 14:07:09', 'dd-mm-yy')", "05-03-24"},
        {"to_char('2024-03-05 14:07:09', 'HH:MI AM')", "02:07 PM"},
        {"to_char('2024-03-05 14:07:09', 'YYYYMMDD')", "20240305"},
        {"to_char('05/03/2024', 'DD \"de\" MON \"de\" YYYY')", "05 de MAR de 2024"},
        {"to_char('2024-03-05 14:07:09', 'Dy, fmDD/MM')", "Ter, 5/3"},
        {"to_char('2024-03-05 00:00:00', 'fmMonth')", "Março"},
        {"to_char('2024-05-05 00:00:00', 'MONTH|')", "MAIO     |"},
        {"to_char('2024-03-05 14:07:09')", "05/03/2024"},  // the session's date format
        {"to_char(NULL)", nullptr},
    });
    EXPECT_ERRORS({{"to_char('2024-03-05 00:00:00', 'DD/XX')", "ORA-01821"}});
}

// Separators need not match the format ('DD-MM-YYYY' reads '31/01/2024'), fields may have one
// digit, and missing time fields become zero. Month abbreviations such as MAR and fev are read.
// Each kind of bad input shown below has its own ORA code prefix.
TEST_F(OracleFunctionsTest, ToDateReadsLenientlyAndGivesStorageText) {
    EXPECT_TEXTS({
        {"to_date('31/01/2024', 'DD/MM/YYYY')", "2024-01-31 00:00:00"},
        {"to_date('31/01/2024', 'DD-MM-YYYY')", "2024-01-31 00:00:00"},
        {"to_date('1/2/2024', 'DD/MM/YYYY')", "2024-02-01 00:00:00"},
        {"to_date('31/01/2024 13:45:10', 'DD/MM/YYYY HH24:MI:SS')", "2024-01-31 13:45:10"},
        {"to_date('31/01/2024', 'DD/MM/YYYY HH24:MI:SS')", "2024-01-31 00:00:00"},
        {"to_date('20240131', 'YYYYMMDD')", "2024-01-31 00:00:00"},
        {"to_date('29/02/2024', 'dd/mm/yyyy')", "2024-02-29 00:00:00"},
        {"to_date('31/01/2024', 'DD/MM/RR')", "2024-01-31 00:00:00"},
        {"to_date('05-MAR-2024', 'DD-MON-YYYY')", "2024-03-05 00:00:00"},
        {"to_date('05-fev-2024', 'DD-MON-YYYY')", "2024-02-05 00:00:00"},
        {"to_date('02:30 PM 01/02/2024', 'HH:MI AM DD/MM/YYYY')", "2024-02-01 14:30:00"},
        {"to_date('01/02/2024 12:30', 'DD/MM/YYYY HH:MI')", "2024-02-01 12:30:00"},
        {"to_date('01/02/2024 12:30 AM', 'DD/MM/YYYY HH:MI AM')", "2024-02-01 00:30:00"},
        {"to_date('31/01/2024')", "2024-01-31 00:00:00"},
        {"to_date('31/01/2024 08:30:00')", "2024-01-31 08:30:00"},
        // a DATE value goes through the session's format, as Oracle converts it
        {"to_date('2024-01-31 10:00:00', 'DD/MM/YYYY')", "2024-01-31 00:00:00"},
        {"to_date(NULL, 'DD/MM/YYYY')", nullptr},
        {"to_date('', 'DD/MM/YYYY')", nullptr},
    });
    EXPECT_ERRORS({
        {"to_date('31/02/2024', 'DD/MM/YYYY')", "ORA-01839: date not valid for month specified"},
        {"to_date('29/02/2023', 'DD/MM/YYYY')", "ORA-01839"},
        {"to_date('31/04/2024')", "ORA-01839"},
        {"to_date('32/01/2024', 'DD/MM/YYYY')", "ORA-01847"},
        {"to_date('31/13/2024', 'DD/MM/YYYY')", "ORA-01843"},
        {"to_date('abc', 'DD/MM/YYYY')", "ORA-01858"},
        {"to_date('31/01/2024 x', 'DD/MM/YYYY')", "ORA-01830"},
        {"to_date('31/01/2024 25:00', 'DD/MM/YYYY HH24:MI')", "ORA-01850"},
        {"to_date('31/01/0000', 'DD/MM/YYYY')", "ORA-01841"},
        {"to_date('31/01/2024', 'DD/MM/XYZ')", "ORA-01821"},
    });
}

// Whole values come back as INTEGER even when written with a fraction or exponent ('1.0', '1e3');
// others, and twenty nines, come back as FLOAT. A comma is accepted only where a format model has
// one, so '1,5' alone raises ORA-01722.
TEST_F(OracleFunctionsTest, ToNumber) {
    struct Case {
        const char* expr;
        double expected;
        int type;
    };
    const Case cases[] = {
        {"to_number('42')", 42, SQLITE_INTEGER},
        {"to_number(' 1.50 ')", 1.5, SQLITE_FLOAT},
        {"to_number('1.0')", 1, SQLITE_INTEGER},
        {"to_number('-.5')", -0.5, SQLITE_FLOAT},
        {"to_number('1e3')", 1000, SQLITE_INTEGER},
        {"to_number('1,234.5', '9,999.9')", 1234.5, SQLITE_FLOAT},
        {"to_number(7)", 7, SQLITE_INTEGER},
        {"to_number('99999999999999999999')", 1e20, SQLITE_FLOAT},
    };
    for (const Case& c : cases) {
        const Result r = eval(c.expr);
        EXPECT_EQ(r.type, c.type) << c.expr << " -> " << r;
        EXPECT_DOUBLE_EQ(r.number, c.expected) << c.expr;
    }
    EXPECT_EQ(eval("to_number(NULL)").type, SQLITE_NULL);
    EXPECT_ERRORS({{"to_number('abc')", "ORA-01722: invalid number"},
                   {"to_number('1,5')", "ORA-01722"},
                   {"to_number('1.2.3')", "ORA-01722"}});
}

// Positions count characters, not bytes, so 'ação' has four. SUBSTR reads start 0 as 1, counts a
// negative start from the end and truncates 2.9 to 2; a length of zero or less, or a start past
// either end, gives NULL. INSTR with a negative start searches backwards, and matches may overlap,
// so 'aaa' finds its second 'aa' at 2.
TEST_F(OracleFunctionsTest, SubstrAndInstrCountCharacters) {
    EXPECT_TEXTS({
        {"substr('abcdef', 0, 2)", "ab"},     {"substr('abcdef', 1, 2)", "ab"},
        {"substr('abcdef', 3)", "cdef"},      {"substr('abcdef', -2)", "ef"},
        {"substr('abcdef', -3, 2)", "de"},    {"substr('abcdef', 2.9, 2)", "bc"},
        {"substr('abc', 1, 100)", "abc"},     {"substr('abcdef', 2, 0)", nullptr},
        {"substr('abcdef', 2, -1)", nullptr}, {"substr('abcdef', 7)", nullptr},
        {"substr('abcdef', -7)", nullptr},    {"substr(NULL, 1)", nullptr},
        {"substr('ação', 2, 2)", "çã"},       {"substr('ação', -1)", "o"},
        {"substr(12345, 2, 3)", "234"},       {"instr('abcabc', 'b')", "2"},
        {"instr('abcabc', 'b', 3)", "5"},     {"instr('abcabc', 'b', 1, 2)", "5"},
        {"instr('abcabc', 'b', 1, 3)", "0"},  {"instr('abcabc', 'b', -1)", "5"},
        {"instr('abcabc', 'b', -3)", "2"},    {"instr('abcabc', 'b', -1, 2)", "2"},
        {"instr('abcabc', 'b', -7)", "0"},    {"instr('abcabc', 'b', 7)", "0"},
        {"instr('aaa', 'aa', 1, 2)", "2"},    {"instr('ação', 'ã')", "3"},
        {"instr('ação', 'o', -1)", "4"},      {"instr('abc', 'a', 0)", "0"},
        {"instr('abc', 'z')", "0"},           {"instr('abc', NULL)", nullptr},
        {"instr('abc', '')", nullptr},
    });
    EXPECT_ERRORS({{"instr('abc', 'a', 1, 0)", "ORA-01428"}});
}

// Padding cuts a longer text to the length and repeats the pad as needed ('xy' fills three places
// as "xyx"). length counts the characters of the text form, so 0.5 is ".5", two. A trim or replace
// that leaves nothing gives NULL.
TEST_F(OracleFunctionsTest, PaddingLengthTrimAndReplace) {
    EXPECT_TEXTS({
        {"lpad('7', 3, '0')", "007"},
        {"lpad(7, 3, '0')", "007"},
        {"lpad('ab', 4)", "  ab"},
        {"rpad('ab', 5, 'xy')", "abxyx"},
        {"lpad('abcdef', 3)", "abc"},
        {"rpad('abcdef', 3)", "abc"},
        {"lpad('ç', 3, 'ã')", "ããç"},
        {"lpad('ab', 0)", nullptr},
        {"lpad('ab', -1)", nullptr},
        {"lpad(NULL, 3)", nullptr},
        {"rpad('ab', 3, NULL)", nullptr},
        {"length('ação')", "4"},
        {"length(0.5)", "2"},
        {"length(123)", "3"},
        {"length('')", nullptr},
        {"length(NULL)", nullptr},
        {"trim('  a b  ')", "a b"},
        {"ltrim('  a ')", "a "},
        {"rtrim(' a  ')", " a"},
        {"trim('   ')", nullptr},
        {"ltrim('000123', '0')", "123"},
        {"rtrim('xxaxx', 'x')", "xxa"},
        {"ltrim('ããb', 'ã')", "b"},
        {"rtrim('ação!?!', '!?')", "ação"},
        {"replace('abcabc', 'b', 'X')", "aXcaXc"},
        {"replace('abc', 'b')", "ac"},
        {"replace('abc', NULL, 'x')", "abc"},
        {"replace('abc', 'b', NULL)", "ac"},
        {"replace('b', 'b', 'x')", "x"},
        {"replace('aaa', 'a')", nullptr},
        {"replace(NULL, 'a', 'b')", nullptr},
    });
}

// greatest and least follow the first argument's type: greatest(2, '10') compares numbers and
// returns the float 10.0, while greatest('2', '10') compares text, where '2' sorts last.
// add_months clamps the day to the month's end and keeps a last day a last day: Jan 31 + 1 is Feb
// 29 in 2024, and Feb 29 + 1 is Mar 31.
TEST_F(OracleFunctionsTest, GreatestLeastAndMonthArithmetic) {
    EXPECT_TEXTS({
        {"greatest(1, 3, 2)", "3"},
        {"least(1, 3, 2)", "1"},
        {"greatest(1, NULL, 3)", nullptr},
        {"greatest(2, '10')", "10.0"},  // numeric, as the first argument
        {"greatest('2', '10')", "2"},   // text, as the first argument
        {"greatest('b', 'a', 'c')", "c"},
        {"least('2024-02-01 00:00:00', '15/01/2024')", "2024-01-15 00:00:00"},
        {"add_months('2024-01-31 10:00:00', 1)", "2024-02-29 10:00:00"},
        {"add_months('2024-02-29 00:00:00', 1)", "2024-03-31 00:00:00"},
        {"add_months('2024-03-15 00:00:00', -3)", "2023-12-15 00:00:00"},
        {"add_months(NULL, 1)", nullptr},
        {"last_day('2023-02-10 08:00:00')", "2023-02-28 08:00:00"},
        {"months_between('2024-03-31 00:00:00', '2024-02-29 00:00:00')", "1.0"},
        {"months_between('2024-03-15 00:00:00', '2024-01-15 00:00:00')", "2.0"},
    });
}

// Changing state_.user changes korva_user() at the next call. With clockOffsetSecs three days
// ahead, korva_sysdate() must agree with state_.now() within 5 seconds, allowing for time passing
// between the two reads.
TEST_F(OracleFunctionsTest, SessionUserAndClock) {
    EXPECT_EQ(eval("korva_user()").text, std::optional<std::string>("ANA"));
    state_.user = QStringLiteral("BIA");
    EXPECT_EQ(eval("korva_user()").text, std::optional<std::string>("BIA"));

    state_.clockOffsetSecs = 3 * 86400;
    const Result r = eval("korva_sysdate()");
    ASSERT_TRUE(r.text);
    const QDateTime got = QDateTime::fromString(QString::fromStdString(*r.text),
                                                QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(got.isValid()) << *r.text;
    EXPECT_LE(std::llabs(got.secsTo(state_.now())), 5);
}

// SYSDATE keeps the zone it read, and reads it again when the process's zone changes.
TEST_F(OracleFunctionsTest, ClockFollowsTheZone) {
    // The guard restores the previous TZ, or unsets it, and calls tzset again, even when an ASSERT
    // ends the test early.
    const QByteArray saved = qgetenv("TZ");
    const auto restore = qScopeGuard([&] {
        saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", saved);
        tzset();
    });
    for (const char* zone : {"America/Sao_Paulo", "Asia/Tokyo", "UTC"}) {
        qputenv("TZ", zone);
        tzset();
        const Result r = eval("korva_sysdate()");
        ASSERT_TRUE(r.text);
        const QDateTime got = QDateTime::fromString(QString::fromStdString(*r.text),
                                                    QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // as the C library gives the local time
        const QDateTime local = QDateTime::currentDateTime();
        // Copies only the date and time, dropping the zone, to match the stored wall-clock text.
        const QDateTime expected(local.date(), local.time());
        EXPECT_LE(std::llabs(got.secsTo(expected)), 5) << zone << " " << *r.text;
    }
}

// ------------------------------------------------------------------------------------
// The KORVA_DATE collation

TEST_F(OracleFunctionsTest, DateCollationComparesBothFormsAsDates) {
    // The CASE turns < and = under KORVA_DATE into -1, 0 or 1. Either date form compares as a
    // date, a bare date equals midnight, and texts that are not valid dates compare as plain text.
    struct Case {
        const char* a;
        const char* b;
        int expected;  // sign of a - b
    };
    const Case cases[] = {
        {"2024-02-01 00:00:00", "01/02/2024", 0},
        {"2024-02-01", "01/02/2024 00:00:00", 0},
        {"1/2/2024", "01/02/2024", 0},
        {"2024-02-01 10:00:00", "01/02/2024", 1},
        {"31/12/2023", "2024-01-01 00:00:00", -1},
        {"02/01/2024", "01/03/2024", -1},  // as text it would be the other way
        {"01/02/2024 08:00:00", "2024-02-01 07:59:59", 1},
        {"abc", "abd", -1},
        {"2099-01-01 00:00:00", "abc", -1},        // dates before other texts
        {"31/02/2024", "2024-01-01 00:00:00", 1},  // no date: a plain text
    };
    for (const Case& c : cases) {
        const std::string sql = std::string("SELECT CASE WHEN '") + c.a + "' < '" + c.b +
                                "' COLLATE KORVA_DATE THEN -1 WHEN '" + c.a + "' = '" + c.b +
                                "' COLLATE KORVA_DATE THEN 0 ELSE 1 END";
        EXPECT_EQ(query(sql).text, std::optional<std::string>(std::to_string(c.expected)))
            << c.a << " vs " << c.b;
    }
}

TEST_F(OracleFunctionsTest, DateCollationOrdersAndSearchesThroughAnIndex) {
    // The collation belongs to the column, so ORDER BY, =, BETWEEN and the index on D all use it.
    exec("CREATE TABLE T (ID INTEGER, D DATE COLLATE KORVA_DATE)");
    exec(
        "INSERT INTO T VALUES (1, '15/01/2024'), (2, '2024-01-10 00:00:00'), "
        "(3, '01/02/2024'), (4, '2023-12-31 23:59:59'), (5, 'sem data'), (6, NULL)");
    // Sorted by time whatever the form: 4 (2023-12-31 23:59:59), 2, 1, 3, then the non-date 'sem
    // data' (5). The NULL row is filtered out.
    EXPECT_EQ(column("SELECT ID FROM T WHERE D IS NOT NULL ORDER BY D"),
              (std::vector<std::string>{"4", "2", "1", "3", "5"}));

    // a year of days, then look up and range-scan with literals in the session's format
    exec("CREATE INDEX IX_T_D ON T (D)");
    // Adds rows 100 to 465, one per day from 2023-01-01 to 2024-01-01, each at noon in storage
    // form.
    exec(
        "WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < 365) "
        "INSERT INTO T SELECT 100 + I, date('2023-01-01', '+' || I || ' days') || ' 12:00:00' FROM "
        "N");
    // The plan must name IX_T_D, showing that a dd/mm/yyyy literal still searches through the
    // index.
    const std::string plan =
        column("EXPLAIN QUERY PLAN SELECT ID FROM T WHERE D = '01/02/2024'", 3).back();
    EXPECT_NE(plan.find("IX_T_D"), std::string::npos) << plan;
    // Generated rows end on 2024-01-01, so only rows 3 and 1 match these two dates.
    EXPECT_EQ(column("SELECT ID FROM T WHERE D = '01/02/2024'"), std::vector<std::string>{"3"});
    EXPECT_EQ(column("SELECT ID FROM T WHERE D = '2024-01-15'"), std::vector<std::string>{"1"});
    EXPECT_EQ(
        column("SELECT count(*) FROM T WHERE D BETWEEN '01/03/2023' AND '31/03/2023 23:59:59'"),
        std::vector<std::string>{"31"});
    // Gives 7: the generated 31 Dec and 1 Jan rows, rows 4, 2, 1 and 3, and 'sem data', which
    // sorts after every date.
    EXPECT_EQ(column("SELECT count(*) FROM T WHERE D >= '31/12/2023'"),
              std::vector<std::string>{"7"});
    // Checks that the index entries agree with the collation's order.
    EXPECT_EQ(column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

TEST_F(OracleFunctionsTest, LengthWorksInCheckConstraints) {
    // The schema's size checks count characters, as VARCHAR2 does.
    exec("CREATE TABLE T (C VARCHAR2(3) CONSTRAINT TAMANHO_C CHECK (length(C) <= 3))");
    // 'ção' is three characters though more bytes, so it passes; the four-character 'ação' must
    // fail with TAMANHO_C in the error.
    exec("INSERT INTO T VALUES ('ção')");
    const Result r = query("INSERT INTO T VALUES ('ação')");
    EXPECT_NE(r.error.find("TAMANHO_C"), std::string::npos) << r;
}

}  // namespace
