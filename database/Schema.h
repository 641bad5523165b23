#pragma once

#include <QMap>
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
    // The scripts of one version: resource paths, any of them may be empty.
    struct Script {
        QString oracle;  // NNN_name.sql, both engines
        QString native;  // NNN_name.native.sql, the embedded engine's dialect
        QString server;  // NNN_name.server.sql, the server's dialect
        QString data;    // NNN_name.data.sql, plain SQL either engine runs before its own
    };
    // The scripts of a resource folder (":/schema", ":/demo") by version.
    static QMap<int, Script> scripts(const QString& dir);
    static QString readResource(const QString& path);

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
