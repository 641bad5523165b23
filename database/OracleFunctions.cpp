/*
 * Registers Oracle-style SQL functions and the KORVA_DATE collation on an SQLite connection, and
 * defines the NULL-handling and comparison functions among them. Each table entry is registered
 * through the guarded template, with the session state as user data, which fnUser and the date
 * functions read back through stateOf. DECODE, GREATEST and LEAST choose numeric or text
 * comparison from their arguments and compare texts with compareDateTexts, so dates written in
 * different text forms compare by value.
 */
#include "database/OracleFunctions.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

#include "database/OracleFunctionsInternal.h"
#include "database/SessionState.h"
#include "database/SqlFunction.h"
#include "db/Errors.h"

namespace database {
namespace oracle {
namespace {

// NULL handling and comparisons, whatever the kind of the values.

void fnNvl(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // sqlite3_result_value copies the chosen argument with its type, so NVL returns an integer,
    // text or blob as it was given.
    sqlite3_result_value(ctx, isNull(argv[0]) ? argv[1] : argv[0]);
}

void fnNvl2(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, isNull(argv[0]) ? argv[2] : argv[1]);
}

// Oracle converts to the type of the first search value: numbers compare as numbers,
// anything else as text (dates by date value).
bool decodeMatches(sqlite3_value* a, sqlite3_value* b, bool numeric) {
    const bool na = isNull(a), nb = isNull(b);
    // Two NULLs match, unlike SQL equality, so DECODE(x, NULL, ...) can pick the NULL branch.
    if (na || nb) return na && nb;
    if (numeric) {
        // Integers compare exactly before any fallback to doubles, which would merge distinct
        // values above 2^53.
        if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER)
            return sqlite3_value_int64(a) == sqlite3_value_int64(b);
        double x = 0, y = 0;
        return numberArg(a, x) && numberArg(b, y) && x == y;
    }
    std::string bufA, bufB;
    const std::string_view ta = valueText(a, bufA), tb = valueText(b, bufB);
    // Text goes through the date comparison, so '31/01/2024' matches '2024-01-31 00:00:00'.
    return compareDateTexts(ta.data(), int(ta.size()), tb.data(), int(tb.size())) == 0;
}

void fnDecode(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc < 3) {
        sqlite3_result_error(ctx, kNotEnoughArgs, -1);
        return;
    }
    bool numeric = false;
    // The first non-NULL search value decides between numeric and text comparison for every pair.
    for (int i = 1; i + 1 < argc; i += 2)
        if (!isNull(argv[i])) {
            numeric = isNumeric(argv[i]);
            break;
        }
    int i = 1;
    // Arguments after the expression form search/result pairs. With six arguments the pairs start
    // at 1 and 3 and argv[5] is the default; with five there is no default, so no match gives
    // NULL.
    for (; i + 1 < argc; i += 2)
        if (decodeMatches(argv[0], argv[i], numeric)) {
            sqlite3_result_value(ctx, argv[i + 1]);
            return;
        }
    if (i < argc)
        sqlite3_result_value(ctx, argv[i]);
    else
        sqlite3_result_null(ctx);
}

void fnUser(sqlite3_context* ctx, int, sqlite3_value**) {
    const SessionState* st = stateOf(ctx);
    // Without session state the name comes from an empty QByteArray.
    const QByteArray u = st ? st->user.toUtf8() : QByteArray();
    resultText(ctx, std::string_view(u.constData(), size_t(u.size())));
}

// GREATEST / LEAST: NULL when any argument is NULL; compared in the type of the first.
void extreme(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool greatest) {
    if (argc < 1) return sqlite3_result_error(ctx, kNotEnoughArgs, -1);
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i])) return sqlite3_result_null(ctx);
    if (isNumeric(argv[0])) {
        // Tracks the winner's index and its value as a double, and also as an exact int64 while
        // every value so far is an integer.
        int best = 0;
        double bestValue = 0;
        numberArg(argv[0], bestValue);
        bool allInt = sqlite3_value_type(argv[0]) == SQLITE_INTEGER;
        sqlite3_int64 bestInt = sqlite3_value_int64(argv[0]);
        for (int i = 1; i < argc; ++i) {
            double x = 0;
            if (!numberArg(argv[i], x)) return sqlite3_result_error(ctx, kInvalidNumber, -1);
            bool better;
            if (allInt && sqlite3_value_type(argv[i]) == SQLITE_INTEGER) {
                const sqlite3_int64 xi = sqlite3_value_int64(argv[i]);
                better = greatest ? xi > bestInt : xi < bestInt;
                if (better) bestInt = xi;
            } else {
                // Once a non-integer appears, comparison stays on doubles for the rest of the
                // list.
                allInt = false;
                better = greatest ? x > bestValue : x < bestValue;
            }
            // The strict comparison keeps the earliest of equal values.
            if (better) {
                best = i;
                bestValue = x;
            }
        }
        // A numeric winner is returned as stored, while a text that only converts to a number is
        // returned as the converted double.
        if (isNumeric(argv[best]))
            sqlite3_result_value(ctx, argv[best]);
        else
            sqlite3_result_double(ctx, bestValue);
        return;
    }
    std::string bestBuf, buf;
    std::string_view bestText = valueText(argv[0], bestBuf);
    for (int i = 1; i < argc; ++i) {
        const std::string_view t = valueText(argv[i], buf);
        const int c =
            compareDateTexts(t.data(), int(t.size()), bestText.data(), int(bestText.size()));
        // Dates win by date value and plain texts by bytes, the same order as the KORVA_DATE
        // collation.
        if (greatest ? c > 0 : c < 0) {
            bestBuf.assign(t);
            bestText = bestBuf;
        }
    }
    DateTime first, winner;
    // When the first argument is a storage-form date, a winning date written in another form is
    // returned in storage form.
    if (isStorageDate(textOf(argv[0]), first) && parseDate(bestText, winner))
        return resultText(ctx, isoText(winner));
    resultText(ctx, bestText);
}

