/*
 * Checks how db::SqlTranslator turns Oracle SQL into the engine's dialect. translate() returns a
 * Translation holding TranslatedStatement entries, each with its rewritten sql and a Kind, plus a
 * block flag and the program tag found in a PRG# comment. Names become SCHEMA__TABLE, and
 * pseudo-columns, concatenation, ROWNUM and division become engine functions or clauses. BEGIN…END
 * blocks are flattened into their statements, DDL loses its storage clauses, and CREATE/DROP
 * SEQUENCE yield a sequence description instead of SQL. What cannot be translated throws a
 * TranslationError that names the construct. A translator given a routine lookup turns three-part
 * names without parentheses into calls; Dialect::Server changes the casts.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <ostream>

#include "db/Errors.h"
#include "database/SqlTranslator.h"

namespace {

using db::SqlTranslator;
using db::TranslatedStatement;
using db::Translation;
using db::TranslationError;
using Kind = TranslatedStatement::Kind;

// Routines the engine registers, as the lookup sees them (physical names).
SqlTranslator translatorWithRoutines() {
    // The lookup is asked with physical names (SCHEMA__PACKAGE__ROUTINE, upper case) and answers
    // true only for these three. The set is static so the captureless lambda can reach it after
    // this function returns.
    static const QSet<QString> routines = {QStringLiteral("KORVA__PKG_KORVA__GET_NO_INSERT"),
                                           QStringLiteral("KORVA__PKG_KORVA__GET_EMPRESA"),
                                           QStringLiteral("KORVA__GET_DATA")};
    return SqlTranslator([](const QString& name) { return routines.contains(name); });
}

// Expects exactly one statement outside a block. value(0) yields a default TranslatedStatement
// when the list is empty, so the caller's comparison fails instead of indexing out of range.
TranslatedStatement single(const QString& sql) {
    const Translation tr = translatorWithRoutines().translate(sql);
    EXPECT_FALSE(tr.block);
    EXPECT_EQ(tr.statements.size(), 1) << sql.toStdString();
    return tr.statements.value(0);
}

// One translation case: name becomes the test's name, oracle is the input, expected is the exact
// SQL wanted and kind is the expected statement kind.
struct Case {
    const char* name;
    const char* oracle;
    const char* expected;
    Kind kind;
};

// Lets googletest show a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Translates : public ::testing::TestWithParam<Case> {};

// Each case goes through single(), so it must also give exactly one statement outside a block;
// both the text and the Kind must match exactly, spaces and case included.
TEST_P(Translates, ToTheEngineDialect) {
    const Case& c = GetParam();
    const TranslatedStatement st = single(QString::fromUtf8(c.oracle));
    EXPECT_EQ(st.sql.toStdString(), c.expected);
    EXPECT_EQ(st.kind, c.kind);
}

// Names become SCHEMA__TABLE in upper case (korva_mat.material → KORVA_MAT__MATERIAL), and names
// holding $ or # are quoted. DUAL in any schema becomes plain DUAL. Bare SYSDATE and USER become
// calls, but USER stays a name after a qualifier and is quoted as an alias. Text in strings,
// quoted names, comments and binds is left alone. '' becomes NULL even in comparisons. ROWNUM in a
// condition becomes LIMIT: < 5 gives LIMIT 4, < 1 gives LIMIT 0. Divisors are cast and the term
// before them is wrapped in korva_quotient. COMMIT gives empty SQL of Kind::Commit.
const Case kCases[] = {
    // names
    {"schema_table", "SELECT * FROM korva_mat.material", "SELECT * FROM KORVA_MAT__MATERIAL",
     Kind::Query},
    {"schema_table_column", "SELECT korva_mat.material.codigo, m.nome FROM korva_mat.material m",
     "SELECT KORVA_MAT__MATERIAL.codigo, m.nome FROM KORVA_MAT__MATERIAL m", Kind::Query},
    {"every_schema",
     "SELECT 1 FROM korva.a, KORVA_MAT.b, korva_ven.c, korva_fis.d, korva_fin.e, korva_agr.f, "
     "korva_pec.h, korva_pcp.i, korva_rh.k, brivento$aud.j, sys.g",
     "SELECT 1 FROM KORVA__A, KORVA_MAT__B, KORVA_VEN__C, KORVA_FIS__D, KORVA_FIN__E, "
     "KORVA_AGR__F, KORVA_PEC__H, KORVA_PCP__I, KORVA_RH__K, \"BRIVENTO$AUD__J\", SYS__G",
     Kind::Query},
    {"other_qualifiers_stay", "SELECT x.a, y.b.c FROM t x", "SELECT x.a, y.b.c FROM t x",
     Kind::Query},
    {"dollar_and_hash_quoted", "SELECT u.user#, grantee#, u.name FROM sys.user$ u, SYS.SYSAUTH$ a",
     "SELECT u.\"USER#\", \"GRANTEE#\", u.name FROM \"SYS__USER$\" u, \"SYS__SYSAUTH$\" a",
     Kind::Query},
    {"star_of_schema_table", "SELECT korva.t.* FROM korva.t", "SELECT KORVA__T.* FROM KORVA__T",
     Kind::Query},
    {"dual", "SELECT 1 FROM dual", "SELECT 1 FROM DUAL", Kind::Query},
    {"korva_dual", "SELECT 1 FROM korva.dual", "SELECT 1 FROM DUAL", Kind::Query},
    {"sys_dual", "SELECT 1 FROM SYS.DUAL", "SELECT 1 FROM DUAL", Kind::Query},
    {"sysdate_and_user", "SELECT sysdate, USER FROM dual WHERE usuario = user",
     "SELECT korva_sysdate(), korva_user() FROM DUAL WHERE usuario = korva_user()", Kind::Query},
    {"user_as_alias", "select user USER from dual", "select korva_user() \"USER\" from DUAL",
     Kind::Query},
    {"user_after_as", "SELECT nome AS user FROM t", "SELECT nome AS \"USER\" FROM t", Kind::Query},
    {"qualified_user_is_a_column", "SELECT x.user FROM t x", "SELECT x.user FROM t x", Kind::Query},

    // things that must survive untouched
    {"strings_names_comments_binds",
     "SELECT 'a||b', '''', 'SYSDATE', \"MY.NAME\", \"korva.t\" FROM t -- SYSDATE || USER\n"
     " WHERE a = :USER AND b = :1 /* korva.x || '' */",
     "SELECT 'a||b', '''', 'SYSDATE', \"MY.NAME\", \"korva.t\" FROM t -- SYSDATE || USER\n"
     " WHERE a = :USER AND b = :1 /* korva.x || '' */",
     Kind::Query},
    {"tags_and_markers",
     "/*PRG# 1731*/ SELECT a\n  FROM t\n /* Clausula WHERE */\n /* Clausula ORDER BY */",
     "/*PRG# 1731*/ SELECT a\n  FROM t\n /* Clausula WHERE */\n /* Clausula ORDER BY */",
     Kind::Query},
    {"function_names_pass",
     "SELECT NVL(a, 0), DECODE(b, NULL, 'x', 'y'), TO_CHAR(c, 'DD/MM/YYYY') FROM t",
     "SELECT NVL(a, 0), DECODE(b, NULL, 'x', 'y'), TO_CHAR(c, 'DD/MM/YYYY') FROM t", Kind::Query},
    {"empty_string_is_null", "SELECT NVL(a, '') FROM t WHERE b <> ''",
     "SELECT NVL(a, NULL) FROM t WHERE b <> NULL", Kind::Query},
    {"trailing_semicolon", "SELECT a FROM t;\n", "SELECT a FROM t", Kind::Query},
    {"oracle_not_equal", "SELECT a FROM t WHERE b ^= 1", "SELECT a FROM t WHERE b <> 1",
     Kind::Query},
    {"minus", "SELECT a FROM t MINUS SELECT a FROM u", "SELECT a FROM t EXCEPT SELECT a FROM u",
     Kind::Query},

    // sequences
    {"sequences", "SELECT korva_mat.sq_grupo.NEXTVAL, sq_lote.currval FROM dual",
     "SELECT korva_nextval('KORVA_MAT.SQ_GRUPO'), korva_currval('SQ_LOTE') FROM DUAL", Kind::Query},
    {"sequence_without_sq_prefix", "SELECT korva.gerador.nextval FROM dual",
     "SELECT korva_nextval('KORVA.GERADOR') FROM DUAL", Kind::Query},
    {"sequence_per_row_in_insert_select",
     "INSERT INTO korva_mat.grupo (codigo, nome, dt) SELECT korva_mat.sq_grupo.nextval, nome, "
     "sysdate FROM "
     "korva_mat.grupo_tmp",
     "INSERT INTO KORVA_MAT__GRUPO (codigo, nome, dt) SELECT korva_nextval('KORVA_MAT.SQ_GRUPO'), "
     "nome, "
     "korva_sysdate() FROM KORVA_MAT__GRUPO_TMP",
     Kind::Dml},

    // concatenation
    {"concat", "SELECT a || ' - ' || b FROM t", "SELECT korva_concat(a, ' - ', b) FROM t",
     Kind::Query},
    {"concat_nested_in_arguments", "SELECT NVL(SUBSTR(a || b, 1, 2), c) || TO_CHAR(d, 'DD') FROM t",
     "SELECT korva_concat(NVL(SUBSTR(korva_concat(a, b), 1, 2), c), TO_CHAR(d, 'DD')) FROM t",
     Kind::Query},
    {"concat_operands",
     "SELECT -a || m.b || :X || 1 || (c + d) || CASE WHEN e = 1 THEN 'x' ELSE 'y' END || (SELECT f "
     "FROM u) FROM t m",
     "SELECT korva_concat(-a, m.b, :X, 1, (c + d), CASE WHEN e = 1 THEN 'x' ELSE 'y' END, (SELECT "
     "f FROM u)) FROM t m",
     Kind::Query},
    {"concat_in_conditions", "UPDATE t SET a = b || '!' WHERE c || d = 'xy' AND e = f",
     "UPDATE t SET a = korva_concat(b, '!') WHERE korva_concat(c, d) = 'xy' AND e = f", Kind::Dml},
    {"concat_with_pseudo_columns", "SELECT 'x' || sysdate || user || '' FROM dual",
     "SELECT korva_concat('x', korva_sysdate(), korva_user(), NULL) FROM DUAL", Kind::Query},
    {"concat_keeps_comments", "SELECT a /* um */ || b FROM t",
     "SELECT korva_concat(a /* um */ , b) FROM t", Kind::Query},

    // routines
    {"routine_call", "SELECT KORVA.SO_NUMERO(x), korva.pkg_korva.get_NO_INSERT() FROM dual",
     "SELECT KORVA__SO_NUMERO(x), KORVA__PKG_KORVA__GET_NO_INSERT() FROM DUAL", Kind::Query},
    {"routine_without_parentheses",
     "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0), KORVA.GET_DATA FROM dual",
     "SELECT NVL(KORVA__PKG_KORVA__GET_NO_INSERT(),0), KORVA__GET_DATA() FROM DUAL", Kind::Query},
    {"routine_in_condition", "SELECT a FROM t WHERE empresa = KORVA.PKG_KORVA.Get_Empresa",
     "SELECT a FROM t WHERE empresa = KORVA__PKG_KORVA__GET_EMPRESA()", Kind::Query},
    {"unknown_three_parts_are_a_column", "SELECT korva.pkg_korva.outra FROM korva.pkg_korva",
     "SELECT KORVA__PKG_KORVA.outra FROM KORVA__PKG_KORVA", Kind::Query},

    // DML
    {"delete_without_from", "DELETE korva_mat.grupo WHERE codigo = :C",
     "DELETE FROM KORVA_MAT__GRUPO WHERE codigo = :C", Kind::Dml},
    {"delete_alias", "DELETE FROM korva_mat.grupo g WHERE g.codigo = 1",
     "DELETE FROM KORVA_MAT__GRUPO AS g WHERE g.codigo = 1", Kind::Dml},
    {"update_alias", "UPDATE korva_mat.grupo g SET g.nome = 'x'",
     "UPDATE KORVA_MAT__GRUPO AS g SET g.nome = 'x'", Kind::Dml},
    {"truncate", "TRUNCATE TABLE korva.log_x", "DELETE FROM KORVA__LOG_X", Kind::Dml},

    // ROWNUM
    {"rownum_in_select_list", "SELECT ROWNUM, ROWNUM AS n, TO_CHAR(ROWNUM) FROM t",
     "SELECT ROW_NUMBER() OVER (), ROW_NUMBER() OVER () AS n, TO_CHAR(ROW_NUMBER() OVER ()) FROM t",
     Kind::Query},
    {"rownum_only_condition", "SELECT a FROM t WHERE ROWNUM <= 10", "SELECT a FROM t LIMIT 10",
     Kind::Query},
    {"rownum_first_condition", "SELECT a FROM t WHERE ROWNUM = 1 AND x = 1 /* Clausula WHERE */",
     "SELECT a FROM t WHERE x = 1 LIMIT 1 /* Clausula WHERE */", Kind::Query},
    {"rownum_last_condition", "SELECT a FROM t WHERE x = 1 AND ROWNUM < 5;",
     "SELECT a FROM t WHERE x = 1 LIMIT 4", Kind::Query},
    {"rownum_after_between", "SELECT a FROM t WHERE b BETWEEN 1 AND 5 AND ROWNUM <= 2",
     "SELECT a FROM t WHERE b BETWEEN 1 AND 5 LIMIT 2", Kind::Query},
    {"rownum_below_one", "SELECT a FROM t WHERE ROWNUM < 1", "SELECT a FROM t LIMIT 0",
     Kind::Query},
    {"rownum_bind", "SELECT a FROM t WHERE ROWNUM <= :N",
     "SELECT a FROM t LIMIT max(CAST(:N AS INTEGER), 0)", Kind::Query},
    {"rownum_in_subquery",
     "SELECT a FROM t WHERE x = (SELECT b FROM u WHERE u.k = t.k AND ROWNUM = 1)",
     "SELECT a FROM t WHERE x = (SELECT b FROM u WHERE u.k = t.k LIMIT 1)", Kind::Query},
    {"rownum_over_ordered_subquery", "SELECT * FROM (SELECT a FROM t ORDER BY a) WHERE ROWNUM <= 3",
     "SELECT * FROM (SELECT a FROM t ORDER BY a) LIMIT 3", Kind::Query},

    // division: the divisor is made real, whatever it is written as, and the quotient is
    // the product or quotient before it
    {"divisor_of_each_form",
     "SELECT a / b * c, a / -b, a / (b + c), a / NVL(x, 1), a / :Q, t.col / 100 FROM t",
     "SELECT korva_quotient(a / CAST(b AS REAL)) * c, korva_quotient(a / CAST(-b AS REAL)), "
     "korva_quotient(a / CAST((b + c) AS REAL)), korva_quotient(a / CAST(NVL(x, 1) AS REAL)), "
     "korva_quotient(a / CAST(:Q AS REAL)), korva_quotient(t.col / CAST(100 AS REAL)) FROM t",
     Kind::Query},
    {"dividend_is_the_term_before", "SELECT x + a * b / c - 1, - a / b / c FROM t",
     "SELECT x + korva_quotient(a * b / CAST(c AS REAL)) - 1, "
     "korva_quotient(korva_quotient(- a / CAST(b AS REAL)) / CAST(c AS REAL)) FROM t",
     Kind::Query},
    {"divisor_after_a_comment", "SELECT a / /* n */ b FROM t",
     "SELECT korva_quotient(a / /* n */ CAST(b AS REAL)) FROM t", Kind::Query},
    {"slash_in_text_comment_and_tag_stays",
     "/*PRG# 1731*/ SELECT '1/4', \"a/b\" -- 1/4\n FROM t /* a / b */\n/",
     "/*PRG# 1731*/ SELECT '1/4', \"a/b\" -- 1/4\n FROM t /* a / b */", Kind::Query},

    // everything else
    {"with_is_a_query", "WITH q AS (SELECT a FROM korva.t) SELECT * FROM q",
     "WITH q AS (SELECT a FROM KORVA__T) SELECT * FROM q", Kind::Query},
    {"parenthesised_query", "(SELECT a FROM t)", "(SELECT a FROM t)", Kind::Query},
    {"other_passes_through", "PRAGMA foreign_keys = ON;", "PRAGMA foreign_keys = ON", Kind::Other},
    {"rollback_to_savepoint", "ROLLBACK TO SAVEPOINT antes", "ROLLBACK TO SAVEPOINT antes",
     Kind::Other},
    {"comment_on_is_skipped", "COMMENT ON TABLE korva.t IS 'tabela'", "", Kind::Other},
    {"commit", "COMMIT;", "", Kind::Commit},
    {"commit_work", "commit work", "", Kind::Commit},
    {"rollback", "ROLLBACK", "", Kind::Rollback},
    {"only_a_comment", "-- nada", "", Kind::Other},
};

