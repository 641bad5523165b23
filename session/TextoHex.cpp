/*
 * Converts text to and from four upper-case hex digits per UTF-16 code unit, low byte first: "A"
 * (U+0041) becomes "4100" and "€" (U+20AC) becomes "AC20".
 */
#include "session/TextoHex.h"

#include <stdexcept>

QString TextoParaHex(const QString& texto) {
    QString out;
    out.reserve(texto.size() * 4);
    for (const QChar c : texto) {
        const ushort u = c.unicode();
        out += QStringLiteral("%1%2")
                   .arg(u & 0xFF, 2, 16, QLatin1Char('0'))
                   .arg(u >> 8, 2, 16, QLatin1Char('0'))
                   .toUpper();
    }
    return out;
}

QString HexParaTexto(const QString& hex) {
    QString out;
    // Reads four digits at a time; a trailing group of fewer than four is skipped, and a group
    // that is not hex throws with that group in the message.
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
        bool okLow = false;
        bool okHigh = false;
        const uint low = hex.mid(i, 2).toUInt(&okLow, 16);
        const uint high = hex.mid(i + 2, 2).toUInt(&okHigh, 16);
        if (!okLow || !okHigh)
            throw std::invalid_argument(QStringLiteral("'%1' não é um valor hexadecimal válido.")
                                            .arg(hex.mid(i, 4))
                                            .toStdString());
        out += QChar(char16_t(low | (high << 8)));
    }
    return out;
}
