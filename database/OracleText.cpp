/*
 * Implements Oracle's text functions on UTF-8 bytes, counting and cutting in characters. valueText
 * turns any argument into text as Oracle's implicit conversion does, with a caller's buffer
 * holding converted text, while charCount, byteOffset and decodeAt map character positions to
 * bytes and code points. The SQL functions read arguments through these helpers and return through
 * resultText, so an empty result becomes NULL.
 */
#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <string>
#include <string_view>

#include "database/OracleFunctionsInternal.h"

namespace database::oracle {

namespace {

// LIKE as Oracle compares: letter case counts, and a date is compared as the text the
// session shows for it ("dd/mm/yyyy hh24:mi:ss"), so "02/2022" finds February 2022.
bool likeMatch(std::string_view p, std::string_view s, char32_t escape) {
    constexpr size_t none = std::string_view::npos;
    // Walks pattern and subject by code point; at a '%' it records where to resume, and on a
    // mismatch it moves the recorded subject position one character on and restarts the pattern
    // after that '%'. Only the latest '%' is kept. "a%c" against "abbc" retries at each 'b', then
    // matches at 'c'.
    size_t pi = 0, si = 0, retryP = none, retryS = 0;
    while (si < s.size()) {
        if (pi < p.size()) {
            size_t plen = 0;
            const char32_t pc = decodeAt(p, pi, plen);
            size_t slen = 0;
            const char32_t sc = decodeAt(s, si, slen);
            // An escape followed by a character matches that character literally; an escape ending
            // the pattern falls through to the ordinary tests below.
            if (escape && pc == escape && pi + plen < p.size()) {
                size_t llen = 0;
                if (decodeAt(p, pi + plen, llen) == sc) {
                    pi += plen + llen;
                    si += slen;
                    continue;
                }
            } else if (pc == U'%') {
                pi += plen;
                retryP = pi;
                retryS = si;
                continue;
            } else if (pc == U'_' || pc == sc) {
                pi += plen;
                si += slen;
                continue;
            }
        }
        if (retryP == none) return false;
        size_t len = 0;
        decodeAt(s, retryS, len);
        retryS += len;
        si = retryS;
        pi = retryP;
    }
    while (pi < p.size() && p[pi] == '%') ++pi;
    return pi == p.size();
}

void fnCase(sqlite3_context* ctx, int, sqlite3_value** argv, bool upper) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    const std::string_view t = valueText(argv[0], buf);
    // ASCII text flips the 0x20 bit of letters only; other text goes through Qt's Unicode case
    // mapping.
    if (isAscii(t)) {
        std::string out(t);
        for (char& c : out)
            if (upper ? (c >= 'a' && c <= 'z') : (c >= 'A' && c <= 'Z')) c ^= 0x20;
        resultText(ctx, out);
        return;
    }
    const QString s = QString::fromUtf8(t.data(), qsizetype(t.size()));
    const QByteArray r = (upper ? s.toUpper() : s.toLower()).toUtf8();
    resultText(ctx, std::string_view(r.constData(), size_t(r.size())));
}

void pad(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left) {
    sqlite3_int64 width = 0;
    // A missing or non-numeric width gives NULL rather than an error, as does a width of zero or
    // less.
    if (isNull(argv[0]) || intArg(argv[1], width) != Arg::Ok || (argc > 2 && isNull(argv[2])) ||
        width <= 0) {
        sqlite3_result_null(ctx);
        return;
    }
    // A character takes at most four UTF-8 bytes, so a width within a quarter of the length limit
    // keeps the result's bytes under it.
    if (width > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1) / 4) {
        sqlite3_result_error_toobig(ctx);
        return;
    }
    std::string bufS, bufP;
    const std::string_view s = valueText(argv[0], bufS);
    const std::string_view p = argc > 2 ? valueText(argv[2], bufP) : std::string_view(" ");
    if (p.empty()) {
        sqlite3_result_null(ctx);
        return;
    }
    const size_t len = charCount(s);
    // Text as long as the width or longer is cut to its first width characters, for LPAD as for
    // RPAD.
    if (len >= size_t(width)) {
        resultText(ctx, s.substr(0, byteOffset(s, size_t(width))));
        return;
    }
    std::string fill;
    size_t need = size_t(width) - len;
    const size_t padChars = charCount(p);
    // Whole copies of the pad come first, then a prefix of it for what's left: RPAD('xy', 5, 'ab')
    // needs 3, adds "ab" then "a", and gives "xyaba".
    while (need >= padChars) {
        fill += p;
        need -= padChars;
    }
    fill += p.substr(0, byteOffset(p, need));
    std::string out;
    out.reserve(fill.size() + s.size());
    if (left) {
        out = fill;
        out += s;
    } else {
        out = s;
        out += fill;
    }
    resultText(ctx, out);
}

