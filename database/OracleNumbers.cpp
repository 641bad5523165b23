#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "database/OracleFunctionsInternal.h"

namespace database::oracle {

// Decimal numbers: rounding and formatting work on the decimal digits, as Oracle does.

namespace {

// Keeps the form the other functions rely on: each leading zero lowers exp by one, trailing zeros
// go since they change no value, and zero is positive with exp 0. "00120" with exp 5 (120) becomes
// "12" with exp 3.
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

// TO_CHAR(n) without a format: no exponent, no leading zero before the point (0.5 is
// ".5"), integers without decimals.
std::string canonical(const Decimal& d) {
    if (d.isZero()) return "0";
    std::string out;
    if (d.neg) out.push_back('-');
    const int n = int(d.digits.size());
    // exp <= 0 means no integer digits: 0.05 (digits "5", exp -1) prints ".05"; exp at or past the
    // digit count pads zeros (1200 is "12", exp 4); otherwise the point splits the digits, so
    // "125", exp 2 gives "12.5".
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
    // Past 40 characters the scientific form with at least two exponent digits is used: 1e50
    // (digits "1", exp 51) gives "1E+50".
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

void roundOrTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool truncate) {
    sqlite3_value* v = argv[0];
    if (isNull(v) || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_NULL)) {
        sqlite3_result_null(ctx);
        return;
    }
    const int type = sqlite3_value_type(v);
    DateTime t;
    Decimal d;
    // Text is tried as a number first, then as a date; only when both fail is it ORA-01722.
    if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
        const std::string_view text = textOf(v);
        if (!parseDecimal(text, d)) {
            if (!parseDate(text, t)) {
                sqlite3_result_error(ctx, kInvalidNumber, -1);
                return;
            }
            const DateUnit unit = dateUnit(argc > 1 ? textOf(argv[1]) : std::string_view());
            // ROUND rejects the week unit; TRUNC accepts it.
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
        // For integers and doubles, places beyond ±1000 give the same result as ±1000 (every digit
        // kept, or zero), and the clamp lets the int conversion below hold.
        places = std::clamp<sqlite3_int64>(places, -1000, 1000);
    }
    if (type == SQLITE_INTEGER) {
        // An integer has no decimals, so rounding it to zero or more places returns it unchanged.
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
    // Integer input, or places <= 0, gives an integer when it fits: ROUND(2.5) is 3, while
    // ROUND(2.567, 2) is the real 2.57.
    resultDecimal(ctx, d, type == SQLITE_INTEGER || places <= 0);
}

}  // namespace

Decimal fromInt(sqlite3_int64 v) {
    Decimal d;
    d.neg = v < 0;
    // The magnitude is taken as unsigned so LLONG_MIN, whose negation doesn't fit in int64, still
    // gives 2^63.
    const unsigned long long u =
        d.neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, u);
    d.digits.assign(buf, r.ptr);
    // Every digit of an integer is an integer digit, so exp is the digit count before normalize
    // drops trailing zeros.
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
    // Shortest round-trip text with more than 15 significant digits is redone at 15 (one before
    // the point, 14 after): 0.30000000000000004 becomes 3.00000000000000e-01, which normalizes to
    // "3", exp 0.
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
    // Scientific d.ddd x 10^e equals 0.dddd x 10^(e+1).
    d.exp = e + 1;
    normalize(d);
    return true;
}