// The test names come from each case's name, so names must be unique and made only of letters,
// digits and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(SqlTranslator, Translates, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The server divides by a numeric.
TEST(SqlTranslator, ServerDividesByANumeric) {
    // An empty lookup with the server dialect: divisors are cast to numeric instead of REAL, and
    // NVL becomes COALESCE, while the quotient wrapping stays as in the embedded dialect.
    const SqlTranslator server({}, db::Dialect::Server);
    const Translation tr =
        server.translate(QStringLiteral("SELECT NVL(a / 2, 0) * 3 FROM t WHERE (a + b) / :Q > 1"));
    EXPECT_EQ(tr.statements.value(0).sql.toStdString(),
              "SELECT COALESCE(korva_quotient(a / CAST(2 AS numeric)), 0) * 3 FROM t WHERE "
              "korva_quotient((a + b) / CAST(:Q AS numeric)) > 1");
}

TEST(SqlTranslator, RealisticQueryKeepsItsLayout) {
    // A query with comments, aliases, a join and the WHERE/ORDER BY markers. Only the
    // concatenation, the schema names and SYSDATE may change; the line breaks, indentation and
    // comments must come out exactly as written.
    const QString oracle = QStringLiteral(
        "/*PRG# 1731*/\n"
        "SELECT M.CODIGO_MATERIAL, -- code\n"
        "       M.DESCRICAO || ' (' || U.SIGLA || ')' DESCRICAO,\n"
        "       DECODE(M.ATIVO, 'S', 'Sim', 'Nao') ATIVO\n"
        "  FROM KORVA_MAT.MATERIAL M\n"
        "  LEFT JOIN KORVA_MAT.UNIDADE U ON U.CODIGO = M.UNIDADE\n"
        " WHERE M.EMPRESA = :EMPRESA\n"
        "   AND M.DT_CADASTRO <= SYSDATE\n"
        " /* Clausula WHERE */\n"
        " ORDER BY 1 /* Clausula ORDER BY */");
    const QString expected = QStringLiteral(
        "/*PRG# 1731*/\n"
        "SELECT M.CODIGO_MATERIAL, -- code\n"
        "       korva_concat(M.DESCRICAO, ' (', U.SIGLA, ')') DESCRICAO,\n"
        "       DECODE(M.ATIVO, 'S', 'Sim', 'Nao') ATIVO\n"
        "  FROM KORVA_MAT__MATERIAL M\n"
        "  LEFT JOIN KORVA_MAT__UNIDADE U ON U.CODIGO = M.UNIDADE\n"
        " WHERE M.EMPRESA = :EMPRESA\n"
        "   AND M.DT_CADASTRO <= korva_sysdate()\n"
        " /* Clausula WHERE */\n"
        " ORDER BY 1 /* Clausula ORDER BY */");
    const Translation tr = translatorWithRoutines().translate(oracle);
    ASSERT_EQ(tr.statements.size(), 1);
    EXPECT_EQ(tr.statements[0].sql, expected);
    EXPECT_EQ(tr.programTag, 1731);
}

