#pragma once

#include <QVariant>
#include <nlohmann/json.hpp>

#include "db/FieldKind.h"

namespace db {
class Query;
}

namespace integration {

// The JSON value of a column by its kind: text as a string ("" when empty), integer and
// floating numbers as numbers (0 when empty), exact decimals as numbers or null, dates as
// "yyyy-MM-dd", date-times as "yyyy-MM-dd HH:mm:ss", times as "HH:mm:ss" (null when empty).
nlohmann::ordered_json ValorJson(db::FieldKind kind, const QVariant& valor);

// The current row of an open query as one JSON object: one pair per field, in field order,
// the key being the field name in lower case.
nlohmann::ordered_json RegistroJson(const db::Query& consulta);

}  // namespace integration