void fnGreatest(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    extreme(ctx, argc, argv, true);
}
void fnLeast(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    extreme(ctx, argc, argv, false);
}

}  // namespace
}  // namespace oracle

namespace {

// An nArg of -1 registers a variadic function.
struct Registration {
    const char* name;
    int nArg;
    bool deterministic;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

}  // namespace

void registerOracleFunctions(sqlite3* db, SessionState* state) {
    using namespace oracle;
    // Several names appear more than once with different argument counts; SQLite keeps each count
    // as a separate function.
    static constexpr Registration kFunctions[] = {
        {"korva_concat", -1, true, &guarded<fnConcat>},
        {"korva_quotient", 1, true, &guarded<fnQuotient>},
        {"like", 2, true, &guarded<fnLike>},
        {"like", 3, true, &guarded<fnLike>},
        {"nvl", 2, true, &guarded<fnNvl>},
        {"nvl2", 3, true, &guarded<fnNvl2>},
        {"decode", -1, true, &guarded<fnDecode>},
        {"upper", 1, true, &guarded<fnUpper>},
        {"lower", 1, true, &guarded<fnLower>},
        {"round", 1, true, &guarded<fnRound>},
        {"round", 2, true, &guarded<fnRound>},
        {"trunc", 1, true, &guarded<fnTrunc>},
        {"trunc", 2, true, &guarded<fnTrunc>},
        {"to_char", 1, true, &guarded<fnToChar>},
        {"to_char", 2, true, &guarded<fnToChar>},
        // Missing year and month default to the session clock's, as in Oracle; deterministic
        // within a statement, which is all SQLite assumes.
        {"to_date", 1, true, &guarded<fnToDate>},
        {"to_date", 2, true, &guarded<fnToDate>},
        {"to_number", 1, true, &guarded<fnToNumber>},
        {"to_number", 2, true, &guarded<fnToNumber>},
        {"substr", 2, true, &guarded<fnSubstr>},
        {"substr", 3, true, &guarded<fnSubstr>},
        {"instr", 2, true, &guarded<fnInstr>},
        {"instr", 3, true, &guarded<fnInstr>},
        {"instr", 4, true, &guarded<fnInstr>},
        {"lpad", 2, true, &guarded<fnLpad>},
        {"lpad", 3, true, &guarded<fnLpad>},
        {"rpad", 2, true, &guarded<fnRpad>},
        {"rpad", 3, true, &guarded<fnRpad>},
        {"length", 1, true, &guarded<fnLength>},
        {"trim", 1, true, &guarded<fnTrim>},
        {"trim", 2, true, &guarded<fnTrim>},
        {"ltrim", 1, true, &guarded<fnLtrim>},
        {"ltrim", 2, true, &guarded<fnLtrim>},
        {"rtrim", 1, true, &guarded<fnRtrim>},
        {"rtrim", 2, true, &guarded<fnRtrim>},
        {"replace", 2, true, &guarded<fnReplace>},
        {"replace", 3, true, &guarded<fnReplace>},
        {"korva_sysdate", 0, false, &guarded<fnSysdate>},
        {"korva_user", 0, false, &guarded<fnUser>},
        {"add_months", 2, true, &guarded<fnAddMonths>},
        {"last_day", 1, true, &guarded<fnLastDay>},
        {"months_between", 2, true, &guarded<fnMonthsBetween>},
        {"greatest", -1, true, &guarded<fnGreatest>},
        {"least", -1, true, &guarded<fnLeast>},
    };
    for (const Registration& r : kFunctions) {
        // Innocuous: usable from views, triggers and CHECK constraints of the schema.
        const int flags =
            SQLITE_UTF8 | SQLITE_INNOCUOUS | (r.deterministic ? SQLITE_DETERMINISTIC : 0);
        // state becomes each function's user data and is read back by stateOf; no destructor is
        // passed, so ownership stays with the caller.
        const int rc = sqlite3_create_function_v2(db, r.name, r.nArg, flags, state, r.fn, nullptr,
                                                  nullptr, nullptr);
        // A failure throws at once, leaving the earlier functions registered and the collation
        // unregistered.
        if (rc != SQLITE_OK)
            throw db::DatabaseError(
                QStringLiteral("Não foi possível registrar a função %1: %2")
                    .arg(QLatin1String(r.name), QString::fromUtf8(sqlite3_errstr(rc))),
                rc);
    }
    // No user data or destructor is passed, and dateCollation ignores its first argument.
    const int rc = sqlite3_create_collation_v2(db, "KORVA_DATE", SQLITE_UTF8, nullptr,
                                               &dateCollation, nullptr);
    if (rc != SQLITE_OK)
        throw db::DatabaseError(
            QStringLiteral("Não foi possível registrar a ordenação KORVA_DATE: %1")
                .arg(QString::fromUtf8(sqlite3_errstr(rc))),
            rc);
}

}  // namespace database
