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

// Splits an Oracle statement into tokens: identifiers (with $ and #), "quoted names",
// 'strings' ('' escapes), numbers, bind variables (:NAME, :1), operators; comments and
// whitespace become leads. Throws TranslationError on an unterminated string, quoted
// name or comment.
Tokens tokenize(QStringView sql);

}  // namespace db::sql