TEST(SqlTranslator, ProgramTagWithAnySpacing) {
    // The tag is read from block or line comments, with spaces on either side of #, and from
    // inside a BEGIN block. When two tags appear the first one wins, so 5 beats 6. PRG# inside a
    // string literal, or PRG without #, gives 0.
    const struct {
        const char* sql;
        int tag;
    } cases[] = {
        {"/*PRG# 1731*/ SELECT 1 FROM dual", 1731},
        {"SELECT 1 FROM dual /*PRG #1500*/", 1500},
        {"/* PRG# 12 */ SELECT 1 FROM dual", 12},
        {"-- PRG#77\nSELECT 1 FROM dual", 77},
        {"/* Clausula WHERE */ SELECT 1 FROM dual /*PRG# 5*/ /*PRG# 6*/", 5},
        {"SELECT 'PRG# 9' FROM dual", 0},
        {"SELECT 1 FROM dual /* PRG */", 0},
        {"BEGIN /*PRG# 42*/ korva.p; END;", 42},
    };
    // A default-constructed translator: tags need no routine lookup.
    const SqlTranslator tr;
    for (const auto& c : cases)
        EXPECT_EQ(tr.translate(QString::fromUtf8(c.sql)).programTag, c.tag) << c.sql;
}

TEST(SqlTranslator, RoutineWithoutParenthesesNeedsTheLookup) {
    // unknown to the lookup, a three-part name is a column of a schema table
    const SqlTranslator plain;
    EXPECT_EQ(plain.translate(QStringLiteral("SELECT korva.pkg_korva.get_NO_INSERT FROM dual"))
                  .statements[0]
                  .sql,
              QStringLiteral("SELECT KORVA__PKG_KORVA.get_NO_INSERT FROM DUAL"));
    // in FROM a name is always a table, even when a routine has the same physical name
    EXPECT_EQ(single(QStringLiteral("SELECT * FROM korva.get_data")).sql,
              QStringLiteral("SELECT * FROM KORVA__GET_DATA"));
}

