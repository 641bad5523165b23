#include "FieldKind.h"

#include <QDateTime>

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

QString toStorageDate(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime fromStorageDate(const QString& text) {
    const QString t = text.trimmed();
    static const char* const formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "dd/MM/yyyy HH:mm:ss",
                                          "dd/MM/yyyy", "yyyy-MM-dd'T'HH:mm:ss", "dd/MM/yyyy HH:mm"};
    for (const char* f : formats) {
        QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

QString displayDate(const QDateTime& value, FieldKind kind) {
    if (!value.isValid()) return {};
    if (kind == FieldKind::Time) return value.toString(QStringLiteral("HH:mm:ss"));
    if (kind == FieldKind::Date || value.time() == QTime(0, 0))
        return value.toString(QStringLiteral("dd/MM/yyyy"));
    return value.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

}  // namespace db
