#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace db::sql {

enum class TokenType { Ident, QuotedIdent, String, Number, Bind, Op };

// One significant token. The whitespace and comments in front of it are its "lead", kept
// so that unchanged parts of a statement come out exactly as written.
struct Token {
    TokenType type = TokenType::Op;
    qsizetype leadStart = 0;  // the lead runs from leadStart to start
    qsizetype start = 0;
    qsizetype length = 0;
    bool leadHasComment = false;
};

struct Comment {
    qsizetype start = 0;
    qsizetype length = 0;
};

struct Tokens {
    std::vector<Token> tokens;
    std::vector<Comment> comments;  // in order of appearance
    qsizetype trailStart = 0;       // trivia after the last token runs to the end
    bool trailHasComment = false;
};

// What an unterminated string, quoted name or comment does: fail, or run to the end of the
// text (for readers that must take any text, such as the parameter list of a query still
// being written).
enum class Unterminated { Throw, RunsToEnd };

// Splits an Oracle statement into tokens: identifiers (with $ and #), "quoted names",
// 'strings' ('' escapes), numbers, bind variables (:NAME, :1), operators; comments and
// whitespace become leads. "::" is an operator, so the name after it is no bind variable.
// Throws TranslationError on an unterminated string, quoted name or comment, unless told
// to let it run to the end.
Tokens tokenize(QStringView sql, Unterminated unterminated = Unterminated::Throw);

}  // namespace db::sql