// A block with a trailing / line. The null; statement produces nothing, so five statements inside
// give four entries. Calls become SELECT of the physical routine name, with () added when missing,
// and their arguments are translated. COMMIT stays as an empty Kind::Commit entry for the caller
// to act on.
TEST(SqlTranslator, BlockOfCallsDmlAndCommit) {
    const Translation tr = translatorWithRoutines().translate(
        QStringLiteral("begin\n"
                       "  korva.pkg_korva.registra(:A, 'x' || :B, sysdate);\n"
                       "  DELETE korva_mat.grupo WHERE codigo = :A;\n"
                       "  KORVA.SO_ATUALIZA;\n"
                       "  null;\n"
                       "  COMMIT;\n"
                       "end;\n"
                       "/\n"));
    EXPECT_TRUE(tr.block);
    ASSERT_EQ(tr.statements.size(), 4);
    EXPECT_EQ(tr.statements[0].kind, Kind::Call);
    EXPECT_EQ(tr.statements[0].sql,
              QStringLiteral(
                  "SELECT KORVA__PKG_KORVA__REGISTRA(:A, korva_concat('x', :B), korva_sysdate())"));
    EXPECT_EQ(tr.statements[1].kind, Kind::Dml);
    EXPECT_EQ(tr.statements[1].sql,
              QStringLiteral("DELETE FROM KORVA_MAT__GRUPO WHERE codigo = :A"));
    EXPECT_EQ(tr.statements[2].kind, Kind::Call);
    EXPECT_EQ(tr.statements[2].sql, QStringLiteral("SELECT KORVA__SO_ATUALIZA()"));
    EXPECT_EQ(tr.statements[3].kind, Kind::Commit);
    EXPECT_TRUE(tr.statements[3].sql.isEmpty());
}

TEST(SqlTranslator, BlockInAnyLayout) {
    const SqlTranslator t;
    // The block is recognised with or without a final semicolon, in mixed case, with tabs and
    // newlines, with no semicolon after the last call and with a trailing slash. In each layout
    // the first statement is the call.
    for (const char* sql : {"BEGIN korva.p(1); END;", "BEGIN korva.p(1); END",
                            "Begin\n\tkorva.p(1)\nEnd;\n/", "BEGIN korva.p(1); ROLLBACK; END;"}) {
        const Translation tr = t.translate(QString::fromUtf8(sql));
        EXPECT_TRUE(tr.block) << sql;
        ASSERT_GE(tr.statements.size(), 1) << sql;
        EXPECT_EQ(tr.statements[0].sql, QStringLiteral("SELECT KORVA__P(1)")) << sql;
    }
    // ROLLBACK inside a block becomes a second entry of Kind::Rollback.
    EXPECT_EQ(
        t.translate(QStringLiteral("BEGIN korva.p(1); ROLLBACK; END;")).statements.value(1).kind,
        Kind::Rollback);
}

// Blocks inside blocks run as their statements, in order, as the product's generation calls
// its procedure.
TEST(SqlTranslator, NestedBlocksAreTheirStatements) {
    const SqlTranslator t;
    // Two levels of begin/end around one call give a single Call statement; the blank space around
    // the keywords does not matter.
    const Translation once = t.translate(
        QStringLiteral(" begin  \n  begin \n   "
                       "KORVA_ven.pkg_produto.setar_parametros_inciais(:p_codigo_material); \n"
                       "  end;  \n end;   "));
    EXPECT_TRUE(once.block);
    ASSERT_EQ(once.statements.size(), 1);
    EXPECT_EQ(once.statements[0].sql,
              QStringLiteral(
                  "SELECT KORVA_VEN__PKG_PRODUTO__SETAR_PARAMETROS_INCIAIS(:p_codigo_material)"));
    EXPECT_EQ(once.statements[0].kind, Kind::Call);

    // Blocks nested three deep plus an UPDATE come out flattened in source order, and the END of a
    // CASE is not taken for the END of a block.
    const Translation mixed = t.translate(QStringLiteral(
        "BEGIN korva.a; BEGIN korva.b(CASE WHEN :x = 1 THEN 1 END); BEGIN korva.c; END; END; "
        "UPDATE korva.t SET n = CASE n WHEN 1 THEN 2 END; END;"));
    QStringList sql;
    for (const auto& st : mixed.statements) sql << st.sql;
    EXPECT_EQ(sql,
              QStringList({QStringLiteral("SELECT KORVA__A()"),
                           QStringLiteral("SELECT KORVA__B(CASE WHEN :x = 1 THEN 1 END)"),
                           QStringLiteral("SELECT KORVA__C()"),
                           QStringLiteral("UPDATE KORVA__T SET n = CASE n WHEN 1 THEN 2 END")}));
}

