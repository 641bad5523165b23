/*
 * Maps field kinds to names and groups, infers a kind from a QVariant's type, and converts
 * zone-less dates between QDateTime, storage text and display text. Dates are built as Qt::UTC
 * values. makeDateTime turns parts into an instant through the day-count helpers, fromStorageDate
 * parses text and hands the parts to makeDateTime, and displayDate reads the instant back through
 * civilFromDays. Non-UTC values, values with a sub-second part and years outside 1..9999 take the
 * QDate/QTime path instead. displayDate relies on the module formats being exactly the ones its
 * static_assert checks.
 */
#include "db/FieldKind.h"

#include <QDateTime>
#include <string_view>

#include "db/Formats.h"

namespace db {

QString fieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Text: return QStringLiteral("text");
        case FieldKind::Integer: return QStringLiteral("integer");
        case FieldKind::Float: return QStringLiteral("float");
        case FieldKind::BCD: return QStringLiteral("bcd");
        case FieldKind::Date: return QStringLiteral("date");
        case FieldKind::DateTime: return QStringLiteral("datetime");
        case FieldKind::Time: return QStringLiteral("time");
        case FieldKind::Memo: return QStringLiteral("memo");
        case FieldKind::Blob: return QStringLiteral("blob");
        case FieldKind::Boolean: return QStringLiteral("boolean");
    }
    // Reached only for a value outside the enumerators, which gives an empty string.
    return {};
}

bool isNumericKind(FieldKind kind) {
    return kind == FieldKind::Integer || kind == FieldKind::Float || kind == FieldKind::BCD;
}

bool isDateKind(FieldKind kind) {
    return kind == FieldKind::Date || kind == FieldKind::DateTime || kind == FieldKind::Time;
}

std::optional<FieldKind> kindOfValue(const QVariant& value) {
    // No type yields BCD or Memo, and any other type, including an invalid QVariant, gives
    // nullopt.
    switch (value.typeId()) {
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return FieldKind::Integer;
        case QMetaType::Float:
        case QMetaType::Double:
            return FieldKind::Float;
        case QMetaType::Bool:
            return FieldKind::Boolean;
        case QMetaType::QDate:
            return FieldKind::Date;
        case QMetaType::QDateTime:
            return FieldKind::DateTime;
        case QMetaType::QTime:
            return FieldKind::Time;
        case QMetaType::QByteArray:
            return FieldKind::Blob;
        case QMetaType::QString:
            return FieldKind::Text;
        default:
            return std::nullopt;
    }
}

