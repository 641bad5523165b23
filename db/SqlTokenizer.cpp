/*
 * Splits SQL text into significant tokens in one left-to-right scan and records comments in a
 * separate list. For each token it also records where the whitespace and comments in front of it
 * begin. The helpers each return the end index of one kind of token that starts at a given
 * position, and tokenize picks a helper by the first character and jumps to that end. All offsets
 * index the input view, so callers slice their own text with them.
 */
#include "db/SqlTokenizer.h"

#include "db/Errors.h"

namespace db::sql {

namespace {

bool identStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool identPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}
bool digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// End of a quoted run starting at `i` (the opening quote); doubled quotes are escapes.
qsizetype quotedEnd(QStringView s, qsizetype i, QChar quote, const char* what,
                    Unterminated unterminated) {
    const qsizetype n = s.size();
    qsizetype j = i + 1;
    for (;;) {
        if (j >= n) {
            // With RunsToEnd an open quote takes the rest of the text: in "x = 'abc" the string
            // token spans from the quote to n.
            if (unterminated == Unterminated::RunsToEnd) return n;
            throw TranslationError(QStringLiteral("unterminated %1").arg(QLatin1String(what)));
        }
        if (s[j] == quote) {
            // A pair of quotes stays inside the run: for 'it''s' the scan skips the pair and
            // returns the index just past the last quote.
            if (j + 1 < n && s[j + 1] == quote) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
}

qsizetype numberEnd(QStringView s, qsizetype i) {
    const qsizetype n = s.size();
    qsizetype j = i;
    while (j < n && digit(s[j])) ++j;
    // A dot followed by a digit starts a fraction. "1.5" ends after the 5, and ".5" does too,
    // because the caller starts the token at the dot.
    if (j < n && s[j] == u'.' && j + 1 < n && digit(s[j + 1])) {
        ++j;
        while (j < n && digit(s[j])) ++j;
    } else if (j < n && s[j] == u'.' && j > i &&
               !(j + 1 < n && (s[j + 1] == u'.' || identStart(s[j + 1])))) {
        // The guard keeps "1..5" from taking the dot, so ".." stays an operator, and leaves ".x"
        // after "1" alone.
        ++j;  // "1." is a number
    }
    // The exponent counts only when a digit follows the e and its optional sign. In "2e" or "2e+"
    // the token ends before the e, which then starts an identifier.
    if (j < n && (s[j] == u'e' || s[j] == u'E')) {
        qsizetype k = j + 1;
        if (k < n && (s[k] == u'+' || s[k] == u'-')) ++k;
        if (k < n && digit(s[k])) {
            while (k < n && digit(s[k])) ++k;
            j = k;
        }
    }
    return j;
}

qsizetype operatorLength(QStringView s, qsizetype i) {
    // Pairs are tried before a single character, so "<=" is one token. "::" is taken whole, so a
    // name after it is read as an identifier, not a bind.
    static const char* const twoChar[] = {"||", "<=", ">=", "<>", "!=", "^=", ":=", "=>", "::"};
    if (i + 1 < s.size()) {
        for (const char* op : twoChar) {
            if (s[i] == QLatin1Char(op[0]) && s[i + 1] == QLatin1Char(op[1])) return 2;
        }
    }
    return 1;
}

}  // namespace

Tokens tokenize(QStringView s, Unterminated unterminated) {
    Tokens out;
    // A capacity hint of one token per four characters plus slack; the vector still grows past it.
    out.tokens.reserve(size_t(s.size() / 4 + 4));
    const qsizetype n = s.size();
    qsizetype i = 0;
    // The lead of the next token starts where the previous token ended, so it covers every space
    // and comment in between, not just the last run.
    qsizetype leadStart = 0;
    bool leadComment = false;
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // A line comment stops before the newline, which the next pass then skips as whitespace.
        if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            qsizetype j = i + 2;
            while (j < n && s[j] != u'\n') ++j;
            out.comments.push_back({i, j - i});
            leadComment = true;
            i = j;
            continue;
        }
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const qsizetype close = s.indexOf(u"*/", i + 2);
            if (close < 0 && unterminated == Unterminated::Throw)
                throw TranslationError(QStringLiteral("unterminated comment"));
            const qsizetype end = close < 0 ? n : close + 2;
            out.comments.push_back({i, end - i});
            leadComment = true;
            i = end;
            continue;
        }
        Token t;
        t.leadStart = leadStart;
        t.start = i;
        t.leadHasComment = leadComment;
        qsizetype j;
        if (c == u'\'') {
            t.type = TokenType::String;
            j = quotedEnd(s, i, u'\'', "string", unterminated);
        } else if (c == u'"') {
            t.type = TokenType::QuotedIdent;
            j = quotedEnd(s, i, u'"', "quoted name", unterminated);
        } else if (identStart(c)) {
            t.type = TokenType::Ident;
            j = i + 1;
            while (j < n && identPart(s[j])) ++j;
        } else if (digit(c) || (c == u'.' && i + 1 < n && digit(s[i + 1]))) {
            t.type = TokenType::Number;
            j = numberEnd(s, i);
        } else if (c == u':' && i + 1 < n && identPart(s[i + 1])) {
            t.type = TokenType::Bind;
            j = i + 1;
            while (j < n && identPart(s[j])) ++j;
        } else {
            t.type = TokenType::Op;
            j = i + operatorLength(s, i);
        }
        t.length = j - i;
        out.tokens.push_back(t);
        i = j;
        // The next lead begins right after this token. Clearing leadComment ties each comment only
        // to the token that follows it.
        leadStart = j;
        leadComment = false;
    }
    // Whatever follows the last token, comments included, becomes the trailing trivia; for text
    // with no tokens it starts at 0.
    out.trailStart = leadStart;
    out.trailHasComment = leadComment;
    return out;
}

}  // namespace db::sql
