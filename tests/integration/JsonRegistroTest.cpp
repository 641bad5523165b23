/*
 * Checks that ValorJson writes a column's value as JSON text chosen by the column's kind; each
 * case pairs a kind and a value with the exact dump expected. The table also fixes what a null
 * value becomes for each kind: an empty string for text and memo, 0 for integer and float, and
 * null for BCD, date, datetime and time.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "db/Field.h"
#include "integration/JsonRegistro.h"

using db::FieldKind;
using integration::ValorJson;

namespace {

TEST(JsonRegistro, ValueByColumnKind) {
    // One timestamp serves all three temporal kinds, and each keeps only its own part: date gives
    // "2024-03-09", time gives "14:05:07".
    const QDateTime momento = db::makeDateTime(QDate(2024, 3, 9), QTime(14, 5, 7));
    // Blob bytes are expected as a base64 string, so the two bytes "ab" dump as "YWI=".
    const struct {
        FieldKind kind;
        QVariant valor;
        const char* json;
    } casos[] = {
        {FieldKind::Text, QStringLiteral("Ação \"x\""), R"("Ação \"x\"")"},
        {FieldKind::Text, QVariant(), R"("")"},
        {FieldKind::Memo, QVariant(), R"("")"},
        {FieldKind::Integer, qint64(42), "42"},
        {FieldKind::Integer, QVariant(), "0"},
        {FieldKind::Float, 2.5, "2.5"},
        {FieldKind::Float, QVariant(), "0"},
        {FieldKind::BCD, 10.25, "10.25"},
        {FieldKind::BCD, QVariant(), "null"},
        {FieldKind::Date, momento, R"("2024-03-09")"},
        {FieldKind::Date, QVariant(), "null"},
        {FieldKind::DateTime, momento, R"("2024-03-09 14:05:07")"},
        {FieldKind::DateTime, QVariant(), "null"},
        {FieldKind::Time, momento, R"("14:05:07")"},
        {FieldKind::Time, QVariant(), "null"},
        {FieldKind::Boolean, true, "true"},
        {FieldKind::Blob, QByteArray("ab"), R"("YWI=")"},
    };
    // The kind's name is streamed with each failure, so a failing row of the table can be found.
    for (const auto& caso : casos)
        EXPECT_EQ(ValorJson(caso.kind, caso.valor).dump(), caso.json)
            << db::fieldKindName(caso.kind).toStdString();
}

}  // namespace
