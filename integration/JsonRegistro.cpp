/*
 * Converts query fields to JSON for publication: ValorJson maps one value by its field kind, and
 * RegistroJson walks the current row's fields in order to build one object.
 */
#include "integration/JsonRegistro.h"

#include <QDateTime>

#include "db/Query.h"

namespace integration {

namespace {

// An invalid QVariant and a database null both count as empty.
bool vazio(const QVariant& valor) {
    return !valor.isValid() || valor.isNull();
}

std::string texto(const QString& s) {
    return s.toStdString();
}

// Dates become midnight UTC and times are placed on a fixed date in UTC, so each kind formats the
// same way whatever type the driver returned.
QDateTime dataHora(const QVariant& valor) {
    if (valor.typeId() == QMetaType::QDate) return valor.toDate().startOfDay(Qt::UTC);
    if (valor.typeId() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), valor.toTime(), Qt::UTC);
    return valor.toDateTime();
}

}  // namespace

nlohmann::ordered_json ValorJson(db::FieldKind kind, const QVariant& valor) {
    using db::FieldKind;
    switch (kind) {
        case FieldKind::Text:
        case FieldKind::Memo:
            return vazio(valor) ? std::string() : texto(valor.toString());
        case FieldKind::Integer:
            return vazio(valor) ? 0 : valor.toLongLong();
        case FieldKind::Float:
            if (vazio(valor)) return 0;
            return valor.toDouble();
        // Unlike Float, an empty exact decimal is sent as null rather than 0.
        case FieldKind::BCD:
            if (vazio(valor)) return nullptr;
            return valor.toDouble();
        case FieldKind::Boolean:
            if (vazio(valor)) return nullptr;
            return valor.toBool();
        case FieldKind::Date:
            if (vazio(valor)) return nullptr;
            return texto(dataHora(valor).toString(QStringLiteral("yyyy-MM-dd")));
        case FieldKind::DateTime:
            if (vazio(valor)) return nullptr;
            return texto(dataHora(valor).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        case FieldKind::Time:
            if (vazio(valor)) return nullptr;
            return texto(dataHora(valor).toString(QStringLiteral("HH:mm:ss")));
        case FieldKind::Blob:
            if (vazio(valor)) return nullptr;
            // Binary columns are sent as Base64 text.
            return texto(QString::fromLatin1(valor.toByteArray().toBase64()));
    }
    // Reached only for a kind value outside the listed cases.
    return nullptr;
}

nlohmann::ordered_json RegistroJson(const db::Query& consulta) {
    nlohmann::ordered_json dados = nlohmann::ordered_json::object();
    for (const db::Field* campo : consulta.Fields())
        dados[texto(campo->FieldName().toLower())] = ValorJson(campo->Kind(), campo->Value());
    return dados;
}

}  // namespace integration
