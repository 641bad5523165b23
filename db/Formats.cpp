#include "db/Formats.h"

#include <QList>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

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
    qsizetype textSize = 0;  // of the literal text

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
        textSize += text.size();
        if (!tokens.isEmpty() && tokens.last().kind == Kind::Text)
            tokens.last().text += text;
        else
            tokens.append({Kind::Text, text});
    }
};

// The digits of |value| rounded half away from zero to `decimals` places, as the decimal
// number the double stands for (15 significant digits).
struct Digits {
    std::string whole;     // without leading zeros; "" for zero
    std::string fraction;  // exactly `decimals` digits
    bool zero() const {
        return whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    }
};

Digits digitsOf(double value, int decimals) {
    char buf[64];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string mantissa;
    int exponent = 0;
    if (ec == std::errc()) {
        const std::string_view text(buf, size_t(end - buf));
        const size_t e = text.find('e');
        for (const char c : text.substr(0, e))
            if (c >= '0' && c <= '9') mantissa.push_back(c);
        std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                        exponent);
    }
    // mantissa = d.ddd… x 10^exponent: the first `exponent + 1` digits are whole.
    int wholeCount = exponent + 1;
    if (wholeCount < 0) {
        mantissa.insert(0, size_t(-wholeCount), '0');
        wholeCount = 0;
    }
    const size_t keep = size_t(wholeCount + decimals);
    if (mantissa.size() < keep) mantissa.append(keep - mantissa.size(), '0');
    const bool up = mantissa.size() > keep && mantissa[keep] >= '5';
    mantissa.resize(keep);
    if (up) {
        ptrdiff_t i = ptrdiff_t(keep) - 1;
        for (; i >= 0 && mantissa[size_t(i)] == '9'; --i) mantissa[size_t(i)] = '0';
        if (i >= 0) {
            ++mantissa[size_t(i)];
        } else {
            mantissa.insert(mantissa.begin(), '1');
            ++wholeCount;
        }
    }
    const size_t leading = std::min(mantissa.find_first_not_of('0'), size_t(wholeCount));
    return {mantissa.substr(leading, size_t(wholeCount) - leading), mantissa.substr(wholeCount)};
}

QString render(const Section& s, Digits d) {
    while (d.fraction.size() > size_t(s.minDecimals) && d.fraction.back() == '0')
        d.fraction.pop_back();
    std::string& whole = d.whole;
    if (whole.size() < size_t(s.minInt)) whole.insert(0, s.minInt - whole.size(), '0');

    // Written into a plain buffer: lists format thousands of cells.
    std::u16string out;
    out.reserve(whole.size() * 4 / 3 + d.fraction.size() + s.textSize + 2);
    const qsizetype n = qsizetype(whole.size());
    const auto put = [&](qsizetype i) {
        out += char16_t(whole[size_t(i)]);
        const qsizetype left = n - 1 - i;
        if (s.grouping && left > 0 && left % 3 == 0) out += kGroup.unicode();
    };
    // Placeholder k of the whole part stands for digit n - intDigits + k; the first one also
    // takes every digit the pattern has no place for.
    int intSeen = 0;
    size_t decSeen = 0;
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
                out.append(reinterpret_cast<const char16_t*>(t.text.utf16()), size_t(t.text.size()));
                break;
            case Section::Kind::Point:
                if (s.intDigits == 0) putWholeWithoutPlaces();
                point = true;
                if (!d.fraction.empty()) out += kDecimal.unicode();
                break;
            case Section::Kind::Digit:
                if (point) {
                    if (decSeen < d.fraction.size()) out += char16_t(d.fraction[decSeen]);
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
    return QString(reinterpret_cast<const QChar*>(out.data()), qsizetype(out.size()));
}

// A pattern read once: its positive section, and the negative and zero ones it gives.
struct Pattern {
    Section positive;
    std::optional<Section> negative;
    std::optional<Section> zero;
    explicit Pattern(const QStringList& sections) : positive(sections.at(0)) {
        if (sections.size() > 1 && !sections.at(1).isEmpty()) negative.emplace(sections.at(1));
        if (sections.size() > 2 && !sections.at(2).isEmpty()) zero.emplace(sections.at(2));
    }
};

// Grids format every cell of a column with the same few patterns: each is read once and
// kept, a few hundred at most (more are read each time). Not per thread: a thread's own
// objects would keep the module's library from unloading.
std::shared_ptr<const Pattern> patternOf(const QString& text) {
    static std::mutex lock;
    static std::unordered_map<QString, std::shared_ptr<const Pattern>> read;
    const std::lock_guard<std::mutex> guard(lock);
    if (const auto it = read.find(text); it != read.end()) return it->second;
    auto pattern = std::make_shared<const Pattern>(sectionsOf(text));
    if (read.size() < 256) read.emplace(text, pattern);
    return pattern;
}

}  // namespace

QString formatNumber(double value, const QString& pattern) {
    if (pattern.isEmpty() || !std::isfinite(value))
        return QString::number(value, 'g', 15).replace(QLatin1Char('.'), kDecimal);
    const std::shared_ptr<const Pattern> kept = patternOf(pattern);
    const Pattern& p = *kept;
    const bool negative = value < 0;
    const bool ownNegative = negative && p.negative;
    const Section& chosen = ownNegative ? *p.negative : p.positive;
    Digits digits = digitsOf(value, chosen.maxDecimals);
    if (digits.zero()) {
        if (p.zero) return render(*p.zero, digitsOf(0, p.zero->maxDecimals));
        return render(p.positive, digitsOf(0, p.positive.maxDecimals));
    }
    const QString text = render(chosen, std::move(digits));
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
