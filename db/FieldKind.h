#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {

enum class FieldKind { Text, Integer, Float, BCD, Date, DateTime, Time, Memo, Blob, Boolean };

QString fieldKindName(FieldKind kind);
bool isNumericKind(FieldKind kind);
bool isDateKind(FieldKind kind);
// The kind of a value by its type, the one place that tells numbers, dates and text apart:
// whole numbers (char types included) Integer, floating ones Float, bool Boolean, QDate Date,
// QDateTime DateTime, QTime Time, QByteArray Blob, QString Text. Other types have no kind.
std::optional<FieldKind> kindOfValue(const QVariant& value);

// Dates carry no time zone (Oracle's DATE has none): they are kept as Qt::UTC values so
// that no local-clock rule (summer time) can shift or invalidate them.
QDateTime makeDateTime(const QDate& date, const QTime& time = QTime(0, 0));
// The same from its parts, without the calendar's general conversions (every date cell read
// passes here); invalid when the parts are no date and time.
QDateTime makeDateTime(int year, int month, int day, int hour, int minute, int second);
QDateTime toWallClock(const QDateTime& value);

// Storage form of dates on the embedded engine: ISO text that sorts as a date.
QString toStorageDate(const QDateTime& value);
// Parses the storage form (and "dd/mm/yyyy[ hh:nn:ss]"); invalid when it is neither.
QDateTime fromStorageDate(const QString& text);

// The module's display form (ShortDateFormat), with the time (LongTimeFormat) when it is
// not midnight.
QString displayDate(const QDateTime& value, FieldKind kind = FieldKind::DateTime);

}  // namespace db
