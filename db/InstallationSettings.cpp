/*
 * Reads installation settings, each from an environment variable when it is set or else from a key
 * of an INI file. configFile picks that file, value does the lookup, and the named getters pass
 * their own variable, key and default. The two timeouts also check their range before use.
 */
#include "db/InstallationSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace db {

QString InstallationSettings::configFile() {
    // A non-empty KORVA_CONFIG replaces the default path.
    const QString explicitFile = qEnvironmentVariable("KORVA_CONFIG");
    if (!explicitFile.isEmpty()) return explicitFile;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/korva/suprimentos.conf");
}

QString InstallationSettings::value(const char* environment, const QString& key, const QString& fallback) {
    // A variable that is set wins even when it is empty. Otherwise the file is opened again on
    // every call.
    if (qEnvironmentVariableIsSet(environment)) return qEnvironmentVariable(environment);
    QSettings settings(configFile(), QSettings::IniFormat);
    return settings.value(key, fallback).toString();
}

QString InstallationSettings::roleName() {
    return value("KORVA_ROLE_NAME", QStringLiteral("database/role_name"), QStringLiteral("KORVA_USER"));
}

QString InstallationSettings::rolePassword() {
    return value("KORVA_ROLE_PASSWORD", QStringLiteral("database/role_password"));
}

QString InstallationSettings::publishingRoleName() {
    return value("KORVA_PUBLISHING_ROLE_NAME", QStringLiteral("database/publishing_role_name"),
                 QStringLiteral("KORVA_PUBLICACAO"));
}

QString InstallationSettings::publishingRolePassword() {
    return value("KORVA_PUBLISHING_ROLE_PASSWORD", QStringLiteral("database/publishing_role_password"));
}

}  // namespace db

namespace db {

int InstallationSettings::busyTimeoutMs() {
    // Read once on the first call and then kept for the rest of the process.
    static const int ms = [] {
        bool ok = false;
        const double seconds =
            value("KORVA_DB_BUSY_TIMEOUT", QStringLiteral("database/busy_timeout"), QStringLiteral("10"))
                .toDouble(&ok);
        // Fractions are allowed, so "2.5" gives 2500 ms. Unparsable text or a value outside
        // 0..3600 seconds gives 10000.
        return ok && seconds >= 0 && seconds <= 3600 ? int(seconds * 1000) : 10000;
    }();
    return ms;
}

int InstallationSettings::connectTimeoutSecs() {
    // Unlike the busy timeout, this one is read again on every call.
    bool ok = false;
    const int seconds =
        value("KORVA_DB_CONNECT_TIMEOUT", QStringLiteral("database/connect_timeout"), QStringLiteral("10"))
            .toInt(&ok);
    // libpq waits for ever on 0, and takes anything below 2 as 2
    return ok && seconds >= 2 && seconds <= 600 ? seconds : 10;
}

}  // namespace db
