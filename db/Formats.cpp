#include "db/Formats.h"

#include <QList>
#include <QStringList>
#include <charconv>
#include <cmath>

namespace db {

namespace {

constexpr QChar kGroup = QLatin1Char('.');
constexpr QChar kDecimal = QLatin1Char(',');

bool isQuote(QChar c) {
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// The sections of a pattern: ";" inside quotes is text.
QStringList sectionsOf(const QString& pattern) {
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char(';') && sections.size() < 3) {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

// One section, read once: its placeholders, its point and its literal text, in order.
struct Section {
    enum class Kind { Digit, Point, Text };
    struct Token {
        Kind kind;
        QString text;  // Text only
    };
    QList<Token> tokens;
    int intDigits = 0;    // placeholders before the point
    int minInt = 0;       // of them, those always written (from the first '0' on)
    int maxDecimals = 0;  // placeholders after the point
    int minDecimals = 0;  // up to the last '0' after the point
    bool grouping = false;

    explicit Section(const QString& text) {
        bool point = false;
        int firstIntZero = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (isQuote(c)) {
                const qsizetype end = text.indexOf(c, i + 1);
                const qsizetype stop = end < 0 ? text.size() : end;
                literal(text.mid(i + 1, stop - i - 1));
                i = stop;
            } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                tokens.append({Kind::Digit, {}});
                if (point) {
                    ++maxDecimals;
                    if (c == QLatin1Char('0')) minDecimals = maxDecimals;
                } else {
                    if (c == QLatin1Char('0') && firstIntZero < 0) firstIntZero = intDigits;
                    ++intDigits;
                }
            } else if (c == QLatin1Char('.') && !point) {
                point = true;
                tokens.append({Kind::Point, {}});
            } else if (c == QLatin1Char(',')) {
                grouping = true;
            } else {
                literal(QString(c));
            }
        }
        minInt = firstIntZero < 0 ? 0 : intDigits - firstIntZero;
    }

    void literal(const QString& text) {
        if (!tokens.isEmpty() && tokens.last().kind == Kind::Text)
            tokens.last().text += text;
        else
            tokens.append({Kind::Text, text});
    }
};

// The digits of |value| rounded half away from zero to `decimals` places, as the decimal
// number the double stands for (15 significant digits).
struct Digits {
    QString whole;     // without leading zeros; "" for zero
    QString fraction;  // exactly `decimals` digits
    bool zero() const {
        return whole.isEmpty() && std::all_of(fraction.begin(), fraction.end(),
                                              [](QChar c) { return c == QLatin1Char('0'); });
    }
};

Digits digitsOf(double value, int decimals) {
    char buf[64];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    QString mantissa;
    int exponent = 0;
    if (ec == std::errc()) {
        const std::string_view text(buf, size_t(end - buf));
        const size_t e = text.find('e');
        for (const char c : text.substr(0, e))
            if (c >= '0' && c <= '9') mantissa.append(QLatin1Char(c));
        std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                        exponent);
    }
    // mantissa = d.ddd… x 10^exponent: the first `exponent + 1` digits are whole.
    int wholeCount = exponent + 1;
    if (wholeCount < 0) {
        mantissa.prepend(QString(-wholeCount, QLatin1Char('0')));
        wholeCount = 0;
    }
    const int keep = wholeCount + decimals;
    if (mantissa.size() < keep) mantissa.append(QString(keep - mantissa.size(), QLatin1Char('0')));
    const bool up = mantissa.size() > keep && mantissa.at(keep) >= QLatin1Char('5');
    mantissa.truncate(keep);
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && mantissa.at(i) == QLatin1Char('9'); --i) mantissa[i] = QLatin1Char('0');
        if (i >= 0) {
            mantissa[i] = QChar(mantissa.at(i).unicode() + 1);
        } else {
            mantissa.prepend(QLatin1Char('1'));
            ++wholeCount;
        }
    }
    Digits d{mantissa.left(wholeCount), mantissa.mid(wholeCount)};
    while (d.whole.startsWith(QLatin1Char('0'))) d.whole.remove(0, 1);
    return d;
}

