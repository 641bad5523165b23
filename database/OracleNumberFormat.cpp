/*
 * Formats numbers by an Oracle number format model for TO_CHAR. compileNumberFormat reads the
 * model text into a NumberFormat of flags and digit positions, and formatNumber rounds a Decimal
 * to the model's decimals and lays it out over those positions. fnToChar sends text that reads as
 * a date to the date format code and everything else down the number path; FormatArg keeps the
 * compiled model per statement.
 */
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "database/OracleFunctionsInternal.h"

namespace database::oracle {

// Reads the model in three passes: a prefix of FM, S and $ (each once, any order), a body of digit
// positions, separators, one point and a $, then an S or MI that must end the text and can't
// follow a leading S. "fm999G990D00" gives intPart "999,990" and fracPart "00".
bool compileNumberFormat(std::string_view f, NumberFormat& nf) {
    nf = NumberFormat();
    auto up = [&](size_t k) {
        return k < f.size() ? char(std::toupper(static_cast<unsigned char>(f[k]))) : '\0';
    };
    size_t i = 0;
    for (;;) {
        if (up(i) == 'F' && up(i + 1) == 'M' && !nf.fm) {
            nf.fm = true;
            i += 2;
        } else if (up(i) == 'S' && !nf.signLead) {
            nf.signLead = true;
            ++i;
        } else if (up(i) == '$' && !nf.dollar) {
            nf.dollar = true;
            ++i;
        } else {
            break;
        }
    }
    int digits = 0;
    for (; i < f.size(); ++i) {
        const char c = up(i);
        if (c == '9' || c == '0') {
            (nf.point ? nf.fracPart : nf.intPart).push_back(c);
            ++digits;
        } else if (c == ',' || c == 'G') {
            // A group separator after the decimal point rejects the model.
            if (nf.point) return false;
            nf.intPart.push_back(',');
        } else if (c == '.' || c == 'D') {
            if (nf.point) return false;
            nf.point = true;
        } else if (c == '$' && !nf.dollar) {
            nf.dollar = true;
        } else {
            break;
        }
    }
    if (i < f.size()) {
        if (up(i) == 'S' && i + 1 == f.size() && !nf.signLead) {
            nf.signTrail = true;
            ++i;
        } else if (up(i) == 'M' && up(i + 1) == 'I' && i + 2 == f.size() && !nf.signLead) {
            nf.minusTrail = true;
            i += 2;
        }
    }
    // Fails on any unread character or when the model has no digit position.
    return i == f.size() && digits > 0;
}

std::string formatNumber(Decimal d, const NumberFormat& nf) {
    roundDecimal(d, int(nf.fracPart.size()), false);
    const int n = int(d.digits.size());
    auto digitAt = [&](int index) {
        return index >= 0 && index < n ? d.digits[size_t(index)] : '0';
    };

    int intPositions = 0;
    for (char c : nf.intPart) intPositions += c != ',';
    const int intDigits = std::max(0, d.exp);
    // One position beyond the model's characters is kept for the sign; a value with more integer
    // digits than the model has positions shows as that many '#'.
    const size_t width =
        nf.intPart.size() + (nf.point ? 1 : 0) + nf.fracPart.size() + (nf.dollar ? 1 : 0) + 1;
    if (intDigits > intPositions) return std::string(width, '#');

    std::string body(nf.intPart.size(), ' ');
    // Blank positions at or right of the model's first '0' show leading zeros: 5 under "0999"
    // gives "0005".
    const size_t firstZero = nf.intPart.find('0');
    // Integer digits fill right to left: 1234.5 under "9,999.99" (digits "12345", exp 4) puts '4',
    // '3', '2', then '1' past the separator; indexes past the stored digits read '0', as for 1200.
    int next = intDigits - 1;  // digit index filled from the right
    for (int k = int(nf.intPart.size()) - 1; k >= 0; --k) {
        if (nf.intPart[size_t(k)] == ',') continue;
        if (next >= 0)
            body[size_t(k)] = digitAt(next--);
        else if (firstZero != std::string::npos && size_t(k) >= firstZero)
            body[size_t(k)] = '0';
    }
    if (d.isZero()) {  // a zero value shows a zero in the integer part
        for (int k = int(nf.intPart.size()) - 1; k >= 0; --k)
            if (nf.intPart[size_t(k)] != ',') {
                body[size_t(k)] = '0';
                break;
            }
    }
    // A separator shows only when the digit position to its left holds a digit; otherwise it stays
    // blank.
    for (size_t k = 0; k < nf.intPart.size(); ++k) {
        if (nf.intPart[k] != ',') continue;
        bool digitLeft = false;
        for (size_t j = k; j-- > 0;)
            if (nf.intPart[j] != ',') {
                digitLeft = body[j] != ' ';
                break;
            }
        body[k] = digitLeft ? ',' : ' ';
    }
    if (nf.point) body.push_back('.');
    // Decimal k is digit index exp + k: 0.05 (digits "5", exp -1) reads '0' then '5'.
    for (size_t k = 0; k < nf.fracPart.size(); ++k) body.push_back(digitAt(d.exp + int(k)));
    // Drops trailing zeros only where the model has a '9', stopping at its first '0' from the
    // right; the point stays, so 1 under "FM9.99" is "1.".
    if (nf.fm) {
        size_t k = nf.fracPart.size();
        while (k > 0 && nf.fracPart[k - 1] == '9' && body.back() == '0') {
            body.pop_back();
            --k;
        }
    }

    // The sign (or its blank) and the currency sign float left of the first digit.
    std::string lead, trail;
    if (nf.signTrail)
        trail = d.neg ? "-" : "+";
    else if (nf.minusTrail)
        trail = d.neg ? "-" : " ";
    else if (nf.signLead)
        lead = d.neg ? "-" : "+";
    else
        lead = d.neg ? "-" : " ";
    if (nf.dollar) lead += '$';
    // The sign and $ go just before the first non-blank, so 1234.5 above becomes " 1,234.50".
    const size_t first = std::min(body.find_first_not_of(' '), body.size());
    std::string out = body.substr(0, first);
    out += lead;
    out += body.substr(first);
    out += trail;
    if (nf.fm) {
        const size_t a = out.find_first_not_of(' ');
        const size_t b = out.find_last_not_of(' ');
        out = a == std::string::npos ? std::string() : out.substr(a, b - a + 1);
    }
    return out;
}

void fnToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    if (isNull(v) || (argc > 1 && isNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    const int type = sqlite3_value_type(v);
    if (argc == 1) {
        std::string buf;
        resultText(ctx, valueText(v, buf, true));
        return;
    }
    FormatArg fmt(ctx, 1, textOf(argv[1]));
    DateTime t;
    Decimal d;
    bool bad = false;
    // The date test comes first, so such text always takes the date path, and a number model on it
    // gets the date-format error when it doesn't compile as a date format.
    if ((type == SQLITE_TEXT && parseDate(textOf(v), t))) {
        const DateFormat* f = fmt.date();
        if (!f)
            sqlite3_result_error(ctx, kBadDateFormat, -1);
        else
            resultText(ctx, formatDate(t, *f));
        return;
    }
    // Anything else must read as a number, checked before the model is compiled.
    if (!decimalArg(v, d, bad)) {
        sqlite3_result_error(ctx, kInvalidNumber, -1);
        return;
    }
    const NumberFormat* f = fmt.number();
    if (!f)
        sqlite3_result_error(ctx, kBadNumberFormat, -1);
    else
        resultText(ctx, formatNumber(d, *f));
}

}  // namespace database::oracle
