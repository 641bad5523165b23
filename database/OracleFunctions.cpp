#include "database/OracleFunctions.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/Errors.h"
#include "database/SessionState.h"
#include "database/SqlFunction.h"

namespace database {
namespace {

// ---------------------------------------------------------------------------------------
// Oracle's error texts raised by the functions below.

constexpr const char* kInvalidNumber = "ORA-01722: invalid number";
constexpr const char* kBadNumberFormat = "ORA-01481: invalid number format model";
constexpr const char* kBadDateFormat = "ORA-01821: date format not recognized";
constexpr const char* kNotEnoughArgs = "ORA-00938: not enough arguments for function";
constexpr const char* kNotADate =
    "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";

// ---------------------------------------------------------------------------------------
// Values

std::string_view textOf(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, size_t(sqlite3_value_bytes(v))) : std::string_view();
}

// Oracle keeps no empty text: '' is NULL wherever NULL has a meaning.
bool isNull(sqlite3_value* v) {
    const int t = sqlite3_value_type(v);
    return t == SQLITE_NULL || (t == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

bool isNumeric(sqlite3_value* v) {
    const int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

void resultText(sqlite3_context* ctx, std::string_view s) {
    if (s.empty())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

template <class T>
void destroyAux(void* p) {
    std::unique_ptr<T> owned(static_cast<T*>(p));
}

// ---------------------------------------------------------------------------------------
// Decimal numbers: rounding and formatting work on the decimal digits, as Oracle does.

struct Decimal {
    bool neg = false;
    std::string digits;  // significant digits, no leading or trailing zeros; empty is zero
    int exp = 0;         // value = 0.<digits> x 10^exp
    bool isZero() const { return digits.empty(); }
};

void normalize(Decimal& d) {
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.exp -= int(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) {
        d.neg = false;
        d.exp = 0;
    }
}

Decimal fromInt(sqlite3_int64 v) {
    Decimal d;
    d.neg = v < 0;
    const unsigned long long u =
        d.neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, u);
    d.digits.assign(buf, r.ptr);
    d.exp = int(d.digits.size());
    normalize(d);
    return d;
}

// A double carries about 15 reliable decimal digits; the rest is binary noise (0.1 + 0.2
// is 0.30000000000000004). Keeping 15 digits gives the value Oracle's decimal arithmetic
// would have produced, so ROUND(0.145 * 100) is 15 as there.
bool fromDouble(double v, Decimal& d) {
    d = Decimal();
    if (!std::isfinite(v)) return false;
    if (v == 0) return true;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    int sig = 0;
    for (const char* p = buf; p < r.ptr && *p != 'e'; ++p) sig += (*p >= '0' && *p <= '9');
    if (sig > 15) r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    const char* p = buf;
    if (*p == '-') {
        d.neg = true;
        ++p;
    }
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    int e = 0;
    if (p < r.ptr) {
        ++p;
        if (p < r.ptr && *p == '+') ++p;
        std::from_chars(p, r.ptr, e);
    }
    d.exp = e + 1;
    normalize(d);
    return true;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Oracle's implicit conversion of text to a number: blanks around, sign, digits with an
// optional point, optional exponent.
bool parseDecimal(std::string_view s, Decimal& d) {
    d = Decimal();
    size_t i = 0, n = s.size();
    while (i < n && isSpace(s[i])) ++i;
    while (n > i && isSpace(s[n - 1])) --n;
    if (i < n && (s[i] == '+' || s[i] == '-')) d.neg = s[i++] == '-';
    bool any = false, point = false;
    int intDigits = 0;
    for (; i < n; ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            d.digits.push_back(c);
            any = true;
            if (!point) ++intDigits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any) return false;
    long e = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool eneg = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
        if (i >= n) return false;
        for (; i < n; ++i) {
            if (!isDigit(s[i])) return false;
            if (e < 100000) e = e * 10 + (s[i] - '0');
        }
        if (eneg) e = -e;
    }
    if (i != n) return false;
    d.exp = intDigits + int(e);
    normalize(d);
    return true;
}

bool toInt64(const Decimal& d, sqlite3_int64& out) {
    if (d.isZero()) {
        out = 0;
        return true;
    }
    if (d.exp < int(d.digits.size()) || d.exp > 19) return false;
    unsigned long long u = 0;
    for (int i = 0; i < d.exp; ++i) {
        const unsigned dig = i < int(d.digits.size()) ? unsigned(d.digits[size_t(i)] - '0') : 0;
        if (u > (ULLONG_MAX - dig) / 10) return false;
        u = u * 10 + dig;
    }
    constexpr unsigned long long kMinMagnitude = 1ULL << 63;
    if (d.neg) {
        if (u > kMinMagnitude) return false;
        out = u == kMinMagnitude ? LLONG_MIN : -static_cast<sqlite3_int64>(u);
    } else {
        if (u > static_cast<unsigned long long>(LLONG_MAX)) return false;
        out = static_cast<sqlite3_int64>(u);
    }
    return true;
}

double toDouble(const Decimal& d) {
    if (d.isZero()) return 0;
    if (d.exp > 400) return d.neg ? -HUGE_VAL : HUGE_VAL;
    if (d.exp < -400) return 0;
    std::string s = "0.";
    s += d.digits;
    s += 'e';
    s += std::to_string(d.exp);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return d.neg ? -v : v;
}

// Keeps `places` decimals (negative: rounds to tens, hundreds...). Half up means away from
// zero, as Oracle's ROUND; `truncate` drops the rest instead (TRUNC).
void roundDecimal(Decimal& d, int places, bool truncate) {
    if (d.isZero()) return;
    const long keepL = long(d.exp) + places;
    if (keepL >= long(d.digits.size())) return;
    if (keepL < 0) {
        d = Decimal();
        return;
    }
    const size_t keep = size_t(keepL);
    const bool up = !truncate && d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        size_t i = keep;
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        } else {
            ++d.digits[i - 1];
        }
    }
    normalize(d);
}

// TO_CHAR(n) without a format: no exponent, no leading zero before the point (0.5 is
// ".5"), integers without decimals.
std::string canonical(const Decimal& d) {
    if (d.isZero()) return "0";
    std::string out;
    if (d.neg) out.push_back('-');
    const int n = int(d.digits.size());
    if (d.exp <= 0) {
        out.push_back('.');
        out.append(size_t(-d.exp), '0');
        out += d.digits;
    } else if (d.exp >= n) {
        out += d.digits;
        out.append(size_t(d.exp - n), '0');
    } else {
        out.append(d.digits, 0, size_t(d.exp));
        out.push_back('.');
        out.append(d.digits, size_t(d.exp));
    }
    if (out.size() <= 40) return out;
    out.assign(d.neg ? "-" : "");
    out.push_back(d.digits[0]);
    if (n > 1) {
        out.push_back('.');
        out.append(d.digits, 1);
    }
    const int e = d.exp - 1;
    out += e < 0 ? "E-" : "E+";
    if (std::abs(e) < 10) out.push_back('0');
    out += std::to_string(std::abs(e));
    return out;
}

std::string canonicalDouble(double v) {
    Decimal d;
    if (!fromDouble(v, d)) return v != v ? "NaN" : (v < 0 ? "-~" : "~");
    return canonical(d);
}

std::string intText(sqlite3_int64 v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Reads a value as a number by Oracle's implicit conversion. False for NULL or when the
// value is no number (`bad` tells which).
bool decimalArg(sqlite3_value* v, Decimal& d, bool& bad) {
    bad = false;
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return false;
        case SQLITE_INTEGER:
            d = fromInt(sqlite3_value_int64(v));
            return true;
        case SQLITE_FLOAT:
            bad = !fromDouble(sqlite3_value_double(v), d);
            return !bad;
        default: {
            const std::string_view t = textOf(v);
            if (t.empty()) return false;
            bad = !parseDecimal(t, d);
            return !bad;
        }
    }
}

enum class Arg { Ok, Null, Bad };

// An integer argument (positions, lengths, places): Oracle truncates fractions.
Arg intArg(sqlite3_value* v, sqlite3_int64& out) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return Arg::Null;
        case SQLITE_INTEGER:
            out = sqlite3_value_int64(v);
            return Arg::Ok;
        case SQLITE_FLOAT: {
            const double d = std::trunc(sqlite3_value_double(v));
            if (d != d) return Arg::Bad;
            out = d >= 9.2e18 ? LLONG_MAX : d <= -9.2e18 ? -LLONG_MAX : sqlite3_int64(d);
            return Arg::Ok;
        }
        default: {
            const std::string_view t = textOf(v);
            if (t.empty()) return Arg::Null;
            Decimal d;
            if (!parseDecimal(t, d)) return Arg::Bad;
            roundDecimal(d, 0, true);
            if (!toInt64(d, out)) out = d.neg ? -LLONG_MAX : LLONG_MAX;
            return Arg::Ok;
        }
    }
}

