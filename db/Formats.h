#pragma once

// How the module writes dates and numbers as text, in one place for every layer: grids,
// editors, listings and the statements that carry a date as text.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace db {

// The module's date format, set once for the whole library as the users read dates.
inline constexpr char kShortDateFormat[] = "dd/MM/yyyy";
inline constexpr char kLongTimeFormat[] = "HH:mm:ss";

inline QString ShortDateFormat() {
    return QString::fromLatin1(kShortDateFormat);
}
inline QString LongTimeFormat() {
    return QString::fromLatin1(kLongTimeFormat);
}

// A date in the module's format; "" for none.
inline QString DateToStr(const QDate& value) {
    return value.isValid() ? value.toString(ShortDateFormat()) : QString();
}
inline QString DateToStr(const QDateTime& value) {
    return value.isValid() ? DateToStr(value.date()) : QString();
}
// Date and time: "dd/mm/yyyy hh:nn:ss".
QString DateTimeToStr(const QDateTime& value);

// A number written with a display format as the users see amounts: "." groups thousands
// and "," separates the decimals. The pattern is read as the original number formatting
// read it:
//   0       a digit, always written;        #  a digit, written only when it counts;
//   .       where the decimal comma goes;    ,  anywhere: thousands are grouped;
//   'x' "x" literal text (quotes dropped);   any other character is literal text;
//   ;       separates the sections for positive, negative and zero values.
// A value is rounded half away from zero to the digits the pattern shows, as the decimal
// number it stands for (2.675 with two decimals is 2,68). Without a negative section a
// negative value is written with a leading "-"; with one, the section is written as it
// stands (its own "-" or brackets). A value that rounds to zero takes the zero section,
// or the positive one without a sign. An empty pattern writes the plain number.
QString formatNumber(double value, const QString& pattern);

}  // namespace db
