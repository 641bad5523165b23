#pragma once

// What the files of the engine's Oracle functions share: value readers, decimal numbers,
// dates, format models and the SQL functions that registerOracleFunctions lists. Only
// those files include it.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace database {
struct SessionState;
}

namespace database::oracle {

// ---------------------------------------------------------------------------------------
// Oracle's error texts raised by the functions.

inline constexpr const char* kInvalidNumber = "ORA-01722: invalid number";
inline constexpr const char* kBadNumberFormat = "ORA-01481: invalid number format model";
inline constexpr const char* kBadDateFormat = "ORA-01821: date format not recognized";
inline constexpr const char* kNotEnoughArgs = "ORA-00938: not enough arguments for function";
inline constexpr const char* kNotADate =
    "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";

// ---------------------------------------------------------------------------------------
// Values

inline std::string_view textOf(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, size_t(sqlite3_value_bytes(v))) : std::string_view();
}

// Oracle keeps no empty text: '' is NULL wherever NULL has a meaning.
inline bool isNull(sqlite3_value* v) {
    const int t = sqlite3_value_type(v);
    return t == SQLITE_NULL || (t == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

inline bool isNumeric(sqlite3_value* v) {
    const int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

inline void resultText(sqlite3_context* ctx, std::string_view s) {
    if (s.empty())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

template <class T>
void destroyAux(void* p) {
    std::unique_ptr<T> owned(static_cast<T*>(p));
}

inline bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

SessionState* stateOf(sqlite3_context* ctx);

// ---------------------------------------------------------------------------------------
// Decimal numbers (OracleNumbers.cpp): rounding and formatting work on the decimal digits,
// as Oracle does.

struct Decimal {
    bool neg = false;
    std::string digits;  // significant digits, no leading or trailing zeros; empty is zero
    int exp = 0;         // value = 0.<digits> x 10^exp
    bool isZero() const { return digits.empty(); }
};

Decimal fromInt(sqlite3_int64 v);
bool fromDouble(double v, Decimal& d);
// Oracle's implicit conversion of text to a number: blanks around, sign, digits with an
// optional point, optional exponent.
bool parseDecimal(std::string_view s, Decimal& d);
bool toInt64(const Decimal& d, sqlite3_int64& out);
double toDouble(const Decimal& d);
// Keeps `places` decimals (negative: rounds to tens, hundreds...). Half up means away from
// zero, as Oracle's ROUND; `truncate` drops the rest instead (TRUNC).
void roundDecimal(Decimal& d, int places, bool truncate);
// TO_CHAR(n) without a format.
std::string canonicalDouble(double v);
std::string intText(sqlite3_int64 v);
// Reads a value as a number by Oracle's implicit conversion. False for NULL or when the
// value is no number (`bad` tells which).
bool decimalArg(sqlite3_value* v, Decimal& d, bool& bad);

enum class Arg { Ok, Null, Bad };

// An integer argument (positions, lengths, places): Oracle truncates fractions.
Arg intArg(sqlite3_value* v, sqlite3_int64& out);
// Number for comparisons (DECODE, GREATEST); false when the value is no number.
bool numberArg(sqlite3_value* v, double& out);
// Integer result when integral and it fits, else real.
void resultDecimal(sqlite3_context* ctx, const Decimal& d, bool preferInt);

// ---------------------------------------------------------------------------------------
// UTF-8 text in characters (OracleText.cpp)

inline bool isCont(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t charCount(std::string_view s);
// Byte offset of character `ci` (0-based); the size when beyond the end.
size_t byteOffset(std::string_view s, size_t ci);
char32_t decodeAt(std::string_view s, size_t i, size_t& len);
bool isAscii(std::string_view s);
// Text of a value as Oracle converts it implicitly (numbers in canonical form; a DATE
// column's value through the session's date format). `buf` keeps converted text alive.
std::string_view valueText(sqlite3_value* v, std::string& buf, bool datesAsNls = false);

// ---------------------------------------------------------------------------------------
// Dates (OracleDates.cpp): ISO storage text "yyyy-MM-dd HH:mm:ss"; "dd/mm/yyyy[ hh:mm[:ss]]"
// is read too.

struct DateTime {
    int y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0;
};

bool isLeap(int y);
int daysIn(int y, int m);
int dayOfWeek(const DateTime& t);  // 0 = Sunday
int dayOfYear(const DateTime& t);
DateTime addDays(DateTime t, long long days);
bool parseDate(std::string_view s, DateTime& t);
// Exactly the storage form, as a DATE column holds it.
bool isStorageDate(std::string_view s, DateTime& t);
std::string isoText(const DateTime& t);
// The session's NLS date format, DD/MM/YYYY.
std::string nlsText(const DateTime& t);
DateTime sessionNow(sqlite3_context* ctx);
// A date argument: the storage text or a "dd/mm/yyyy" text. Sets the error otherwise.
Arg dateArg(sqlite3_context* ctx, sqlite3_value* v, DateTime& t);

// The KORVA_DATE collation: texts that are dates order by date value, before every other
// text; other texts compare as bytes.
int compareDateTexts(const void* a, int na, const void* b, int nb);
int dateCollation(void*, int na, const void* a, int nb, const void* b);

enum class DateUnit { Bad, Day, Month, Year, Quarter, Hour, Minute, Week };

DateUnit dateUnit(std::string_view f);
DateTime truncDate(DateTime t, DateUnit unit);
DateTime addMonths(const DateTime& t, long long months);
// Oracle: ROUND(date) goes up from noon; by month from the 16th; by year from July.
bool roundDate(DateTime& t, DateUnit unit);

// ---------------------------------------------------------------------------------------
// Date format models (OracleDateFormat.cpp, TO_CHAR / TO_DATE)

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

bool compileDateFormat(std::string_view f, DateFormat& out);
std::string formatDate(const DateTime& t, const DateFormat& f);
// DD/MM/YYYY HH24:MI:SS, as the session shows a date.
const DateFormat& defaultDateFormat();
// TO_DATE: Oracle reads leniently: any punctuation of the text matches the format's
// separators, numbers may have fewer digits, and the text may end before the format
// (the rest takes defaults: current year and month, day 1, midnight). Gives the error
// text or null.
const char* parseDateText(std::string_view in, const DateFormat& f, const DateTime& now,
                          DateTime& out);

// ---------------------------------------------------------------------------------------
// Number format models (OracleNumberFormat.cpp, TO_CHAR(n, fmt))

struct NumberFormat {
    bool fm = false, signLead = false, signTrail = false, minusTrail = false, dollar = false;
    bool point = false;
    std::string intPart;   // '9', '0' and ',' (group separator)
    std::string fracPart;  // '9' and '0'
};

bool compileNumberFormat(std::string_view f, NumberFormat& nf);
// Oracle's layout: one leading position for the sign (a blank when positive), leading
// zeros blank unless a '0' asks for them, the sign floating next to the first digit.
std::string formatNumber(Decimal d, const NumberFormat& nf);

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

// ---------------------------------------------------------------------------------------
// The SQL functions, by the file that holds them

// OracleText.cpp
void fnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnUpper(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnLower(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnSubstr(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnInstr(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnLpad(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnRpad(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnLength(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnTrim(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnLtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnRtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv);

// OracleNumbers.cpp (ROUND and TRUNC of dates too)
void fnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnToNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnQuotient(sqlite3_context* ctx, int argc, sqlite3_value** argv);

// OracleNumberFormat.cpp (of dates too)
void fnToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv);

// OracleDateFormat.cpp
void fnToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv);

// OracleDates.cpp
void fnSysdate(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnAddMonths(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnLastDay(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void fnMonthsBetween(sqlite3_context* ctx, int argc, sqlite3_value** argv);

}  // namespace database::oracle