QString render(const Section& s, Digits d) {
    while (d.fraction.size() > s.minDecimals && d.fraction.endsWith(QLatin1Char('0')))
        d.fraction.chop(1);
    QString whole = d.whole;
    if (whole.size() < s.minInt) whole.prepend(QString(s.minInt - whole.size(), QLatin1Char('0')));

    QString out;
    const qsizetype n = whole.size();
    const auto put = [&](qsizetype i) {
        out += whole.at(i);
        const qsizetype left = n - 1 - i;
        if (s.grouping && left > 0 && left % 3 == 0) out += kGroup;
    };
    // Placeholder k of the whole part stands for digit n - intDigits + k; the first one also
    // takes every digit the pattern has no place for.
    int intSeen = 0;
    int decSeen = 0;
    bool point = false;
    bool wholeDone = false;
    const auto putWholeWithoutPlaces = [&] {
        if (wholeDone) return;
        wholeDone = true;
        for (qsizetype i = 0; i < n; ++i) put(i);
    };
    for (const Section::Token& t : s.tokens) {
        switch (t.kind) {
            case Section::Kind::Text:
                out += t.text;
                break;
            case Section::Kind::Point:
                if (s.intDigits == 0) putWholeWithoutPlaces();
                point = true;
                if (!d.fraction.isEmpty()) out += kDecimal;
                break;
            case Section::Kind::Digit:
                if (point) {
                    if (decSeen < d.fraction.size()) out += d.fraction.at(decSeen);
                    ++decSeen;
                    break;
                }
                if (intSeen == 0)
                    for (qsizetype i = 0; i < n - s.intDigits; ++i) put(i);
                if (const qsizetype i = n - s.intDigits + intSeen; i >= 0) put(i);
                ++intSeen;
                break;
        }
    }
    return out;
}

}  // namespace

QString formatNumber(double value, const QString& pattern) {
    if (pattern.isEmpty() || !std::isfinite(value))
        return QString::number(value, 'g', 15).replace(QLatin1Char('.'), kDecimal);
    const QStringList sections = sectionsOf(pattern);
    const Section positive(sections.at(0));
    const bool negative = value < 0;
    const bool ownNegative = negative && sections.size() > 1 && !sections.at(1).isEmpty();
    const Section chosen = ownNegative ? Section(sections.at(1)) : positive;
    const Digits digits = digitsOf(value, chosen.maxDecimals);
    if (digits.zero()) {
        if (sections.size() > 2 && !sections.at(2).isEmpty()) {
            const Section zero(sections.at(2));
            return render(zero, digitsOf(0, zero.maxDecimals));
        }
        return render(positive, digitsOf(0, positive.maxDecimals));
    }
    const QString text = render(chosen, digits);
    return negative && !ownNegative ? QLatin1Char('-') + text : text;
}

QString DateTimeToStr(const QDateTime& value) {
    if (!value.isValid()) return {};
    const QDate date = value.date();
    const QTime time = value.time();
    if (date.year() < 1 || date.year() > 9999)
        return value.toString(ShortDateFormat() + QLatin1Char(' ') + LongTimeFormat());
    // Written by hand: lists turn thousands of them into text, and the locale's formatter
    // is most of that cost.
    char16_t text[19];
    const auto digits = [&text](int at, int number, int width) {
        for (int i = at + width - 1; i >= at; --i, number /= 10) text[i] = u'0' + number % 10;
    };
    digits(0, date.day(), 2);
    text[2] = u'/';
    digits(3, date.month(), 2);
    text[5] = u'/';
    digits(6, date.year(), 4);
    text[10] = u' ';
    digits(11, time.hour(), 2);
    text[13] = u':';
    digits(14, time.minute(), 2);
    text[16] = u':';
    digits(17, time.second(), 2);
    return QString(reinterpret_cast<const QChar*>(text), 19);
}

}  // namespace db