// Number for comparisons (DECODE, GREATEST); false when the value is no number.
bool numberArg(sqlite3_value* v, double& out) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            out = double(sqlite3_value_int64(v));
            return true;
        case SQLITE_FLOAT:
            out = sqlite3_value_double(v);
            return true;
        default: {
            Decimal d;
            if (!parseDecimal(textOf(v), d)) return false;
            out = toDouble(d);
            return true;
        }
    }
}

// Integer result when integral and it fits, else real.
void resultDecimal(sqlite3_context* ctx, const Decimal& d, bool preferInt) {
    sqlite3_int64 i = 0;
    if (preferInt && toInt64(d, i))
        sqlite3_result_int64(ctx, i);
    else
        sqlite3_result_double(ctx, toDouble(d));
}

// ---------------------------------------------------------------------------------------
// UTF-8 text in characters

bool isCont(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t charCount(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += !isCont(c);
    return n;
}

// Byte offset of character `ci` (0-based); the size when beyond the end.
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

// ---------------------------------------------------------------------------------------
// Dates: ISO storage text "yyyy-MM-dd HH:mm:ss"; "dd/mm/yyyy[ hh:mm[:ss]]" is read too.

struct DateTime {
    int y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0;
};

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysIn(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = unsigned((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2));
}

int dayOfWeek(const DateTime& t) {  // 0 = Sunday
    const long long z = daysFromCivil(t.y, t.mo, t.d);
    return int(((z + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

int dayOfYear(const DateTime& t) {
    return int(daysFromCivil(t.y, t.mo, t.d) - daysFromCivil(t.y, 1, 1)) + 1;
}

DateTime addDays(DateTime t, long long days) {
    civilFromDays(daysFromCivil(t.y, t.mo, t.d) + days, t.y, t.mo, t.d);
    return t;
}

bool validDate(const DateTime& t) {
    return t.y >= 1 && t.y <= 9999 && t.mo >= 1 && t.mo <= 12 && t.d >= 1 &&
           t.d <= daysIn(t.y, t.mo) && t.h >= 0 && t.h < 24 && t.mi >= 0 && t.mi < 60 && t.s >= 0 &&
           t.s < 60;
}

// Hand-written: it runs for every comparison of the date collation.
bool parseDate(const char* s, size_t n, DateTime& t, int* millis = nullptr) {
    if (n < 8 || n > 26) return false;
    size_t i = 0;
    auto num = [&](size_t minDigits, size_t maxDigits, int& out) {
        size_t c = 0;
        out = 0;
        while (i < n && c < maxDigits && isDigit(s[i])) {
            out = out * 10 + (s[i++] - '0');
            ++c;
        }
        return c >= minDigits;
    };
    auto sep = [&](char c) { return i < n && s[i] == c ? (++i, true) : false; };
    t = DateTime();
    if (n >= 10 && s[4] == '-') {
        if (!num(4, 4, t.y) || !sep('-') || !num(2, 2, t.mo) || !sep('-') || !num(2, 2, t.d))
            return false;
    } else if (!num(1, 2, t.d) || !sep('/') || !num(1, 2, t.mo) || !sep('/') || !num(4, 4, t.y)) {
        return false;
    }
    int ms = 0;
    if (i < n) {
        if (s[i] != ' ' && s[i] != 'T') return false;
        ++i;
        if (!num(1, 2, t.h) || !sep(':') || !num(2, 2, t.mi)) return false;
        if (sep(':')) {
            if (!num(2, 2, t.s)) return false;
            if (sep('.')) {
                int frac = 0;
                const size_t start = i;
                if (!num(1, 6, frac)) return false;
                for (size_t k = i - start; k < 3; ++k) frac *= 10;
                for (size_t k = i - start; k > 3; --k) frac /= 10;
                ms = frac;
            }
        }
        if (i != n) return false;
    }
    if (millis) *millis = ms;
    return validDate(t);
}

bool parseDate(std::string_view s, DateTime& t) {
    return parseDate(s.data(), s.size(), t);
}

// Exactly the storage form, as a DATE column holds it.
bool isStorageDate(std::string_view s, DateTime& t) {
    return s.size() == 19 && s[4] == '-' && s[10] == ' ' && parseDate(s, t);
}

void put2(char* p, int v) {
    p[0] = char('0' + v / 10 % 10);
    p[1] = char('0' + v % 10);
}

std::string isoText(const DateTime& t) {
    char b[19];
    put2(b, t.y / 100);
    put2(b + 2, t.y % 100);
    b[4] = '-';
    put2(b + 5, t.mo);
    b[7] = '-';
    put2(b + 8, t.d);
    b[10] = ' ';
    put2(b + 11, t.h);
    b[13] = ':';
    put2(b + 14, t.mi);
    b[16] = ':';
    put2(b + 17, t.s);
    return std::string(b, 19);
}

// The session's NLS date format, DD/MM/YYYY.
std::string nlsText(const DateTime& t) {
    char b[10];
    put2(b, t.d);
    b[2] = '/';
    put2(b + 3, t.mo);
    b[5] = '/';
    put2(b + 6, t.y / 100);
    put2(b + 8, t.y % 100);
    return std::string(b, 10);
}

DateTime fromQt(const QDateTime& v) {
    const QDate d = v.date();
    const QTime tm = v.time();
    return DateTime{d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second()};
}

// Text of a value as Oracle converts it implicitly (numbers in canonical form; a DATE
// column's value through the session's date format). `buf` keeps converted text alive.
std::string_view valueText(sqlite3_value* v, std::string& buf, bool datesAsNls = false) {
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
            if (datesAsNls && isStorageDate(t, dt)) {
                buf = nlsText(dt);
                return buf;
            }
            return t;
        }
    }
}

// ---------------------------------------------------------------------------------------
// The KORVA_DATE collation. Texts that are dates order by date value, before every other
// text; other texts compare as bytes. Equal dates in different forms are equal. This is a
// total order, as indexes need.

bool dateKey(const void* p, int n, long long& key) {
    const auto* s = static_cast<const char*>(p);
    if (n < 8 || n > 26 || !isDigit(s[0])) return false;
    DateTime t;
    int ms = 0;
    if (!parseDate(s, size_t(n), t, &ms)) return false;
    key = ((((((long long)t.y * 100 + t.mo) * 100 + t.d) * 100 + t.h) * 100 + t.mi) * 100 + t.s) *
              1000 +
          ms;
    return true;
}

// A valid date in exactly the storage form; such texts already sort as bytes.
bool isStorageForm(const char* s) {
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (!isDigit(s[i])) return false;
    if (s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return false;
    const int y = (s[0] - '0') * 1000 + (s[1] - '0') * 100 + (s[2] - '0') * 10 + (s[3] - '0');
    const int mo = (s[5] - '0') * 10 + (s[6] - '0');
    const int d = (s[8] - '0') * 10 + (s[9] - '0');
    return y >= 1 && mo >= 1 && mo <= 12 && d >= 1 && d <= daysIn(y, mo) && s[11] <= '2' &&
           (s[11] < '2' || s[12] <= '3') && s[14] <= '5' && s[17] <= '5';
}

int compareDateTexts(const void* a, int na, const void* b, int nb) {
    if (na == 19 && nb == 19 && isStorageForm(static_cast<const char*>(a)) &&
        isStorageForm(static_cast<const char*>(b)))
        return std::memcmp(a, b, 19);
    long long ka = 0, kb = 0;
    const bool da = dateKey(a, na, ka);
    const bool db = dateKey(b, nb, kb);
    if (da && db) return ka < kb ? -1 : ka > kb ? 1 : 0;
    if (da != db) return da ? -1 : 1;
    const int common = std::min(na, nb);
    const int c = common > 0 ? std::memcmp(a, b, size_t(common)) : 0;
    return c != 0 ? c : na - nb;
}

int dateCollation(void*, int na, const void* a, int nb, const void* b) {
    return compareDateTexts(a, na, b, nb);
}

// ---------------------------------------------------------------------------------------
// Date format models (TO_CHAR / TO_DATE)

enum class DK : unsigned char {
    Lit,
    YYYY,
    YYY,
    YY,
    Y,
    RRRR,
    RR,
    MM,
    MON,
    MONTH,
    DD,
    DDD,
    D,
    DY,
    DAY,
    HH24,
    HH12,
    MI,
    SS,
    SSSSS,
    AM,
    AMDOT,
    Q,
    FM,
    FX
};

struct DateElem {
    DK kind;
    unsigned char style;  // 0 upper, 1 capitalised, 2 lower (names and AM/PM follow it)
    std::string lit;
};

struct DateFormat {
    std::vector<DateElem> elems;
};

bool compileDateFormat(std::string_view f, DateFormat& out) {
    static constexpr struct {
        const char* kw;
        DK kind;
    } kKeywords[] = {
        {"YYYY", DK::YYYY},  {"YYY", DK::YYY},    {"YY", DK::YY},       {"Y", DK::Y},
        {"RRRR", DK::RRRR},  {"RR", DK::RR},      {"MONTH", DK::MONTH}, {"MON", DK::MON},
        {"MM", DK::MM},      {"MI", DK::MI},      {"DDD", DK::DDD},     {"DD", DK::DD},
        {"DAY", DK::DAY},    {"DY", DK::DY},      {"D", DK::D},         {"HH24", DK::HH24},
        {"HH12", DK::HH12},  {"HH", DK::HH12},    {"SSSSS", DK::SSSSS}, {"SS", DK::SS},
        {"A.M.", DK::AMDOT}, {"P.M.", DK::AMDOT}, {"AM", DK::AM},       {"PM", DK::AM},
        {"Q", DK::Q},        {"FM", DK::FM},      {"FX", DK::FX}};
    out.elems.clear();
    size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        if (c == '"') {
            const size_t end = f.find('"', i + 1);
            if (end == std::string_view::npos) return false;
            out.elems.push_back({DK::Lit, 0, std::string(f.substr(i + 1, end - i - 1))});
            i = end + 1;
            continue;
        }
        const bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!alpha) {
            if (isDigit(c)) return false;
            if (!out.elems.empty() && out.elems.back().kind == DK::Lit)
                out.elems.back().lit += c;
            else
                out.elems.push_back({DK::Lit, 0, std::string(1, c)});
            ++i;
            continue;
        }
        bool found = false;
        for (const auto& k : kKeywords) {
            const size_t len = std::strlen(k.kw);
            if (i + len > f.size()) continue;
            bool eq = true;
            for (size_t j = 0; j < len && eq; ++j)
                eq = std::toupper(static_cast<unsigned char>(f[i + j])) == k.kw[j];
            if (!eq) continue;
            unsigned char style = 0;
            if (f[i] >= 'a' && f[i] <= 'z')
                style = 2;
            else if (len > 1 && f[i + 1] >= 'a' && f[i + 1] <= 'z')
                style = 1;
            out.elems.push_back({k.kind, style, {}});
            i += len;
            found = true;
            break;
        }
        if (!found) return false;
    }
    return true;
}

// The session speaks Brazilian Portuguese.
constexpr const char* kMonths[12] = {"JANEIRO",  "FEVEREIRO", "MARÇO",    "ABRIL",
                                     "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                     "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
constexpr const char* kMonthsShort[12] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                          "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
constexpr const char* kDays[7] = {"DOMINGO",      "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA",
                                  "QUINTA-FEIRA", "SEXTA-FEIRA",   "SÁBADO"};
constexpr const char* kDaysShort[7] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"};
// Accepted on input as well.
constexpr const char* kMonthsEn[12] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                       "MAY",       "JUNE",     "JULY",     "AUGUST",
                                       "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
constexpr const char* kMonthsShortEn[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

void appendName(std::string& out, const char* upper, unsigned char style, int padTo) {
    QString name = QString::fromUtf8(upper);
    if (style == 2)
        name = name.toLower();
    else if (style == 1)
        name = name.left(1) + name.mid(1).toLower();
    if (name.size() < padTo) name += QString(padTo - name.size(), QLatin1Char(' '));
    out += name.toUtf8().toStdString();
}

void appendNumber(std::string& out, long v, int width, bool fill) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    const size_t len = size_t(r.ptr - buf);
    if (fill && int(len) < width) out.append(size_t(width) - len, '0');
    out.append(buf, len);
}

std::string formatDate(const DateTime& t, const DateFormat& f) {
    std::string out;
    bool fill = true;  // FM toggles it
    for (const DateElem& e : f.elems) {
        switch (e.kind) {
            case DK::Lit:
                out += e.lit;
                break;
            case DK::FM:
                fill = !fill;
                break;
            case DK::FX:
                break;
            case DK::YYYY:
            case DK::RRRR:
                appendNumber(out, t.y, 4, fill);
                break;
            case DK::YYY:
                appendNumber(out, t.y % 1000, 3, fill);
                break;
            case DK::YY:
            case DK::RR:
                appendNumber(out, t.y % 100, 2, fill);
                break;
            case DK::Y:
                appendNumber(out, t.y % 10, 1, fill);
                break;
            case DK::MM:
                appendNumber(out, t.mo, 2, fill);
                break;
            case DK::MON:
                appendName(out, kMonthsShort[t.mo - 1], e.style, 0);
                break;
            case DK::MONTH:
                appendName(out, kMonths[t.mo - 1], e.style, fill ? 9 : 0);
                break;
            case DK::DD:
                appendNumber(out, t.d, 2, fill);
                break;
            case DK::DDD:
                appendNumber(out, dayOfYear(t), 3, fill);
                break;
            case DK::D:
                appendNumber(out, dayOfWeek(t) + 1, 1, fill);
                break;
            case DK::DY:
                appendName(out, kDaysShort[dayOfWeek(t)], e.style, 0);
                break;
            case DK::DAY:
                appendName(out, kDays[dayOfWeek(t)], e.style, fill ? 13 : 0);
                break;
            case DK::HH24:
                appendNumber(out, t.h, 2, fill);
                break;
            case DK::HH12:
                appendNumber(out, t.h % 12 == 0 ? 12 : t.h % 12, 2, fill);
                break;
            case DK::MI:
                appendNumber(out, t.mi, 2, fill);
                break;
            case DK::SS:
                appendNumber(out, t.s, 2, fill);
                break;
            case DK::SSSSS:
                appendNumber(out, t.h * 3600L + t.mi * 60 + t.s, 5, fill);
                break;
            case DK::AM:
                appendName(out, t.h < 12 ? "AM" : "PM", e.style, 0);
                break;
            case DK::AMDOT:
                appendName(out, t.h < 12 ? "A.M." : "P.M.", e.style, 0);
                break;
            case DK::Q:
                appendNumber(out, (t.mo - 1) / 3 + 1, 1, fill);
                break;
        }
    }
    return out;
}

bool isAlnum(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Matches the longest of `names` (upper case UTF-8) at the start of `word`; -1 when none.
int matchName(const QString& word, const char* const* names, int count, int& used) {
    int best = -1;
    used = 0;
    for (int k = 0; k < count; ++k) {
        const QString name = QString::fromUtf8(names[k]);
        if (name.size() > used && word.startsWith(name)) {
            best = k;
            used = int(name.size());
        }
    }
    return best;
}

// TO_DATE: Oracle reads leniently: any punctuation of the text matches the format's
// separators, numbers may have fewer digits, and the text may end before the format
// (the rest takes defaults: current year and month, day 1, midnight). Gives the error
// text or null.
const char* parseDateText(std::string_view in, const DateFormat& f, const DateTime& now,
                          DateTime& out) {
    int y = now.y, mo = now.mo, d = 1, h = 0, mi = 0, s = 0, doy = -1, sssss = -1;
    int hour12 = -1, pm = -1;
    size_t i = 0;
    const size_t n = in.size();
    auto readNumber = [&](size_t maxDigits, int& v) -> size_t {
        while (i < n && in[i] == ' ') ++i;
        size_t c = 0;
        v = 0;
        while (i < n && c < maxDigits && isDigit(in[i])) {
            v = v * 10 + (in[i++] - '0');
            ++c;
        }
        return c;
    };
    auto readWord = [&](bool hyphen) {
        const size_t start = i;
        while (i < n && ((isAlnum(in[i]) && !isDigit(in[i])) || (hyphen && in[i] == '-'))) ++i;
        const QString w = QString::fromUtf8(in.data() + start, qsizetype(i - start)).toUpper();
        i = start;
        return w;
    };
    auto skipUtf8 = [&](const QString& word, int chars) {
        i += size_t(word.left(chars).toUtf8().size());
    };
    for (const DateElem& e : f.elems) {
        if (e.kind == DK::FM || e.kind == DK::FX) continue;
        if (e.kind == DK::Lit) {
            bool punct = true;
            for (char c : e.lit) punct = punct && !isAlnum(c);
            if (punct) {
                while (i < n && !isAlnum(in[i])) ++i;
            } else if (i < n) {
                const QString want = QString::fromStdString(e.lit).toUpper();
                const QString have =
                    QString::fromUtf8(in.data() + i, qsizetype(n - i)).left(want.size()).toUpper();
                if (have != want) return "ORA-01861: literal does not match format string";
                i += e.lit.size();
            }
            continue;
        }
        while (i < n && isSpace(in[i])) ++i;
        if (i >= n) break;
        int v = 0;
        size_t digits = 0;
        switch (e.kind) {
            case DK::YYYY:
            case DK::RRRR:
            case DK::YY:
            case DK::RR:
            case DK::YYY:
            case DK::Y: {
                const size_t width = e.kind == DK::Y ? 1 : e.kind == DK::YYY ? 3 : 4;
                digits = readNumber(width, v);
                if (!digits) break;
                if (e.kind == DK::Y)
                    v = now.y / 10 * 10 + v;
                else if (e.kind == DK::YYY)
                    v = now.y / 1000 * 1000 + v;
                else if (digits <= 2 && e.kind == DK::YY)
                    v = now.y / 100 * 100 + v;
                else if (digits <= 2 && e.kind != DK::YYYY) {
                    // RR: the year nearest to the current one, within its half century
                    const int century = now.y / 100, last = now.y % 100;
                    int c = century;
                    if (last < 50 && v >= 50)
                        c = century - 1;
                    else if (last >= 50 && v < 50)
                        c = century + 1;
                    v = c * 100 + v;
                }
                if (v == 0) return kNotADate;
                y = v;
                break;
            }
            case DK::MM:
                digits = readNumber(2, v);
                if (digits && (v < 1 || v > 12)) return "ORA-01843: not a valid month";
                mo = v;
                break;
            case DK::MON:
            case DK::MONTH: {
                const QString w = readWord(false);
                int used = 0, k = -1;
                const char* const* tables[] = {kMonths, kMonthsEn, kMonthsShort, kMonthsShortEn};
                for (const auto* table : tables)
                    if ((k = matchName(w, table, 12, used)) >= 0) break;
                if (k < 0) return "ORA-01843: not a valid month";
                mo = k + 1;
                skipUtf8(w, used);
                continue;
            }
            case DK::DY:
            case DK::DAY: {
                const QString w = readWord(true);
                int used = 0;
                if (matchName(w, kDays, 7, used) < 0 && matchName(w, kDaysShort, 7, used) < 0)
                    return "ORA-01846: not a valid day of the week";
                skipUtf8(w, used);
                continue;
            }
            case DK::AM:
            case DK::AMDOT: {
                const QString w =
                    QString::fromUtf8(in.data() + i, qsizetype(std::min<size_t>(4, n - i)))
                        .toUpper();
                if (w.startsWith(QLatin1String("A.M.")) || w.startsWith(QLatin1String("P.M.")))
                    i += 4;
                else if (w.startsWith(QLatin1String("AM")) || w.startsWith(QLatin1String("PM")))
                    i += 2;
                else
                    return "ORA-01855: AM/A.M. or PM/P.M. required";
                pm = w.startsWith(QLatin1Char('P'));
                continue;
            }
            case DK::DD:
                digits = readNumber(2, v);
                if (digits && (v < 1 || v > 31))
                    return "ORA-01847: day of month must be between 1 and last day of month";
                d = v;
                break;
            case DK::DDD:
                digits = readNumber(3, v);
                if (digits && (v < 1 || v > 366))
                    return "ORA-01848: day of year must be between 1 and 365 (366 for leap year)";
                doy = v;
                break;
            case DK::D:
                digits = readNumber(1, v);
                if (digits && (v < 1 || v > 7)) return "ORA-01846: not a valid day of the week";
                break;
            case DK::HH24:
                digits = readNumber(2, v);
                if (digits && v > 23) return "ORA-01850: hour must be between 0 and 23";
                h = v;
                break;
            case DK::HH12:
                digits = readNumber(2, v);
                if (digits && (v < 1 || v > 12)) return "ORA-01849: hour must be between 1 and 12";
                hour12 = v;
                break;
            case DK::MI:
                digits = readNumber(2, v);
                if (digits && v > 59) return "ORA-01851: minutes must be between 0 and 59";
                mi = v;
                break;
            case DK::SS:
                digits = readNumber(2, v);
                if (digits && v > 59) return "ORA-01852: seconds must be between 0 and 59";
                s = v;
                break;
            case DK::SSSSS:
                digits = readNumber(5, v);
                if (digits && v > 86399)
                    return "ORA-01853: seconds in day must be between 0 and 86399";
                sssss = v;
                break;
            case DK::Q:
                return "ORA-01820: format code cannot appear in date input format";
            default:
                break;
        }
        if (!digits)
            return "ORA-01858: a non-numeric character was found where a numeric was expected";
    }
    while (i < n && isSpace(in[i])) ++i;
    if (i < n) return "ORA-01830: date format picture ends before converting entire input string";
    if (hour12 >= 0) h = pm < 0 ? hour12 : hour12 % 12 + (pm == 1 ? 12 : 0);
    if (sssss >= 0) {
        h = sssss / 3600;
        mi = sssss / 60 % 60;
        s = sssss % 60;
    }
    if (doy > 0) {
        if (doy > (isLeap(y) ? 366 : 365))
            return "ORA-01848: day of year must be between 1 and 365 (366 for leap year)";
        DateTime t = addDays(DateTime{y, 1, 1, 0, 0, 0}, doy - 1);
        mo = t.mo;
        d = t.d;
    }
    if (d > daysIn(y, mo)) return "ORA-01839: date not valid for month specified";
    out = DateTime{y, mo, d, h, mi, s};
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Number format models (TO_CHAR(n, fmt))

struct NumberFormat {
    bool fm = false, signLead = false, signTrail = false, minusTrail = false, dollar = false;
    bool point = false;
    std::string intPart;   // '9', '0' and ',' (group separator)
    std::string fracPart;  // '9' and '0'
};

bool compileNumberFormat(std::string_view f, NumberFormat& nf) {
    nf = NumberFormat();
    auto up = [&](size_t k) {
        return k < f.size() ? char(std::toupper(static_cast<unsigned char>(f[k]))) : '\0';
    };
    size_t i = 0;
    for (;;) {
        if (up(i) == 'F' && up(i + 1) == 'M' && !nf.fm) {
            nf.fm = true;
            i += 2;
        } else if (up(i) == 'S' && !nf.signLead) {
            nf.signLead = true;
            ++i;
        } else if (up(i) == '$' && !nf.dollar) {
            nf.dollar = true;
            ++i;
        } else {
            break;
        }
    }
    int digits = 0;
    for (; i < f.size(); ++i) {
        const char c = up(i);
        if (c == '9' || c == '0') {
            (nf.point ? nf.fracPart : nf.intPart).push_back(c);
            ++digits;
        } else if (c == ',' || c == 'G') {
            if (nf.point) return false;
            nf.intPart.push_back(',');
        } else if (c == '.' || c == 'D') {
            if (nf.point) return false;
            nf.point = true;
        } else if (c == '$' && !nf.dollar) {
            nf.dollar = true;
        } else {
            break;
        }
    }
    if (i < f.size()) {
        if (up(i) == 'S' && i + 1 == f.size() && !nf.signLead) {
            nf.signTrail = true;
            ++i;
        } else if (up(i) == 'M' && up(i + 1) == 'I' && i + 2 == f.size() && !nf.signLead) {
            nf.minusTrail = true;
            i += 2;
        }
    }
    return i == f.size() && digits > 0;
}

// Oracle's layout: one leading position for the sign (a blank when positive), leading
// zeros blank unless a '0' asks for them, the sign floating next to the first digit.
std::string formatNumber(Decimal d, const NumberFormat& nf) {
    roundDecimal(d, int(nf.fracPart.size()), false);
    const int n = int(d.digits.size());
    auto digitAt = [&](int index) {
        return index >= 0 && index < n ? d.digits[size_t(index)] : '0';
    };

    int intPositions = 0;
    for (char c : nf.intPart) intPositions += c != ',';
    const int intDigits = std::max(0, d.exp);
    const size_t width =
        nf.intPart.size() + (nf.point ? 1 : 0) + nf.fracPart.size() + (nf.dollar ? 1 : 0) + 1;
    if (intDigits > intPositions) return std::string(width, '#');

    std::string body(nf.intPart.size(), ' ');
    const size_t firstZero = nf.intPart.find('0');
    int next = intDigits - 1;  // digit index filled from the right
    for (int k = int(nf.intPart.size()) - 1; k >= 0; --k) {
        if (nf.intPart[size_t(k)] == ',') continue;
        if (next >= 0)
            body[size_t(k)] = digitAt(next--);
        else if (firstZero != std::string::npos && size_t(k) >= firstZero)
            body[size_t(k)] = '0';
    }
    if (d.isZero()) {  // a zero value shows a zero in the integer part
        for (int k = int(nf.intPart.size()) - 1; k >= 0; --k)
            if (nf.intPart[size_t(k)] != ',') {
                body[size_t(k)] = '0';
                break;
            }
    }
    for (size_t k = 0; k < nf.intPart.size(); ++k) {
        if (nf.intPart[k] != ',') continue;
        bool digitLeft = false;
        for (size_t j = k; j-- > 0;)
            if (nf.intPart[j] != ',') {
                digitLeft = body[j] != ' ';
                break;
            }
        body[k] = digitLeft ? ',' : ' ';
    }
    if (nf.point) body.push_back('.');
    for (size_t k = 0; k < nf.fracPart.size(); ++k) body.push_back(digitAt(d.exp + int(k)));
    if (nf.fm) {
        size_t k = nf.fracPart.size();
        while (k > 0 && nf.fracPart[k - 1] == '9' && body.back() == '0') {
            body.pop_back();
            --k;
        }
    }

    // The sign (or its blank) and the currency sign float left of the first digit.
    std::string lead, trail;
    if (nf.signTrail)
        trail = d.neg ? "-" : "+";
    else if (nf.minusTrail)
        trail = d.neg ? "-" : " ";
    else if (nf.signLead)
        lead = d.neg ? "-" : "+";
    else
        lead = d.neg ? "-" : " ";
    if (nf.dollar) lead += '$';
    const size_t first = std::min(body.find_first_not_of(' '), body.size());
    std::string out = body.substr(0, first);
    out += lead;
    out += body.substr(first);
    out += trail;
    if (nf.fm) {
        const size_t a = out.find_first_not_of(' ');
        const size_t b = out.find_last_not_of(' ');
        out = a == std::string::npos ? std::string() : out.substr(a, b - a + 1);
    }
    return out;
}

// Format argument compiled once per statement (kept as SQLite auxiliary data).
struct FormatCache {
    bool numberTried = false, numberOk = false, dateTried = false, dateOk = false;
    NumberFormat number;
    DateFormat date;
};

class FormatArg {
public:
    FormatArg(sqlite3_context* ctx, int index, std::string_view text)
        : ctx_(ctx), index_(index), text_(text) {
        cache_ = static_cast<FormatCache*>(sqlite3_get_auxdata(ctx, index));
        if (!cache_) {
            fresh_ = std::make_unique<FormatCache>();
            cache_ = fresh_.get();
        }
    }
    ~FormatArg() {
        if (fresh_) sqlite3_set_auxdata(ctx_, index_, fresh_.release(), &destroyAux<FormatCache>);
    }
    FormatArg(const FormatArg&) = delete;
    FormatArg& operator=(const FormatArg&) = delete;

    const NumberFormat* number() {
        if (!cache_->numberTried) {
            cache_->numberTried = true;
            cache_->numberOk = compileNumberFormat(text_, cache_->number);
        }
        return cache_->numberOk ? &cache_->number : nullptr;
    }
    const DateFormat* date() {
        if (!cache_->dateTried) {
            cache_->dateTried = true;
            cache_->dateOk = compileDateFormat(text_, cache_->date);
        }
        return cache_->dateOk ? &cache_->date : nullptr;
    }

private:
    sqlite3_context* ctx_;
    int index_;
    std::string_view text_;
    FormatCache* cache_ = nullptr;
    std::unique_ptr<FormatCache> fresh_;
};

const DateFormat& defaultDateFormat() {
    static const DateFormat f = [] {
        DateFormat r;
        compileDateFormat("DD/MM/YYYY HH24:MI:SS", r);
        return r;
    }();
    return f;
}

SessionState* stateOf(sqlite3_context* ctx) {
    return static_cast<SessionState*>(sqlite3_user_data(ctx));
}

DateTime sessionNow(sqlite3_context* ctx) {
    const SessionState* st = stateOf(ctx);
    return fromQt(st ? st->now() : QDateTime::currentDateTime());
}

// A date argument: the storage text or a "dd/mm/yyyy" text. Sets the error otherwise.
Arg dateArg(sqlite3_context* ctx, sqlite3_value* v, DateTime& t) {
    if (isNull(v)) return Arg::Null;
    if (sqlite3_value_type(v) == SQLITE_TEXT && parseDate(textOf(v), t)) return Arg::Ok;
    sqlite3_result_error(
        ctx, "ORA-01858: a non-numeric character was found where a numeric was expected", -1);
    return Arg::Bad;
}

// ---------------------------------------------------------------------------------------
// Functions

void fnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    std::string out;
    std::string buf;
    for (int i = 0; i < argc; ++i) out += valueText(argv[i], buf, true);
    resultText(ctx, out);
}

// LIKE as Oracle compares: letter case counts, and a date is compared as the text the
// session shows for it ("dd/mm/yyyy hh24:mi:ss"), so "02/2022" finds February 2022.
bool likeMatch(std::string_view p, std::string_view s, char32_t escape) {
    constexpr size_t none = std::string_view::npos;
    size_t pi = 0, si = 0, retryP = none, retryS = 0;
    while (si < s.size()) {
        if (pi < p.size()) {
            size_t plen = 0;
            const char32_t pc = decodeAt(p, pi, plen);
            size_t slen = 0;
            const char32_t sc = decodeAt(s, si, slen);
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

void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1])) return sqlite3_result_null(ctx);
    std::string patternBuf, valueBuf;
    const std::string_view pattern = valueText(argv[0], patternBuf);
    std::string_view value = valueText(argv[1], valueBuf);
    DateTime date;
    if (sqlite3_value_type(argv[1]) == SQLITE_TEXT && isStorageDate(value, date)) {
        valueBuf = formatDate(date, defaultDateFormat());
        value = valueBuf;
    }
    char32_t escape = 0;
    if (argc == 3 && !isNull(argv[2])) {
        const std::string_view e = textOf(argv[2]);
        size_t len = 0;
        if (e.empty() || (escape = decodeAt(e, 0, len), len != e.size()))
            return sqlite3_result_error(ctx, "ORA-01425: escape character must be character string of length 1", -1);
    }
    sqlite3_result_int(ctx, likeMatch(pattern, value, escape) ? 1 : 0);
}

void fnNvl(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, isNull(argv[0]) ? argv[1] : argv[0]);
}

void fnNvl2(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, isNull(argv[0]) ? argv[2] : argv[1]);
}

// Oracle converts to the type of the first search value: numbers compare as numbers,
// anything else as text (dates by date value).
bool decodeMatches(sqlite3_value* a, sqlite3_value* b, bool numeric) {
    const bool na = isNull(a), nb = isNull(b);
    if (na || nb) return na && nb;
    if (numeric) {
        if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER)
            return sqlite3_value_int64(a) == sqlite3_value_int64(b);
        double x = 0, y = 0;
        return numberArg(a, x) && numberArg(b, y) && x == y;
    }
    std::string bufA, bufB;
    const std::string_view ta = valueText(a, bufA), tb = valueText(b, bufB);
    return compareDateTexts(ta.data(), int(ta.size()), tb.data(), int(tb.size())) == 0;
}

