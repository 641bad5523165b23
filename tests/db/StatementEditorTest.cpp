// The statement editor: where a search or a sort cuts and wraps a statement, and what a
// text inside a literal, a comment or a subquery never changes.

#include <gtest/gtest.h>

#include "db/StatementEditor.h"

using db::sql::kAscending;
using db::sql::kDescending;
using db::sql::LetterCase;
using db::sql::StatementEditor;

namespace {

// Converts a UTF-8 literal to QString, so case tables written with plain char arrays keep accented
// text such as "d'água" intact.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

// Each case shows one placement rule. With no ORDER BY marker at top level, the statement is
// wrapped as "SELECT * FROM (...) X" and gets a marker plus the ordering. A top-level marker has
// everything after it rebuilt as "\n<marker>\nORDER BY ...". Markers inside parentheses, string
// literals or quoted names are skipped.
TEST(StatementEditorTest, ASortReplacesTheOrderingAfterTheLastMarkerOutsideParentheses) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;  // ordered by "B" with no direction
    };
    // In the third case, the last top-level marker follows "1)" with no newline. It still comes
    // out preceded by "\n", so the marker itself is rewritten as well as the text after it.
    const Case cases[] = {
        {"no marker: wrapped", "SELECT A, B FROM T",
         "SELECT * FROM (SELECT A, B FROM T) X\n/* Clausula ORDER BY */\nORDER BY \"B\""},
        {"marker line", "SELECT A, B FROM T\n/* Clausula ORDER BY */\nORDER BY A",
         "SELECT A, B FROM T\n/* Clausula ORDER BY */\nORDER BY \"B\""},
        {"a filter's marker after its subquery's",
         "SELECT * FROM ( SELECT A, B FROM T\n/* Clausula ORDER BY */\nORDER BY A) X where (A > "
         "1)/* Clausula ORDER BY */ order by \"A\" desc",
         "SELECT * FROM ( SELECT A, B FROM T\n/* Clausula ORDER BY */\nORDER BY A) X where (A > "
         "1)\n/* Clausula ORDER BY */\nORDER BY \"B\""},
        {"the subquery's marker only",
         "SELECT * FROM ( SELECT A, B FROM T\n/* Clausula ORDER BY */\nORDER BY A) X where (A > 1)",
         "SELECT * FROM (SELECT * FROM ( SELECT A, B FROM T\n/* Clausula ORDER BY */\nORDER BY A) "
         "X "
         "where (A > 1)) X\n/* Clausula ORDER BY */\nORDER BY \"B\""},
        {"the marker's text in a literal",
         "SELECT A, B FROM T WHERE C = 'it''s /* Clausula ORDER BY */'",
         "SELECT * FROM (SELECT A, B FROM T WHERE C = 'it''s /* Clausula ORDER BY */') X\n/* "
         "Clausula ORDER BY */\nORDER BY \"B\""},
        {"the marker's text in a quoted name",
         "SELECT A \"(/* Clausula ORDER BY */\", B FROM T\n/* Clausula ORDER BY */\nORDER BY 1",
         "SELECT A \"(/* Clausula ORDER BY */\", B FROM T\n/* Clausula ORDER BY */\nORDER BY "
         "\"B\""},
    };
    for (const Case& c : cases) {
        // Names the failing case in the gtest output, since every case runs through the same
        // assertions.
        SCOPED_TRACE(c.name);
        StatementEditor editor(u(c.before));
        // OrderBy quotes the column name ("B" becomes "\"B\"") and appends no direction, unlike
        // ToggleOrderBy.
        editor.OrderBy(QStringLiteral("B"));
        EXPECT_EQ(editor.Text(), u(c.after));
    }
}

