/*
 * Translates one Oracle-dialect SQL text into statements for either the embedded engine or the
 * server. translate tokenizes the text and hands the tokens to a Rewriter. Its run method takes
 * either one statement or the statements of a BEGIN ... END block, and dispatches each by its
 * leading keyword to query or DML rendering or to the DDL builders. Rendering works on token index
 * ranges in two passes. First, plan records per-token Edits (ROWNUM to LIMIT, MINUS to EXCEPT,
 * subquery aliases, removed tokens). Then emitRange writes the tokens, rewriting operands, names,
 * concatenation and division as it goes. The paren and CASE pairs in match_ are computed once in
 * the constructor and used by every step. Constructs that cannot be translated throw
 * TranslationError through fail.
 */
#include "database/SqlTranslator.h"

#include <QScopeGuard>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "db/Errors.h"
#include "db/SqlTokenizer.h"

namespace db {

namespace {

using sql::Token;
using sql::TokenType;
using Kind = TranslatedStatement::Kind;

// Schemas that may qualify tables, sequences and routines. isSchema compares an unquoted name
// case-insensitively; isSchemaPart compares a quoted name exactly against these.
const QLatin1String kSchemas[] = {QLatin1String("KORVA"),        QLatin1String("KORVA_MAT"),
                                  QLatin1String("KORVA_VEN"),    QLatin1String("KORVA_FIS"),
                                  QLatin1String("KORVA_FIN"),    QLatin1String("KORVA_AGR"),
                                  QLatin1String("KORVA_PEC"),    QLatin1String("KORVA_PCP"),
                                  QLatin1String("KORVA_RH"),     QLatin1String("BRIVENTO$AUD"),
                                  QLatin1String("SYS")};

// A keyword with its length known at compile time.
struct Word {
    // N counts the literal's terminating NUL, hence N - 1 as the length.
    template <size_t N>
    constexpr Word(const char (&s)[N]) : text(s, N - 1) {}  // NOLINT: implicit on purpose
    QLatin1String text;
};
using Words = std::initializer_list<Word>;

// Words after which a name is not an alias and a sign is unary; never an operand.
const Words kKeywords = {
    "SELECT", "DISTINCT", "UNIQUE", "ALL",     "FROM",  "WHERE",     "AND",    "OR",
    "NOT",    "ON",       "SET",    "VALUES",  "THEN",  "ELSE",      "WHEN",   "CASE",
    "IN",     "IS",       "LIKE",   "BETWEEN", "BY",    "HAVING",    "RETURN", "RETURNING",
    "INTO",   "DEFAULT",  "EXISTS", "UNION",   "MINUS", "INTERSECT", "EXCEPT", "PRIOR",
    "ESCAPE", "USING",    "ANY",    "SOME",    "WITH",  "AS",        "JOIN",   "TABLE",
    "UPDATE", "DELETE",   "INSERT", "CONNECT", "OVER",  "ORDER",     "GROUP"};
// A name right after one of these words is a table, so a "(" after it is a column list, not a call
// (tableContext).
const Words kTableContext = {"FROM", "JOIN", "INTO", "UPDATE", "TABLE", "REFERENCES", "DELETE"};
// An aggregate call in a select list marks its block aggregate, which finishFrame then refuses
// together with ROWNUM.
const Words kAggregates = {"COUNT",   "SUM",    "AVG",      "MIN",   "MAX",
                           "LISTAGG", "STDDEV", "VARIANCE", "MEDIAN"};
// On the server, a call of one of these is wrapped in NULLIF(..., '').
const Words kTextResults = {"SUBSTR", "TRIM",  "LTRIM",    "RTRIM",   "REPLACE",
                             "LPAD",   "RPAD",  "TRANSLATE", "TO_CHAR", "REGEXP_REPLACE"};
// Words that begin a table-level constraint item in CREATE TABLE; ALTER TABLE ADD refuses them.
const Words kConstraintStart = {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"};
// Words that end a column's DEFAULT expression (defaultEnd).
const Words kDefaultStop = {"NOT",     "NULL",     "CONSTRAINT", "PRIMARY",
                            "UNIQUE",  "CHECK",    "REFERENCES", "ENABLE",
                            "DISABLE", "VALIDATE", "NOVALIDATE", "USING"};
// Constraint state options that are removed from the output.
const Words kConstraintNoise = {"ENABLE", "VALIDATE", "NOVALIDATE", "RELY", "NORELY"};
// Words that cannot begin a statement inside a BEGIN ... END block; blockStatement refuses them by
// name.
const Words kNotInBlock = {"IF",        "LOOP",  "WHILE",  "FOR",       "DECLARE", "BEGIN",
                           "EXCEPTION", "RAISE", "RETURN", "EXIT",      "GOTO",    "EXECUTE",
                           "OPEN",      "FETCH", "CLOSE",  "CASE",      "SELECT",  "WITH",
                           "CREATE",    "DROP",  "ALTER",  "TRUNCATE",  "END",     "ELSE",
                           "ELSIF",     "WHEN",  "PRAGMA", "SAVEPOINT", "CONTINUE"};

// Every untranslatable construct leaves through this exception; the message names the construct.
[[noreturn]] void fail(const QString& message) {
    throw TranslationError(message);
}

// True for letters, digits and underscores not starting with a digit; an empty name, "1A" or
// "USER$" are not plain.
bool plainName(QStringView s) {
    if (s.isEmpty() || s.front().isDigit()) return false;
    for (QChar c : s) {
        if (!c.isLetterOrNumber() && c != u'_') return false;
    }
    return true;
}

// Quotes inside the name are doubled, e.g. A"B becomes "A""B".
QString quoteIfNeeded(const QString& s) {
    if (plainName(s)) return s;
    QString q = s;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// How much of the text before a token is copied: all of it (whitespace and comments), only when it
// holds a comment, or nothing.
enum class Lead { Full, CommentsOnly, None };

// Planned changes for one token. emitToken applies them in this order: prefix, lead, text (or
// replacement), append.
struct Edit {
    QString text;    // replaces the token when `replaced`
    QString prefix;  // goes in front of the token and its lead
    QString append;  // goes right after the token
    bool replaced = false;
    bool removed = false;
};

// A name read in DDL: sql is what goes into the output, and bare and leaf are physical names in
// upper case unless quoted.
struct DdlName {
    QString sql;     // as written into the statement, quoted when needed
    QString bare;    // physical name without quotes
    QString schema;  // empty when unqualified
    QString leaf;    // the name without its schema
};

// Rewrites one input text. Works on token indices; edits planned for a token (ROWNUM,
// removed conditions, LIMIT) are applied when the token is emitted.
class Rewriter {
public:
    // edits_ has one entry more than there are tokens, so the position after the last token can
    // carry a prefix such as a LIMIT. matchPairs runs here so every later step can jump between
    // pairs; unbalanced parentheses fail before anything is written.
    Rewriter(QStringView src, const sql::Tokens& toks, const SqlTranslator::RoutineLookup& lookup,
             Dialect dialect)
        : server_(dialect == Dialect::Server),
          src_(src),
          toks_(toks),
          t_(toks.tokens),
          n_(int(toks.tokens.size())),
          lookup_(lookup),
          match_(size_t(n_), -1),
          edits_(size_t(n_) + 1) {
        matchPairs();
    }

    Translation run();
    bool sessionTables() const { return sessionTables_; }

private:
    // Where the planner stands in the current SELECT block.
    enum class Clause { None, Select, From, Where, Tail };
    // One SELECT of a frame. where is the WHERE token and whereEnd the token that closes that
    // clause, -1 while it is still open. The flags are what make ROWNUM with a LIMIT refused.
    // rownums are the ROWNUM tokens found directly in the WHERE.
    struct Block {
        int where = -1;
        int whereEnd = -1;
        bool distinct = false;
        bool grouped = false;
        bool ordered = false;
        bool aggregate = false;
        std::vector<int> rownums;
    };
    // One level of parentheses during planning; setOp is set when its blocks are joined by UNION,
    // INTERSECT, MINUS or EXCEPT.
    struct Frame {
        std::vector<Block> blocks;
        Clause clause = Clause::None;
        bool setOp = false;
    };

    const bool server_;
    // Mutable because the const qualified() sets it when it maps a name to pg_temp.
    mutable bool sessionTables_ = false;
    bool ddl_ = false;  // schema scripts name the tables themselves
    // The three tables that become the session's own temporary tables on the server.
    static bool sessionTable(const QString& schema, const QString& name) {
        return (schema == QLatin1String("KORVA") &&
                (name == QLatin1String("KORVA_SESSION") || name == QLatin1String("CLAUSULA_IN"))) ||
               (schema == QLatin1String("KORVA_FIS") && name == QLatin1String("INCONSISTENCIA_CONTABILIZACAO"));
    }

    // --- token access
    TokenType type(int i) const { return t_[size_t(i)].type; }
    // A view into the source; it is valid only while src_ lives.
    QStringView text(int i) const {
        const Token& t = t_[size_t(i)];
        return src_.mid(t.start, t.length);
    }
    QString upper(int i) const { return text(i).toString().toUpper(); }
    // Bounds are checked here, so callers may probe i - 1 or i + 1 freely.
    bool isName(int i) const {
        return i >= 0 && i < n_ &&
               (type(i) == TokenType::Ident || type(i) == TokenType::QuotedIdent);
    }
    // Matches only unquoted identifiers, so a quoted "SELECT" is never the keyword; the length
    // check stops prefix matches.
    bool word(int i, Word w) const {
        if (i < 0 || i >= n_ || type(i) != TokenType::Ident) return false;
        const QStringView t = text(i);
        return t.size() == w.text.size() && t.compare(w.text, Qt::CaseInsensitive) == 0;
    }
    bool wordIn(int i, const Words& words) const {
        if (i < 0 || i >= n_ || type(i) != TokenType::Ident) return false;
        for (const Word& w : words) {
            if (word(i, w)) return true;
        }
        return false;
    }
    // Matches one- or two-character operators; the exact length means "<" never matches "<=".
    template <size_t N>
    bool op(int i, const char (&o)[N]) const {
        static_assert(N == 2 || N == 3);
        if (i < 0 || i >= n_ || type(i) != TokenType::Op) return false;
        const Token& t = t_[size_t(i)];
        if (t.length != qsizetype(N - 1) || src_[t.start] != QLatin1Char(o[0])) return false;
        return N == 2 || src_[t.start + 1] == QLatin1Char(o[1]);
    }
    // A token beside a dot is part of a qualified name and never a keyword.
    bool dotted(int i) const { return op(i - 1, ".") || op(i + 1, "."); }
    bool isKeyword(int i) const {
        return type(i) == TokenType::Ident && !dotted(i) && wordIn(i, kKeywords);
    }
    bool arithmetic(int i) const { return op(i, "+") || op(i, "-") || op(i, "*") || op(i, "/"); }
    // The whitespace and comments before token i; at i == n_ it is the text after the last token.
    QStringView leadText(int i) const {
        if (i >= n_) return src_.mid(toks_.trailStart);
        const Token& t = t_[size_t(i)];
        return src_.mid(t.leadStart, t.start - t.leadStart);
    }
    bool leadHasComment(int i) const {
        return i >= n_ ? toks_.trailHasComment : t_[size_t(i)].leadHasComment;
    }
    // Source text from token b up to token e, exclusive, without b's lead; used in error messages.
    QString written(int b, int e) const {
        const Token& last = t_[size_t(e - 1)];
        return src_.mid(t_[size_t(b)].start, last.start + last.length - t_[size_t(b)].start)
            .toString();
    }
    // Without a lookup no name is a routine.
    bool routine(const QString& physical) const { return lookup_ && lookup_(physical); }

    // Oracle lets a column be qualified by the bare name of a schema table written without
    // an alias ("FROM sys.user$ ... user$.user#"): such bare names map to the physical table.
    void collectBareTables() {
        if (server_) return;  // the server knows a schema table by its bare name itself
        for (int i = 0; i + 2 < n_; ++i) {
            // A schema part followed by ". name" and not itself after a dot, e.g. SYS in
            // "sys.user$".
            if (!isSchemaPart(i) || op(i - 1, ".") || !op(i + 1, ".") || !isName(i + 2)) continue;
            const int next = i + 3;
            // A further dot or a "(" means a column or a call, not a table.
            if (op(next, ".") || op(next, "(")) continue;
            // A following non-keyword name or AS is an alias, and an aliased table is not referred
            // to by its bare name.
            const bool aliased =
                next < n_ && ((type(next) == TokenType::Ident && !isKeyword(next)) || word(next, "AS"));
            // "FROM sys.user$ WHERE" maps USER$ to SYS__USER$.
            if (!aliased) bareTables_.insert(partPhysical(i + 2), partPhysical(i) + QLatin1String("__") + partPhysical(i + 2));
        }
    }
    QHash<QString, QString> bareTables_;

    // --- names
    QString partPhysical(int i) const {
        // A quoted part is kept as written; an unquoted part is folded to upper case, as Oracle
        // does.
        if (type(i) == TokenType::QuotedIdent) return unquoted(i);
        return upper(i);
    }
    // A schema object as it goes out: one table per qualified name on the embedded engine;
    // on the server the schema is real and a package's routine is schema.PACKAGE__ROUTINE.
    QString qualified(const std::vector<int>& parts, size_t count) const {
        // Later parts are joined with "__": KORVA.PKG.R gives rest PKG__R, which becomes
        // KORVA.PKG__R on the server and one name, KORVA__PKG__R, on the embedded engine.
        QString rest = partPhysical(parts[1]);
        for (size_t p = 2; p < count; ++p) rest += QLatin1String("__") + partPhysical(parts[p]);
        // Only two-part names outside DDL, so schema scripts still create and alter the real
        // tables.
        if (server_ && !ddl_ && count == 2 && sessionTable(partPhysical(parts[0]), rest)) {
            // Oracle's temporary tables are the session's own temporary tables there
            sessionTables_ = true;
            return QStringLiteral("pg_temp.") + rest;
        }
        if (server_) return quoteIfNeeded(partPhysical(parts[0])) + QLatin1Char('.') + quoteIfNeeded(rest);
        return quoteIfNeeded(partPhysical(parts[0]) + QLatin1String("__") + rest);
    }
    // Strips the outer quotes and undoubles inner ones.
    QString unquoted(int i) const {
        QString s = text(i).mid(1, text(i).size() - 2).toString();
        s.replace(QLatin1String("\"\""), QLatin1String("\""));
        return s;
    }
    // An unquoted part matches a schema in any case; a quoted one must match it exactly.
    bool isSchemaPart(int i) const {
        if (type(i) == TokenType::Ident) return SqlTranslator::isSchema(text(i).toString());
        if (type(i) != TokenType::QuotedIdent) return false;
        const QString s = unquoted(i);
        for (QLatin1String schema : kSchemas) {
            if (s == schema) return true;
        }
        return false;
    }
    // An unqualified name as it goes out: names with $ or # are quoted (upper case, as
    // Oracle folds them).
    QString identText(int i) const {
        // Unquoted names with $ or # become quoted upper case: user$ becomes "USER$".
        if (type(i) == TokenType::Ident && !plainName(text(i))) return quoteIfNeeded(upper(i));
        if (server_ && type(i) == TokenType::QuotedIdent) {
            // Oracle's "NAME" is the name written without quotes, which the server keeps in
            // lower case
            const QString s = unquoted(i);
            // Only all-upper plain names are lowered; "Mixed" or "_1" keep their text as written.
            if (plainName(s) && s == s.toUpper() && s != s.toLower())
                return QLatin1Char('"') + s.toLower() + QLatin1Char('"');
        }
        return text(i).toString();
    }
    int nameEnd(int i, int e) const;
    bool tableContext(int i) const { return wordIn(i - 1, kTableContext) && !dotted(i - 1); }
    bool aliasPosition(int i) const;
    bool unaryPosition(int i) const;

    // --- emission
    void emitLead(QString& out, int i, Lead lead) const {
        if (lead == Lead::None) return;
        if (lead == Lead::CommentsOnly && !leadHasComment(i)) return;
        out += leadText(i);
    }
    void emitToken(QString& out, int i, Lead lead, const QString& override = QString()) const;
    void emitRange(QString& out, int b, int e);
    // The depth limit of emitRange's recursion.
    static constexpr int kMaxNesting = 250;
    int depth_ = 0;
    int operandEnd(int i, int e) const;
    int primaryEnd(int i, int e) const;
    void emitOperand(QString& out, int b, int oe, Lead lead);
    void emitDivisor(QString& out, int b, int de);
    void emitPrimary(QString& out, int i, int pe, Lead lead);
    void emitName(QString& out, int b, int ne, Lead lead, bool call) const;
    void emitDecode(QString& out, int name, Lead lead);
    int emitConcat(QString& out, int b, int e);
    // Plans, then emits the range, then writes the prefix planned for the end position (a LIMIT).
    // std::exchange clears it so a later range ending at the same token does not write it again.
    void translateInto(QString& out, int b, int e) {
        plan(b, e);
        emitRange(out, b, e);
        out += std::exchange(edits_[size_t(e)].prefix, QString());
    }
    // The whole statement with its trailing text, trimmed.
    QString render(int b, int e) {
        QString out;
        translateInto(out, b, e);
        out += leadText(e);
        return out.trimmed();
    }
    // The source exactly as written, comments included, for statements passed through
    // untranslated.
    QString raw(int b, int e) const {
        const Token& first = t_[size_t(b)];
        const Token& last = t_[size_t(e - 1)];
        QString out =
            src_.mid(first.leadStart, last.start + last.length - first.leadStart).toString();
        out += leadText(e);
        return out.trimmed();
    }

    // --- planning (ROWNUM, set operators, constructs that cannot be translated)
    void matchPairs();
    void plan(int b, int e);
    void planRownum(std::vector<Frame>& frames, int i);
    void finishFrame(Frame& f, int end);
    void aliasSubquery(int open);
    // Counter for the korva_sN names given to unnamed FROM subqueries.
    int subqueries_ = 0;

    // --- statements
    int programTag() const;
    void statement(int b, int e, QList<TranslatedStatement>& out, bool inBlock);
    void block(int b, int e, QList<TranslatedStatement>& out);
    int blockEnd(int b, int e) const;
    void blockStatement(int b, int e, QList<TranslatedStatement>& out);
    void dml(int b, int e, QList<TranslatedStatement>& out);
    void aliasAs(int i, int e);
    int createdObject(int b) const;
    void create(int b, int e, QList<TranslatedStatement>& out);
    void createTable(int b, int tableWord, int e, QList<TranslatedStatement>& out);
    void createView(int b, int i, int e, bool orReplace, QList<TranslatedStatement>& out);
    void createIndex(int b, int i, int e, bool unique, QList<TranslatedStatement>& out);
    void createSequence(int i, int e, QList<TranslatedStatement>& out);
    void drop(int b, int e, QList<TranslatedStatement>& out);
    void alter(int b, int e, QList<TranslatedStatement>& out);
    void truncate(int b, int e, QList<TranslatedStatement>& out);

    // --- DDL pieces
    DdlName readName(int& i, int e) const;
    std::vector<std::pair<int, int>> splitTop(int b, int e) const;
    int toCharNumberBind(int open) const;
    bool autonomousStore(int b, int e) const;
    void column(QString& out, int b, int e);
    QString serverType(const QString& typeName, int at, int args, int end) const;
    void constraints(QString& out, int b, int e);
    int defaultEnd(int b, int e) const;
    bool simpleDefault(int b, int e) const;
    qint64 signedNumber(int& i, int e) const;

    // Appends a statement with only its kind and SQL set.
    static void add(QList<TranslatedStatement>& out, Kind kind, const QString& sql) {
        TranslatedStatement st;
        st.kind = kind;
        st.sql = sql;
        out.append(st);
    }

    QStringView src_;
    const sql::Tokens& toks_;
    const std::vector<Token>& t_;
    const int n_;
    const SqlTranslator::RoutineLookup& lookup_;
    std::vector<int> match_;   // ( <-> ) and CASE <-> END
    std::vector<Edit> edits_;  // one per token plus one for the end of the text
};

// Pairs are matched with two stacks, so the nesting of parentheses and CASE need not align.
void Rewriter::matchPairs() {
    std::vector<int> parens;
    std::vector<int> cases;
    for (int i = 0; i < n_; ++i) {
        if (op(i, "(")) {
            parens.push_back(i);
        } else if (op(i, ")")) {
            // A ")" before any "(" fails.
            if (parens.empty()) fail(QStringLiteral("unbalanced parentheses"));
            match_[size_t(i)] = parens.back();
            match_[size_t(parens.back())] = i;
            parens.pop_back();
        } else if (word(i, "CASE") && !dotted(i)) {
            cases.push_back(i);
        } else if (word(i, "END") && !dotted(i) && !cases.empty()) {
            match_[size_t(i)] = cases.back();
            match_[size_t(cases.back())] = i;
            cases.pop_back();
        }
    }
    if (!parens.empty()) fail(QStringLiteral("unbalanced parentheses"));
}

int Rewriter::programTag() const {
    for (const sql::Comment& c : toks_.comments) {
        const QStringView s = src_.mid(c.start, c.length);
        for (qsizetype p = s.indexOf(u"PRG", 0, Qt::CaseInsensitive); p >= 0;
             p = s.indexOf(u"PRG", p + 3, Qt::CaseInsensitive)) {
            qsizetype j = p + 3;
            while (j < s.size() && s[j].isSpace()) ++j;
            if (j >= s.size() || s[j] != u'#') continue;
            ++j;
            while (j < s.size() && s[j].isSpace()) ++j;
            int value = 0;
            int digits = 0;
            // At most 9 digits, so the value stays within an int.
            while (j < s.size() && s[j].isDigit() && digits < 9) {
                value = value * 10 + s[j].digitValue();
                ++digits;
                ++j;
            }
            if (digits > 0) return value;
        }
    }
    return 0;
}

// ---------------------------------------------------------------- names and operands

int Rewriter::nameEnd(int i, int e) const {
    // Walks past ". name" pairs; a ".*" ends the name and includes the star. For A . B . * it
    // returns the index after the *; a dot followed by anything else is left out.
    int j = i + 1;
    while (j + 1 < e && op(j, ".")) {
        if (isName(j + 1)) {
            j += 2;
        } else if (op(j + 1, "*")) {
            j += 2;
            break;
        } else {
            break;
        }
    }
    return j;
}

// An alias may follow AS, a ")", a non-keyword name, or a literal or bind. This is how "SELECT x
// USER" reads USER as an alias rather than the function.
bool Rewriter::aliasPosition(int i) const {
    const int p = i - 1;
    if (p < 0) return false;
    if (word(p, "AS")) return true;
    switch (type(p)) {
        case TokenType::Op:
            return op(p, ")");
        case TokenType::Ident:
            return !isKeyword(p);
        default:
            return true;
    }
}

// A sign is unary at the start, after any operator but ")", and after a keyword. After a name,
// literal or bind it is binary, so "a - 1" subtracts and "(-1" negates.
bool Rewriter::unaryPosition(int i) const {
    const int p = i - 1;
    if (p < 0) return true;
    switch (type(p)) {
        case TokenType::Op:
            return !op(p, ")");
        case TokenType::Ident:
            return isKeyword(p);
        default:
            return false;
    }
}

// A removed token keeps only the comments of its lead, or nothing when lead is None. Its prefix
// and append are still written, so a LIMIT or alias planned on it survives.
void Rewriter::emitToken(QString& out, int i, Lead lead, const QString& override) const {
    const Edit& ed = edits_[size_t(i)];
    out += ed.prefix;
    if (ed.removed) {
        emitLead(out, i, lead == Lead::None ? Lead::None : Lead::CommentsOnly);
        out += ed.append;
        return;
    }
    emitLead(out, i, lead);
    if (ed.replaced)
        out += ed.text;
    else if (!override.isNull())
        out += override;
    else
        out += text(i);
    out += ed.append;
}

void Rewriter::emitRange(QString& out, int b, int e) {
    // Each level of parentheses (or CASE) is a level of this recursion: a statement nested
    // deeper than any screen writes is refused instead of exhausting the stack.
    if (++depth_ > kMaxNesting)
        fail(QStringLiteral("statement nested too deeply (more than %1 levels)").arg(kMaxNesting));
    // The guard undoes the increment on every exit, including the exception thrown by fail.
    const auto leave = qScopeGuard([this] { --depth_; });
    int i = b;
    // the product or quotient being written: where it began in `out`, and the token after
    // its last operand (a quotient is wrapped whole)
    qsizetype term = -1;
    // Token after the last operand written; compared with the position of "*" and "/" to tell
    // whether they continue the current term.
    int termEnd = -1;
    while (i < e) {
        // Removed tokens are written one by one, so they never start an operand.
        if (edits_[size_t(i)].removed) {
            emitToken(out, i, Lead::Full);
            ++i;
            continue;
        }
        const int oe = operandEnd(i, e);
        if (oe > i) {
            // An operand followed by || starts a concatenation; emitConcat consumes the whole
            // chain, and the term is reset.
            if (oe < e && op(oe, "||")) {
                i = emitConcat(out, i, e);
                termEnd = -1;
            } else {
                // A new term starts unless this operand follows a "*" that directly follows the
                // previous operand. In a*b/c the term starts at a, and the output is
                // korva_quotient(a*b/CAST(c AS REAL)).
                if (!(op(i - 1, "*") && termEnd == i - 1)) term = out.size();
                emitOperand(out, i, oe, Lead::Full);
                i = oe;
                termEnd = oe;
            }
            continue;
        }
        // A || reached here had no operand before it.
        if (op(i, "||")) fail(QStringLiteral("\"||\" without an operand before it"));
        if (op(i, "/")) {
            const int de = operandEnd(i + 1, e);
            // Only a division whose divisor is an operand, and not the start of a concatenation,
            // is rewritten.
            if (de > i + 1 && !(de < e && op(de, "||"))) {
                // The quotient is wrapped only when "/" directly follows the term's last operand.
                const bool wrap = termEnd == i;
                if (wrap) {
                    // The insertion point skips the term's leading whitespace, so
                    // "korva_quotient(" sits right before the first token.
                    qsizetype at = term;
                    while (at < out.size() && out.at(at).isSpace()) ++at;
                    out.insert(at, QLatin1String("korva_quotient("));
                }
                emitToken(out, i, Lead::Full);
                emitDivisor(out, i + 1, de);
                if (wrap) out += QLatin1Char(')');
                i = de;
                termEnd = de;
                continue;
            }
        }
        emitToken(out, i, Lead::Full);
        ++i;
    }
}

// Oracle divides exactly; both engines truncate when both operands are whole (a NUMBER
// column holding whole numbers is an integer on the embedded engine), so the divisor is
// made a real number there and a numeric one on the server. korva_quotient, around the
// whole quotient, gives it as Oracle writes it: 4/2 is 2, not the embedded "2.0" nor the
// server's "2.0000000000000000". Division by zero stays each engine's: NULL on the
// embedded engine, an error on the server.
void Rewriter::emitDivisor(QString& out, int b, int de) {
    // The divisor's lead goes before CAST, so spacing stays outside the cast.
    emitLead(out, b, Lead::Full);
    out += QLatin1String("CAST(");
    emitOperand(out, b, de, Lead::None);
    out += server_ ? QLatin1String(" AS numeric)") : QLatin1String(" AS REAL)");
}

// An optional unary sign and then one primary; -1 when there is none, e.g. at a keyword or at the
// end of the range.
int Rewriter::operandEnd(int i, int e) const {
    int j = i;
    if ((op(j, "-") || op(j, "+")) && unaryPosition(j)) ++j;
    if (j >= e) return -1;
    return primaryEnd(j, e);
}

// The end of one operand. A literal or bind is one token, "(" runs to its match and CASE to its
// END. A name runs on through its call arguments unless it is in table context, and through an
// OVER (...) window. Keywords and removed tokens are not operands.
int Rewriter::primaryEnd(int i, int e) const {
    if (edits_[size_t(i)].removed) return -1;
    switch (type(i)) {
        case TokenType::String:
        case TokenType::Number:
        case TokenType::Bind:
            return i + 1;
        case TokenType::Op:
            if (!op(i, "(")) return -1;
            // A "(" whose match lies past the range means the range cut a pair in two.
            if (match_[size_t(i)] >= e) fail(QStringLiteral("unbalanced parentheses"));
            return match_[size_t(i)] + 1;
        default:
            break;
    }
    if (word(i, "CASE") && !dotted(i)) {
        const int end = match_[size_t(i)];
        if (end < 0 || end >= e) fail(QStringLiteral("CASE without END"));
        return end + 1;
    }
    if (isKeyword(i)) return -1;
    int j = nameEnd(i, e);
    // tableContext keeps "INTO t (a, b)" from being read as a call of t.
    if (j < e && op(j, "(") && !tableContext(i)) {
        j = match_[size_t(j)] + 1;
        if (j + 1 < e && word(j, "OVER") && op(j + 1, "(")) j = match_[size_t(j + 1)] + 1;
    }
    return j;
}

void Rewriter::emitOperand(QString& out, int b, int oe, Lead lead) {
    int j = b;
    // The sign takes the given lead, and the primary then keeps its own full lead.
    if (op(j, "-") || op(j, "+")) {
        emitToken(out, j, lead);
        ++j;
        lead = Lead::Full;
    }
    emitPrimary(out, j, oe, lead);
}

void Rewriter::emitPrimary(QString& out, int i, int pe, Lead lead) {
    // Parentheses and CASE are recursed into, so their insides are translated too.
    if (op(i, "(") || (word(i, "CASE") && !dotted(i))) {
        const int close = match_[size_t(i)];
        emitToken(out, i, lead);
        emitRange(out, i + 1, close);
        emitToken(out, close, Lead::Full);
        return;
    }
    if (type(i) == TokenType::String) {
        // Oracle has no empty text: '' is NULL
        emitToken(out, i, lead,
                  text(i) == QLatin1String("''") ? QStringLiteral("NULL") : QString());
        return;
    }
    if (type(i) == TokenType::Number || type(i) == TokenType::Bind) {
        emitToken(out, i, lead);
        return;
    }
    const int ne = nameEnd(i, pe);
    // On the server a call of DECODE becomes a CASE (emitDecode).
    if (server_ && ne == i + 1 && ne < pe && op(ne, "(") && word(i, "DECODE")) {
        emitDecode(out, i, lead);
        return;
    }
    // orafce's NVL wants both arguments of one type (a VARCHAR2 column and a text bind
    // fail); COALESCE takes their common type, as Oracle converts the second to the first
    if (server_ && ne == i + 1 && ne < pe && op(ne, "(") && word(i, "NVL")) {
        // The name is swapped for COALESCE; the arguments are translated, and any tokens after the
        // ")" (an OVER clause) are copied.
        emitLead(out, i, lead);
        out += QLatin1String("COALESCE");
        const int close = match_[size_t(ne)];
        emitToken(out, ne, Lead::Full);
        emitRange(out, ne + 1, close);
        emitToken(out, close, Lead::Full);
        for (int j = close + 1; j < pe; ++j) emitToken(out, j, Lead::Full);
        return;
    }
    // the server's text functions give '' where Oracle gives NULL
    const bool emptyIsNull = server_ && ne == i + 1 && ne < pe && op(ne, "(") && wordIn(i, kTextResults);
    if (emptyIsNull) {
        emitLead(out, i, lead);
        out += QLatin1String("NULLIF(");
        lead = Lead::None;
    }
    emitName(out, i, ne, lead, ne < pe && op(ne, "("));
    // Closes the NULLIF after the arguments and any OVER clause are written.
    const auto closeNullIf = qScopeGuard([&] {
        if (emptyIsNull) out += QLatin1String(", '')");
    });
    // TO_CHAR(:X, '99990D000'): a text bind has no type there and the server has a TO_CHAR
    // of a number, of a date and more; a number format (its digits) says it is a number, as
    // Oracle converts it
    const int numberBind = server_ && ne == i + 1 && ne < pe && op(ne, "(") && word(i, "TO_CHAR")
                               ? toCharNumberBind(ne)
                               : -1;
    int j = ne;
    while (j < pe) {
        if (op(j, "(")) {
            const int close = match_[size_t(j)];
            emitToken(out, j, Lead::Full);
            // TO_CHAR(:V, '99990D000') becomes TO_CHAR(CAST(:V AS numeric), '99990D000'). The bind
            // is written without lead into its own string, so its lead goes before CAST.
            if (j == ne && numberBind >= 0) {
                QString bind;
                emitToken(bind, numberBind, Lead::None);
                emitLead(out, numberBind, Lead::Full);
                out += QStringLiteral("CAST(%1 AS numeric)").arg(bind);
                emitRange(out, numberBind + 1, close);
            } else {
                emitRange(out, j + 1, close);
            }
            emitToken(out, close, Lead::Full);
            j = close + 1;
        } else {
            emitToken(out, j, Lead::Full);  // OVER
            ++j;
        }
    }
}

// Parts sit at every second token (the dots are skipped); a star ends the list.
void Rewriter::emitName(QString& out, int b, int ne, Lead lead, bool call) const {
    std::vector<int> parts;
    bool star = false;
    for (int j = b; j < ne; j += 2) {
        if (op(j, "*")) {
            star = true;
            break;
        }
        parts.push_back(j);
    }
    const size_t k = parts.size();
    // A single name: SYSDATE and USER not followed by "(" become engine functions, but USER in
    // alias position stays a quoted name. DUAL is written in upper case, and names with $ or # are
    // quoted.
    if (k == 1 && !star) {
        QString name;
        if (type(b) == TokenType::Ident) {
            if (!call && word(b, "SYSDATE"))
                name = QStringLiteral("korva_sysdate()");
            else if (!call && word(b, "USER"))
                name =
                    aliasPosition(b) ? QStringLiteral("\"USER\"") : QStringLiteral("korva_user()");
            else if (!call && word(b, "DUAL"))
                name = QStringLiteral("DUAL");
            else if (!plainName(text(b)))
                name = identText(b);
        } else if (server_ && type(b) == TokenType::QuotedIdent) {
            // On the server, a quoted name goes through identText, which lowers an all-upper one.
            name = identText(b);
        }
        emitToken(out, b, lead, name);
        return;
    }
    // the mechanical name routines are known by, whatever the engine
    auto joined = [&](size_t count) {
        QString s = partPhysical(parts[0]);
        for (size_t p = 1; p < count; ++p) s += QLatin1String("__") + partPhysical(parts[p]);
        return s;
    };
    const int last = parts.back();
    QString s;
    // KORVA.SEQ_X.NEXTVAL gives nextval('KORVA.SEQ_X') on the server and
    // korva_nextval('KORVA.SEQ_X') on the embedded engine.
    if (!star && k >= 2 && (word(last, "NEXTVAL") || word(last, "CURRVAL"))) {
        // the server reads the name as SQL: a part with $ or # keeps its quotes there
        auto part = [&](size_t p) { return server_ ? quoteIfNeeded(partPhysical(parts[p])) : partPhysical(parts[p]); };
        QString sequence = part(0);
        for (size_t p = 1; p + 1 < k; ++p) sequence += QLatin1Char('.') + part(p);
        // The name goes inside a string literal, so quotes are doubled.
        sequence.replace(QLatin1Char('\''), QLatin1String("''"));
        if (server_)
            s = (word(last, "NEXTVAL") ? QStringLiteral("nextval('") : QStringLiteral("currval('")) +
                sequence + QStringLiteral("')");
        else
            s = (word(last, "NEXTVAL") ? QStringLiteral("korva_nextval('")
                                       : QStringLiteral("korva_currval('")) +
                sequence + QStringLiteral("')");
    } else if (isSchemaPart(parts[0])) {
        const bool table = tableContext(b);
        if (k == 2 && !star && word(parts[1], "DUAL")) {
            s = QStringLiteral("DUAL");
        } else if (call && !table) {
            if (k > 3)
                fail(QStringLiteral("routine name %1 has too many parts").arg(written(b, ne)));
            s = qualified(parts, k);
        } else if (table || star || k == 2) {
            if (k != 2)
                fail(QStringLiteral("table name %1 has too many parts").arg(written(b, ne)));
            s = qualified(parts, 2);
            if (!table && !star && routine(joined(2))) s += QLatin1String("()");
        } else if (k == 3) {
            if (routine(joined(3)))
                s = qualified(parts, 3) + QLatin1String("()");
            else
                s = qualified(parts, 2) + QLatin1Char('.') + identText(parts[2]);
        } else {
            fail(QStringLiteral("name %1 has too many parts").arg(written(b, ne)));
        }
    } else {
        // When the first part is a bare schema-table name found by collectBareTables, user$.name
        // becomes "SYS__USER$".name.
        const auto bare = type(parts[0]) == TokenType::Ident && (k >= 2 || star)
                              ? bareTables_.constFind(partPhysical(parts[0]))
                              : bareTables_.constEnd();
        for (size_t p = 0; p < k; ++p) {
            if (p) s += QLatin1Char('.');
            s += p == 0 && bare != bareTables_.constEnd() ? quoteIfNeeded(*bare) : identText(parts[p]);
        }
    }
    if (star) s += QLatin1String(".*");
    emitLead(out, b, lead);
    out += s;
}

// The bind of TO_CHAR(:X, 'format') whose format is a number's, else -1.
int Rewriter::toCharNumberBind(int open) const {
    // Only the exact shape (bind, string) qualifies; a format holding a 9 or a 0 counts as a
    // number's.
    const auto args = splitTop(open + 1, match_[size_t(open)]);
    if (args.size() != 2 || args[0].second != args[0].first + 1 ||
        type(args[0].first) != TokenType::Bind || args[1].second != args[1].first + 1 ||
        type(args[1].first) != TokenType::String)
        return -1;
    const QStringView format = text(args[1].first);
    return std::any_of(format.begin(), format.end(),
                       [](QChar c) { return c == QLatin1Char('9') || c == QLatin1Char('0'); })
               ? args[0].first
               : -1;
}

// DECODE(e, s1, r1, ..., default) as a CASE: the server's DECODE takes few pairs. NULL
// matches NULL, as in Oracle.
void Rewriter::emitDecode(QString& out, int name, Lead lead) {
    // The arguments are split at top-level commas; arg(k) translates its range each time it is
    // called.
    const int open = name + 1;
    const auto args = splitTop(open + 1, match_[size_t(open)]);
    if (args.size() < 3) fail(QStringLiteral("DECODE with fewer than three arguments"));
    auto arg = [&](size_t k) {
        QString a;
        emitRange(a, args[k].first, args[k].second);
        return a.trimmed();
    };
    const QString subject = arg(0);
    emitLead(out, name, lead);
    // DECODE(e, NULL, r, e) is NVL(e, r): as a COALESCE a bind there takes its type from r,
    // where a NULL test alone leaves it without one and the server refuses the statement
    if (args.size() == 4 && arg(1).compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0 &&
        arg(3) == subject) {
        out += QStringLiteral("COALESCE(%1, %2)").arg(subject, arg(2));
        return;
    }
    out += QLatin1String("CASE");
    size_t k = 1;
    // DECODE(x, 1, 'a', 2, 'b', 'c') gives CASE WHEN (x) IS NOT DISTINCT FROM (1) THEN 'a' WHEN
    // (x) IS NOT DISTINCT FROM (2) THEN 'b' ELSE 'c' END.
    for (; k + 1 < args.size(); k += 2)
        out += QStringLiteral(" WHEN (%1) IS NOT DISTINCT FROM (%2) THEN %3").arg(subject, arg(k), arg(k + 1));
    // An odd argument left over is the default; without one, the CASE gives NULL.
    if (k < args.size()) out += QLatin1String(" ELSE ") + arg(k);
    out += QLatin1String(" END");
}

// korva_concat(a, b, ...); a function takes a limited number of arguments, so a longer
// chain is joined in groups.
// On the server, concat() ignores NULL operands and an empty result is NULL.
QString concatCall(QStringList pieces, bool server) {
    // 250 pieces become three grouped calls of 100, 100 and 50, joined by one outer call; the loop
    // repeats while there are more than 100.
    constexpr qsizetype kGroup = 100;
    while (pieces.size() > kGroup) {
        QStringList groups;
        for (qsizetype i = 0; i < pieces.size(); i += kGroup)
            groups << concatCall(pieces.mid(i, kGroup), server);
        pieces = groups;
    }
    // NULLIF(concat(...), '') makes an empty or all-NULL result NULL, as Oracle gives.
    if (server)
        return QLatin1String("NULLIF(concat(") + pieces.join(QLatin1String(", ")) +
               QLatin1String("), '')");
    return QLatin1String("korva_concat(") + pieces.join(QLatin1String(", ")) + QLatin1Char(')');
}

int Rewriter::emitConcat(QString& out, int b, int e) {
    std::vector<std::pair<int, int>> operands;
    int i = b;
    for (;;) {
        const int oe = operandEnd(i, e);
        // The chain needs an operand after every ||; the message quotes the token found instead.
        if (oe <= i) {
            fail(QStringLiteral("\"||\" without an operand after it%1")
                     .arg(i < e ? QStringLiteral(" (\"%1\")").arg(text(i)) : QString()));
        }
        operands.emplace_back(i, oe);
        if (oe < e && op(oe, "||")) {
            i = oe + 1;
            // A || at the end of the range has nothing after it.
            if (i >= e) fail(QStringLiteral("\"||\" without an operand after it"));
            continue;
        }
        break;
    }
    const int end = operands.back().second;
    // Oracle gives || the precedence of + and -; operands here are primaries only
    if (arithmetic(b - 1) || (end < e && arithmetic(end)))
        fail(QStringLiteral("\"||\" mixed with arithmetic: put the arithmetic in parentheses"));
    // The chain's lead is written once, before the whole call.
    emitLead(out, b, Lead::Full);
    QStringList pieces;
    for (size_t k = 0; k < operands.size(); ++k) {
        // a comment before "||" stays before the comma that replaces it
        if (k) emitLead(pieces.last(), operands[k].first - 1, Lead::CommentsOnly);
        QString piece;
        // The first operand's lead was already written; later ones keep only comments.
        emitOperand(piece, operands[k].first, operands[k].second,
                    k == 0 ? Lead::None : Lead::CommentsOnly);
        // the server's concat() takes any type, so a bind there must say it is text; any
        // other operand but a text literal goes through korva_concat_parte (engine.sql),
        // which writes a number as Oracle does ("1", not the column's scale "1.0000")
        const bool single = operands[k].second == operands[k].first + 1;
        // On the server, ":A || X || 'y'" becomes NULLIF(concat(CAST(:A AS text),
        // korva_concat_parte(X), 'y'), '').
        if (server_ && single && type(operands[k].first) == TokenType::Bind)
            piece = QStringLiteral("CAST(%1 AS text)").arg(piece.trimmed());
        else if (server_ && !(single && type(operands[k].first) == TokenType::String))
            piece = QStringLiteral("korva_concat_parte(%1)").arg(piece.trimmed());
        pieces << piece;
    }
    out += concatCall(pieces, server_);
    // Returns the token after the last operand, where emitRange continues.
    return end;
}

// ---------------------------------------------------------------- planning

void Rewriter::plan(int b, int e) {
    // One frame per level of parentheses, the first being the top level.
    std::vector<Frame> frames(1);
    for (int i = b; i < e; ++i) {
        if (type(i) == TokenType::Op) {
            if (op(i, "(")) {
                // The old outer-join marker "(+)" is refused.
                if (i + 2 < e && op(i + 1, "+") && op(i + 2, ")"))
                    fail(QStringLiteral("Oracle outer join \"(+)\": write it as LEFT JOIN"));
                // A "(" inside a FROM clause on the server may open a subquery that needs a name.
                if (server_ && frames.back().clause == Clause::From) aliasSubquery(i);
                frames.emplace_back();
            } else if (op(i, ")")) {
                // A ")" with only the top frame open is unbalanced.
                if (frames.size() < 2) fail(QStringLiteral("unbalanced parentheses"));
                // A frame is finished at its ")", so its LIMIT becomes that token's prefix and
                // lands inside the parentheses.
                finishFrame(frames.back(), i);
                frames.pop_back();
            } else if (op(i, "=>")) {
                fail(QStringLiteral("named argument \"=>\""));
            } else if (op(i, ":=")) {
                fail(QStringLiteral("assignment \":=\""));
            } else if (op(i, "^=")) {
                // ^= is written as <>.
                edits_[size_t(i)].replaced = true;
                edits_[size_t(i)].text = QStringLiteral("<>");
            }
            continue;
        }
        // Parts of qualified names are never keywords, so a column such as T.WHERE is not read as
        // a clause.
        if (type(i) != TokenType::Ident || dotted(i)) continue;
        Frame& f = frames.back();
        // cur is null until a SELECT has opened a block in this frame.
        Block* cur = f.clause != Clause::None && !f.blocks.empty() ? &f.blocks.back() : nullptr;
        // Records the end of the open WHERE at the token where the next clause begins.
        auto closeWhere = [&] {
            if (cur && cur->where >= 0 && cur->whereEnd < 0) cur->whereEnd = i;
        };
        if (word(i, "SELECT")) {
            f.blocks.emplace_back();
            f.blocks.back().distinct = word(i + 1, "DISTINCT") || word(i + 1, "UNIQUE");
            f.clause = Clause::Select;
        } else if (word(i, "FROM")) {
            // FROM moves on only from a select list.
            if (cur && f.clause == Clause::Select) f.clause = Clause::From;
        } else if (word(i, "WHERE")) {
            // Only the block's first WHERE counts.
            if (cur && cur->where < 0) {
                f.clause = Clause::Where;
                cur->where = i;
            }
        } else if ((word(i, "GROUP") && word(i + 1, "BY")) || word(i, "HAVING")) {
            if (cur) {
                closeWhere();
                cur->grouped = true;
                f.clause = Clause::Tail;
            }
        } else if (word(i, "ORDER") && (word(i + 1, "BY") || word(i + 1, "SIBLINGS"))) {
            if (cur) {
                closeWhere();
                cur->ordered = true;
                f.clause = Clause::Tail;
            }
        } else if (word(i, "UNION") || word(i, "INTERSECT") || word(i, "MINUS") ||
                   word(i, "EXCEPT")) {
            // A set operator ends the WHERE, and the next SELECT opens a new block in the same
            // frame.
            closeWhere();
            f.setOp = true;
            f.clause = Clause::None;
            if (word(i, "MINUS")) {
                edits_[size_t(i)].replaced = true;
                edits_[size_t(i)].text = QStringLiteral("EXCEPT");
            }
        } else if (word(i, "FOR") && word(i + 1, "UPDATE")) {
            // the embedded engine locks the whole file on write, never rows
            fail(QStringLiteral("SELECT ... FOR UPDATE"));
        } else if (word(i, "CONNECT") && word(i + 1, "BY")) {
            fail(QStringLiteral("hierarchical query (CONNECT BY)"));
        } else if (word(i, "ROWNUM")) {
            planRownum(frames, i);
        } else if (op(i + 1, "(") && wordIn(i, kAggregates)) {
            // At the aggregate's name its "(" has not been pushed yet. The search goes outward
            // past frames without a clause (plain parentheses) and marks the block only when it
            // stands in a select list.
            for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
                if (it->clause == Clause::None || it->blocks.empty()) continue;
                if (it->clause == Clause::Select) it->blocks.back().aggregate = true;
                break;
            }
        }
    }
    if (frames.size() != 1) fail(QStringLiteral("unbalanced parentheses"));
    // The top frame is finished at e, so its LIMIT becomes edits_[e].prefix, which translateInto
    // writes.
    finishFrame(frames.back(), e);
}

void Rewriter::planRownum(std::vector<Frame>& frames, int i) {
    // Searches the frames outward, skipping those without a clause, and acts on the first one that
    // has a clause.
    for (size_t fi = frames.size(); fi-- > 0;) {
        Frame& f = frames[fi];
        if (f.clause == Clause::None || f.blocks.empty()) continue;
        if (f.clause == Clause::Select) {
            edits_[size_t(i)].replaced = true;
            // In a select list, ROWNUM numbers the rows as they come.
            edits_[size_t(i)].text = QStringLiteral("ROW_NUMBER() OVER ()");
            return;
        }
        // Only a ROWNUM directly in the WHERE of the innermost frame is recorded; one inside
        // parentheses there fails.
        if (f.clause == Clause::Where && fi + 1 == frames.size()) {
            f.blocks.back().rownums.push_back(i);
            return;
        }
        break;
    }
    fail(
        QStringLiteral("ROWNUM here: only in a select list, or as ROWNUM <= n, ROWNUM < n or "
                       "ROWNUM = 1 joined with AND in WHERE"));
}

// The server wants a name for every subquery in FROM, which Oracle does not.
void Rewriter::aliasSubquery(int open) {
    // Words after a subquery's ")" that begin a join or a row limit, not an alias.
    static const Words notAlias = {"LEFT",  "RIGHT", "INNER",  "OUTER", "CROSS", "FULL",
                                   "NATURAL", "START", "FETCH", "OFFSET", "LIMIT"};
    // Only parentheses that open a query get an alias.
    if (!word(open + 1, "SELECT") && !word(open + 1, "WITH")) return;
    const int close = match_[size_t(open)];
    if (close < 0) return;
    const int next = close + 1;
    // Named when AS or a non-keyword name follows the ")".
    const bool named = next < n_ && (word(next, "AS") || (isName(next) && !isKeyword(next) &&
                                                          !wordIn(next, notAlias)));
    Edit& ed = edits_[size_t(close)];
    // An alias already appended is not added again.
    if (named || ed.append.contains(QLatin1String(" korva_s"))) return;
    // FROM (SELECT ...) becomes FROM (SELECT ...) korva_s1, numbered in order.
    ed.append += QStringLiteral(" korva_s%1").arg(++subqueries_);
}

// Turns "ROWNUM <= n" in a block's WHERE into LIMIT n at the end of the block.
void Rewriter::finishFrame(Frame& f, int end) {
    // Only blocks with a ROWNUM in their WHERE are changed.
    for (Block& block : f.blocks) {
        if (block.rownums.empty()) continue;
        if (f.setOp) fail(QStringLiteral("ROWNUM in a query joined by UNION, INTERSECT or MINUS"));
        // Oracle numbers the rows before sorting, grouping and DISTINCT; a LIMIT after
        // them would pick other rows
        if (block.ordered)
            fail(
                QStringLiteral("ROWNUM with ORDER BY in the same query: select from an ordered "
                               "subquery instead"));
        if (block.grouped || block.aggregate)
            fail(QStringLiteral("ROWNUM with GROUP BY, HAVING or an aggregate in the same query"));
        if (block.distinct) fail(QStringLiteral("ROWNUM with DISTINCT in the same query"));
        // A WHERE still open runs to the end of the frame.
        const int whereEnd = block.whereEnd >= 0 ? block.whereEnd : end;

        // The WHERE is split at top-level AND, skipping parentheses and CASE; the AND of BETWEEN x
        // AND y does not split it.
        std::vector<std::pair<int, int>> conjuncts;
        int s = block.where + 1;
        bool between = false;
        for (int j = s; j < whereEnd;) {
            if (op(j, "(") || (word(j, "CASE") && match_[size_t(j)] > j)) {
                j = match_[size_t(j)] + 1;
                continue;
            }
            // An OR anywhere at top level is refused, since a LIMIT cannot stand for one branch.
            if (word(j, "OR")) fail(QStringLiteral("ROWNUM condition combined with OR"));
            if (word(j, "BETWEEN")) {
                between = true;
            } else if (word(j, "AND")) {
                if (between) {
                    between = false;
                } else {
                    conjuncts.emplace_back(s, j);
                    s = j + 1;
                }
            }
            ++j;
        }
        conjuncts.emplace_back(s, whereEnd);

        int found = -1;
        // Exactly one conjunct may hold a ROWNUM, and it may hold only one.
        for (size_t c = 0; c < conjuncts.size(); ++c) {
            int count = 0;
            for (int r : block.rownums) count += r >= conjuncts[c].first && r < conjuncts[c].second;
            if (count == 0) continue;
            if (found >= 0 || count > 1) fail(QStringLiteral("more than one ROWNUM condition"));
            found = int(c);
        }
        const auto [cb, ce] = conjuncts[size_t(found)];
        const auto shapeError = [] {
            fail(QStringLiteral("ROWNUM condition: only ROWNUM <= n, ROWNUM < n and ROWNUM = 1"));
        };
        // The conjunct must be exactly three tokens: ROWNUM, an operator and a value.
        if (ce - cb != 3 || !word(cb, "ROWNUM")) shapeError();
        const int value = cb + 2;
        QString limit;
        if (type(value) == TokenType::Number) {
            bool ok = false;
            const double v = text(value).toDouble(&ok);
            if (!ok) shapeError();
            double rows = 0;
            // ROWNUM <= 10.5 gives 10, ROWNUM < 10 gives 9, ROWNUM < 0.5 gives 0, and ROWNUM = 1
            // gives 1; any other value with = is refused.
            if (op(cb + 1, "<="))
                rows = std::floor(v);
            else if (op(cb + 1, "<"))
                rows = std::ceil(v) - 1;
            else if (op(cb + 1, "=") && v == 1)
                rows = 1;
            else
                shapeError();
            rows = std::clamp(rows, 0.0, 1e18);  // a negative LIMIT would mean no limit at all
            limit = QString::number(qint64(rows));
        } else if (type(value) == TokenType::Bind && op(cb + 1, "<=")) {
            // A bind is taken only with <=; ":N" gives LIMIT max(CAST(:N AS INTEGER), 0).
            limit = QStringLiteral("max(CAST(%1 AS INTEGER), 0)").arg(text(value));
        } else {
            shapeError();
        }

        int rb;
        int re;
        // A sole conjunct takes WHERE with it; the first takes the AND after it, any other the AND
        // before it. "WHERE a = 1 AND ROWNUM <= 5" becomes "WHERE a = 1 LIMIT 5".
        if (conjuncts.size() == 1) {
            rb = block.where;
            re = whereEnd;
        } else if (found == 0) {
            rb = cb;
            re = conjuncts[1].first;  // and the AND after it
        } else {
            rb = conjuncts[size_t(found) - 1].second;  // the AND before it
            re = ce;
        }
        for (int j = rb; j < re; ++j) edits_[size_t(j)].removed = true;
        // The LIMIT goes before the frame's closing ")" or at the end of the range.
        edits_[size_t(end)].prefix += QStringLiteral(" LIMIT ") + limit;
    }
}

// ---------------------------------------------------------------- statements

Translation Rewriter::run() {
    // The bare table names are collected before anything is emitted, since emitName reads them.
    collectBareTables();
    Translation tr;
    tr.programTag = programTag();
    int e = n_;
    while (e > 0 && (op(e - 1, ";") || op(e - 1, "/"))) --e;
    // An empty text gives one Other statement with empty SQL.
    if (e == 0) {
        add(tr.statements, Kind::Other, QString());
        return tr;
    }
    // A text that begins with BEGIN is a block, and its statements are translated one by one.
    if (word(0, "BEGIN")) {
        tr.block = true;
        block(0, e, tr.statements);
        return tr;
    }
    if (word(0, "DECLARE")) fail(QStringLiteral("DECLARE section in a block"));
    for (int i = 0; i < e; ++i) {
        if (!op(i, ";")) continue;
        // stored PL/SQL units hold semicolons of their own
        if (word(0, "CREATE")) fail(written(0, std::min(createdObject(0) + 1, e)).toUpper());
        fail(QStringLiteral("more than one statement outside a BEGIN ... END block"));
    }
    statement(0, e, tr.statements, false);
    return tr;
}

void Rewriter::statement(int b, int e, QList<TranslatedStatement>& out, bool inBlock) {
    if (op(b, "(") || word(b, "SELECT") || word(b, "WITH")) {
        add(out, Kind::Query, render(b, e));
    } else if (word(b, "INSERT") || word(b, "UPDATE") || word(b, "DELETE")) {
        dml(b, e, out);
    } else if (word(b, "MERGE")) {
        fail(QStringLiteral("MERGE"));
    } else if (word(b, "CREATE")) {
        // ddl_ is set before building, so qualified() keeps session tables under their schema
        // names in DDL.
        ddl_ = true;
        create(b, e, out);
    } else if (word(b, "DROP")) {
        ddl_ = true;
        drop(b, e, out);
    } else if (word(b, "ALTER")) {
        ddl_ = true;
        alter(b, e, out);
    } else if (word(b, "TRUNCATE")) {
        truncate(b, e, out);
    } else if (word(b, "COMMIT") || word(b, "ROLLBACK")) {
        const bool commit = word(b, "COMMIT");
        // COMMIT, COMMIT WORK, ROLLBACK and ROLLBACK WORK carry no SQL; their kind says what to
        // do.
        if (e - b == 1 || (e - b == 2 && word(b + 1, "WORK"))) {
            add(out, commit ? Kind::Commit : Kind::Rollback, QString());
        } else if (!commit && !inBlock && word(b + 1, "TO")) {
            add(out, Kind::Other, raw(b, e));  // ROLLBACK TO savepoint
        } else {
            fail(written(b, e));
        }
    } else if (word(b, "COMMENT")) {
        // COMMENT statements become an empty Other statement.
        add(out, Kind::Other, QString());
    } else {
        // Anything else passes through untranslated.
        add(out, Kind::Other, raw(b, e));
    }
}

// The END of the block that begins at `b`, before `e` (an END of a CASE is not one).
int Rewriter::blockEnd(int b, int e) const {
    // Counts nested BEGINs and skips parentheses. An END that closes a CASE has a match and is
    // skipped.
    int depth = 0;
    for (int j = b; j < e; ++j) {
        if (op(j, "(")) {
            j = match_[size_t(j)];
        } else if (word(j, "BEGIN") && !dotted(j)) {
            ++depth;
        } else if (word(j, "END") && !dotted(j) && match_[size_t(j)] < 0 && --depth == 0) {
            return j;
        }
    }
    fail(QStringLiteral("BEGIN without END"));
}

void Rewriter::block(int b, int e, QList<TranslatedStatement>& out) {
    const int end = e - 1;
    // The block's last token must be its END.
    if (end <= b || !word(end, "END")) fail(QStringLiteral("BEGIN without END"));
    int s = b + 1;
    for (int i = s; i < end; ++i) {
        // A nested BEGIN ... END with no sections of its own is flattened into the enclosing list
        // of statements.
        if (i == s && word(i, "BEGIN")) {
            // a block inside the block, without sections of its own, is its statements
            const int close = blockEnd(i, end);
            block(i, close + 1, out);
            i = close + 1;
            // After a nested block's END, only ";" or the end of the block may follow.
            if (i < end && !op(i, ";"))
                fail(QStringLiteral("statement in a block: %1").arg(written(i, end)));
            s = i + 1;
        } else if (op(i, "(")) {
            // Semicolons inside parentheses do not end a statement.
            i = match_[size_t(i)];
        } else if (op(i, ";")) {
            blockStatement(s, i, out);
            s = i + 1;
        }
    }
    if (s < end) blockStatement(s, end, out);
}

void Rewriter::blockStatement(int b, int e, QList<TranslatedStatement>& out) {
    if (b >= e) return;
    // "NULL;" does nothing and produces no statement.
    if (e - b == 1 && word(b, "NULL")) return;
    for (int i = b; i < e; ++i) {
        if (op(i, ":=")) fail(QStringLiteral("assignment (:=) in a block"));
    }
    // DML and transaction control go through statement with inBlock set, which refuses ROLLBACK TO
    // there.
    if (word(b, "INSERT") || word(b, "UPDATE") || word(b, "DELETE") || word(b, "MERGE") ||
        word(b, "COMMIT") || word(b, "ROLLBACK")) {
        statement(b, e, out, true);
        return;
    }
    if (wordIn(b, kNotInBlock) || !isName(b))
        fail(QStringLiteral("%1 in a block")
                 .arg(type(b) == TokenType::Ident ? upper(b) : text(b).toString()));

    // a procedure call: S.R or S.P.R, with or without arguments
    const int ne = nameEnd(b, e);
    // Arguments count only when their parentheses close at the statement's last token.
    const bool args = ne < e && op(ne, "(") && match_[size_t(ne)] == e - 1;
    if (ne != e && !args) fail(QStringLiteral("statement in a block: %1").arg(written(b, e)));
    std::vector<int> parts;
    for (int j = b; j < ne; j += 2) parts.push_back(j);
    // A call must name schema.routine or schema.package.routine of a known schema.
    if (parts.size() < 2 || parts.size() > 3 || !isSchemaPart(parts[0]) || op(ne - 1, "*"))
        fail(QStringLiteral("call of %1: not a routine of a known schema").arg(written(b, ne)));
    // A call runs as a SELECT: KORVA.PKG.R(:A) becomes "SELECT KORVA.PKG__R(:A)" on the server.
    QString sql = QStringLiteral("SELECT ") + qualified(parts, parts.size());
    if (args) {
        const int close = e - 1;
        sql += QLatin1Char('(');
        translateInto(sql, ne + 1, close);
        // The lead before ")" keeps any comment there.
        sql += leadText(close);
        sql += QLatin1Char(')');
    } else {
        sql += QLatin1String("()");
    }
    add(out, Kind::Call, sql.trimmed());
}

void Rewriter::dml(int b, int e, QList<TranslatedStatement>& out) {
    if (word(b, "DELETE")) {
        if (word(b + 1, "FROM")) {
            aliasAs(b + 2, e);
        } else {
            // DELETE t x becomes DELETE FROM t AS x.
            edits_[size_t(b)].append = QStringLiteral(" FROM");
            aliasAs(b + 1, e);
        }
    } else if (word(b, "UPDATE")) {
        aliasAs(b + 1, e);
    }
    add(out, Kind::Dml, render(b, e));
}

// The embedded engine wants AS before the alias of an UPDATE or DELETE target.
void Rewriter::aliasAs(int i, int e) {
    // UPDATE KORVA.T X SET becomes UPDATE KORVA.T AS X SET; an alias already preceded by AS, or a
    // keyword after the name, is left alone.
    if (!isName(i)) return;
    const int alias = nameEnd(i, e);
    if (alias < e && isName(alias) && !isKeyword(alias) && !word(alias, "AS"))
        edits_[size_t(alias)].prefix = QStringLiteral(" AS");
}

// ---------------------------------------------------------------- DDL

DdlName Rewriter::readName(int& i, int e) const {
    // One part gives an unqualified name; two parts need a known schema; anything else fails. i is
    // left after the name.
    if (i >= e || !isName(i))
        fail(QStringLiteral("name expected%1")
                 .arg(i < e ? QStringLiteral(" at \"%1\"").arg(text(i)) : QString()));
    std::vector<int> parts{i};
    int j = i + 1;
    while (j + 1 < e && op(j, ".") && isName(j + 1)) {
        parts.push_back(j + 1);
        j += 2;
    }
    DdlName d;
    if (parts.size() == 1) {
        d.bare = partPhysical(i);
        d.sql = identText(i);
        d.leaf = d.bare;
    } else if (parts.size() == 2 && isSchemaPart(parts[0])) {
        d.schema = partPhysical(parts[0]);
        d.bare = d.schema + QLatin1String("__") + partPhysical(parts[1]);
        d.sql = qualified(parts, 2);
        d.leaf = partPhysical(parts[1]);
    } else {
        fail(QStringLiteral("name %1 is not in a known schema").arg(written(i, j)));
    }
    i = j;
    return d;
}

// Splits at top-level commas, skipping parentheses. An empty range gives no parts, and "a,,b"
// gives an empty middle part (first == second).
std::vector<std::pair<int, int>> Rewriter::splitTop(int b, int e) const {
    std::vector<std::pair<int, int>> parts;
    if (b >= e) return parts;
    int s = b;
    for (int j = b; j < e; ++j) {
        if (op(j, "(")) {
            j = match_[size_t(j)];
        } else if (op(j, ",")) {
            parts.emplace_back(s, j);
            s = j + 1;
        }
    }
    parts.emplace_back(s, e);
    return parts;
}

// TABLESPACE KORVA_AUTO anywhere in the range selects the autonomous store.
bool Rewriter::autonomousStore(int b, int e) const {
    for (int j = b; j < e; ++j) {
        if (word(j, "TABLESPACE") && word(j + 1, "KORVA_AUTO")) return true;
    }
    return false;
}

// An optional sign, then a whole number; "- 5" gives -5. i is left after the number, and anything
// else fails.
qint64 Rewriter::signedNumber(int& i, int e) const {
    bool negative = false;
    if (op(i, "-") || op(i, "+")) {
        negative = op(i, "-");
        ++i;
    }
    bool ok = false;
    const qint64 v = i < e && type(i) == TokenType::Number ? text(i).toLongLong(&ok) : 0;
    if (!ok)
        fail(QStringLiteral("whole number expected%1")
                 .arg(i < e ? QStringLiteral(" at \"%1\"").arg(text(i)) : QString()));
    ++i;
    return negative ? -v : v;
}

// Skips OR REPLACE and the modifiers and returns the index of the object word, kept within the
// tokens.
int Rewriter::createdObject(int b) const {
    int i = b + 1;
    if (word(i, "OR") && word(i + 1, "REPLACE")) i += 2;
    while (word(i, "FORCE") || word(i, "NOFORCE") || word(i, "EDITIONABLE") ||
           word(i, "NONEDITIONABLE") || word(i, "UNIQUE") || word(i, "BITMAP"))
        ++i;
    return std::min(i, n_ - 1);
}

void Rewriter::create(int b, int e, QList<TranslatedStatement>& out) {
    const int i = createdObject(b);
    const bool orReplace = word(b + 1, "OR");
    bool unique = false;
    for (int j = b + 1; j < i; ++j) unique = unique || word(j, "UNIQUE");
    // TABLE and SEQUENCE must follow CREATE directly; VIEW takes no UNIQUE and INDEX no OR
    // REPLACE. Anything else fails with its opening words, e.g. "CREATE TRIGGER".
    if (word(i, "TABLE") && i == b + 1)
        createTable(b, i, e, out);
    else if (word(i, "VIEW") && !unique)
        createView(b, i + 1, e, orReplace, out);
    else if (word(i, "INDEX") && !orReplace)
        createIndex(b, i + 1, e, unique, out);
    else if (word(i, "SEQUENCE") && i == b + 1)
        createSequence(i + 1, e, out);
    else
        fail(written(b, std::min(i + 1, e)).toUpper());
}

void Rewriter::createTable(int b, int tableWord, int e, QList<TranslatedStatement>& out) {
    QString sql;
    emitToken(sql, b, Lead::Full);
    emitToken(sql, tableWord, Lead::Full);
    int i = tableWord + 1;
    const int nameStart = i;
    const DdlName name = readName(i, e);
    // CREATE TABLE name AS query: the query is translated and no columns are read.
    if (word(i, "AS")) {
        emitLead(sql, nameStart, Lead::Full);
        sql += name.sql;
        emitToken(sql, i, Lead::Full);
        translateInto(sql, i + 1, e);
        add(out, Kind::Ddl, sql.trimmed());
        return;
    }
    if (!op(i, "(")) fail(QStringLiteral("CREATE TABLE %1 without columns").arg(name.sql));
    const int open = i;
    const int close = match_[size_t(open)];
    // storage clauses after the columns are dropped; KORVA_AUTO picks the autonomous store
    for (int j = close + 1; j < e; ++j) {
        if (word(j, "AS")) fail(QStringLiteral("CREATE TABLE with columns and AS"));
        if (op(j, "(")) j = match_[size_t(j)];
    }
    emitLead(sql, nameStart, Lead::Full);
    // On the embedded engine the autonomous store is an attached database addressed as korva_auto.
    if (!server_ && autonomousStore(close + 1, e)) sql += QLatin1String("korva_auto.");
    sql += name.sql;
    emitToken(sql, open, Lead::Full);
    // Each top-level item is either a table constraint or a column, and the commas between them
    // are copied.
    for (const auto& [eb, ee] : splitTop(open + 1, close)) {
        if (eb >= ee) fail(QStringLiteral("empty column in CREATE TABLE %1").arg(name.sql));
        if (wordIn(eb, kConstraintStart))
            constraints(sql, eb, ee);
        else
            column(sql, eb, ee);
        if (ee < close) emitToken(sql, ee, Lead::Full);
    }
    emitToken(sql, close, Lead::Full);
    add(out, Kind::Ddl, sql.trimmed());
}

void Rewriter::column(QString& out, int b, int e) {
    if (!isName(b) || dotted(b)) fail(QStringLiteral("column definition %1").arg(written(b, e)));
    emitToken(out, b, Lead::Full, identText(b));
    int i = b + 1;
    if (i >= e || type(i) != TokenType::Ident)
        fail(QStringLiteral("column %1 without a type").arg(text(b)));
    const int typeStart = i;
    const QString typeName = upper(i);
    ++i;
    const int typeNameAt = typeStart;
    // LONG RAW and DOUBLE PRECISION are types of two words.
    if ((typeName == QLatin1String("LONG") && word(i, "RAW")) ||
        (typeName == QLatin1String("DOUBLE") && word(i, "PRECISION")))
        ++i;
    // The index of the type's "(" or -1.
    int args = -1;
    if (i < e && op(i, "(")) {
        args = i;
        i = match_[size_t(i)] + 1;
    }
    // TIMESTAMP WITH [LOCAL] TIME ZONE: the type runs through ZONE.
    if (typeName == QLatin1String("TIMESTAMP") && word(i, "WITH")) {
        while (i < e && !word(i, "ZONE")) ++i;
        if (i < e) ++i;
    }
    const bool textType = typeName == QLatin1String("VARCHAR2") ||
                          typeName == QLatin1String("NVARCHAR2") ||
                          typeName == QLatin1String("VARCHAR") ||
                          typeName == QLatin1String("CHAR") || typeName == QLatin1String("NCHAR");
    qint64 length = 0;
    // The first argument is the length, and BYTE or CHAR after it is removed: VARCHAR2(40 CHAR)
    // gives 40. A length that is not positive, or any other word, fails.
    if (textType && args >= 0) {
        const int close = match_[size_t(args)];
        bool ok = false;
        if (args + 1 < close && type(args + 1) == TokenType::Number)
            length = text(args + 1).toLongLong(&ok);
        if (!ok || length <= 0) fail(QStringLiteral("size of column %1").arg(text(b)));
        for (int k = args + 2; k < close; ++k) {
            if (!word(k, "BYTE") && !word(k, "CHAR"))
                fail(QStringLiteral("type of column %1").arg(text(b)));
            edits_[size_t(k)].removed = true;  // the length check counts characters
        }
    } else if (textType &&
               (typeName == QLatin1String("CHAR") || typeName == QLatin1String("NCHAR"))) {
        // CHAR without a size holds one character.
        length = 1;
    }
    // On the server the whole type is replaced by serverType, whose declared size limits the text,
    // so no length check is added.
    if (server_) {
        emitLead(out, typeStart, Lead::Full);
        out += serverType(typeName, typeNameAt, args, i);
        constraints(out, i, e);
        return;
    }
    // On the embedded engine the type is copied as written, DATE and TIMESTAMP get the KORVA_DATE
    // collation, and the length becomes a check. NOME VARCHAR2(40) adds CONSTRAINT TAMANHO_NOME
    // CHECK (length(NOME) <= 40).
    for (int k = typeStart; k < i; ++k) emitToken(out, k, Lead::Full);
    if (typeName == QLatin1String("DATE") || typeName == QLatin1String("TIMESTAMP"))
        out += QLatin1String(" COLLATE KORVA_DATE");
    constraints(out, i, e);
    if (length > 0) {
        out += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                   .arg(quoteIfNeeded(QStringLiteral("TAMANHO_") + partPhysical(b)), identText(b))
                   .arg(length);
    }
}

// Oracle's column types as the server declares them; the kinds of fields follow from them.
QString Rewriter::serverType(const QString& typeName, int at, int args, int end) const {
    // The sizes are rebuilt without BYTE or CHAR; a lone "*" is dropped and "*,2" becomes "38,2",
    // so NUMBER(*,2) gives NUMERIC(38,2).
    QString sizes;
    if (args >= 0) {
        const int close = match_[size_t(args)];
        for (int k = args + 1; k < close; ++k) {
            if (word(k, "BYTE") || word(k, "CHAR")) continue;
            sizes += op(k, ",") ? QStringLiteral(",") : text(k).toString();
        }
        if (sizes == QLatin1String("*")) sizes.clear();
        if (sizes.startsWith(QLatin1String("*,"))) sizes = QStringLiteral("38") + sizes.mid(1);
        if (!sizes.isEmpty()) sizes = QLatin1Char('(') + sizes + QLatin1Char(')');
    }
    if (typeName == QLatin1String("NUMBER") || typeName == QLatin1String("NUMERIC") ||
        typeName == QLatin1String("DECIMAL"))
        return QStringLiteral("NUMERIC") + sizes;
    if (typeName == QLatin1String("VARCHAR2") || typeName == QLatin1String("NVARCHAR2") ||
        typeName == QLatin1String("VARCHAR"))
        return QStringLiteral("VARCHAR") + sizes;
    if (typeName == QLatin1String("CHAR") || typeName == QLatin1String("NCHAR"))
        return QStringLiteral("CHAR") + (sizes.isEmpty() ? QStringLiteral("(1)") : sizes);
    // the compatibility extension's DATE (a timestamp to the second), as its TO_DATE gives
    if (typeName == QLatin1String("DATE")) return QStringLiteral("oracle.date");
    if (typeName == QLatin1String("TIMESTAMP")) return QStringLiteral("TIMESTAMP") + sizes;
    if (typeName == QLatin1String("CLOB") || typeName == QLatin1String("NCLOB") ||
        typeName == QLatin1String("LONG"))
        return word(at + 1, "RAW") ? QStringLiteral("BYTEA") : QStringLiteral("TEXT");
    if (typeName == QLatin1String("BLOB") || typeName == QLatin1String("RAW"))
        return QStringLiteral("BYTEA");
    if (typeName == QLatin1String("INTEGER") || typeName == QLatin1String("INT") ||
        typeName == QLatin1String("SMALLINT"))
        return QStringLiteral("NUMERIC(38)");
    if (typeName == QLatin1String("FLOAT") || typeName == QLatin1String("BINARY_DOUBLE") ||
        typeName == QLatin1String("DOUBLE"))
        return QStringLiteral("DOUBLE PRECISION");
    // Any other type is copied as written.
    return written(at, end);
}

// Column or table constraints, and a column's DEFAULT. Index and state options of
// constraints (USING INDEX ..., ENABLE) mean nothing to the embedded engine.
void Rewriter::constraints(QString& out, int b, int e) {
    // segment marks text not yet written. Each DEFAULT expression is translated on its own and
    // wrapped in parentheses unless simple.
    int segment = b;
    int j = b;
    while (j < e) {
        if (word(j, "DEFAULT")) {
            translateInto(out, segment, j);
            emitToken(out, j, Lead::Full);
            const int xb = j + 1;
            const int xe = defaultEnd(xb, e);
            if (xb >= xe) fail(QStringLiteral("DEFAULT without a value"));
            QString expr;
            translateInto(expr, xb, xe);
            if (simpleDefault(xb, xe))
                out += expr;
            else
                out += QStringLiteral(" (") + expr.trimmed() + QLatin1Char(')');
            segment = j = xe;
            continue;
        }
        if (wordIn(j, kConstraintNoise)) {
            // State options such as ENABLE are removed from the output.
            edits_[size_t(j)].removed = true;
        } else if (server_ && word(j, "VIRTUAL")) {
            // the server keeps a generated column's value in the row
            edits_[size_t(j)].replaced = true;
            edits_[size_t(j)].text = QStringLiteral("STORED");
        } else if (word(j, "DISABLE")) {
            fail(QStringLiteral("DISABLE constraint"));
        } else if (word(j, "USING") && word(j + 1, "INDEX")) {
            // USING INDEX and everything after it are removed.
            for (int k = j; k < e; ++k) edits_[size_t(k)].removed = true;
            break;
        }
        // Parentheses are skipped whole, so the words inside a CHECK are not acted on.
        j = op(j, "(") ? match_[size_t(j)] + 1 : j + 1;
    }
    // The rest, with its planned removals, is translated in one piece.
    translateInto(out, segment, e);
}

int Rewriter::defaultEnd(int b, int e) const {
    int j = b;
    while (j < e) {
        // Stops at the first stop word after the first token; parentheses and CASE are skipped
        // whole.
        if (j > b && wordIn(j, kDefaultStop) && !dotted(j)) break;
        j = op(j, "(") || (word(j, "CASE") && match_[size_t(j)] > j) ? match_[size_t(j)] + 1
                                                                     : j + 1;
    }
    return std::min(j, e);
}

// What the embedded engine takes after DEFAULT without parentheses.
bool Rewriter::simpleDefault(int b, int e) const {
    // A literal, NULL, a signed number or one parenthesized expression is written bare; DEFAULT
    // SYSDATE becomes DEFAULT (korva_sysdate()).
    if (e - b == 1)
        return type(b) == TokenType::String || type(b) == TokenType::Number || word(b, "NULL");
    if (e - b == 2) return (op(b, "-") || op(b, "+")) && type(b + 1) == TokenType::Number;
    return op(b, "(") && match_[size_t(b)] == e - 1;
}

void Rewriter::createView(int b, int i, int e, bool orReplace, QList<TranslatedStatement>& out) {
    const DdlName name = readName(i, e);
    QString sql;
    emitLead(sql, b, Lead::Full);
    sql += QStringLiteral("CREATE VIEW ") + name.sql;
    // An optional column list after the view's name.
    if (op(i, "(")) {
        const int close = match_[size_t(i)];
        emitToken(sql, i, Lead::Full);
        translateInto(sql, i + 1, close);
        emitToken(sql, close, Lead::Full);
        i = close + 1;
    }
    if (!word(i, "AS")) fail(QStringLiteral("CREATE VIEW %1 without AS").arg(name.sql));
    emitToken(sql, i, Lead::Full);
    int selectEnd = e;
    // WITH READ ONLY and WITH CHECK OPTION are dropped; a WITH inside parentheses is skipped.
    for (int j = i + 1; j < e; ++j) {
        if (op(j, "(")) {
            j = match_[size_t(j)];
        } else if (word(j, "WITH") && (word(j + 1, "READ") || word(j + 1, "CHECK"))) {
            selectEnd = j;  // WITH READ ONLY / WITH CHECK OPTION
            break;
        }
    }
    translateInto(sql, i + 1, selectEnd);
    // OR REPLACE becomes a DROP VIEW IF EXISTS run first.
    if (orReplace) add(out, Kind::Ddl, QStringLiteral("DROP VIEW IF EXISTS ") + name.sql);
    add(out, Kind::Ddl, sql.trimmed());
}

void Rewriter::createIndex(int b, int i, int e, bool unique, QList<TranslatedStatement>& out) {
    const DdlName index = readName(i, e);
    if (!word(i, "ON")) fail(QStringLiteral("CREATE INDEX %1 without ON").arg(index.sql));
    const int on = i++;
    const DdlName table = readName(i, e);
    if (!op(i, "(")) fail(QStringLiteral("CREATE INDEX %1 without columns").arg(index.sql));
    const int open = i;
    const int close = match_[size_t(open)];
    QString sql;
    emitLead(sql, b, Lead::Full);
    sql += unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ");
    // the engine keeps an index in the store of its table
    if (server_)
        sql += quoteIfNeeded(index.leaf);  // the server keeps an index in its table's schema
    else if (autonomousStore(close + 1, e))
        sql += QLatin1String("korva_auto.");
    if (!server_) sql += index.sql;
    emitToken(sql, on, Lead::Full);
    emitLead(sql, on + 1, Lead::Full);
    sql += table.sql;
    emitToken(sql, open, Lead::Full);
    translateInto(sql, open + 1, close);
    emitToken(sql, close, Lead::Full);
    add(out, Kind::Ddl, sql.trimmed());
}

void Rewriter::createSequence(int i, int e, QList<TranslatedStatement>& out) {
    const DdlName name = readName(i, e);
    qint64 start = 0;
    qint64 increment = 1;
    qint64 minValue = 1;
    // -1 means no MAXVALUE was given.
    qint64 maxValue = -1;
    bool hasStart = false;
    while (i < e) {
        if (word(i, "START") && word(i + 1, "WITH")) {
            i += 2;
            start = signedNumber(i, e);
            hasStart = true;
        } else if (word(i, "INCREMENT") && word(i + 1, "BY")) {
            i += 2;
            increment = signedNumber(i, e);
        } else if (word(i, "MINVALUE")) {
            minValue = signedNumber(++i, e);
        } else if (word(i, "MAXVALUE")) {
            maxValue = signedNumber(++i, e);
        } else if (word(i, "CACHE")) {
            // CACHE's value is read and ignored.
            signedNumber(++i, e);
        } else if (word(i, "NOMINVALUE") || word(i, "NOMAXVALUE") || word(i, "NOCACHE") ||
                   word(i, "NOCYCLE") || word(i, "ORDER") || word(i, "NOORDER") ||
                   word(i, "NOKEEP") || word(i, "NOSCALE")) {
            ++i;
        } else {
            fail(QStringLiteral("CREATE SEQUENCE option %1").arg(text(i)));
        }
    }
    if (increment == 0) fail(QStringLiteral("CREATE SEQUENCE with INCREMENT BY 0"));
    if (server_) {
        // the server's sequences are Oracle's: a value taken is never given again
        const qint64 first = hasStart ? start : (increment > 0 ? minValue : maxValue);
        QString sql = QStringLiteral("CREATE SEQUENCE %1 INCREMENT BY %2").arg(name.sql).arg(increment);
        // The bound is widened to take the first value: INCREMENT BY 1 START WITH 0 gives MINVALUE
        // 0 START WITH 0.
        if (increment > 0)
            sql += QStringLiteral(" MINVALUE %1").arg(std::min(first, minValue));
        else
            sql += QStringLiteral(" MAXVALUE %1").arg(maxValue >= 0 ? std::max(first, maxValue) : first);
        sql += QStringLiteral(" START WITH %1").arg(first);
        add(out, Kind::Ddl, sql);
        return;
    }
    // On the embedded engine a sequence is not SQL: the statement carries its physical name, first
    // value and step.
    TranslatedStatement st;
    st.kind = Kind::CreateSequence;
    st.sequence.name = name.bare;
    // as in Oracle: an ascending sequence starts at its MINVALUE, a descending one at MAXVALUE
    st.sequence.startWith = hasStart ? start : (increment > 0 ? minValue : maxValue);
    st.sequence.incrementBy = increment;
    out.append(st);
}

void Rewriter::drop(int b, int e, QList<TranslatedStatement>& out) {
    static const Words tableOptions = {"CASCADE", "CONSTRAINTS", "PURGE"};
    static const Words viewOptions = {"CASCADE", "CONSTRAINTS"};
    static const Words indexOptions = {"ONLINE", "FORCE"};
    static const Words noOptions = {};
    int i = b + 1;
    const Words* options = &noOptions;
    QString what;
    if (word(i, "TABLE")) {
        what = QStringLiteral("TABLE");
        options = &tableOptions;
    } else if (word(i, "VIEW")) {
        what = QStringLiteral("VIEW");
        options = &viewOptions;
    } else if (word(i, "INDEX")) {
        what = QStringLiteral("INDEX");
        options = &indexOptions;
    } else if (word(i, "SEQUENCE")) {
        what = QStringLiteral("SEQUENCE");
    } else {
        fail(written(b, std::min(b + 2, e)).toUpper());
    }
    ++i;
    // IF EXISTS is read for every kind but SEQUENCE.
    const bool ifExists =
        what != QLatin1String("SEQUENCE") && word(i, "IF") && word(i + 1, "EXISTS");
    if (ifExists) i += 2;
    const DdlName name = readName(i, e);
    // Options are checked and left out of the output.
    for (; i < e; ++i) {
        if (!wordIn(i, *options)) fail(QStringLiteral("DROP %1 ... %2").arg(what, text(i)));
    }
    // Dropping a sequence is a DropSequence statement carrying the physical name.
    if (what == QLatin1String("SEQUENCE")) {
        TranslatedStatement st;
        st.kind = Kind::DropSequence;
        st.sequence.name = name.bare;
        out.append(st);
        return;
    }
    QString sql;
    emitLead(sql, b, Lead::Full);
    sql += QStringLiteral("DROP ") + what +
           (ifExists ? QStringLiteral(" IF EXISTS ") : QStringLiteral(" ")) + name.sql;
    add(out, Kind::Ddl, sql.trimmed());
}

void Rewriter::alter(int b, int e, QList<TranslatedStatement>& out) {
    if (!word(b + 1, "TABLE")) fail(written(b, std::min(b + 2, e)).toUpper());
    int i = b + 2;
    const DdlName name = readName(i, e);
    const QString head = QStringLiteral("ALTER TABLE ") + name.sql + QLatin1Char(' ');
    const auto unsupported = [&] {
        fail(QStringLiteral("ALTER TABLE %1").arg(written(i, std::min(i + 2, e)).toUpper()));
    };
    if (i >= e) fail(QStringLiteral("ALTER TABLE %1 without a change").arg(name.sql));
    if (word(i, "ADD")) {
        ++i;
        std::vector<std::pair<int, int>> columns;
        // ADD (a ..., b ...) gives one ADD COLUMN statement per column.
        if (op(i, "(") && match_[size_t(i)] == e - 1)
            columns = splitTop(i + 1, e - 1);
        else
            columns.emplace_back(i, e);
        for (const auto& [cb, ce] : columns) {
            if (cb >= ce || wordIn(cb, kConstraintStart)) {
                i = cb;
                fail(QStringLiteral("ALTER TABLE ADD CONSTRAINT"));
            }
            QString col;
            column(col, cb, ce);
            add(out, Kind::Ddl, head + QStringLiteral("ADD COLUMN ") + col.trimmed());
        }
    } else if (word(i, "DROP")) {
        ++i;
        std::vector<int> names;
        // DROP COLUMN x or DROP (a, b), each as its own DROP COLUMN.
        if (word(i, "COLUMN") && i + 2 == e && isName(i + 1)) {
            names.push_back(i + 1);
        } else if (op(i, "(") && match_[size_t(i)] == e - 1) {
            for (const auto& [cb, ce] : splitTop(i + 1, e - 1)) {
                if (ce - cb != 1 || !isName(cb)) unsupported();
                names.push_back(cb);
            }
        } else {
            // Steps back so the message shows DROP.
            --i;
            unsupported();
        }
        for (int c : names)
            add(out, Kind::Ddl, head + QStringLiteral("DROP COLUMN ") + identText(c));
    } else if (word(i, "RENAME") && word(i + 1, "TO")) {
        i += 2;
        DdlName to = readName(i, e);
        if (i != e) unsupported();
        // the new name stays in the table's schema
        if (to.schema.isEmpty() && !name.schema.isEmpty())
            to.sql = quoteIfNeeded(name.schema + QLatin1String("__") + to.bare);
        add(out, Kind::Ddl, head + QStringLiteral("RENAME TO ") + to.sql);
    } else if (word(i, "RENAME") && word(i + 1, "COLUMN") && i + 5 == e && isName(i + 2) &&
               word(i + 3, "TO") && isName(i + 4)) {
        add(out, Kind::Ddl,
            head + QStringLiteral("RENAME COLUMN ") + identText(i + 2) + QStringLiteral(" TO ") +
                identText(i + 4));
    } else {
        unsupported();
    }
}

// TRUNCATE becomes DELETE FROM of kind Dml; its storage options are accepted and dropped.
void Rewriter::truncate(int b, int e, QList<TranslatedStatement>& out) {
    if (!word(b + 1, "TABLE")) fail(written(b, std::min(b + 2, e)).toUpper());
    int i = b + 2;
    const DdlName name = readName(i, e);
    for (; i < e; ++i) {
        if (!word(i, "DROP") && !word(i, "REUSE") && !word(i, "STORAGE"))
            fail(QStringLiteral("TRUNCATE TABLE ... %1").arg(text(i)));
    }
    add(out, Kind::Dml, QStringLiteral("DELETE FROM ") + name.sql);
}

}  // namespace

SqlTranslator::SqlTranslator(RoutineLookup isRoutine, Dialect dialect)
    : isRoutine_(std::move(isRoutine)), dialect_(dialect) {}

// sessionTables is read after run, because qualified() sets it while emitting.
Translation SqlTranslator::translate(const QString& oracleSql) const {
    const sql::Tokens tokens = sql::tokenize(oracleSql);
    Rewriter rewriter(oracleSql, tokens, isRoutine_, dialect_);
    Translation tr = rewriter.run();
    tr.sessionTables = rewriter.sessionTables();
    return tr;
}

// ("korva", "t") gives KORVA__T.
QString SqlTranslator::physicalName(const QString& schema, const QString& name) {
    return schema.toUpper() + QLatin1String("__") + name.toUpper();
}

// Compares case-insensitively against kSchemas.
bool SqlTranslator::isSchema(const QString& name) {
    for (QLatin1String schema : kSchemas) {
        if (name.compare(schema, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace db
