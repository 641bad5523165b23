#pragma once

#include <QString>
#include <QTextStream>

namespace db {
class Connection;
}

namespace app {

// Runs Oracle-dialect statements (separated by lines holding only "/") on a session and
// prints each result as a tab-separated header line and rows. Stops at the first error,
// which it returns; an empty text means every statement ran.
QString runStatements(db::Connection& session, const QString& script, QTextStream& out);

// NULL as empty, dates "dd/mm/yyyy" or "dd/mm/yyyy hh:nn:ss", numbers with ".".
QString formatValue(const QVariant& value);

}  // namespace app
