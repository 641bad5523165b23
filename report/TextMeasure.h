#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

namespace report {

// Text measures in millimetres, taken at the layout resolution whatever the output device.
class TextMeasure {
public:
    TextMeasure();

    // Width of the widest line.
    double width(const QFont& font, const QString& text);
    double lineHeight(const QFont& font);
    double ascent(const QFont& font);
    // The lines the text takes in `widthMm`: broken at its own line breaks and, with
    // `wordWrap`, between words; with `breakWords` also inside a word too long for a line
    // (else such a word overflows). Trailing blanks and trailing empty lines are dropped; an
    // empty text has no line.
    QStringList wrap(const QFont& font, const QString& text, double widthMm, bool wordWrap,
                     bool breakWords = true);

private:
    const QFontMetricsF& metrics(const QFont& font);

    QImage device_;
    QHash<QString, std::shared_ptr<QFontMetricsF>> metrics_;
};

// "\r\n" and "\r" as "\n".
QString normalizeBreaks(QString text);
// The font as text is measured and drawn: sized in pixels of the layout resolution and not
// hinted, so that it scales evenly to any output.
QFont layoutFont(QFont font);

}  // namespace report