QString toStorageDate(const QDateTime& value) {
    // Milliseconds and zone are not written. The year-first order makes text order match date
    // order, and fromStorageDate reads this form back.
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Using UTC keeps the given wall-clock fields unchanged, with no summer-time gap or shift.
QDateTime makeDateTime(const QDate& date, const QTime& time) { return QDateTime(date, time, Qt::UTC); }

namespace {

constexpr qint64 kMsPerDay = 86400000;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back
// (H. Hinnant's civil calendar algorithms).
qint64 daysFromCivil(int y, int m, int d) {
    // January and February count as months of the previous year, so the leap day falls at its end.
    // For example, 1970-01-01 gives y 1969, era 4, yoe 369, doy 306 and doe 135080, and 584388 +
    // 135080 - 719468 = 0.
    y -= m <= 2;
    // Rounds the division down for negative years, so yoe stays in 0..399.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = int(y - era * 400);
    const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(qint64 z, int& y, int& m, int& d) {
    // Inverse of daysFromCivil: z 0 gives back 1970-01-01.
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = int(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = int(yoe + era * 400 + (m <= 2));
}

// Years written with four digits and no year 0, where both calendars agree.
bool plainYear(int year) {
    return year >= 1 && year <= 9999;
}

}  // namespace

QDateTime makeDateTime(int year, int month, int day, int hour, int minute, int second) {
    // Impossible parts such as 2023-02-29 or 24:00:00 give an invalid QDateTime.
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second)) return {};
    // Years outside 1..9999 go through QDate and QTime rather than the day count.
    if (!plainYear(year)) return makeDateTime(QDate(year, month, day), QTime(hour, minute, second));
    // For example, 1970-01-02 01:00:00 gives 1 * 86400000 + 3600 * 1000 = 90000000 ms.
    const qint64 ms = daysFromCivil(year, month, day) * kMsPerDay +
                      ((hour * 60 + minute) * 60 + second) * qint64(1000);
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

QDateTime toWallClock(const QDateTime& value) {
    // Invalid and UTC values come back unchanged. Any other value keeps its date and clock fields
    // and only loses its zone, so local 10:00 becomes 10:00 UTC.
    if (!value.isValid() || value.timeSpec() == Qt::UTC) return value;
    return makeDateTime(value.date(), value.time());
}

namespace {

// Reads `n` digits at `p`; -1 when any is not a digit.
int digits(const QChar* p, int n) {
    // Only ASCII digits count: "2024" reads 2024, while "20a4" reads -1. The caller must ensure
    // that n characters exist.
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const ushort c = p[i].unicode();
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

// Read by hand: every date value of every row passes here.
QDateTime fromStorageDate(const QString& text) {
    const QString t = text.trimmed();
    const QChar* p = t.constData();
    const int n = int(t.size());
    int y = -1, mo = -1, d = -1, h = 0, mi = 0, s = 0, rest = 0;
    // The length test comes first so that the separator indexes stay inside the text.
    if (n >= 10 && p[4] == QLatin1Char('-') && p[7] == QLatin1Char('-')) {
        y = digits(p, 4), mo = digits(p + 5, 2), d = digits(p + 8, 2);
        rest = 10;
    } else if (n >= 10 && p[2] == QLatin1Char('/') && p[5] == QLatin1Char('/')) {
        d = digits(p, 2), mo = digits(p + 3, 2), y = digits(p + 6, 4);
        rest = 10;
    } else {
        return {};
    }
    // A time needs ' ' or 'T' followed by exactly hh:mm or hh:mm:ss. For example, "2024-03-05
    // 14:30" has 16 characters, which is rest + 6. Anything else after the date gives an invalid
    // result.
    if (n > rest) {
        const QChar sep = p[rest];
        if ((sep != QLatin1Char(' ') && sep != QLatin1Char('T')) || (n != rest + 6 && n != rest + 9) ||
            p[rest + 3] != QLatin1Char(':'))
            return {};
        h = digits(p + rest + 1, 2), mi = digits(p + rest + 4, 2);
        if (n == rest + 9) {
            if (p[rest + 6] != QLatin1Char(':')) return {};
            s = digits(p + rest + 7, 2);
        }
    }
    // A non-digit leaves -1 here. Out-of-range values such as month 13 are left for makeDateTime
    // to reject.
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0) return {};
    return makeDateTime(y, mo, d, h, mi, s);
}

namespace {

// Writes v as two digits and advances p, so v must be in 0..99.
void put2(QChar*& p, int v) {
    *p++ = QLatin1Char(char('0' + v / 10));
    *p++ = QLatin1Char(char('0' + v % 10));
}

}  // namespace

// Formatted by hand: grids and listings show one per date cell.
static_assert(std::string_view(kShortDateFormat) == "dd/MM/yyyy" &&
                  std::string_view(kLongTimeFormat) == "HH:mm:ss",
              "displayDate writes the module's date and time formats by hand");
QString displayDate(const QDateTime& value, FieldKind kind) {
    if (!value.isValid()) return {};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    bool midnight = false;
    // Non-UTC values take 1, so the remainder test below sends them to the calendar path.
    const qint64 ms = value.timeSpec() == Qt::UTC ? value.toMSecsSinceEpoch() : 1;
    if (ms % 1000 == 0) {
        // The layer's own dates, whole seconds without a zone: read from the instant, not
        // through the calendar.
        qint64 days = ms / kMsPerDay;
        qint64 rest = ms % kMsPerDay;
        // Rounds down for instants before 1970: ms -1000 gives days -1 and rest 86399000, which is
        // 1969-12-31 23:59:59.
        if (rest < 0) rest += kMsPerDay, --days;
        civilFromDays(days, y, mo, d);
        const int seconds = int(rest / 1000);
        h = seconds / 3600, mi = seconds / 60 % 60, sec = seconds % 60;
        midnight = rest == 0;
    }
    // Also taken when the day count gave a year outside 1..9999.
    if (ms % 1000 != 0 || !plainYear(y)) {
        const QDate date = value.date();
        const QTime time = value.time();
        y = date.year(), mo = date.month(), d = date.day();
        h = time.hour(), mi = time.minute(), sec = time.second();
        midnight = time == QTime(0, 0);
    }
    // The Date kind never shows a time, and a value at exactly 00:00:00 shows none either.
    const bool withTime = kind != FieldKind::Date && !midnight;
    // The sizes match what is written below: 8 for hh:mm:ss, 10 for the date, and 19 for both with
    // a space.
    QString out(kind == FieldKind::Time ? 8 : withTime ? 19 : 10, Qt::Uninitialized);
    QChar* p = out.data();
    if (kind != FieldKind::Time) {
        put2(p, d);
        *p++ = QLatin1Char('/');
        put2(p, mo);
        *p++ = QLatin1Char('/');
        // The year is written as two pairs, so 2024 writes 20 and then 24.
        put2(p, (y / 100) % 100);
        put2(p, y % 100);
        if (!withTime) return out;
        *p++ = QLatin1Char(' ');
    }
    // The Time kind writes only this part.
    put2(p, h);
    *p++ = QLatin1Char(':');
    put2(p, mi);
    *p++ = QLatin1Char(':');
    put2(p, sec);
    return out;
}

}  // namespace db
