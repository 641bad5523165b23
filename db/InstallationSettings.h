#pragma once

#include <QString>

namespace db {

// Settings of an installation that never live in the code: read from the environment
// (KORVA_ROLE_PASSWORD, ...) or else from the configuration file
// $XDG_CONFIG_HOME/korva/suprimentos.conf (or the file named by KORVA_CONFIG), group
// [database]. Secrets read here are never logged or shown.
struct InstallationSettings {
    static QString configFile();
    // Name and password of the database role every session of the module enables.
    static QString roleName();      // KORVA_ROLE_NAME / database/role_name, default "KORVA_USER"
    static QString rolePassword();  // KORVA_ROLE_PASSWORD / database/role_password, default empty
    // Name and password of the role the integration log's session enables: publishing reads
    // the integration service's password, which the module's role may not.
    // KORVA_PUBLISHING_ROLE_NAME / database/publishing_role_name, default "KORVA_PUBLICACAO";
    // KORVA_PUBLISHING_ROLE_PASSWORD / database/publishing_role_password, default empty.
    static QString publishingRoleName();
    static QString publishingRolePassword();
    // How long a statement waits for another session's write before it fails, read once per
    // process: KORVA_DB_BUSY_TIMEOUT / database/busy_timeout, seconds, default 10.
    static int busyTimeoutMs();
    // How long opening a session on a database server waits for the server:
    // KORVA_DB_CONNECT_TIMEOUT / database/connect_timeout, seconds, default 10.
    static int connectTimeoutSecs();
    // Generic reader: environment variable first, then the key of the configuration file.
    static QString value(const char* environment, const QString& key, const QString& fallback = {});
};

}  // namespace db