void fnDecode(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc < 3) {
        sqlite3_result_error(ctx, kNotEnoughArgs, -1);
        return;
    }
    bool numeric = false;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!isNull(argv[i])) {
            numeric = isNumeric(argv[i]);
            break;
        }
    int i = 1;
    for (; i + 1 < argc; i += 2)
        if (decodeMatches(argv[0], argv[i], numeric)) {
            sqlite3_result_value(ctx, argv[i + 1]);
            return;
        }
    if (i < argc)
        sqlite3_result_value(ctx, argv[i]);
    else
        sqlite3_result_null(ctx);
}

void fnCase(sqlite3_context* ctx, int, sqlite3_value** argv, bool upper) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    const std::string_view t = valueText(argv[0], buf);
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

void fnUpper(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    fnCase(ctx, argc, argv, true);
}
void fnLower(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    fnCase(ctx, argc, argv, false);
}

enum class DateUnit { Bad, Day, Month, Year, Quarter, Hour, Minute, Week };

DateUnit dateUnit(std::string_view f) {
    std::string u;
    for (char c : f)
        if (!isSpace(c)) u.push_back(char(std::toupper(static_cast<unsigned char>(c))));
    if (u.empty() || u == "DD" || u == "DDD" || u == "J") return DateUnit::Day;
    if (u == "MM" || u == "MON" || u == "MONTH" || u == "RM") return DateUnit::Month;
    if (u == "YYYY" || u == "YYY" || u == "YY" || u == "Y" || u == "YEAR" || u == "SYYYY" ||
        u == "SYEAR" || u == "RRRR" || u == "RR")
        return DateUnit::Year;
    if (u == "Q") return DateUnit::Quarter;
    if (u == "HH" || u == "HH12" || u == "HH24") return DateUnit::Hour;
    if (u == "MI") return DateUnit::Minute;
    if (u == "D" || u == "DY" || u == "DAY") return DateUnit::Week;
    return DateUnit::Bad;
}

