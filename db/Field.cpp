/*
 * Converts values between the storage forms of each FieldKind and their text, and implements Field
 * on top of those conversions. convertValue parses and coerces incoming values (comma or dot
 * decimals, d/m/yyyy dates, yes/no words), throwing DatabaseError on text that does not fit.
 * valueToText renders stored values, reading the engine's own types in place, and displayText adds
 * formatNumber for numeric kinds that have a display format. A Field holds column metadata copied
 * by bind; its value accessors all go through the owning Query's current record, and changes to
 * visibility or label tell the Query through fieldsChanged.
 */
#include "db/Field.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>

#include "db/Errors.h"
#include "db/Query.h"

namespace db {

namespace {

// An invalid variant and a typed null both count as NULL.
bool isNull(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// "1234,5", "1.234,5", "1,234.5", "-12.5": the last of '.' and ',' is the decimal
// separator when both appear; a lone separator is always the decimal one.
QString normalizeNumber(const QString& text) {
    // Worked cases: "1.234,5" has its comma last, so '.' is grouping and is removed, giving
    // "1234.5"; "1,234.5" loses the comma and gives "1234.5"; a lone comma in "1,234" is decimal
    // and gives "1.234"; "1 234,5" loses the space and gives "1234.5".
    QString s = text.trimmed();
    s.remove(QLatin1Char(' '));
    const qsizetype dot = s.lastIndexOf(QLatin1Char('.'));
    const qsizetype comma = s.lastIndexOf(QLatin1Char(','));
    if (dot >= 0 && comma >= 0) {
        const QChar group = dot > comma ? QLatin1Char(',') : QLatin1Char('.');
        s.remove(group);
    }
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}

double parseFloat(const QString& text) {
    bool ok = false;
    // Parsed in the C locale after normalising, so the user's locale plays no part; infinite and
    // NaN results are refused.
    const double d = QLocale::c().toDouble(normalizeNumber(text), &ok);
    if (!ok || !std::isfinite(d))
        throw DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return d;
}

qint64 parseInteger(const QString& text) {
    bool ok = false;
    // No separator handling here: "1.0" or "1,5" are refused, and only surrounding spaces are
    // removed.
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok) throw DatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return n;
}

QDateTime storageDate(const QString& t) {
    // Only text containing '-' is tried as the storage form; "5/3/2024" and any other text yield
    // an invalid QDateTime.
    return t.contains(QLatin1Char('-')) ? fromStorageDate(t) : QDateTime();
}

// Times are anchored to 30 Dec 1899 and tried as "H:mm:ss", then "H:mm". For dates, "5/3/2024
// 14:30" gives day 5, month 3, year 2024 at 14:30:00, an absent seconds group reading as 0.
// "31/2/2024" matches the pattern but makes an invalid date, and it is not retried as storage
// text, so it throws.
QDateTime parseDate(const QString& text, FieldKind kind) {
    const QString t = text.trimmed();
    if (kind == FieldKind::Time) {
        for (const char* f : {"H:mm:ss", "H:mm"}) {
            const QTime time = QTime::fromString(t, QString::fromLatin1(f));
            if (time.isValid()) return makeDateTime(QDate(1899, 12, 30), time);
        }
    } else {
        // d/m/yyyy with an optional time, as typed in the module's date edits.
        static const QRegularExpression re(QStringLiteral(
            R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
        const QRegularExpressionMatch m = re.match(t);
        if (m.hasMatch()) {
            const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
            const QTime time =
                m.captured(4).isEmpty()
                    ? QTime(0, 0)
                    : QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
            if (date.isValid() && time.isValid()) return makeDateTime(date, time);
        } else if (const QDateTime d = storageDate(t); d.isValid()) {
            return d;
        }
    }
    throw DatabaseError(QStringLiteral("'%1' is not a valid date").arg(text));
}

QDateTime asDateTime(const QVariant& v, FieldKind kind) {
    // Dispatch is on the variant's actual type; anything that is not a Qt date or time type is
    // parsed as text.
    switch (v.metaType().id()) {
        case QMetaType::QDateTime:
            return toWallClock(v.toDateTime());
        case QMetaType::QDate:
            return makeDateTime(v.toDate());
        case QMetaType::QTime:
            return makeDateTime(QDate(1899, 12, 30), v.toTime());
        default:
            return parseDate(v.toString(), kind);
    }
}

// Written by hand: QString::number goes through the locale for every cell.
QString integerText(qint64 n) {
    // 24 bytes hold the longest qint64 text, "-9223372036854775808", which is 20 characters.
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    return QString::fromLatin1(buf, int(end - buf));
}

// Amounts mostly have a few decimals: such a value is written from the whole number it is in
// units of its last decimal, when that number comes out exact. Below 1e11 that number is the
// one the value's shortest (or 15-digit) form spells, so the general way gives the same text.
bool fewDecimalsText(double d, QString& out) {
    // The negated test also rejects NaN. Tracing 12.5: the scale of 1 gives 12.5, not whole; the
    // scale of 10 gives 125, so n is 125 with 1 place. Digits are written from the right as '5',
    // '.', '2', '1', giving "12.5". The condition written <= places makes 0.5 come out as "0.5",
    // with its leading zero.
    if (!(std::fabs(d) < 1e11)) return false;
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000};
    for (int decimals = 0; decimals < 5; ++decimals) {
        const double scaled = d * kScale[decimals];
        if (scaled != std::trunc(scaled)) continue;
        qint64 n = qint64(scaled);
        int places = decimals;
        while (places > 0 && n % 10 == 0) n /= 10, --places;
        char buf[32];
        char* p = buf + sizeof buf;
        // |n| stays below 1e15 because |d| < 1e11 and the largest scale is 1e4, so the negation
        // cannot overflow.
        quint64 u = n < 0 ? quint64(-n) : quint64(n);
        for (int written = 0; u != 0 || written <= places; ++written) {
            if (written == places && places > 0) *--p = '.';
            *--p = char('0' + u % 10);
            u /= 10;
        }
        if (n < 0) *--p = '-';
        out = QString::fromLatin1(p, int(buf + sizeof buf - p));
        return true;
    }
    return false;
}

// Shortest text that reads back as the same double; values carrying binary noise beyond
// 15 significant digits are shown with 15, as the decimal numbers they stand for.
QString floatText(double d) {
    // When no short exact form exists, std::to_chars gives the shortest round-trip text. For
    // 0.1+0.2 that is "0.30000000000000004", whose 17 significant digits exceed 15, so 'g' with 15
    // digits gives "0.3". A shortest form in exponent notation, such as "1e-07", is redone with
    // 'f' and its trailing zeros are trimmed, giving "0.0000001".
    if (QString few; fewDecimalsText(d, few)) return few;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    if (ec != std::errc()) return QString::number(d, 'g', 15);
    int significant = 0;
    bool exponent = false;
    for (const char* p = buf; p < end; ++p) {
        if (*p == 'e') {
            exponent = true;
            break;
        }
        if (*p >= '0' && *p <= '9' && (significant > 0 || *p != '0')) ++significant;
    }
    QString s;
    if (significant <= 15 && !exponent) {
        s = QString::fromLatin1(buf, int(end - buf));
    } else {
        s = QString::number(d, 'g', 15);
        if (s.contains(QLatin1Char('e'))) {
            s = QString::number(d, 'f', 15);
            if (s.contains(QLatin1Char('.'))) {
                while (s.endsWith(QLatin1Char('0'))) s.chop(1);
                if (s.endsWith(QLatin1Char('.'))) s.chop(1);
            }
        }
    }
    // A negative zero shows as "0".
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

}  // namespace

QVariant convertValue(FieldKind kind, const QVariant& value, const QString&) {
    // NULL in gives NULL out for every kind; the third parameter is not read.
    if (isNull(value)) return {};
    const bool text = value.metaType().id() == QMetaType::QString;
    switch (kind) {
        case FieldKind::Text:
        case FieldKind::Memo: {
            // A QDateTime given to a text field is stored as its displayDate text.
            const QString s = value.metaType().id() == QMetaType::QDateTime
                                  ? displayDate(value.toDateTime())
                                  : value.toString();
            return s.isEmpty() ? QVariant() : QVariant(s);
        }
        case FieldKind::Integer: {
            if (text) {
                const QString s = value.toString();
                return s.trimmed().isEmpty() ? QVariant() : QVariant(parseInteger(s));
            }
            if (kindOfValue(value) == FieldKind::Float)
                return QVariant(static_cast<qint64>(std::llround(value.toDouble())));
            bool ok = false;
            const qint64 n = value.toLongLong(&ok);
            if (!ok)
                throw DatabaseError(
                    QStringLiteral("'%1' is not a valid integer value").arg(value.toString()));
            return QVariant(n);
        }
        case FieldKind::Float:
        case FieldKind::BCD: {
            if (text) {
                const QString s = value.toString();
                return s.trimmed().isEmpty() ? QVariant() : QVariant(parseFloat(s));
            }
            bool ok = false;
            const double d = value.toDouble(&ok);
            if (!ok) return QVariant(parseFloat(value.toString()));
            return QVariant(d);
        }
        case FieldKind::Date:
        case FieldKind::DateTime:
        case FieldKind::Time: {
            if (text && value.toString().trimmed().isEmpty()) return {};
            QDateTime d = asDateTime(value, kind);
            if (!d.isValid())
                throw DatabaseError(
                    QStringLiteral("'%1' is not a valid date").arg(value.toString()));
            // A Date field drops the time of day, keeping only the date.
            if (kind == FieldKind::Date) d = makeDateTime(d.date());
            return QVariant(d);
        }
        case FieldKind::Boolean: {
            // Non-text values use QVariant::toBool. Text is lower-cased and looked up in the two
            // word lists; any other word throws.
            if (!text) return QVariant(value.toBool());
            const QString s = value.toString().trimmed().toLower();
            if (s.isEmpty()) return {};
            static const QStringList yes = {QStringLiteral("true"), QStringLiteral("t"),
                                            QStringLiteral("1"),    QStringLiteral("s"),
                                            QStringLiteral("sim"),  QStringLiteral("y"),
                                            QStringLiteral("yes")};
            static const QStringList no = {QStringLiteral("false"), QStringLiteral("f"),
                                           QStringLiteral("0"),     QStringLiteral("n"),
                                           QStringLiteral("não"),   QStringLiteral("nao"),
                                           QStringLiteral("no")};
            if (yes.contains(s)) return QVariant(true);
            if (no.contains(s)) return QVariant(false);
            throw DatabaseError(
                QStringLiteral("'%1' is not a valid boolean value").arg(value.toString()));
        }
        case FieldKind::Blob: {
            // Text is stored as its UTF-8 bytes; empty bytes become NULL.
            const QByteArray b = text ? value.toString().toUtf8() : value.toByteArray();
            return b.isEmpty() ? QVariant() : QVariant(b);
        }
    }
    // Reached only for a kind outside the listed cases; the value passes through unchanged.
    return value;
}

QString valueToText(FieldKind kind, const QVariant& value) {
    if (isNull(value)) return {};
    // Every cell a grid or listing shows passes here: the types the engine gives are read
    // in place, without the variant's general conversions.
    const int type = value.typeId();
    switch (kind) {
        case FieldKind::Date:
        case FieldKind::DateTime:
        case FieldKind::Time: {
            QDateTime d;
            // Strings are tried first as the trimmed storage form, then through fromStorageDate on
            // the raw text. When neither gives a valid date, the text is shown as it came.
            if (type == QMetaType::QDateTime) {
                d = toWallClock(*static_cast<const QDateTime*>(value.constData()));
            } else if (isDateKind(kindOfValue(value).value_or(FieldKind::Text))) {
                d = asDateTime(value, kind);
            } else {
                d = storageDate(value.toString().trimmed());
                if (!d.isValid()) d = toWallClock(fromStorageDate(value.toString()));
            }
            return d.isValid() ? displayDate(d, kind) : value.toString();
        }
        case FieldKind::Integer: {
            // Any other type goes through toLongLong; one that will not convert is shown as a
            // float.
            if (type == QMetaType::LongLong)
                return integerText(*static_cast<const qint64*>(value.constData()));
            bool ok = false;
            const qint64 n = value.toLongLong(&ok);
            return ok ? integerText(n) : floatText(value.toDouble());
        }
        case FieldKind::Float:
        case FieldKind::BCD: {
            if (type == QMetaType::Double)
                return floatText(*static_cast<const double*>(value.constData()));
            bool ok = false;
            const double d = value.toDouble(&ok);
            // A value that is not numeric at all is shown as its raw text.
            return ok ? floatText(d) : value.toString();
        }
        case FieldKind::Boolean:
            // "True" and "False" lower-case to words in convertValue's yes and no lists, so this
            // text reads back to the same value.
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case FieldKind::Blob:
            return QString::fromUtf8(value.toByteArray());
        case FieldKind::Text:
        case FieldKind::Memo:
            if (type == QMetaType::QString) return *static_cast<const QString*>(value.constData());
            return value.toString();
    }
    return value.toString();
}

QString displayText(FieldKind kind, const QVariant& value, const QString& format) {
    // The format applies only to non-NULL numeric values that convert to double; everything else
    // falls through to valueToText.
    if (!format.isEmpty() && isNumericKind(kind) && !isNull(value)) {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (ok) return formatNumber(d, format);
    }
    return valueToText(kind, value);
}

// ---------------------------------------------------------------------------------------

Field::Field(Query* dataSet, QString name) : dataSet_(dataSet), name_(std::move(name)) {}

// Copies the column's metadata and clears the modified flag, so a memo or blob change from an
// earlier binding does not carry over.
void Field::bind(int index, const ColumnInfo& column) {
    index_ = index;
    kind_ = column.kind;
    size_ = column.size;
    precision_ = column.precision;
    scale_ = column.scale;
    origin_ = column.table;
    modified_ = false;
}

// Reads and writes are delegated to the Query, which resolves the field against its current
// record.
QVariant Field::Value() const {
    return dataSet_->fieldValue(*this);
}

void Field::SetValue(const QVariant& value) {
    dataSet_->setFieldValue(*this, value);
}

QVariant Field::OldValue() const {
    return dataSet_->fieldOldValue(*this);
}

bool Field::IsNull() const {
    return isNull(dataSet_->fieldValue(*this));
}

QString Field::AsString() const {
    return valueToText(kind_, dataSet_->fieldValue(*this));
}

void Field::SetAsString(const QString& value) {
    SetValue(QVariant(value));
}

// NULL reads as 0 here, 0.0 in AsFloat, an invalid QDateTime in AsDateTime and false in AsBoolean.
// Stored text is parsed through convertValue and can throw DatabaseError.
qint64 Field::AsInteger() const {
    const QVariant& v = dataSet_->fieldValue(*this);
    return isNull(v) ? 0 : convertValue(FieldKind::Integer, v).toLongLong();
}

void Field::SetAsInteger(qint64 value) {
    SetValue(QVariant(value));
}

double Field::AsFloat() const {
    const QVariant& v = dataSet_->fieldValue(*this);
    return isNull(v) ? 0.0 : convertValue(FieldKind::Float, v).toDouble();
}

void Field::SetAsFloat(double value) {
    SetValue(QVariant(value));
}

QDateTime Field::AsDateTime() const {
    const QVariant& v = dataSet_->fieldValue(*this);
    return isNull(v) ? QDateTime() : convertValue(FieldKind::DateTime, v).toDateTime();
}

void Field::SetAsDateTime(const QDateTime& value) {
    // An invalid QDateTime is written as NULL.
    SetValue(value.isValid() ? QVariant(value) : QVariant());
}

bool Field::AsBoolean() const {
    const QVariant& v = dataSet_->fieldValue(*this);
    return !isNull(v) && convertValue(FieldKind::Boolean, v).toBool();
}

void Field::SetAsBoolean(bool value) {
    SetValue(QVariant(value));
}

QByteArray Field::AsBytes() const {
    const QVariant& v = dataSet_->fieldValue(*this);
    if (isNull(v)) return {};
    // Anything other than a byte array is returned as the UTF-8 bytes of its text.
    return v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
}

void Field::SetAsBytes(const QByteArray& value) {
    SetValue(QVariant(value));
}

QString Field::TextOf(const QVariant& value) const {
    return displayText(kind_, value, displayFormat_);
}

QString Field::DisplayText() const {
    return TextOf(dataSet_->fieldValue(*this));
}

bool Field::Changed() const {
    return dataSet_->fieldChanged(*this);
}

void Field::SetVisible(bool value) {
    // Setting the value it already has sends no fieldsChanged notice.
    if (visible_ == value) return;
    visible_ = value;
    dataSet_->fieldsChanged();
}

void Field::SetDisplayLabel(const QString& value) {
    if (displayLabel_ == value) return;
    displayLabel_ = value;
    dataSet_->fieldsChanged();
}

int Field::DisplayWidth() const {
    // With no explicit width, the kind decides: text uses its size or 20, and a numeric field of
    // precision 10 gives 12 (15 when the precision is unknown).
    if (displayWidth_ > 0) return displayWidth_;
    switch (kind_) {
        case FieldKind::Text:
            return size_ > 0 ? size_ : 20;
        case FieldKind::Integer:
            return 10;
        case FieldKind::Float:
        case FieldKind::BCD:
            return precision_ > 0 ? precision_ + 2 : 15;
        case FieldKind::Date:
            return 10;
        case FieldKind::DateTime:
            return 19;
        case FieldKind::Time:
            return 8;
        case FieldKind::Boolean:
            return 5;
        case FieldKind::Memo:
        case FieldKind::Blob:
            return 10;
    }
    return 10;
}

Qt::Alignment Field::Alignment() const {
    // Empty alignment flags mean none was set, so numeric fields align right and all others left,
    // both centred vertically.
    if (alignment_) return alignment_;
    return (IsNumeric() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace db
