#pragma once

#include <QString>
#include <QStringList>

namespace database {

class EmbeddedConnection;

// Schema versioning: one row per applied migration in KORVA.VERSAO_SCHEMA; scripts are
// the resources ":/schema/NNN_name.sql" (Oracle dialect, statements separated by lines
// holding only "/") and optional ":/schema/NNN_name.native.sql" (engine dialect:
// triggers), applied in number order.
class Schema {
public:
    static int latestVersion();
    static int currentVersion(EmbeddedConnection& c);

    // Checks the file and brings its schema up to date (creating it when `create` and the
    // file is empty), or only up to `upTo` when given. Throws with a clear message; a failed
    // upgrade changes nothing.
    static void prepare(EmbeddedConnection& c, bool create, int upTo = 0);

    // Applies, in one transaction, the scripts of `dir` numbered above the current version
    // (and not above `upTo`, when given).
    static void migrate(EmbeddedConnection& c, const QString& dir, int upTo = 0);

    // Splits a script at lines holding only "/" (blank pieces and "--" comment-only
    // pieces are dropped).
    static QStringList splitScript(const QString& script);

    // Adds the demo data set (idempotent: does nothing when the demo is already there); with
    // `upTo`, only the parts of that schema version and below.
    static void fillDemo(EmbeddedConnection& c, int upTo = 0);
};

}  // namespace database