DateTime truncDate(DateTime t, DateUnit unit) {
    switch (unit) {
        case DateUnit::Minute:
            t.s = 0;
            break;
        case DateUnit::Hour:
            t.mi = t.s = 0;
            break;
        case DateUnit::Day:
            t.h = t.mi = t.s = 0;
            break;
        case DateUnit::Week:
            t = addDays(t, -dayOfWeek(t));
            t.h = t.mi = t.s = 0;
            break;
        case DateUnit::Month:
            t = DateTime{t.y, t.mo, 1, 0, 0, 0};
            break;
        case DateUnit::Quarter:
            t = DateTime{t.y, (t.mo - 1) / 3 * 3 + 1, 1, 0, 0, 0};
            break;
        case DateUnit::Year:
            t = DateTime{t.y, 1, 1, 0, 0, 0};
            break;
        case DateUnit::Bad:
            break;
    }
    return t;
}

DateTime addMonths(const DateTime& t, long long months) {
    long long total = (long long)t.y * 12 + (t.mo - 1) + months;
    DateTime r = t;
    r.y = int(total / 12);
    r.mo = int(total % 12) + 1;
    const int last = daysIn(r.y, r.mo);
    r.d = t.d == daysIn(t.y, t.mo) || t.d > last ? last : t.d;
    return r;
}

