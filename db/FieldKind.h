#pragma once

#include <QString>
#include <QVariant>

namespace db {

enum class FieldKind { Text, Integer, Float, BCD, Date, DateTime, Time, Memo, Blob, Boolean };

QString fieldKindName(FieldKind kind);
bool isNumericKind(FieldKind kind);
bool isDateKind(FieldKind kind);

// Storage form of dates on the embedded engine: ISO text that sorts as a date.
QString toStorageDate(const QDateTime& value);
// Parses the storage form (and "dd/mm/yyyy[ hh:nn:ss]"); invalid when it is neither.
QDateTime fromStorageDate(const QString& text);

// The module's display form: "dd/mm/yyyy", with " hh:nn:ss" when the time is not midnight.
QString displayDate(const QDateTime& value, FieldKind kind = FieldKind::DateTime);

}  // namespace db
