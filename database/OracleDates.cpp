/*
 * Parses, formats and does arithmetic on dates held as text, for Oracle-style SQL functions run
 * inside SQLite. Texts become a DateTime through parseDate, which also backs the KORVA_DATE
 * collation through dateKey and compareDateTexts; results go back out as storage text through
 * isoText. Day arithmetic converts to a day count since 1970-01-01 and back, and month arithmetic
 * goes through a month count, so truncation, rounding and ADD_MONTHS build on each other. The
 * current time comes from the session's clock when a SessionState is attached as user data,
 * otherwise from a cached local zone guarded by a mutex.
 */
#include <sqlite3.h>

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>

#include "database/OracleFunctionsInternal.h"
#include "database/SessionState.h"

namespace database::oracle {

// Dates: ISO storage text "yyyy-MM-dd HH:mm:ss"; "dd/mm/yyyy[ hh:mm[:ss]]" is read too.

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long daysFromCivil(int y, int m, int d) {
    // Counts years from March, so a January or February date belongs to the previous year and the
    // leap day falls at the end of the year; 1970-01-01 gives 0 and 1970-03-01 gives 59.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = unsigned((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Inverse of daysFromCivil: 0 gives 1970-01-01 and -1 gives 1969-12-31, so addDays gets month and
// year carries right.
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

// Years outside 1..9999 are refused, matching the four digits isoText writes; the day is checked
// against daysIn, so 2023-02-29 fails while 2024-02-29 passes.
bool validDate(const DateTime& t) {
    return t.y >= 1 && t.y <= 9999 && t.mo >= 1 && t.mo <= 12 && t.d >= 1 &&
           t.d <= daysIn(t.y, t.mo) && t.h >= 0 && t.h < 24 && t.mi >= 0 && t.mi < 60 && t.s >= 0 &&
           t.s < 60;
}

// Hand-written: it runs for every comparison of the date collation.
bool parseDate(const char* s, size_t n, DateTime& t, int* millis = nullptr) {
    // 8 is the shortest accepted length ("1/2/2024") and 26 the longest
    // ("2024-01-31T10:20:30.123456"); other lengths fail before any scanning.
    if (n < 8 || n > 26) return false;
    size_t i = 0;
    // Reads between minDigits and maxDigits digits at i and advances i; any further digits are
    // left behind, so the next separator check fails on them.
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
    // A '-' at index 4 selects year-month-day with fixed widths; otherwise the order is
    // day/month/year with one- or two-digit day and month, so "1/2/2024" is 1 February.
    if (n >= 10 && s[4] == '-') {
        if (!num(4, 4, t.y) || !sep('-') || !num(2, 2, t.mo) || !sep('-') || !num(2, 2, t.d))
            return false;
    } else if (!num(1, 2, t.d) || !sep('/') || !num(1, 2, t.mo) || !sep('/') || !num(4, 4, t.y)) {
        return false;
    }
    int ms = 0;
    // The time part is optional, but once begun it needs hours and minutes; a fraction is only
    // read after seconds.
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
                // Scales the fraction to milliseconds by its digit count: "5" becomes 500, "12"
                // becomes 120 and "123456" becomes 123, truncated rather than rounded.
                for (size_t k = i - start; k < 3; ++k) frac *= 10;
                for (size_t k = i - start; k > 3; --k) frac /= 10;
                ms = frac;
            }
        }
        if (i != n) return false;
    }
    if (millis) *millis = ms;
    // Calendar ranges are checked only after the syntax, so "2024-13-01" scans fine and fails
    // here.
    return validDate(t);
}

void put2(char* p, int v) {
    p[0] = char('0' + v / 10 % 10);
    p[1] = char('0' + v % 10);
}

DateTime fromQt(const QDateTime& v) {
    const QDate d = v.date();
    const QTime tm = v.time();
    return DateTime{d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second()};
}

