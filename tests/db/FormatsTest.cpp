// Numbers and dates as the module writes them for its users.

#include <gtest/gtest.h>

#include "db/Field.h"
#include "db/Formats.h"

namespace {

struct NumberCase {
    const char* pattern;
    double value;
    const char* expected;
};

}  // namespace

TEST(FormatsTest, NumbersFollowTheirPatternsLiteralsAndSections) {
    const NumberCase cases[] = {
        // Literal text after the digits stays where the pattern has it.
        {"##0.00 %", 12.5, "12,50 %"},
        {"##0.00 %", 0, "0,00 %"},
        {"##0.00 %", -3.456, "-3,46 %"},
        {"##0.00 %", 1234.5, "1234,50 %"},  // no comma: no thousands
        // Sections: a leading blank for positives, the negative section's own sign.
        {" ,0.00%;-,0.00%", 5, " 5,00%"},
        {" ,0.00%;-,0.00%", -5, "-5,00%"},
        {" ,0.00%;-,0.00%", 1234.5, " 1.234,50%"},
        {" ,0.00%;-,0.00%", 0, " 0,00%"},
        {" ,0.00%;-,0.00%", -0.001, " 0,00%"},  // rounds to zero: no sign
        {"#,##0.00;(#,##0.00);Zero", -1234.5, "(1.234,50)"},
        {"#,##0.00;(#,##0.00);Zero", 0, "Zero"},
        {"#,##0.00;(#,##0.00);Zero", 0.004, "Zero"},
        {"#,##0.00;;Zero", -2, "-2,00"},  // an empty negative section: the positive one
        // Digits, thousands and rounding half away from zero.
        {"#0.000", 1.2345, "1,235"},
        {"#0.000", -1.2345, "-1,235"},
        {"#0.000", 0, "0,000"},
        {"##,###,##0.00", 1234567.891, "1.234.567,89"},
        {"##,###,##0.00", 0.5, "0,50"},
        {"##,###,##0.00", -1000, "-1.000,00"},
        {"##,###,##0.00", 123456789012.5, "123.456.789.012,50"},  // more digits than places
        {",0.00", 1000, "1.000,00"},
        {",0.00", 999.995, "1.000,00"},
        {",0.00", 0.005, "0,01"},
        {",0.00", -0.005, "-0,01"},
        {",0.00", 2.675, "2,68"},  // as the decimal number, not its binary neighbour
        {",0.00", 1.005, "1,01"},
        {",0.00000", 12.345678, "12,34568"},
        {",0.00000", 1234.5, "1.234,50000"},
        {"#0.00", 0.125, "0,13"},
        {"#0.00", -0.004, "0,00"},
        {"#,##0", 1234567, "1.234.567"},
        {"#,##0", 999.5, "1.000"},
        // Optional digits, quoted text, text between digits.
        {"#.##", 0.5, ",5"},
        {"#.##", 5, "5"},
        {"0.0#", 1.5, "1,5"},
        {"0.0#", 1.256, "1,26"},
        {"0.0 'kg'", 2.25, "2,3 kg"},
        {"0' a;b'", 5, "5 a;b"},
        {"\"R$ \",0.00", 10, "R$ 10,00"},
        {"00-00", 1234, "12-34"},
        {"000000", 42, "000042"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(db::formatNumber(c.value, QString::fromUtf8(c.pattern)).toStdString(),
                  std::string(c.expected));
    }
}

TEST(FormatsTest, FieldKindsTakeTheFormatOnlyForNumbers) {
    EXPECT_EQ(db::displayText(db::FieldKind::Integer, qint64(1500), QStringLiteral(",0")),
              QStringLiteral("1.500"));
    EXPECT_EQ(db::displayText(db::FieldKind::BCD, QVariant(), QStringLiteral(",0.00")), QString());
    EXPECT_EQ(db::displayText(db::FieldKind::Text, QStringLiteral("12"), QStringLiteral(",0.00")),
              QStringLiteral("12"));
    EXPECT_EQ(db::displayText(db::FieldKind::Float, 2.5, QString()), QStringLiteral("2.5"));
}

TEST(FormatsTest, DatesHaveOneFormat) {
    const QDateTime moment = db::makeDateTime(QDate(2024, 3, 5), QTime(14, 30, 7));
    EXPECT_EQ(db::DateToStr(moment), QStringLiteral("05/03/2024"));
    EXPECT_EQ(db::DateTimeToStr(moment), QStringLiteral("05/03/2024 14:30:07"));
    EXPECT_EQ(db::DateToStr(QDate()), QString());
    // The hand-made display form is the same format.
    EXPECT_EQ(db::displayDate(moment), db::DateTimeToStr(moment));
    EXPECT_EQ(db::displayDate(moment, db::FieldKind::Date), db::DateToStr(moment));
}

// Dates are made from their parts and shown without the calendar's conversions: the result
// is the calendar's, on both sides of 1970, across leap days and for other zones.
TEST(FormatsTest, DatesFromPartsAgreeWithTheCalendar) {
    const struct {
        int y, mo, d, h, mi, s;
    } moments[] = {
        {1970, 1, 1, 0, 0, 0},   {1969, 12, 31, 23, 59, 59}, {1899, 12, 30, 0, 0, 0},
        {2000, 2, 29, 12, 0, 1}, {2024, 2, 29, 0, 0, 0},     {2100, 3, 1, 8, 5, 9},
        {1, 1, 1, 0, 0, 0},      {9999, 12, 31, 23, 59, 59}, {1600, 2, 29, 6, 7, 8},
    };
    for (const auto& m : moments) {
        const QDateTime expected =
            db::makeDateTime(QDate(m.y, m.mo, m.d), QTime(m.h, m.mi, m.s));
        const QDateTime made = db::makeDateTime(m.y, m.mo, m.d, m.h, m.mi, m.s);
        SCOPED_TRACE(expected.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(made, expected);
        EXPECT_EQ(made.timeSpec(), Qt::UTC);
        const bool midnight = expected.time() == QTime(0, 0);
        EXPECT_EQ(db::displayDate(made),
                  midnight ? db::DateToStr(expected) : db::DateTimeToStr(expected));
        EXPECT_EQ(db::displayDate(made, db::FieldKind::Date), db::DateToStr(expected));
        EXPECT_EQ(db::displayDate(made, db::FieldKind::Time), expected.toString("HH:mm:ss"));
    }
    EXPECT_FALSE(db::makeDateTime(2023, 2, 29, 0, 0, 0).isValid());
    EXPECT_FALSE(db::makeDateTime(2024, 13, 1, 0, 0, 0).isValid());
    EXPECT_FALSE(db::makeDateTime(2024, 1, 1, 24, 0, 0).isValid());

    // A time with milliseconds or in another zone is shown by its own clock.
    const QDateTime local(QDate(2024, 3, 5), QTime(14, 30, 7), Qt::OffsetFromUTC, 3600);
    EXPECT_EQ(db::displayDate(local), QStringLiteral("05/03/2024 14:30:07"));
    const QDateTime withMs = db::makeDateTime(QDate(2024, 3, 5), QTime(0, 0, 0, 500));
    EXPECT_EQ(db::displayDate(withMs), QStringLiteral("05/03/2024 00:00:00"));
}

// A number's plain text is the shortest that reads back as the value, or its 15 significant
// digits when it carries binary noise; amounts with few decimals are written the quick way
// and must give the very same text.
TEST(FormatsTest, NumbersAsPlainText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {62.5, "62.5"},
        {1250, "1250"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {2.675, "2.675"},
        {0.0001, "0.0001"},
        {0.00005, "0.00005"},
        {100000, "100000"},
        {1e14, "100000000000000"},
        {-1234.5678, "-1234.5678"},
        {1.0000000000000002, "1"},
        {3.14159, "3.14159"},
        {123456789.12345, "123456789.12345"},
        {99999999999.9999, "99999999999.9999"},
        {100000000000.5, "100000000000.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::valueToText(db::FieldKind::Float, c.value), QString::fromLatin1(c.text))
            << c.text;
}