// One refusal: name is the test's name, oracle is the input that must be refused, and named is
// text the error message must contain.
struct ErrorCase {
    const char* name;
    const char* oracle;
    const char* named;  // the construct the message must name
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class Refuses : public ::testing::TestWithParam<ErrorCase> {};

// Passes only when translate throws TranslationError whose message holds the named text, compared
// case-insensitively. Returning normally fails the test and prints the first translated statement.
TEST_P(Refuses, NamingTheConstruct) {
    const ErrorCase& c = GetParam();
    try {
        const Translation tr = translatorWithRoutines().translate(QString::fromUtf8(c.oracle));
        FAIL() << "translated to " << tr.statements.value(0).sql.toStdString();
    } catch (const TranslationError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.named), Qt::CaseInsensitive))
            << e.message().toStdString();
    }
}

// The named text is either the construct itself (for example (+), :=, MERGE, CONNECT BY) or a
// description such as "more than one statement". ROWNUM is refused in every form that LIMIT cannot
// express: ORDER BY or GROUP BY at the same level, OR, >, = 2, parentheses, twice, in UPDATE, with
// aggregates, DISTINCT or UNION. Qualified names in CREATE TABLE must use a known schema. A nested
// block missing its END is refused even when the outer END is present.
const ErrorCase kErrors[] = {
    {"outer_join", "SELECT a FROM t, u WHERE t.k = u.k(+)", "(+)"},
    {"block_assignment", "BEGIN x := 1; END;", ":="},
    {"block_if", "BEGIN IF :A = 1 THEN korva.p; END IF; END;", "IF"},
    {"block_loop", "BEGIN LOOP korva.p; END LOOP; END;", "LOOP"},
    {"block_exception", "BEGIN korva.p; EXCEPTION WHEN OTHERS THEN NULL; END;", "EXCEPTION"},
    {"block_nested_exception", "BEGIN BEGIN korva.p; EXCEPTION WHEN OTHERS THEN NULL; END; END;",
     "EXCEPTION"},
    {"block_nested_without_end", "BEGIN BEGIN korva.p; END;", "END"},
    {"block_select_into", "BEGIN SELECT a INTO :x FROM t; END;", "SELECT"},
    {"block_unknown_package", "BEGIN dbms_output.put_line('x'); END;", "dbms_output.put_line"},
    {"block_named_argument", "BEGIN korva.p(a => 1); END;", "=>"},
    {"block_without_end", "BEGIN korva.p;", "END"},
    {"declare", "DECLARE x NUMBER; BEGIN NULL; END;", "DECLARE"},
    {"rownum_with_order_by", "SELECT a FROM t WHERE ROWNUM <= 10 ORDER BY a", "ORDER BY"},
    {"rownum_with_or", "SELECT a FROM t WHERE ROWNUM <= 3 OR a = 1", "OR"},
    {"rownum_greater", "SELECT a FROM t WHERE ROWNUM > 3", "ROWNUM"},
    {"rownum_equal_two", "SELECT a FROM t WHERE ROWNUM = 2", "ROWNUM"},
    {"rownum_in_parentheses", "SELECT a FROM t WHERE (ROWNUM <= 3)", "ROWNUM"},
    {"rownum_twice", "SELECT a FROM t WHERE ROWNUM <= 3 AND ROWNUM <= 2", "more than one ROWNUM"},
    {"rownum_in_update", "UPDATE t SET a = 1 WHERE ROWNUM = 1", "ROWNUM"},
    {"rownum_with_aggregate", "SELECT COUNT(*) FROM t WHERE ROWNUM <= 3", "aggregate"},
    {"rownum_with_group_by", "SELECT a FROM t WHERE ROWNUM <= 3 GROUP BY a", "GROUP BY"},
    {"rownum_with_distinct", "SELECT DISTINCT a FROM t WHERE ROWNUM <= 3", "DISTINCT"},
    {"rownum_in_union", "SELECT a FROM t WHERE ROWNUM = 1 UNION SELECT b FROM u", "UNION"},
    {"concat_after_plus", "SELECT a + b || c FROM t", "||"},
    {"concat_before_times", "SELECT a || b * 2 FROM t", "||"},
    {"concat_without_operand", "SELECT a || FROM t", "||"},
    {"connect_by", "SELECT a FROM t START WITH p IS NULL CONNECT BY PRIOR a = p", "CONNECT BY"},
    {"for_update", "SELECT a FROM t WHERE k = 1 FOR UPDATE NOWAIT", "FOR UPDATE"},
    {"merge", "MERGE INTO t USING u ON (t.a = u.a) WHEN MATCHED THEN UPDATE SET t.b = u.b",
     "MERGE"},
    {"two_statements", "SELECT 1 FROM dual; SELECT 2 FROM dual", "more than one statement"},
    {"unterminated_string", "SELECT 'abc FROM dual", "unterminated string"},
    {"unterminated_comment", "SELECT 1 /* x FROM dual", "unterminated comment"},
    {"unterminated_name", "SELECT \"abc FROM dual", "unterminated quoted name"},
    {"unbalanced_parentheses", "SELECT NVL(a, 1 FROM t", "parentheses"},
    {"case_without_end", "SELECT CASE WHEN a = 1 THEN 2 FROM t", "CASE"},
    {"schema_name_too_long", "SELECT * FROM korva.a.b", "korva.a.b"},
    {"create_package", "CREATE OR REPLACE PACKAGE korva.pkg AS END;", "PACKAGE"},
    {"create_trigger", "CREATE TRIGGER korva.tr BEFORE INSERT ON korva.t BEGIN NULL; END;",
     "TRIGGER"},
    {"create_temporary_table", "CREATE GLOBAL TEMPORARY TABLE korva.tmp (a NUMBER)", "GLOBAL"},
    {"create_table_unknown_schema", "CREATE TABLE scott.emp (a NUMBER)", "scott.emp"},
    {"disabled_constraint", "CREATE TABLE korva.t (a NUMBER, CONSTRAINT ck CHECK (a > 0) DISABLE)",
     "DISABLE"},
    {"alter_modify", "ALTER TABLE korva.t MODIFY a VARCHAR2(10)", "MODIFY"},
    {"alter_add_constraint", "ALTER TABLE korva.t ADD CONSTRAINT pk PRIMARY KEY (a)",
     "ADD CONSTRAINT"},
    {"sequence_cycle", "CREATE SEQUENCE korva.sq START WITH 1 CYCLE", "CYCLE"},
    {"sequence_increment_zero", "CREATE SEQUENCE korva.sq INCREMENT BY 0", "INCREMENT BY 0"},
    {"drop_user", "DROP USER scott", "DROP USER"},
};

