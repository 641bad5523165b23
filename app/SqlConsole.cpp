/*
 * Formats query values as text and runs a script statement by statement, writing each result set
 * as tab-separated lines. runStatements splits the script with Schema::splitScript, executes each
 * piece on the session, prints the column names and then one line per row through formatValue, and
 * commits any open transaction after each statement. The first DatabaseError stops the run: it
 * rolls back, flushes and returns the message, while a full run returns an empty string.
 */
#include "app/SqlConsole.h"

#include <QDateTime>
#include <QVector>
#include <cmath>

#include "db/Connection.h"
#include "db/Errors.h"
#include "database/Schema.h"

namespace app {

QString formatValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    // A value whose kind cannot be told falls back to Text and is printed with toString.
    switch (db::kindOfValue(v).value_or(db::FieldKind::Text)) {
        case db::FieldKind::DateTime: return db::displayDate(v.toDateTime());
        case db::FieldKind::Date: return db::displayDate(v.toDate().startOfDay());
        case db::FieldKind::Float: {
            const double d = v.toDouble();
            // Whole numbers print without decimals, e.g. 42.0 gives "42"; the 1e15 bound keeps the
            // value inside qint64 and inside the range where a double holds integers exactly.
            if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
                return QString::number(qint64(d));
            // Other numbers get ten decimals and then lose trailing zeros, e.g. 1.25 gives
            // "1.2500000000" and then "1.25".
            QString s = QString::number(d, 'f', 10);
            while (s.endsWith(QLatin1Char('0'))) s.chop(1);
            if (s.endsWith(QLatin1Char('.'))) s.chop(1);
            return s;
        }
        // Binary data is printed as hexadecimal digits, two per byte.
        case db::FieldKind::Blob: return QString::fromLatin1(v.toByteArray().toHex());
        default: return v.toString();
    }
}

QString runStatements(db::Connection& session, const QString& script, QTextStream& out) {
    for (const QString& statement : database::Schema::splitScript(script)) {
        try {
            auto cursor = session.execute(statement);
            if (cursor->columnCount() > 0) {
                QStringList header;
                for (int i = 0; i < cursor->columnCount(); ++i) header << cursor->column(i).name;
                out << header.join(QLatin1Char('\t')) << '\n';
                QVector<QVariant> row;
                while (cursor->next(row)) {
                    QStringList cells;
                    for (const QVariant& v : row) cells << formatValue(v);
                    out << cells.join(QLatin1Char('\t')) << '\n';
                }
            }
            cursor.reset();
            // Each statement is committed on its own, so statements before a failing one stay
            // committed.
            if (session.inTransaction()) session.commit();
        } catch (const db::DatabaseError& e) {
            // Only the failing statement's uncommitted work is undone.
            if (session.inTransaction()) session.rollback();
            out.flush();
            return e.message();
        }
    }
    out.flush();
    return {};
}

}  // namespace app
