/*
 * Builds the session data module. It owns Database1, bound to "Data_Base" with the Oracle driver
 * and no login prompt, along with the language dispatcher and the localizer, all as QObject
 * children. At construction it loads the grid and editor translation file if one sits beside the
 * executable. After each connection it enables the role, sets the NLS parameters and sets the
 * company, in that order. The destructor detaches the connect hook.
 */
#include "session/DataModule_Library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "db/InstallationSettings.h"
#include "db/Query.h"

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// The company of DEFAULT COMPANY; 1 when it is missing or not a number.
qint64 defaultCompany(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    // A whole number is tried first, then a decimal in the current locale, then one in C format.
    // The fraction is cut off, so "3.7" gives 3; empty or non-numeric text gives 1.
    const qint64 whole = t.toLongLong(&ok);
    if (ok) return whole;
    double d = QLocale().toDouble(t, &ok);
    if (!ok) d = t.toDouble(&ok);
    return ok ? qint64(d) : 1;
}

// Runs against the given Database object rather than the alias, binding each value with its stated
// kind.
void run(db::Database* database, const QString& sql, const db::BindList& binds = {}) {
    db::Query q;
    q.SetDatabase(database);
    q.SetSQLText(sql);
    for (const db::BindValue& b : binds) {
        db::Param& p = q.ParamByName(b.name);
        p.SetValue(b.value);
        p.SetKind(b.kind);
    }
    q.ExecSQL();
}

}  // namespace

TDataModule_Library::TDataModule_Library(QObject* parent)
    : QObject(parent),
      Database1(new db::Database(this)),
      siLangDispatcher_Main(new TsiLangDispatcher(this)),
      cxLocalizer(new TcxLocalizer(this)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->SetAliasName(QStringLiteral("Data_Base"));
    Database1->SetDriverName(QStringLiteral("ORACLE"));
    Database1->SetLoginPrompt(false);
    // Called after every connection of Database1.
    Database1->AfterConnect = [this] { Database1AfterConnect(); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() {
    // Datasets of forms that outlive the module must not reach a session that is gone.
    Database1->AfterConnect = nullptr;
}

QString TDataModule_Library::TranslationFile() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("traducaodevexpress.ini"));
}

void TDataModule_Library::DataModuleCreate() {
    const QString file = TranslationFile();
    // With no file, the localizer stays inactive.
    if (!QFileInfo::exists(file)) return;
    cxLocalizer->LoadFromFile(file);
    // Selects the file's first section.
    cxLocalizer->SetLanguage(1);
    cxLocalizer->SetActive(true);
}

void TDataModule_Library::Database1AfterConnect() {
    // On the same connection, the role is enabled first, then NLS is set, then the company.
    Database1->HabilitaRole(db::InstallationSettings::roleName(),
                            db::InstallationSettings::rolePassword());
    run(Database1, QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"));
    run(Database1, QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"),
        {{QStringLiteral("empresa"),
          defaultCompany(Database1->Param(QStringLiteral("DEFAULT COMPANY"))),
          db::FieldKind::Integer}});
}