INSTANTIATE_TEST_SUITE_P(SqlTranslator, Refuses, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- DDL

TEST(SqlTranslatorDdl, CreateTable) {
    // The storage clauses disappear: BYTE, ENABLE, USING INDEX TABLESPACE, and the trailing
    // TABLESPACE, PCTFREE, STORAGE and LOGGING. Each character column gets a TAMANHO_<column>
    // CHECK on length, placed after its DEFAULT and NOT NULL. DATE and TIMESTAMP get COLLATE
    // KORVA_DATE. Defaults of SYSDATE and USER become parenthesised calls, and '' becomes NULL.
    // Numeric and large-object types pass unchanged.
    const TranslatedStatement st = single(QStringLiteral(
        "CREATE TABLE KORVA_FIS.FILIAL (\n"
        "  CODIGO_EMPRESA NUMBER(6) NOT NULL,\n"
        "  NOME VARCHAR2(60 BYTE) DEFAULT 'x' NOT NULL ENABLE,\n"
        "  UF CHAR(2),\n"
        "  SIGLA NVARCHAR2(5),\n"
        "  DT DATE DEFAULT SYSDATE NOT NULL,\n"
        "  TS TIMESTAMP,\n"
        "  QTD NUMBER(15,4) DEFAULT -1, N NUMBER, I INTEGER,\n"
        "  OBS CLOB, FOTO BLOB, R RAW(16), L LONG,\n"
        "  CRIADO_POR VARCHAR2(30) DEFAULT USER,\n"
        "  E VARCHAR2(10) DEFAULT '',\n"
        "  GRUPO NUMBER(5) REFERENCES korva_mat.grupo (codigo) ON DELETE CASCADE,\n"
        "  CONSTRAINT PK_FILIAL PRIMARY KEY (CODIGO_EMPRESA) USING INDEX TABLESPACE KORVA_IDX,\n"
        "  CONSTRAINT FK_FILIAL_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)\n"
        "    REFERENCES KORVA_FIS.EMPRESA (CODIGO_EMPRESA) ON DELETE CASCADE,\n"
        "  CONSTRAINT CK_UF CHECK (UF IN ('SC', 'PR'))\n"
        ") TABLESPACE KORVA_DADOS PCTFREE 10 STORAGE (INITIAL 64K NEXT 1M) LOGGING;"));
    EXPECT_EQ(st.kind, Kind::Ddl);
    EXPECT_EQ(
        st.sql.toStdString(),
        "CREATE TABLE KORVA_FIS__FILIAL (\n"
        "  CODIGO_EMPRESA NUMBER(6) NOT NULL,\n"
        "  NOME VARCHAR2(60) DEFAULT 'x' NOT NULL CONSTRAINT TAMANHO_NOME CHECK (length(NOME) <= "
        "60),\n"
        "  UF CHAR(2) CONSTRAINT TAMANHO_UF CHECK (length(UF) <= 2),\n"
        "  SIGLA NVARCHAR2(5) CONSTRAINT TAMANHO_SIGLA CHECK (length(SIGLA) <= 5),\n"
        "  DT DATE COLLATE KORVA_DATE DEFAULT (korva_sysdate()) NOT NULL,\n"
        "  TS TIMESTAMP COLLATE KORVA_DATE,\n"
        "  QTD NUMBER(15,4) DEFAULT -1, N NUMBER, I INTEGER,\n"
        "  OBS CLOB, FOTO BLOB, R RAW(16), L LONG,\n"
        "  CRIADO_POR VARCHAR2(30) DEFAULT (korva_user()) CONSTRAINT TAMANHO_CRIADO_POR CHECK "
        "(length(CRIADO_POR) <= 30),\n"
        "  E VARCHAR2(10) DEFAULT NULL CONSTRAINT TAMANHO_E CHECK (length(E) <= 10),\n"
        "  GRUPO NUMBER(5) REFERENCES KORVA_MAT__GRUPO (codigo) ON DELETE CASCADE,\n"
        "  CONSTRAINT PK_FILIAL PRIMARY KEY (CODIGO_EMPRESA),\n"
        "  CONSTRAINT FK_FILIAL_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)\n"
        "    REFERENCES KORVA_FIS__EMPRESA (CODIGO_EMPRESA) ON DELETE CASCADE,\n"
        "  CONSTRAINT CK_UF CHECK (UF IN ('SC', 'PR'))\n"
        ")");
}

TEST(SqlTranslatorDdl, CreateTableWithDictionaryNames) {
    // Names with $ or # are quoted in the column, in the key list and in the CHECK built from the
    // column, and so is the derived constraint name "TAMANHO_COD#".
    EXPECT_EQ(single(QStringLiteral("CREATE TABLE SYS.USER$ (USER# NUMBER(10), NAME VARCHAR2(128), "
                                    "CONSTRAINT PK_USER PRIMARY KEY (USER#))"))
                  .sql.toStdString(),
              "CREATE TABLE \"SYS__USER$\" (\"USER#\" NUMBER(10), NAME VARCHAR2(128) CONSTRAINT "
              "TAMANHO_NAME CHECK "
              "(length(NAME) <= 128), CONSTRAINT PK_USER PRIMARY KEY (\"USER#\"))");
    EXPECT_EQ(single(QStringLiteral("CREATE TABLE korva.t (cod# VARCHAR2(3))")).sql.toStdString(),
              "CREATE TABLE KORVA__T (\"COD#\" VARCHAR2(3) CONSTRAINT \"TAMANHO_COD#\" CHECK "
              "(length(\"COD#\") <= 3))");
}

TEST(SqlTranslatorDdl, CreateTableInTheAutonomousStore) {
    // TABLESPACE korva_auto is the only storage clause that matters: it puts the table into the
    // korva_auto prefix, written in lower case, ahead of the usual physical name.
    EXPECT_EQ(single(QStringLiteral("CREATE TABLE korva.log_integracao (id NUMBER(10), dt DATE) "
                                    "TABLESPACE korva_auto STORAGE (INITIAL 1M)"))
                  .sql,
              QStringLiteral("CREATE TABLE korva_auto.KORVA__LOG_INTEGRACAO (id NUMBER(10), dt "
                             "DATE COLLATE KORVA_DATE)"));
}

TEST(SqlTranslatorDdl, CreateTableAsSelect) {
    // CREATE TABLE … AS SELECT only has its names rewritten and gets no length checks.
    const TranslatedStatement st =
        single(QStringLiteral("CREATE TABLE korva.copia AS SELECT * FROM korva.t"));
    EXPECT_EQ(st.kind, Kind::Ddl);
    EXPECT_EQ(st.sql, QStringLiteral("CREATE TABLE KORVA__COPIA AS SELECT * FROM KORVA__T"));
}

TEST(SqlTranslatorDdl, CreateOrReplaceViewDropsFirst) {
    // FORCE and WITH READ ONLY are dropped. OR REPLACE turns into a DROP VIEW IF EXISTS issued
    // before the plain CREATE VIEW, so the translation has two Ddl statements; the view's query is
    // translated like any other query.
    const Translation tr = translatorWithRoutines().translate(
        QStringLiteral("CREATE OR REPLACE FORCE VIEW SYS.ALL_USERS (USERNAME, USER_ID) AS\n"
                       "  SELECT NAME, USER# FROM SYS.USER$ WHERE TYPE# = 1 AND NAME = USER\n"
                       "WITH READ ONLY"));
    ASSERT_EQ(tr.statements.size(), 2);
    EXPECT_EQ(tr.statements[0].kind, Kind::Ddl);
    EXPECT_EQ(tr.statements[0].sql, QStringLiteral("DROP VIEW IF EXISTS SYS__ALL_USERS"));
    EXPECT_EQ(tr.statements[1].kind, Kind::Ddl);
    EXPECT_EQ(
        tr.statements[1].sql.toStdString(),
        "CREATE VIEW SYS__ALL_USERS (USERNAME, USER_ID) AS\n"
        "  SELECT NAME, \"USER#\" FROM \"SYS__USER$\" WHERE \"TYPE#\" = 1 AND NAME = korva_user()");

    // Without OR REPLACE a single CREATE VIEW comes out, and its query is rewritten (here the
    // concatenation).
    EXPECT_EQ(single(QStringLiteral("CREATE VIEW korva.v AS SELECT a || b x FROM korva.t")).sql,
              QStringLiteral("CREATE VIEW KORVA__V AS SELECT korva_concat(a, b) x FROM KORVA__T"));
}

TEST(SqlTranslatorDdl, CreateIndex) {
    // Storage clauses are dropped, and expression and DESC keys are kept. TABLESPACE KORVA_AUTO,
    // given in any case, prefixes only the index name with korva_auto; the indexed table keeps its
    // physical name.
    const struct {
        const char* oracle;
        const char* expected;
    } cases[] = {
        {"CREATE INDEX korva_mat.ix_material_nome ON korva_mat.material (empresa, UPPER(nome)) "
         "TABLESPACE korva_idx PCTFREE 10",
         "CREATE INDEX KORVA_MAT__IX_MATERIAL_NOME ON KORVA_MAT__MATERIAL (empresa, UPPER(nome))"},
        {"CREATE UNIQUE INDEX korva.uk_x ON korva.x(a DESC)",
         "CREATE UNIQUE INDEX KORVA__UK_X ON KORVA__X(a DESC)"},
        {"CREATE INDEX korva.ix_log ON korva.log_integracao(id) TABLESPACE KORVA_AUTO",
         "CREATE INDEX korva_auto.KORVA__IX_LOG ON KORVA__LOG_INTEGRACAO(id)"},
    };
    for (const auto& c : cases) {
        const TranslatedStatement st = single(QString::fromUtf8(c.oracle));
        EXPECT_EQ(st.kind, Kind::Ddl);
        EXPECT_EQ(st.sql.toStdString(), c.expected);
    }
}

TEST(SqlTranslatorDdl, CreateSequence) {
    // CREATE SEQUENCE gives no SQL, only the physical name, start and increment. Both default to
    // 1. Without START WITH, MINVALUE sets the start (10), and so does a negative increment (-1).
    // CACHE, NOCACHE, NOCYCLE and ORDER have no effect, and an unqualified name is only
    // upper-cased.
    const struct {
        const char* oracle;
        const char* name;
        qint64 start;
        qint64 increment;
    } cases[] = {
        {"CREATE SEQUENCE korva_mat.sq_grupo START WITH 100 INCREMENT BY 2 MINVALUE 1 MAXVALUE "
         "999999 "
         "NOCACHE NOCYCLE ORDER",
         "KORVA_MAT__SQ_GRUPO", 100, 2},
        {"create sequence KORVA.SQ_LOTE cache 20;", "KORVA__SQ_LOTE", 1, 1},
        {"CREATE SEQUENCE korva.sq_x MINVALUE 10", "KORVA__SQ_X", 10, 1},
        {"CREATE SEQUENCE korva.sq_desc INCREMENT BY -1", "KORVA__SQ_DESC", -1, -1},
        {"CREATE SEQUENCE sq_local START WITH -5", "SQ_LOCAL", -5, 1},
    };
    for (const auto& c : cases) {
        const TranslatedStatement st = single(QString::fromUtf8(c.oracle));
        EXPECT_EQ(st.kind, Kind::CreateSequence) << c.oracle;
        EXPECT_TRUE(st.sql.isEmpty()) << c.oracle;
        EXPECT_EQ(st.sequence.name.toStdString(), c.name);
        EXPECT_EQ(st.sequence.startWith, c.start) << c.oracle;
        EXPECT_EQ(st.sequence.incrementBy, c.increment) << c.oracle;
    }
}

TEST(SqlTranslatorDdl, Drop) {
    // CASCADE CONSTRAINTS and PURGE are dropped, IF EXISTS is kept, and a $ name is quoted.
    const struct {
        const char* oracle;
        const char* expected;
    } cases[] = {
        {"DROP TABLE korva_mat.grupo CASCADE CONSTRAINTS PURGE", "DROP TABLE KORVA_MAT__GRUPO"},
        {"DROP VIEW sys.all_users", "DROP VIEW SYS__ALL_USERS"},
        {"DROP INDEX korva.ix_log;", "DROP INDEX KORVA__IX_LOG"},
        {"DROP TABLE IF EXISTS sys.user$", "DROP TABLE IF EXISTS \"SYS__USER$\""},
    };
    for (const auto& c : cases) {
        const TranslatedStatement st = single(QString::fromUtf8(c.oracle));
        EXPECT_EQ(st.kind, Kind::Ddl);
        EXPECT_EQ(st.sql.toStdString(), c.expected);
    }
    // DROP SEQUENCE carries only the physical name, in sequence.name, for the caller to act on.
    const TranslatedStatement seq = single(QStringLiteral("DROP SEQUENCE korva_mat.sq_grupo"));
    EXPECT_EQ(seq.kind, Kind::DropSequence);
    EXPECT_EQ(seq.sequence.name, QStringLiteral("KORVA_MAT__SQ_GRUPO"));
    EXPECT_TRUE(seq.sql.isEmpty());
}

TEST(SqlTranslatorDdl, AlterTable) {
    // ADD with a parenthesised list becomes one ALTER … ADD COLUMN per column, in order. Each
    // column gets the same length check, collation and default rewriting as in CREATE TABLE.
    const Translation add = translatorWithRoutines().translate(QStringLiteral(
        "ALTER TABLE korva_mat.grupo ADD (obs VARCHAR2(200), dt_alt DATE DEFAULT SYSDATE)"));
    ASSERT_EQ(add.statements.size(), 2);
    EXPECT_EQ(
        add.statements[0].sql.toStdString(),
        "ALTER TABLE KORVA_MAT__GRUPO ADD COLUMN obs VARCHAR2(200) CONSTRAINT TAMANHO_OBS CHECK "
        "(length(obs) <= 200)");
    EXPECT_EQ(add.statements[1].sql.toStdString(),
              "ALTER TABLE KORVA_MAT__GRUPO ADD COLUMN dt_alt DATE COLLATE KORVA_DATE DEFAULT "
              "(korva_sysdate())");

    const struct {
        const char* oracle;
        const char* expected;
    } cases[] = {
        {"ALTER TABLE korva.t ADD ativo CHAR(1) DEFAULT 'S' NOT NULL",
         "ALTER TABLE KORVA__T ADD COLUMN ativo CHAR(1) DEFAULT 'S' NOT NULL CONSTRAINT "
         "TAMANHO_ATIVO CHECK "
         "(length(ativo) <= 1)"},
        {"ALTER TABLE korva.t DROP COLUMN obs", "ALTER TABLE KORVA__T DROP COLUMN obs"},
        {"ALTER TABLE korva.t RENAME TO t2", "ALTER TABLE KORVA__T RENAME TO KORVA__T2"},
        {"ALTER TABLE korva.t RENAME COLUMN a TO b", "ALTER TABLE KORVA__T RENAME COLUMN a TO b"},
    };
    for (const auto& c : cases) {
        const TranslatedStatement st = single(QString::fromUtf8(c.oracle));
        EXPECT_EQ(st.kind, Kind::Ddl);
        EXPECT_EQ(st.sql.toStdString(), c.expected);
    }
}

TEST(SqlTranslator, NamingHelpers) {
    // physicalName upper-cases both parts and joins them with __. isSchema ignores case and
    // rejects KORVA_AUTO, which only ever appears as a prefix chosen by tablespace.
    EXPECT_EQ(SqlTranslator::physicalName(QStringLiteral("korva_mat"), QStringLiteral("Material")),
              QStringLiteral("KORVA_MAT__MATERIAL"));
    EXPECT_TRUE(SqlTranslator::isSchema(QStringLiteral("korva_agr")));
    EXPECT_TRUE(SqlTranslator::isSchema(QStringLiteral("SYS")));
    EXPECT_FALSE(SqlTranslator::isSchema(QStringLiteral("KORVA_AUTO")));
    EXPECT_FALSE(SqlTranslator::isSchema(QStringLiteral("SCOTT")));
}

}  // namespace