// "  -0012.50e1 " gives digits "001250" with 4 integer digits and exponent 1, so exp 5; normalize
// leaves "125", exp 3, which is -125.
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
    // At least one digit is needed: ".5" and "5." read, "." and "-" don't.
    if (!any) return false;
    long e = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool eneg = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
        if (i >= n) return false;
        for (; i < n; ++i) {
            if (!isDigit(s[i])) return false;
            // Once past 100000 the exponent stops growing, so a long digit run can't overflow it.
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
    // Fails for a fraction (fewer integer digits than stored digits) or more than 19 integer
    // digits; positions past the stored digits are the zeros normalize dropped.
    if (d.exp < int(d.digits.size()) || d.exp > 19) return false;
    unsigned long long u = 0;
    for (int i = 0; i < d.exp; ++i) {
        const unsigned dig = i < int(d.digits.size()) ? unsigned(d.digits[size_t(i)] - '0') : 0;
        if (u > (ULLONG_MAX - dig) / 10) return false;
        u = u * 10 + dig;
    }
    // A negative magnitude may reach 2^63, one more than LLONG_MAX; that case is set to LLONG_MIN
    // directly because 2^63 can't be negated as an int64.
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
    // Exponents past ±400 lie outside double's range, so they are decided without parsing.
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

void roundDecimal(Decimal& d, int places, bool truncate) {
    if (d.isZero()) return;
    // keep is how many digits stay. 2.345 to 2 places (digits "2345", exp 1) keeps 3 and rounds up
    // on '5' to 2.35; 9.96 to 1 place carries through the nines to "100", exp 2, which normalizes
    // to 10.
    const long keepL = long(d.exp) + places;
    if (keepL >= long(d.digits.size())) return;
    // A negative count means even the first digit lies past the rounding digit, so the value is
    // zero, as 0.0004 to 2 places; 0.006 keeps 0 digits and rounds up to 0.01.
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
            // Empty text is Oracle's NULL, so it returns false without marking the value bad.
            if (t.empty()) return false;
            bad = !parseDecimal(t, d);
            return !bad;
        }
    }
}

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
            // Fractions are cut toward zero; magnitudes from 9.2e18, just under int64's limit,
            // saturate to ±LLONG_MAX, and NaN is Bad.
            out = d >= 9.2e18 ? LLONG_MAX : d <= -9.2e18 ? -LLONG_MAX : sqlite3_int64(d);
            return Arg::Ok;
        }
        default: {
            const std::string_view t = textOf(v);
            if (t.empty()) return Arg::Null;
            Decimal d;
            if (!parseDecimal(t, d)) return Arg::Bad;
            roundDecimal(d, 0, true);
            // Text numbers too large for int64 saturate the same way.
            if (!toInt64(d, out)) out = d.neg ? -LLONG_MAX : LLONG_MAX;
            return Arg::Ok;
        }
    }
}

bool numberArg(sqlite3_value* v, double& out) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            out = double(sqlite3_value_int64(v));
            return true;
        case SQLITE_FLOAT:
            out = sqlite3_value_double(v);
            return true;
        // Any other type, NULL included, is read as text; NULL's empty text fails to parse and
        // gives false.
        default: {
            Decimal d;
            if (!parseDecimal(textOf(v), d)) return false;
            out = toDouble(d);
            return true;
        }
    }
}

// Falls back to a real when no integer is wanted, or the value has a fraction or doesn't fit
// int64.
void resultDecimal(sqlite3_context* ctx, const Decimal& d, bool preferInt) {
    sqlite3_int64 i = 0;
    if (preferInt && toInt64(d, i))
        sqlite3_result_int64(ctx, i);
    else
        sqlite3_result_double(ctx, toDouble(d));
}

void fnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    roundOrTrunc(ctx, argc, argv, false);
}
void fnTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    roundOrTrunc(ctx, argc, argv, true);
}

// The translator divides by a real, so a quotient is real even when whole; Oracle's 4/2 is
// 2, which a text column keeps as "2" and not as the engine's "2.0".
void fnQuotient(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_FLOAT) {
        const double d = sqlite3_value_double(argv[0]);
        constexpr double kExact = 9007199254740992.0;  // 2^53: past it a double is whole, not exact
        // Only whole values below 2^53 become integers, so 4.0 gives 4; 2.5 and values of other
        // types pass through unchanged.
        if (d == std::trunc(d) && std::fabs(d) < kExact)
            return sqlite3_result_int64(ctx, sqlite3_int64(d));
    }
    sqlite3_result_value(ctx, argv[0]);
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
        // The model only steers the cleaning: '$' is always dropped, ',' only when the model has a
        // group separator, and a trailing '-' moves to the front when the model ends in I, as MI
        // does. "1,234-" under "9G999MI" reads -1234; digit positions aren't checked.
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

}  // namespace database::oracle
