/*
 * Implements Oracle-style date format pictures. `compileDateFormat` turns a picture such as
 * "DD/MM/YYYY HH24:MI:SS" into a list of elements. `formatDate` writes a DateTime through that
 * list, and `parseDateText` reads text back through it, returning an Oracle-style error message on
 * failure or null on success. Names are written in Portuguese and read in Portuguese or English.
 * `fnToDate` is a SQL function callback with the engine's signature that parses its argument by
 * the given or default picture and returns ISO text.
 */
#include <sqlite3.h>

#include <QString>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "database/OracleFunctionsInternal.h"

namespace database::oracle {

namespace {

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
// Where the two short lists share a name (JAN, MAR, ...), the index is the same, so either table
// gives the same month.
constexpr const char* kMonthsShortEn[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Style 0 keeps the upper-case name, 2 lowers all of it, and 1 capitalizes only the first letter.
// Padding counts characters, not UTF-8 bytes, so "MARÇO" padded to 9 gets four spaces.
void appendName(std::string& out, const char* upper, unsigned char style, int padTo) {
    QString name = QString::fromUtf8(upper);
    if (style == 2)
        name = name.toLower();
    else if (style == 1)
        name = name.left(1) + name.mid(1).toLower();
    if (name.size() < padTo) name += QString(padTo - name.size(), QLatin1Char(' '));
    out += name.toUtf8().toStdString();
}

// With `fill`, leading zeros pad the number to `width`. A wider value is written whole, so year
// 12345 under YYYY stays five digits, and 7 under MM gives "07" but just "7" after FM.
void appendNumber(std::string& out, long v, int width, bool fill) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    const size_t len = size_t(r.ptr - buf);
    if (fill && int(len) < width) out.append(size_t(width) - len, '0');
    out.append(buf, len);
}

// Every byte of a multi-byte UTF-8 sequence counts as a letter, so names such as SÁBADO read as
// one word.
bool isAlnum(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Matches the longest of `names` (upper case UTF-8) at the start of `word`; -1 when none.
int matchName(const QString& word, const char* const* names, int count, int& used) {
    // `used` is counted in characters, not bytes; callers turn it back into bytes with skipUtf8.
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

}  // namespace

bool compileDateFormat(std::string_view f, DateFormat& out) {
    // Keywords are tried in table order and the first match wins, so each keyword must come before
    // its own prefixes: YYYY before YY, MONTH before MON, DDD before DD, HH24 and HH12 before HH.
    // HH means HH12, and PM and P.M. share AM's kinds, so the hour alone decides which is printed.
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
        // Quoted text becomes a literal of its own. An unclosed quote rejects the whole picture.
        if (c == '"') {
            const size_t end = f.find('"', i + 1);
            if (end == std::string_view::npos) return false;
            out.elems.push_back({DK::Lit, 0, std::string(f.substr(i + 1, end - i - 1))});
            i = end + 1;
            continue;
        }
        const bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // Punctuation and spaces merge into the preceding literal, so "/ " becomes one element. A
        // digit outside quotes rejects the picture.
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
            // The keyword's case sets how names print: "month" gives all lower case (2), "Month"
            // gives capitalized (1), and "MONTH" gives upper case (0). A one-letter keyword can
            // only be lower or upper.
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
        // A run of letters that starts no keyword, such as "X", rejects the whole picture.
        if (!found) return false;
    }
    return true;
}

std::string formatDate(const DateTime& t, const DateFormat& f) {
    std::string out;
    // Each FM flips `fill`, so an FM affects every element after it until the next FM.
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
                // MONTH and DAY pad names to 9 and 13 characters, the longest names in their
                // tables, unless FM has turned fill off.
                appendName(out, kMonths[t.mo - 1], e.style, fill ? 9 : 0);
                break;
            case DK::DD:
                appendNumber(out, t.d, 2, fill);
                break;
            case DK::DDD:
                appendNumber(out, dayOfYear(t), 3, fill);
                break;
            case DK::D:
                // `dayOfWeek` indexes kDays, whose first entry is Sunday, so D gives 1 for Sunday.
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
                // Hour 0 prints as 12, 12 as 12 and 13 as 01.
                appendNumber(out, t.h % 12 == 0 ? 12 : t.h % 12, 2, fill);
                break;
            case DK::MI:
                appendNumber(out, t.mi, 2, fill);
                break;
            case DK::SS:
                appendNumber(out, t.s, 2, fill);
                break;
            case DK::SSSSS:
                // Seconds since midnight: 01:02:03 gives 3723, printed "03723" with fill.
                appendNumber(out, t.h * 3600L + t.mi * 60 + t.s, 5, fill);
                break;
            case DK::AM:
                // The hour alone decides the text, so a picture written "PM" prints "AM" at 09:00.
                appendName(out, t.h < 12 ? "AM" : "PM", e.style, 0);
                break;
            case DK::AMDOT:
                appendName(out, t.h < 12 ? "A.M." : "P.M.", e.style, 0);
                break;
            case DK::Q:
                // Months 1–3 give 1, and months 10–12 give 4.
                appendNumber(out, (t.mo - 1) / 3 + 1, 1, fill);
                break;
        }
    }
    return out;
}

