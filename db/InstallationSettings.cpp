#include "InstallationSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace db {

QString InstallationSettings::configFile() {
    const QString explicitFile = qEnvironmentVariable("KORVA_CONFIG");
    if (!explicitFile.isEmpty()) return explicitFile;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/korva/suprimentos.conf");
}

QString InstallationSettings::value(const char* environment, const QString& key, const QString& fallback) {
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

}  // namespace db