// ---------------------------------------------------------------------------------------
// The KORVA_DATE collation. Texts that are dates order by date value, before every other
// text; other texts compare as bytes. Equal dates in different forms are equal. This is a
// total order, as indexes need.

bool dateKey(const void* p, int n, long long& key) {
    const auto* s = static_cast<const char*>(p);
    // Cheap checks come first because the collation calls this for every comparison; a text that
    // does not start with a digit is never a date.
    if (n < 8 || n > 26 || !isDigit(s[0])) return false;
    DateTime t;
    int ms = 0;
    if (!parseDate(s, size_t(n), t, &ms)) return false;
    // Packs the fields as decimal digits so that integer order equals date order; "2024-01-31
    // 10:20:30.5" gives 20240131102030500.
    key = ((((((long long)t.y * 100 + t.mo) * 100 + t.d) * 100 + t.h) * 100 + t.mi) * 100 + t.s) *
              1000 +
          ms;
    return true;
}

// A valid date in exactly the storage form; such texts already sort as bytes.
bool isStorageForm(const char* s) {
    // The caller must supply at least 19 bytes. Digits and separators are checked at fixed places,
    // and the leading characters limit hours to 00..23 and minutes and seconds to 00..59.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (!isDigit(s[i])) return false;
    if (s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return false;
    const int y = (s[0] - '0') * 1000 + (s[1] - '0') * 100 + (s[2] - '0') * 10 + (s[3] - '0');
    const int mo = (s[5] - '0') * 10 + (s[6] - '0');
    const int d = (s[8] - '0') * 10 + (s[9] - '0');
    return y >= 1 && mo >= 1 && mo <= 12 && d >= 1 && d <= daysIn(y, mo) && s[11] <= '2' &&
           (s[11] < '2' || s[12] <= '3') && s[14] <= '5' && s[17] <= '5';
}

}  // namespace

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysIn(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

int dayOfWeek(const DateTime& t) {  // 0 = Sunday
    // The outer "+ 7) % 7" keeps days before 1970, where z is negative, inside 0..6.
    const long long z = daysFromCivil(t.y, t.mo, t.d);
    return int(((z + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

// 1 January gives 1, and 31 December gives 365 or 366.
int dayOfYear(const DateTime& t) {
    return int(daysFromCivil(t.y, t.mo, t.d) - daysFromCivil(t.y, 1, 1)) + 1;
}

DateTime addDays(DateTime t, long long days) {
    // Only the date moves; the time of day is kept, and month and year carries come from the day
    // count.
    civilFromDays(daysFromCivil(t.y, t.mo, t.d) + days, t.y, t.mo, t.d);
    return t;
}

bool parseDate(std::string_view s, DateTime& t) {
    return parseDate(s.data(), s.size(), t);
}

bool isStorageDate(std::string_view s, DateTime& t) {
    // Only the 19-character ISO form with a space separator qualifies; "2024-01-31T10:20:30" or a
    // dd/mm/yyyy text parses but is not a storage date.
    return s.size() == 19 && s[4] == '-' && s[10] == ' ' && parseDate(s, t);
}

std::string isoText(const DateTime& t) {
    char b[19];
    // The year is written as two pairs, and put2 keeps only the last two digits of its value, so
    // the result is exactly 19 bytes for years 1..9999.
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

// Date only, as dd/mm/yyyy; the time of day is dropped.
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

int compareDateTexts(const void* a, int na, const void* b, int nb) {
    // Two storage-form texts compare as bytes, which already matches date order, so the parse is
    // skipped.
    if (na == 19 && nb == 19 && isStorageForm(static_cast<const char*>(a)) &&
        isStorageForm(static_cast<const char*>(b)))
        return std::memcmp(a, b, 19);
    long long ka = 0, kb = 0;
    const bool da = dateKey(a, na, ka);
    const bool db = dateKey(b, nb, kb);
    if (da && db) return ka < kb ? -1 : ka > kb ? 1 : 0;
    // A date sorts before any non-date text, so a column mixing both still has one total order.
    if (da != db) return da ? -1 : 1;
    const int common = std::min(na, nb);
    const int c = common > 0 ? std::memcmp(a, b, size_t(common)) : 0;
    // Non-dates compare bytewise over the common prefix, and then the shorter text comes first.
    return c != 0 ? c : na - nb;
}

int dateCollation(void*, int na, const void* a, int nb, const void* b) {
    return compareDateTexts(a, na, b, nb);
}

// Returns the pointer given as user data at registration; it is null when the functions were
// registered without a session.
SessionState* stateOf(sqlite3_context* ctx) {
    return static_cast<SessionState*>(sqlite3_user_data(ctx));
}

namespace {

// The local wall clock at `utc` (msecs since the epoch). The C library looks the zone up
// again, file and all, for every local time it gives; SYSDATE is in most statements, so the
// zone is kept here with its offset until its next transition, and taken anew when TZ
// changes.
QDateTime wallClock(qint64 utc) {
    // `from` and `until` bound, in UTC milliseconds, the half-open range over which `offset`
    // holds; a time outside it makes the offset and bounds be fetched again.
    struct Zone {
        bool known = false;
        std::string tz;  // the TZ variable it was taken for
        QTimeZone zone;
        qint64 from = 0, until = 0;  // where `offset` holds
        int offset = 0;
    };
    // Shared by the sessions' threads; not thread_local, which would keep the library from
    // being unloaded while a thread lives.
    static std::mutex guard;
    static Zone z;
    const std::lock_guard<std::mutex> lock(guard);
    const char* tz = std::getenv("TZ");
    // A TZ that changed, was set or was unset replaces the cache; the fresh Zone's empty range
    // forces the refill below.
    if (!z.known || (tz ? z.tz != tz : !z.tz.empty())) {
        z = Zone{true, tz ? tz : "", QTimeZone::systemTimeZone()};
    }
    // Without a valid zone, Qt's own local-time conversion is used, uncached.
    if (!z.zone.isValid()) return QDateTime::fromMSecsSinceEpoch(utc);
    if (utc < z.from || utc >= z.until) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(utc, Qt::UTC);
        z.offset = z.zone.offsetFromUtc(at);
        // Searching from one millisecond later makes a transition exactly at `utc` count as the
        // start of the range.
        const QTimeZone::OffsetData before = z.zone.previousTransition(at.addMSecs(1));
        const QTimeZone::OffsetData next = z.zone.nextTransition(at);
        // When a side has no transition it is left open, so a zone without offset changes is
        // looked up only once.
        z.from = before.atUtc.isValid() ? before.atUtc.toMSecsSinceEpoch()
                                        : std::numeric_limits<qint64>::min();
        z.until = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch()
                                       : std::numeric_limits<qint64>::max();
    }
    // Returns the local wall time labelled as UTC, so fromQt reads its fields with no further zone
    // conversion.
    return QDateTime::fromMSecsSinceEpoch(utc + qint64(z.offset) * 1000, Qt::UTC);
}

}  // namespace

DateTime sessionNow(sqlite3_context* ctx) {
    const SessionState* st = stateOf(ctx);
    // Falls back to the process's local clock when no SessionState is attached.
    return fromQt(st ? st->now() : wallClock(QDateTime::currentMSecsSinceEpoch()));
}

Arg dateArg(sqlite3_context* ctx, sqlite3_value* v, DateTime& t) {
    if (isNull(v)) return Arg::Null;
    // Only text values are dates here; a number or blob raises the Oracle conversion error instead
    // of being converted.
    if (sqlite3_value_type(v) == SQLITE_TEXT && parseDate(textOf(v), t)) return Arg::Ok;
    sqlite3_result_error(
        ctx, "ORA-01858: a non-numeric character was found where a numeric was expected", -1);
    return Arg::Bad;
}

// The format is upper-cased with all whitespace removed, so " mm " means MM, and an empty format
// means day.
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
            // Steps back to the Sunday on or before t, since dayOfWeek counts Sunday as 0.
            t = addDays(t, -dayOfWeek(t));
            t.h = t.mi = t.s = 0;
            break;
        case DateUnit::Month:
            t = DateTime{t.y, t.mo, 1, 0, 0, 0};
            break;
        case DateUnit::Quarter:
            // Gives the first month of the quarter: months 4, 5 and 6 all give 4.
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
    // Works on a count of months since year 0; 2024-01 plus 1 is 2024*12 + 0 + 1, which gives
    // 2024-02.
    long long total = (long long)t.y * 12 + (t.mo - 1) + months;
    DateTime r = t;
    r.y = int(total / 12);
    r.mo = int(total % 12) + 1;
    const int last = daysIn(r.y, r.mo);
    // The last day of a month maps to the last day of the target, and a day past the target's end
    // is clamped: 2024-01-31 plus 1 gives 2024-02-29, and 2024-02-29 plus 1 gives 2024-03-31.
    r.d = t.d == daysIn(t.y, t.mo) || t.d > last ? last : t.d;
    return r;
}

// Returns false and leaves t untouched for Week and Bad; other units round half up from the
// truncated value. For example, 23:59:45 by minute becomes 23:59 plus one minute, which the
// carries below turn into 00:00 of the next day.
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
            // Rounds up from the 16th of the quarter's middle month: 2024-05-16 becomes
            // 2024-07-01, and 2024-05-15 becomes 2024-04-01.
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
    // A minute or hour step can overflow its field; these carries push it into the next hour and
    // then the next day.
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

void fnSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    resultText(ctx, isoText(sessionNow(ctx)));
}

void fnAddMonths(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DateTime t;
    sqlite3_int64 months = 0;
    const Arg a = dateArg(ctx, argv[0], t);
    if (a == Arg::Bad) return;
    const Arg b = intArg(argv[1], months);
    if (a == Arg::Null || b == Arg::Null) return sqlite3_result_null(ctx);
    if (b == Arg::Bad) return sqlite3_result_error(ctx, kInvalidNumber, -1);
    // Clamped to ten thousand years either way so the month total stays within int range; a result
    // outside years 1..9999 is refused below.
    months = std::clamp<sqlite3_int64>(months, -120000, 120000);
    const DateTime r = addMonths(t, months);
    if (r.y < 1 || r.y > 9999) return sqlite3_result_error(ctx, kNotADate, -1);
    resultText(ctx, isoText(r));
}

void fnLastDay(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DateTime t;
    const Arg a = dateArg(ctx, argv[0], t);
    // A NULL argument sets a NULL result, and a bad one already set its error in dateArg, so both
    // cases just return.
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
    // The same day of month, or both dates on their month's last day, gives a whole number.
    // Otherwise the day and time difference counts as a fraction of a 31-day month, so 2024-03-15
    // against 2024-02-10 gives 1 + 5/31.
    const bool bothLast = a.d == daysIn(a.y, a.mo) && b.d == daysIn(b.y, b.mo);
    if (a.d == b.d || bothLast) return sqlite3_result_double(ctx, months);
    const double secs =
        ((a.d - b.d) * 86400.0 + (a.h - b.h) * 3600.0 + (a.mi - b.mi) * 60.0 + (a.s - b.s));
    sqlite3_result_double(ctx, months + secs / (31.0 * 86400.0));
}

}  // namespace database::oracle

namespace database {

QDateTime SessionState::now() const {
    // clockOffsetSecs shifts this session's clock before the local-time lookup.
    return oracle::wallClock(QDateTime::currentMSecsSinceEpoch() + clockOffsetSecs * 1000);
}

}  // namespace database