const char* parseDateText(std::string_view in, const DateFormat& f, const DateTime& now,
                          DateTime& out) {
    // Fields the picture omits default to the current year and month, day 1 and midnight. `doy`,
    // `sssss`, `hour12` and `pm` stay -1 until read, so the end can tell whether they were given.
    int y = now.y, mo = now.mo, d = 1, h = 0, mi = 0, s = 0, doy = -1, sssss = -1;
    int hour12 = -1, pm = -1;
    size_t i = 0;
    const size_t n = in.size();
    // Skips leading spaces, then reads at most `maxDigits` digits. A count of 0 means no digit was
    // there.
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
    // Looks at the run of letters (plus hyphens for day names) without consuming it; the caller
    // advances by only the matched part.
    auto readWord = [&](bool hyphen) {
        const size_t start = i;
        while (i < n && ((isAlnum(in[i]) && !isDigit(in[i])) || (hyphen && in[i] == '-'))) ++i;
        const QString w = QString::fromUtf8(in.data() + start, qsizetype(i - start)).toUpper();
        i = start;
        return w;
    };
    // Advances by the UTF-8 byte length of the first `chars` characters, e.g. six bytes for the
    // five characters of "MARÇO".
    auto skipUtf8 = [&](const QString& word, int chars) {
        i += size_t(word.left(chars).toUtf8().size());
    };
    for (const DateElem& e : f.elems) {
        if (e.kind == DK::FM || e.kind == DK::FX) continue;
        if (e.kind == DK::Lit) {
            bool punct = true;
            for (char c : e.lit) punct = punct && !isAlnum(c);
            // A punctuation-only literal matches any run of non-alphanumeric input, including
            // none, so "/" in the picture also accepts "-", "." or nothing. A literal with letters
            // must match regardless of case.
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
        // Input that ends early leaves the remaining fields at their defaults instead of failing:
        // "15/03" under DD/MM/YYYY gives the current year.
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
                // YY and RR read up to four digits like YYYY, so a four-digit year is taken as
                // written.
                const size_t width = e.kind == DK::Y ? 1 : e.kind == DK::YYY ? 3 : 4;
                digits = readNumber(width, v);
                if (!digits) break;
                // Y and YYY keep the current decade or millennium, and YY with one or two digits
                // keeps the current century. In 2024, "7" under Y gives 2027 and "99" under YY
                // gives 2099.
                if (e.kind == DK::Y)
                    v = now.y / 10 * 10 + v;
                else if (e.kind == DK::YYY)
                    v = now.y / 1000 * 1000 + v;
                else if (digits <= 2 && e.kind == DK::YY)
                    v = now.y / 100 * 100 + v;
                else if (digits <= 2 && e.kind != DK::YYYY) {
                    // RR: the year nearest to the current one, within its half century
                    const int century = now.y / 100, last = now.y % 100;
                    // In 2024, "99" gives 1999 and "30" gives 2030. In 2075, "10" gives 2110.
                    int c = century;
                    if (last < 50 && v >= 50)
                        c = century - 1;
                    else if (last >= 50 && v < 50)
                        c = century + 1;
                    v = c * 100 + v;
                }
                // Only a year that comes out as 0, such as "0000" under YYYY, is rejected.
                if (v == 0) return kNotADate;
                y = v;
                break;
            }
            case DK::MM:
                // Reading at most two digits lets fields run together: "0315" under MMDD gives
                // March 15.
                digits = readNumber(2, v);
                if (digits && (v < 1 || v > 12)) return "ORA-01843: not a valid month";
                mo = v;
                break;
            case DK::MON:
            case DK::MONTH: {
                const QString w = readWord(false);
                int used = 0, k = -1;
                // Tables are tried in turn and the first hit wins, so full names are preferred to
                // abbreviations. Only the matched prefix is consumed: in "JANX", JAN is taken and
                // X is left for the next element.
                const char* const* tables[] = {kMonths, kMonthsEn, kMonthsShort, kMonthsShortEn};
                for (const auto* table : tables)
                    if ((k = matchName(w, table, 12, used)) >= 0) break;
                if (k < 0) return "ORA-01843: not a valid month";
                mo = k + 1;
                skipUtf8(w, used);
                // Skips the digit check below, since names carry no digits.
                continue;
            }
            case DK::DY:
            case DK::DAY: {
                const QString w = readWord(true);
                int used = 0;
                // The day name is only checked and consumed; it neither sets nor verifies the
                // date.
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
                // Any of the four spellings is accepted, whichever one the picture used.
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
                // A day-of-week number is checked for range and then discarded.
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
        // Every numeric element must read at least one digit: "AB" where DD is expected fails
        // here.
        if (!digits)
            return "ORA-01858: a non-numeric character was found where a numeric was expected";
    }
    while (i < n && isSpace(in[i])) ++i;
    if (i < n) return "ORA-01830: date format picture ends before converting entire input string";
    // HH12 without a meridian is taken as read, so 12 stays 12. With one, 12 AM gives 0, 12 PM
    // gives 12 and 3 PM gives 15.
    if (hour12 >= 0) h = pm < 0 ? hour12 : hour12 % 12 + (pm == 1 ? 12 : 0);
    // SSSSS overrides HH, MI and SS when both appear: 3723 gives 01:02:03.
    if (sssss >= 0) {
        h = sssss / 3600;
        mi = sssss / 60 % 60;
        s = sssss % 60;
    }
    // A day of the year overrides month and day and counts from January 1 of the parsed year. Day
    // 60 is March 1 in a common year and February 29 in a leap year.
    if (doy > 0) {
        if (doy > (isLeap(y) ? 366 : 365))
            return "ORA-01848: day of year must be between 1 and 365 (366 for leap year)";
        DateTime t = addDays(DateTime{y, 1, 1, 0, 0, 0}, doy - 1);
        mo = t.mo;
        d = t.d;
    }
    // Checked only once year and month are known: 31/04 fails, and 29/02 passes only in a leap
    // year.
    if (d > daysIn(y, mo)) return "ORA-01839: date not valid for month specified";
    out = DateTime{y, mo, d, h, mi, s};
    return nullptr;
}

// Compiled once on first use and shared by every later call.
const DateFormat& defaultDateFormat() {
    static const DateFormat f = [] {
        DateFormat r;
        compileDateFormat("DD/MM/YYYY HH24:MI:SS", r);
        return r;
    }();
    return f;
}

void fnToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // A NULL input or a NULL format gives NULL rather than an error.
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
        // A format that does not compile fails the call before anything is parsed.
        if (!f) {
            sqlite3_result_error(ctx, kBadDateFormat, -1);
            return;
        }
    }
    const DateTime now = sessionNow(ctx);
    DateTime t;
    const char* err = parseDateText(in, *f, now, t);
    DateTime stored;
    // Only text that fails the picture is tried as a stored date. If it is not one, the first
    // error stands; otherwise the second parse's result or error replaces it.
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

}  // namespace database::oracle
