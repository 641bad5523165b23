#pragma once

// The module's date format: every date it turns into text, or reads from text, uses it. Set
// when the library loads.

#include <QDateTime>
#include <QString>

namespace session {

inline QString& ShortDateFormat() {
    static QString format = QStringLiteral("dd/MM/yyyy");
    return format;
}

inline QString DateToStr(const QDateTime& value) {
    return value.isValid() ? value.date().toString(ShortDateFormat()) : QString();
}

}  // namespace session