TEST(SqlTranslatorBareTableNames, QualifyColumnsOfUnaliasedSchemaTables) {
    const db::SqlTranslator tr;
    // Uses the default translator (no routine lookup) and takes the first statement's SQL.
    const auto sql = [&](const char* s) { return tr.translate(QString::fromUtf8(s)).statements.at(0).sql; };
    // A bare table name used as a qualifier (user$.user#) becomes the quoted physical name, but
    // only when the table has no alias in FROM.
    EXPECT_EQ(sql("SELECT name FROM sys.user$ WHERE exists (select * from sys.sysauth$ privs "
                  "where privs.grantee# = user$.user#)"),
              "SELECT name FROM \"SYS__USER$\" WHERE exists (select * from \"SYS__SYSAUTH$\" privs "
              "where privs.\"GRANTEE#\" = \"SYS__USER$\".\"USER#\")");
    // an alias of the same name hides the table, as in Oracle: left alone
    EXPECT_EQ(sql("SELECT material.codigo FROM korva_mat.material material"),
              "SELECT material.codigo FROM KORVA_MAT__MATERIAL material");
}

// Input of any size is translated or refused with a message, never a crash; a chain of
// any length is joined within the engine's limit of arguments per call.
TEST(SqlTranslator, LongAndDeepStatements) {
    // Builds SELECT, then levels '(' characters, 1, the matching ')' characters, then X FROM DUAL;
    // 200 levels must translate.
    const auto nested = [](int levels) {
        return QStringLiteral("SELECT ") + QString(levels, QLatin1Char('(')) + QStringLiteral("1") +
               QString(levels, QLatin1Char(')')) + QStringLiteral(" X FROM DUAL");
    };
    EXPECT_NO_THROW(single(nested(200)));
    // 10000 parentheses, or 5000 nested CASE expressions, must be refused with "nested too deeply"
    // and not exhaust the stack.
    for (const QString& deep : {nested(10000), QStringLiteral("SELECT ") +
                                                   QStringLiteral("CASE WHEN 1 = 1 THEN ").repeated(5000) +
                                                   QStringLiteral("1") + QStringLiteral(" END").repeated(5000) +
                                                   QStringLiteral(" FROM DUAL")}) {
        try {
            single(deep);
            ADD_FAILURE() << "accepted";
        } catch (const TranslationError& e) {
            EXPECT_TRUE(e.message().contains("nested too deeply")) << e.message().toStdString();
        }
    }
    // 128 operands already exceed the 100-argument limit, and 1000 needs several levels of calls.
    for (const int operands : {128, 1000}) {
        QStringList parts;
        for (int i = 0; i < operands; ++i) parts << QStringLiteral("'a'");
        const QString sql = single(QStringLiteral("SELECT ") + parts.join(QStringLiteral(" || ")) +
                                   QStringLiteral(" X FROM DUAL")).sql;
        // no call gets more than a hundred arguments
        int widest = 0;
        // Each piece after a korva_concat( opening is cut at its first ')' and its commas plus one
        // are counted. The literals contain neither commas nor parentheses, so this gives the
        // argument count of that piece. The leading SELECT piece has no ')', counts 1 and leaves
        // the maximum unchanged.
        for (const QString& call : sql.split(QStringLiteral("korva_concat(")))
            widest = std::max(widest, int(call.left(call.indexOf(QLatin1Char(')'))).count(QLatin1Char(','))) + 1);
        EXPECT_LE(widest, 100) << operands;
        // Counting the literals shows that splitting the chain neither loses nor repeats an
        // operand.
        EXPECT_EQ(sql.count(QStringLiteral("'a'")), operands);
    }
}
