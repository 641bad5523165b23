/*
 * Measures text and breaks it into lines, in millimetres, always at the fixed layout resolution
 * and never at the output device's. A 1×1 image set to that resolution is the paint device for
 * both the cached font metrics and QTextLayout, and each result in dots is turned into millimetres
 * with kMmPerDot. Every font is passed through layoutFont first, so it is sized in layout pixels
 * and not hinted. wrap splits on normalized line breaks and hands to QTextLayout only the
 * paragraphs too wide for the width.
 */
#include "report/TextMeasure.h"

#include <QTextLayout>
#include <algorithm>

#include "report/ReportTypes.h"

namespace report {

namespace {

// Millimetres per layout dot: multiplying a measure in dots by it gives millimetres.
constexpr double kMmPerDot = kMmPerInch / kLayoutDpi;

// Drops only trailing whitespace and keeps leading indentation; an all-blank string becomes empty.
QString trimRight(const QString& s) {
    int n = static_cast<int>(s.size());
    while (n > 0 && s.at(n - 1).isSpace()) --n;
    return s.left(n);
}

}  // namespace

QString normalizeBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // "\r\n" must be replaced first, or each one would turn into "\n\n" and add an empty line.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

TextMeasure::TextMeasure() : device_(1, 1, QImage::Format_ARGB32_Premultiplied) {
    // Dots per inch divided by millimetres per inch gives dots per millimetre, and ×1000 gives
    // dots per metre, rounded because QImage takes an integer; QFontMetricsF on this image then
    // measures at the layout resolution.
    const int dotsPerMeter = qRound(kLayoutDpi / kMmPerInch * 1000.0);
    device_.setDotsPerMeterX(dotsPerMeter);
    device_.setDotsPerMeterY(dotsPerMeter);
}

QFont layoutFont(QFont font) {
    font.setHintingPreference(QFont::PreferNoHinting);
    // Points are 1/72 inch, so pixels = points × dpi / 72. For example, at 600 dpi a 12 pt font
    // would become 100 px. A font already sized in pixels reports no point size and is left as it
    // is.
    if (font.pointSizeF() > 0) font.setPixelSize(qRound(font.pointSizeF() * kLayoutDpi / 72.0));
    return font;
}

const QFontMetricsF& TextMeasure::metrics(const QFont& font) {
    // The cache key is the key of the font as given, before layoutFont. Entries are never evicted
    // while this object lives, and each is held by a shared_ptr, so the returned reference stays
    // valid when the hash grows.
    const QString key = font.key();
    auto it = metrics_.find(key);
    if (it == metrics_.end())
        it = metrics_.insert(key, std::make_shared<QFontMetricsF>(layoutFont(font), &device_));
    return *it.value();
}

double TextMeasure::width(const QFont& font, const QString& text) {
    const QFontMetricsF& fm = metrics(font);
    double widest = 0;
    // Each line between breaks is measured on its own and the widest one wins; an empty text gives
    // 0.
    for (const QString& line : normalizeBreaks(text).split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest * kMmPerDot;
}

double TextMeasure::lineHeight(const QFont& font) {
    return metrics(font).lineSpacing() * kMmPerDot;
}

double TextMeasure::ascent(const QFont& font) {
    return metrics(font).ascent() * kMmPerDot;
}

QStringList TextMeasure::wrap(const QFont& font, const QString& text, double widthMm, bool wordWrap,
                              bool breakWords) {
    QStringList lines;
    // The width is floored at one dot, so a zero or negative width still gives a positive line
    // width.
    const double widthDots = std::max(1.0, widthMm / kMmPerDot);
    const QFontMetricsF& fm = metrics(font);
    for (const QString& paragraph : normalizeBreaks(text).split(QLatin1Char('\n'))) {
        // A paragraph is kept whole, with trailing blanks trimmed, in three cases: wrapping is
        // off, the paragraph is blank, or it already fits with half a dot of slack for rounding.
        // Blank paragraphs stay as empty lines unless they come last.
        if (!wordWrap || paragraph.trimmed().isEmpty() ||
            fm.horizontalAdvance(paragraph) <= widthDots + 0.5) {
            lines.append(trimRight(paragraph));
            continue;
        }
        // Laid out with the same font and device as the metrics, so the break points agree with
        // width().
        QTextLayout layout(paragraph, layoutFont(font), &device_);
        QTextOption option;
        option.setWrapMode(breakWords ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                      : QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each line gets the full width; createLine returns an invalid line once the paragraph is
        // used up. Each line's text is cut from the paragraph by its start and length.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthDots);
            lines.append(trimRight(paragraph.mid(line.textStart(), line.textLength())));
        }
        layout.endLayout();
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace report