// Oracle: ROUND(date) goes up from noon; by month from the 16th; by year from July.
bool roundDate(DateTime& t, DateUnit unit) {
    const DateTime base = truncDate(t, unit);
    bool up = false;
    switch (unit) {
        case DateUnit::Minute:
            up = t.s >= 30;
            break;
        case DateUnit::Hour:
            up = t.mi >= 30;
            break;
        case DateUnit::Day:
            up = t.h >= 12;
            break;
        case DateUnit::Month:
            up = t.d >= 16;
            break;
        case DateUnit::Quarter: {
            const int inQuarter = (t.mo - 1) % 3;
            up = inQuarter == 2 || (inQuarter == 1 && t.d >= 16);
            break;
        }
        case DateUnit::Year:
            up = t.mo >= 7;
            break;
        default:
            return false;
    }
    t = base;
    if (!up) return true;
    switch (unit) {
        case DateUnit::Minute:
            t.mi += 1;
            break;
        case DateUnit::Hour:
            t.h += 1;
            break;
        case DateUnit::Day:
            t = addDays(t, 1);
            break;
        case DateUnit::Month:
            t = addMonths(t, 1);
            break;
        case DateUnit::Quarter:
            t = addMonths(t, 3);
            break;
        case DateUnit::Year:
            t.y += 1;
            break;
        default:
            break;
    }
    if (t.mi == 60) {
        t.mi = 0;
        t.h += 1;
    }
    if (t.h == 24) {
        t = addDays(t, 1);
        t.h = 0;
    }
    return true;
}

void roundOrTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool truncate) {
    sqlite3_value* v = argv[0];
    if (isNull(v) || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_NULL)) {
        sqlite3_result_null(ctx);
        return;
    }
    const int type = sqlite3_value_type(v);
    DateTime t;
    Decimal d;
    if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
        const std::string_view text = textOf(v);
        if (!parseDecimal(text, d)) {
            if (!parseDate(text, t)) {
                sqlite3_result_error(ctx, kInvalidNumber, -1);
                return;
            }
            const DateUnit unit = dateUnit(argc > 1 ? textOf(argv[1]) : std::string_view());
            if (unit == DateUnit::Bad || (!truncate && unit == DateUnit::Week)) {
                sqlite3_result_error(ctx, kBadDateFormat, -1);
                return;
            }
            if (truncate)
                t = truncDate(t, unit);
            else
                roundDate(t, unit);
            resultText(ctx, isoText(t));
            return;
        }
    }
    sqlite3_int64 places = 0;
    if (argc > 1) {
        const Arg a = intArg(argv[1], places);
        if (a == Arg::Null) {
            sqlite3_result_null(ctx);
            return;
        }
        if (a == Arg::Bad) {
            sqlite3_result_error(ctx, kInvalidNumber, -1);
            return;
        }
        places = std::clamp<sqlite3_int64>(places, -1000, 1000);
    }
    if (type == SQLITE_INTEGER) {
        if (places >= 0) {
            sqlite3_result_int64(ctx, sqlite3_value_int64(v));
            return;
        }
        d = fromInt(sqlite3_value_int64(v));
    } else if (type == SQLITE_FLOAT) {
        if (!fromDouble(sqlite3_value_double(v), d)) {
            sqlite3_result_double(ctx, sqlite3_value_double(v));
            return;
        }
    }
    roundDecimal(d, int(places), truncate);
    resultDecimal(ctx, d, type == SQLITE_INTEGER || places <= 0);
}

void fnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    roundOrTrunc(ctx, argc, argv, false);
}
void fnTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    roundOrTrunc(ctx, argc, argv, true);
}

void fnToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    if (isNull(v) || (argc > 1 && isNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    const int type = sqlite3_value_type(v);
    if (argc == 1) {
        std::string buf;
        resultText(ctx, valueText(v, buf, true));
        return;
    }
    FormatArg fmt(ctx, 1, textOf(argv[1]));
    DateTime t;
    Decimal d;
    bool bad = false;
    if ((type == SQLITE_TEXT && parseDate(textOf(v), t))) {
        const DateFormat* f = fmt.date();
        if (!f)
            sqlite3_result_error(ctx, kBadDateFormat, -1);
        else
            resultText(ctx, formatDate(t, *f));
        return;
    }
    if (!decimalArg(v, d, bad)) {
        sqlite3_result_error(ctx, kInvalidNumber, -1);
        return;
    }
    const NumberFormat* f = fmt.number();
    if (!f)
        sqlite3_result_error(ctx, kBadNumberFormat, -1);
    else
        resultText(ctx, formatNumber(d, *f));
}

void fnToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    std::string_view in = valueText(argv[0], buf);
    std::unique_ptr<FormatArg> fmt;
    const DateFormat* f = &defaultDateFormat();
    if (argc > 1) {
        fmt = std::make_unique<FormatArg>(ctx, 1, textOf(argv[1]));
        f = fmt->date();
        if (!f) {
            sqlite3_result_error(ctx, kBadDateFormat, -1);
            return;
        }
    }
    const DateTime now = sessionNow(ctx);
    DateTime t;
    const char* err = parseDateText(in, *f, now, t);
    DateTime stored;
    if (err && isStorageDate(in, stored)) {
        // A DATE value: Oracle turns it into text by the session's format first.
        buf = nlsText(stored);
        err = parseDateText(buf, *f, now, t);
    }
    if (err)
        sqlite3_result_error(ctx, err, -1);
    else
        resultText(ctx, isoText(t));
}

void fnToNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    if (isNull(v) || (argc > 1 && isNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    if (isNumeric(v)) {
        sqlite3_result_value(ctx, v);
        return;
    }
    std::string text(textOf(v));
    if (argc > 1) {
        // Group separators and the currency sign of the format model are not digits.
        const std::string_view f = textOf(argv[1]);
        const bool groups = f.find_first_of(",Gg") != std::string_view::npos;
        std::string cleaned;
        for (char c : text)
            if (!(groups && c == ',') && c != '$') cleaned.push_back(c);
        if (!cleaned.empty() && cleaned.back() == '-' &&
            (f.size() >= 2 && std::toupper(static_cast<unsigned char>(f.back())) == 'I')) {
            cleaned.pop_back();
            cleaned.insert(0, "-");
        }
        text = cleaned;
    }
    Decimal d;
    if (!parseDecimal(text, d)) {
        sqlite3_result_error(ctx, kInvalidNumber, -1);
        return;
    }
    resultDecimal(ctx, d, true);
}

void fnSubstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    sqlite3_int64 start = 0, count = 0;
    if (isNull(argv[0]) || intArg(argv[1], start) != Arg::Ok ||
        (argc > 2 && intArg(argv[2], count) != Arg::Ok)) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string buf;
    const std::string_view s = valueText(argv[0], buf);
    const sqlite3_int64 n = sqlite3_int64(charCount(s));
    if (start == 0) start = 1;
    if (start < 0) start = n + start + 1;
    if (start < 1 || start > n || (argc > 2 && count < 1)) {
        sqlite3_result_null(ctx);
        return;
    }
    const sqlite3_int64 from = start - 1;
    const sqlite3_int64 to = argc > 2 ? std::min(n, from + std::min(count, n)) : n;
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
        sqlite3_result_int64(ctx, sqlite3_int64(charCount(s.substr(0, bytePos))) + 1);
    };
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
            pos = p + 1;
        }
    } else {
        const sqlite3_int64 last = n + start;  // latest character a match may start at
        if (last >= 0) {
            size_t pos = byteOffset(s, size_t(last));
            for (;;) {
                const size_t p = s.rfind(sub, pos);
                if (p == std::string_view::npos) break;
                if (--occurrence == 0) return found(p);
                if (p == 0) break;
                pos = p - 1;
            }
        }
    }
    sqlite3_result_int64(ctx, 0);
}

void pad(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left) {
    sqlite3_int64 width = 0;
    if (isNull(argv[0]) || intArg(argv[1], width) != Arg::Ok || (argc > 2 && isNull(argv[2])) ||
        width <= 0) {
        sqlite3_result_null(ctx);
        return;
    }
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
    if (len >= size_t(width)) {
        resultText(ctx, s.substr(0, byteOffset(s, size_t(width))));
        return;
    }
    std::string fill;
    size_t need = size_t(width) - len;
    const size_t padChars = charCount(p);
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

void trimSides(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool leading, bool trailing) {
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string bufS, bufSet;
    const std::string_view s = valueText(argv[0], bufS);
    const std::string_view setText = argc > 1 ? valueText(argv[1], bufSet) : std::string_view(" ");
    std::u32string set;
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
    if (from.empty()) {
        resultText(ctx, s);
        return;
    }
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    for (size_t p; (p = s.find(from, pos)) != std::string_view::npos; pos = p + from.size()) {
        out += s.substr(pos, p - pos);
        out += to;
    }
    out += s.substr(pos);
    resultText(ctx, out);
}

void fnSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    resultText(ctx, isoText(sessionNow(ctx)));
}

void fnUser(sqlite3_context* ctx, int, sqlite3_value**) {
    const SessionState* st = stateOf(ctx);
    const QByteArray u = st ? st->user.toUtf8() : QByteArray();
    resultText(ctx, std::string_view(u.constData(), size_t(u.size())));
}