void trimSides(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool leading, bool trailing) {
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string bufS, bufSet;
    const std::string_view s = valueText(argv[0], bufS);
    const std::string_view setText = argc > 1 ? valueText(argv[1], bufSet) : std::string_view(" ");
    std::u32string set;
    // The set is compared by code point, so multibyte characters trim as units.
    for (size_t i = 0, len = 0; i < setText.size(); i += len)
        set.push_back(decodeAt(setText, i, len));
    auto inSet = [&](char32_t c) { return set.find(c) != std::u32string::npos; };
    size_t a = 0, b = s.size(), len = 0;
    if (leading)
        while (a < b && inSet(decodeAt(s, a, len))) a += len;
    if (trailing)
        while (b > a) {
            size_t k = b - 1;
            while (k > a && isCont(s[k])) --k;
            if (!inSet(decodeAt(s, k, len))) break;
            b = k;
        }
    resultText(ctx, s.substr(a, b - a));
}

}  // namespace

size_t charCount(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += !isCont(c);
    return n;
}

size_t byteOffset(std::string_view s, size_t ci) {
    for (size_t i = 0; i < s.size(); ++i)
        if (!isCont(s[i])) {
            if (ci == 0) return i;
            --ci;
        }
    return s.size();
}

char32_t decodeAt(std::string_view s, size_t i, size_t& len) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives how many continuation bytes follow: "é" is C3 A9, one extra, so 0x03
    // shifted by 6 joined with 0x29 gives U+00E9. A cut sequence or a stray byte still yields len
    // of at least 1, so callers always advance.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    len = 1;
    while (extra-- > 0 && i + len < s.size() && isCont(s[i + len]))
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + len++]) & 0x3F);
    return cp;
}

bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Numbers come out in Oracle's text forms (123, .5) and a blob as its bytes; the view may point
// into buf, which must outlive it.
std::string_view valueText(sqlite3_value* v, std::string& buf, bool datesAsNls) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            buf = intText(sqlite3_value_int64(v));
            return buf;
        case SQLITE_FLOAT:
            buf = canonicalDouble(sqlite3_value_double(v));
            return buf;
        case SQLITE_BLOB: {
            const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
            return p ? std::string_view(p, size_t(sqlite3_value_bytes(v))) : std::string_view();
        }
        default: {
            const std::string_view t = textOf(v);
            DateTime dt;
            // Only text in the exact storage form becomes DD/MM/YYYY, and only when the caller
            // asks.
            if (datesAsNls && isStorageDate(t, dt)) {
                buf = nlsText(dt);
                return buf;
            }
            return t;
        }
    }
}

void fnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    std::string out;
    std::string buf;
    // One buffer serves every argument because each piece is appended before the next call
    // overwrites it. NULLs add nothing, and an all-NULL result is NULL.
    for (int i = 0; i < argc; ++i) out += valueText(argv[i], buf, true);
    resultText(ctx, out);
}

void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // The pattern comes first and the tested value second.
    if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(ctx);
    std::string patternBuf, valueBuf;
    const std::string_view pattern = valueText(argv[0], patternBuf);
    std::string_view value = valueText(argv[1], valueBuf);
    DateTime date;
    // Only the value is rewritten: a storage date becomes DD/MM/YYYY HH24:MI:SS, time included, so
    // a pattern can match the shown date.
    if (sqlite3_value_type(argv[1]) == SQLITE_TEXT && isStorageDate(value, date)) {
        valueBuf = formatDate(date, defaultDateFormat());
        value = valueBuf;
    }
    char32_t escape = 0;
    if (argc == 3 && !isNull(argv[2])) {
        const std::string_view e = textOf(argv[2]);
        size_t len = 0;
        // The escape must be exactly one character, by code point, or it's ORA-01425.
        if (e.empty() || (escape = decodeAt(e, 0, len), len != e.size()))
            return sqlite3_result_error(
                ctx, "ORA-01425: escape character must be character string of length 1", -1);
    }
    sqlite3_result_int(ctx, likeMatch(pattern, value, escape) ? 1 : 0);
}

void fnUpper(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    fnCase(ctx, argc, argv, true);
}
void fnLower(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    fnCase(ctx, argc, argv, false);
}

void fnSubstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    sqlite3_int64 start = 0, count = 0;
    // A non-numeric position or length gives NULL, not an error.
    if (isNull(argv[0]) || intArg(argv[1], start) != Arg::Ok ||
        (argc > 2 && intArg(argv[2], count) != Arg::Ok)) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    const std::string_view s = valueText(argv[0], buf);
    const sqlite3_int64 n = sqlite3_int64(charCount(s));
    if (start == 0) start = 1;
    // Position 0 counts as 1 and a negative one counts from the end: SUBSTR('hello', -3) starts at
    // 3 and gives "llo".
    if (start < 0) start = n + start + 1;
    if (start < 1 || start > n || (argc > 2 && count < 1)) {
        sqlite3_result_null(ctx);
        return;
    }
    const sqlite3_int64 from = start - 1;
    // Capping count at n first keeps from + count from overflowing for huge lengths.
    const sqlite3_int64 to = argc > 2 ? std::min(n, from + std::min(count, n)) : n;
    // When characters equal bytes, every character is one byte, so character indexes serve as byte
    // offsets.
    if (size_t(n) == s.size()) {
        resultText(ctx, s.substr(size_t(from), size_t(to - from)));
        return;
    }
    const size_t a = byteOffset(s, size_t(from));
    const size_t b = byteOffset(s, size_t(to));
    resultText(ctx, s.substr(a, b - a));
}

void fnInstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    sqlite3_int64 start = 1, occurrence = 1;
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i])) {
            sqlite3_result_null(ctx);
            return;
        }
    if ((argc > 2 && intArg(argv[2], start) != Arg::Ok) ||
        (argc > 3 && intArg(argv[3], occurrence) != Arg::Ok)) {
        sqlite3_result_error(ctx, kInvalidNumber, -1);
        return;
    }
    if (occurrence <= 0) {
        sqlite3_result_error(ctx, "ORA-01428: argument is out of range", -1);
        return;
    }
    std::string bufS, bufSub;
    const std::string_view s = valueText(argv[0], bufS);
    const std::string_view sub = valueText(argv[1], bufSub);
    const sqlite3_int64 n = sqlite3_int64(charCount(s));
    auto found = [&](size_t bytePos) {
        // Converts a match's byte position to Oracle's 1-based character position.
        sqlite3_result_int64(ctx, sqlite3_int64(charCount(s.substr(0, bytePos))) + 1);
    };
    // Position 0 or one past the end finds nothing.
    if (start == 0 || (start > 0 && start > n)) {
        sqlite3_result_int64(ctx, 0);
        return;
    }
    if (start > 0) {
        size_t pos = byteOffset(s, size_t(start - 1));
        for (;;) {
            const size_t p = s.find(sub, pos);
            if (p == std::string_view::npos) break;
            if (--occurrence == 0) return found(p);
            // The next search starts one byte on, so overlaps count: the second "aa" in "aaa" is
            // at 2.
            pos = p + 1;
        }
    } else {
        // Position -1 lets a match begin at the last character, so INSTR('abcabc', 'b', -1) is 5;
        // a position before the text's start finds nothing.
        const sqlite3_int64 last = n + start;  // latest character a match may start at
        if (last >= 0) {
            size_t pos = byteOffset(s, size_t(last));
            for (;;) {
                const size_t p = s.rfind(sub, pos);
                if (p == std::string_view::npos) break;
                if (--occurrence == 0) return found(p);
                // Stops at byte 0 because p - 1 would wrap the unsigned position.
                if (p == 0) break;
                pos = p - 1;
            }
        }
    }
    sqlite3_result_int64(ctx, 0);
}

void fnLpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    pad(ctx, argc, argv, true);
}
void fnRpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    pad(ctx, argc, argv, false);
}

void fnLength(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    // A blob's length is its byte count; numbers count the characters of their text form, so
    // LENGTH(0.5) is 2.
    if (sqlite3_value_type(argv[0]) == SQLITE_BLOB) {
        sqlite3_result_int(ctx, sqlite3_value_bytes(argv[0]));
        return;
    }
    std::string buf;
    const size_t n = charCount(valueText(argv[0], buf));
    if (n == 0)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_int64(ctx, sqlite3_int64(n));
}

void fnTrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimSides(ctx, argc, argv, true, true);
}
void fnLtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimSides(ctx, argc, argv, true, false);
}
void fnRtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimSides(ctx, argc, argv, false, true);
}

void fnReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string bufS, bufFrom, bufTo;
    const std::string_view s = valueText(argv[0], bufS);
    const std::string_view from =
        isNull(argv[1]) ? std::string_view() : valueText(argv[1], bufFrom);
    const std::string_view to =
        argc > 2 && !isNull(argv[2]) ? valueText(argv[2], bufTo) : std::string_view();
    // A NULL or empty search text returns the text unchanged; a NULL or missing replacement
    // deletes each match.
    if (from.empty()) {
        resultText(ctx, s);
        return;
    }
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    // Matches don't overlap: scanning resumes after each, so REPLACE('aaa', 'aa', 'b') is "ba".
    for (size_t p; (p = s.find(from, pos)) != std::string_view::npos; pos = p + from.size()) {
        out += s.substr(pos, p - pos);
        out += to;
    }
    out += s.substr(pos);
    resultText(ctx, out);
}

}  // namespace database::oracle
