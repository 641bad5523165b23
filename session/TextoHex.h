#pragma once

// Text kept as the hexadecimal of its UTF-16 code units, low byte first.

#include <QString>

QString TextoParaHex(const QString& texto);
QString HexParaTexto(const QString& hex);