void fnAddMonths(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DateTime t;
    sqlite3_int64 months = 0;
    const Arg a = dateArg(ctx, argv[0], t);
    if (a == Arg::Bad) return;
    const Arg b = intArg(argv[1], months);
    if (a == Arg::Null || b == Arg::Null) return sqlite3_result_null(ctx);
    if (b == Arg::Bad) return sqlite3_result_error(ctx, kInvalidNumber, -1);
    months = std::clamp<sqlite3_int64>(months, -120000, 120000);
    const DateTime r = addMonths(t, months);
    if (r.y < 1 || r.y > 9999) return sqlite3_result_error(ctx, kNotADate, -1);
    resultText(ctx, isoText(r));
}

void fnLastDay(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DateTime t;
    const Arg a = dateArg(ctx, argv[0], t);
    if (a == Arg::Null) sqlite3_result_null(ctx);
    if (a != Arg::Ok) return;
    t.d = daysIn(t.y, t.mo);
    resultText(ctx, isoText(t));
}

void fnMonthsBetween(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DateTime a, b;
    const Arg ra = dateArg(ctx, argv[0], a);
    if (ra == Arg::Bad) return;
    const Arg rb = dateArg(ctx, argv[1], b);
    if (rb == Arg::Bad) return;
    if (ra == Arg::Null || rb == Arg::Null) return sqlite3_result_null(ctx);
    const double months = (a.y - b.y) * 12.0 + (a.mo - b.mo);
    const bool bothLast = a.d == daysIn(a.y, a.mo) && b.d == daysIn(b.y, b.mo);
    if (a.d == b.d || bothLast) return sqlite3_result_double(ctx, months);
    const double secs =
        ((a.d - b.d) * 86400.0 + (a.h - b.h) * 3600.0 + (a.mi - b.mi) * 60.0 + (a.s - b.s));
    sqlite3_result_double(ctx, months + secs / (31.0 * 86400.0));
}

// GREATEST / LEAST: NULL when any argument is NULL; compared in the type of the first.
void extreme(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool greatest) {
    if (argc < 1) return sqlite3_result_error(ctx, kNotEnoughArgs, -1);
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i])) return sqlite3_result_null(ctx);
    if (isNumeric(argv[0])) {
        int best = 0;
        double bestValue = 0;
        numberArg(argv[0], bestValue);
        bool allInt = sqlite3_value_type(argv[0]) == SQLITE_INTEGER;
        sqlite3_int64 bestInt = sqlite3_value_int64(argv[0]);
        for (int i = 1; i < argc; ++i) {
            double x = 0;
            if (!numberArg(argv[i], x)) return sqlite3_result_error(ctx, kInvalidNumber, -1);
            bool better;
            if (allInt && sqlite3_value_type(argv[i]) == SQLITE_INTEGER) {
                const sqlite3_int64 xi = sqlite3_value_int64(argv[i]);
                better = greatest ? xi > bestInt : xi < bestInt;
                if (better) bestInt = xi;
            } else {
                allInt = false;
                better = greatest ? x > bestValue : x < bestValue;
            }
            if (better) {
                best = i;
                bestValue = x;
            }
        }
        if (isNumeric(argv[best]))
            sqlite3_result_value(ctx, argv[best]);
        else
            sqlite3_result_double(ctx, bestValue);
        return;
    }
    std::string bestBuf, buf;
    std::string_view bestText = valueText(argv[0], bestBuf);
    for (int i = 1; i < argc; ++i) {
        const std::string_view t = valueText(argv[i], buf);
        const int c =
            compareDateTexts(t.data(), int(t.size()), bestText.data(), int(bestText.size()));
        if (greatest ? c > 0 : c < 0) {
            bestBuf.assign(t);
            bestText = bestBuf;
        }
    }
    DateTime first, winner;
    if (isStorageDate(textOf(argv[0]), first) && parseDate(bestText, winner))
        return resultText(ctx, isoText(winner));
    resultText(ctx, bestText);
}

void fnGreatest(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    extreme(ctx, argc, argv, true);
}
void fnLeast(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    extreme(ctx, argc, argv, false);
}

struct Registration {
    const char* name;
    int nArg;
    bool deterministic;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

}  // namespace

void registerOracleFunctions(sqlite3* db, SessionState* state) {
    static constexpr Registration kFunctions[] = {
        {"korva_concat", -1, true, &guarded<fnConcat>},
        {"like", 2, true, &guarded<fnLike>},
        {"like", 3, true, &guarded<fnLike>},
        {"nvl", 2, true, &guarded<fnNvl>},
        {"nvl2", 3, true, &guarded<fnNvl2>},
        {"decode", -1, true, &guarded<fnDecode>},
        {"upper", 1, true, &guarded<fnUpper>},
        {"lower", 1, true, &guarded<fnLower>},
        {"round", 1, true, &guarded<fnRound>},
        {"round", 2, true, &guarded<fnRound>},
        {"trunc", 1, true, &guarded<fnTrunc>},
        {"trunc", 2, true, &guarded<fnTrunc>},
        {"to_char", 1, true, &guarded<fnToChar>},
        {"to_char", 2, true, &guarded<fnToChar>},
        // Missing year and month default to the session clock's, as in Oracle; deterministic
        // within a statement, which is all SQLite assumes.
        {"to_date", 1, true, &guarded<fnToDate>},
        {"to_date", 2, true, &guarded<fnToDate>},
        {"to_number", 1, true, &guarded<fnToNumber>},
        {"to_number", 2, true, &guarded<fnToNumber>},
        {"substr", 2, true, &guarded<fnSubstr>},
        {"substr", 3, true, &guarded<fnSubstr>},
        {"instr", 2, true, &guarded<fnInstr>},
        {"instr", 3, true, &guarded<fnInstr>},
        {"instr", 4, true, &guarded<fnInstr>},
        {"lpad", 2, true, &guarded<fnLpad>},
        {"lpad", 3, true, &guarded<fnLpad>},
        {"rpad", 2, true, &guarded<fnRpad>},
        {"rpad", 3, true, &guarded<fnRpad>},
        {"length", 1, true, &guarded<fnLength>},
        {"trim", 1, true, &guarded<fnTrim>},
        {"trim", 2, true, &guarded<fnTrim>},
        {"ltrim", 1, true, &guarded<fnLtrim>},
        {"ltrim", 2, true, &guarded<fnLtrim>},
        {"rtrim", 1, true, &guarded<fnRtrim>},
        {"rtrim", 2, true, &guarded<fnRtrim>},
        {"replace", 2, true, &guarded<fnReplace>},
        {"replace", 3, true, &guarded<fnReplace>},
        {"korva_sysdate", 0, false, &guarded<fnSysdate>},
        {"korva_user", 0, false, &guarded<fnUser>},
        {"add_months", 2, true, &guarded<fnAddMonths>},
        {"last_day", 1, true, &guarded<fnLastDay>},
        {"months_between", 2, true, &guarded<fnMonthsBetween>},
        {"greatest", -1, true, &guarded<fnGreatest>},
        {"least", -1, true, &guarded<fnLeast>},
    };
    for (const Registration& r : kFunctions) {
        // Innocuous: usable from views, triggers and CHECK constraints of the schema.
        const int flags =
            SQLITE_UTF8 | SQLITE_INNOCUOUS | (r.deterministic ? SQLITE_DETERMINISTIC : 0);
        const int rc = sqlite3_create_function_v2(db, r.name, r.nArg, flags, state, r.fn, nullptr,
                                                  nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw db::DatabaseError(
                QStringLiteral("Não foi possível registrar a função %1: %2")
                    .arg(QLatin1String(r.name), QString::fromUtf8(sqlite3_errstr(rc))),
                rc);
    }
    const int rc = sqlite3_create_collation_v2(db, "KORVA_DATE", SQLITE_UTF8, nullptr,
                                               &dateCollation, nullptr);
    if (rc != SQLITE_OK)
        throw db::DatabaseError(
            QStringLiteral("Não foi possível registrar a ordenação KORVA_DATE: %1")
                .arg(QString::fromUtf8(sqlite3_errstr(rc))),
            rc);
}

}  // namespace database