// Three clicks on the same title give kAscending, kDescending and kAscending in turn. Each
// direction constant is appended right after the quoted name, so the expected tail is the ordering
// line plus the constant.
TEST(StatementEditorTest, TitleClicksToggleOnTheStatementsOwnOrdering) {
    StatementEditor editor(QStringLiteral("SELECT A, B FROM T"));
    const QString tail = QStringLiteral("\nORDER BY \"Descrição\"");
    for (const QString& direction : {kAscending, kDescending, kAscending}) {
        editor.ToggleOrderBy(QStringLiteral("Descrição"));
        EXPECT_TRUE(editor.Text().endsWith(tail + direction)) << editor.Text().toStdString();
    }
    // The comparison ignores letter case, so "DESCRIÇÃO" matches the ordering written as
    // "Descrição".
    EXPECT_TRUE(editor.AscendingBy(QStringLiteral("DESCRIÇÃO")));  // letter case aside
    EXPECT_FALSE(editor.AscendingBy(QStringLiteral("A")));
    // Toggling a different column replaces the current ordering instead of adding to it, and
    // starts it ascending. The count check proves that only one "\nORDER BY" line remains.
    editor.ToggleOrderBy(QStringLiteral("A"));
    EXPECT_TRUE(editor.Text().endsWith(QStringLiteral("\nORDER BY \"A\"") + kAscending));
    EXPECT_EQ(editor.Text().count(QStringLiteral("\nORDER BY")), 1);

    // The same words inside a literal order nothing.
    const StatementEditor literal(
        QStringLiteral("SELECT 'ORDER BY \"A\" ASC /* ORDER ASC */' X FROM T"));
    EXPECT_FALSE(literal.AscendingBy(QStringLiteral("A")));
}

// Lookup wraps the caller's statement in "SELECT * FROM (\n...\n)\n" and appends a WHERE marker,
// an ORDER BY marker and an ordering by the given column.
TEST(StatementEditorTest, ALookupSearchReplacesItsConditionAndKeepsItsOrdering) {
    const QString caller = QStringLiteral("SELECT CODIGO \"Código\" FROM T");
    StatementEditor editor = StatementEditor::Lookup(caller, QStringLiteral("Código"));
    EXPECT_EQ(editor.Text(), QStringLiteral("SELECT * FROM (\n") + caller +
                                 QStringLiteral("\n)\n/* Clausula WHERE */\n/* Clausula ORDER "
                                                "BY */\nORDER BY \"Código\""));
    // Each condition goes between the WHERE marker and the ORDER BY marker, replacing the previous
    // one rather than stacking. The second case shows that a marker's text inside the condition's
    // own literal is not taken as a marker.
    for (const char* condition : {"WHERE 1 = 1", "WHERE \"Código\" = '/* Clausula WHERE */'"}) {
        ASSERT_TRUE(editor.SetCondition(u(condition)));
        EXPECT_EQ(editor.Text(), QStringLiteral("SELECT * FROM (\n") + caller +
                                     QStringLiteral("\n)\n/* Clausula WHERE */\n") + u(condition) +
                                     QStringLiteral("\n/* Clausula ORDER BY */\nORDER BY "
                                                    "\"Código\""));
    }

    // Markers of the caller's own statement stand inside the parentheses: never taken.
    const QString marked = QStringLiteral(
        "SELECT A FROM T\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY A");
    // With an empty column, the statement ends at the ORDER BY marker with no ordering after it.
    StatementEditor wrapped = StatementEditor::Lookup(marked, {});
    ASSERT_TRUE(wrapped.SetCondition(QStringLiteral("WHERE \"A\" > 1")));
    EXPECT_TRUE(wrapped.Text().startsWith(QStringLiteral("SELECT * FROM (\n") + marked +
                                          QStringLiteral("\n)\n")));
    EXPECT_TRUE(wrapped.Text().endsWith(
        QStringLiteral(")\n/* Clausula WHERE */\nWHERE \"A\" > 1\n/* Clausula ORDER BY */")));

    // A statement without a top-level WHERE marker refuses the condition: SetCondition returns
    // false and leaves the text as it was.
    StatementEditor plain(QStringLiteral("SELECT A FROM T"));
    EXPECT_FALSE(plain.SetCondition(QStringLiteral("WHERE 1 = 1")));
    EXPECT_EQ(plain.Text(), QStringLiteral("SELECT A FROM T"));
}

