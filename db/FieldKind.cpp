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
    return {};
}

bool isNumericKind(FieldKind kind) {
    return kind == FieldKind::Integer || kind == FieldKind::Float || kind == FieldKind::BCD;
}

bool isDateKind(FieldKind kind) {
    return kind == FieldKind::Date || kind == FieldKind::DateTime || kind == FieldKind::Time;
}

std::optional<FieldKind> kindOfValue(const QVariant& value) {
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
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime makeDateTime(const QDate& date, const QTime& time) { return QDateTime(date, time, Qt::UTC); }

QDateTime toWallClock(const QDateTime& value) {
    if (!value.isValid() || value.timeSpec() == Qt::UTC) return value;
    return makeDateTime(value.date(), value.time());
}

namespace {

// Reads `n` digits at `p`; -1 when any is not a digit.
int digits(const QChar* p, int n) {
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
    if (n >= 10 && p[4] == QLatin1Char('-') && p[7] == QLatin1Char('-')) {
        y = digits(p, 4), mo = digits(p + 5, 2), d = digits(p + 8, 2);
        rest = 10;
    } else if (n >= 10 && p[2] == QLatin1Char('/') && p[5] == QLatin1Char('/')) {
        d = digits(p, 2), mo = digits(p + 3, 2), y = digits(p + 6, 4);
        rest = 10;
    } else {
        return {};
    }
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
    const QDate date(y, mo, d);
    const QTime time(h, mi, s);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0 || !date.isValid() || !time.isValid())
        return {};
    return makeDateTime(date, time);
}

namespace {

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
    const QDate d = value.date();
    const QTime t = value.time();
    const bool withTime = kind != FieldKind::Date && t != QTime(0, 0);
    QString out(kind == FieldKind::Time ? 8 : withTime ? 19 : 10, Qt::Uninitialized);
    QChar* p = out.data();
    if (kind != FieldKind::Time) {
        const int y = d.year();
        put2(p, d.day());
        *p++ = QLatin1Char('/');
        put2(p, d.month());
        *p++ = QLatin1Char('/');
        put2(p, (y / 100) % 100);
        put2(p, y % 100);
        if (!withTime) return out;
        *p++ = QLatin1Char(' ');
    }
    put2(p, t.hour());
    *p++ = QLatin1Char(':');
    put2(p, t.minute());
    *p++ = QLatin1Char(':');
    put2(p, t.second());
    return out;
}

}  // namespace db
