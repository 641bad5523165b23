/*
 * Reads a program's restrictions in two statements on one query. A PL/SQL call first sets the
 * session's current program, then a select over DUAL reads the package's three flags.
 */
#include "framework/Restricoes.h"

#include "db/Query.h"

TRestricoes LeRestricoes(db::Database* database, int programa) {
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    if (database) q.SetDatabase(database);
    q.SetSQLText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_PROGRAMA(:PROGRAMA); END;"));
    q.ParamByName(QStringLiteral("PROGRAMA")).SetAsInteger(programa);
    q.ExecSQL();
    q.SetSQLText(QStringLiteral(
        R"(SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL)"));
    q.Open();
    TRestricoes r;
    // Only the value 1 restricts; NVL turns NULL into 0, and any other value leaves the right
    // granted.
    r.NO_Insert = q.FieldByName(QStringLiteral("NO_INSERT"))->AsInteger() == 1;
    r.NO_Update = q.FieldByName(QStringLiteral("NO_UPDATE"))->AsInteger() == 1;
    r.NO_Delete = q.FieldByName(QStringLiteral("NO_DELETE"))->AsInteger() == 1;
    return r;
}