// Reordered rebuilds from the first top-level WHERE, writing it as " where" after the existing
// space (hence the double space), and appends " order by ..." with a tagged direction. An ordering
// tagged ASC turns to DESC. An ordering already by the column with no tag comes out removed,
// leaving "SELECT A FROM T ". Keywords in literals, comments and subqueries are never the first
// WHERE or ORDER BY.
TEST(StatementEditorTest, OrdenaConsultaRebuildsAroundTheFirstWhereAndOrderBy) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;  // ordered by "A"
    };
    const Case cases[] = {
        {"condition", "SELECT A, B FROM T WHERE A > 1",
         "SELECT A, B FROM T  where A > 1 order by \"A\" ASC /* ORDER ASC */"},
        {"ascending turns", "SELECT A FROM T  where A > 1 order by \"A\" ASC /* ORDER ASC */",
         "SELECT A FROM T   where A > 1 order by \"A\" DESC /* ORDER DESC */"},
        {"ordering replaced", "SELECT A, B FROM T\nORDER BY B\n",
         "SELECT A, B FROM T\n order by \"A\" ASC /* ORDER ASC */"},
        {"already by the column", "SELECT A FROM T order by \"A\"", "SELECT A FROM T "},
        {"words inside literals", "SELECT A FROM T WHERE B <> 'order by x' AND C = 'where'",
         "SELECT A FROM T  where B <> 'order by x' AND C = 'where' order by \"A\" ASC /* ORDER "
         "ASC */"},
        {"words inside comments", "SELECT A FROM T\n/* Clausula WHERE */\nWHERE A > 1",
         "SELECT A FROM T\n/* Clausula WHERE */\n where A > 1 order by \"A\" ASC /* ORDER ASC */"},
        {"a subquery's own", "SELECT A FROM (SELECT A FROM T WHERE A > 1 ORDER BY A) X WHERE A < 5",
         "SELECT A FROM (SELECT A FROM T WHERE A > 1 ORDER BY A) X  where A < 5 order by \"A\" ASC "
         "/* ORDER ASC */"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatementEditor(u(c.before)).Reordered(QStringLiteral("A")), u(c.after));
    }
}

// "Contendo", "Iniciado" and "Finalizado" become LIKE with '%' on both sides, after or before the
// text. Any other operador is written as the comparison itself. Upper and Lower wrap the quoted
// column and convert the text. Single quotes are doubled, so the whole typed text, spaces trimmed
// in the first case, stays inside one literal.
TEST(StatementEditorTest, SearchComparisonsKeepTheTextInsideItsLiteral) {
    struct Case {
        const char* operador;
        LetterCase letterCase;
        const char* text;
        const char* condition;
    };
    const Case cases[] = {
        {"Contendo", LetterCase::Upper, " d'água ", "WHERE Upper(\"Col\") LIKE '%D''ÁGUA%'"},
        {"Iniciado", LetterCase::Lower, "PAR", "WHERE Lower(\"Col\") LIKE 'par%'"},
        {"Finalizado", LetterCase::AsTyped, "Ca", "WHERE \"Col\" LIKE '%Ca'"},
        {">=", LetterCase::AsTyped, "5", "WHERE \"Col\" >= '5'"},
        {"=", LetterCase::Upper, "x' OR '1' = '1", "WHERE Upper(\"Col\") = 'X'' OR ''1'' = ''1'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(
            db::sql::SearchCondition(QStringLiteral("Col"), c.letterCase, u(c.operador), u(c.text)),
            u(c.condition));
    }
    // A double quote inside a name is doubled, and the whole name is enclosed in double quotes.
    EXPECT_EQ(db::sql::QuotedName(QStringLiteral("A\"B")), QStringLiteral("\"A\"\"B\""));
}
