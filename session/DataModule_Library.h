#pragma once

// The session data module: the module's one database session ("Data_Base"), the language
// dispatcher and the localizer of the built-in grid and editor texts.

#include <QObject>
#include <QString>

#include "db/Database.h"
#include "session/Languages.h"

class TDataModule_Library : public QObject {
    Q_OBJECT

public:
    // Runs DataModuleCreate.
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    db::Database* Database1;
    TsiLangDispatcher* siLangDispatcher_Main;
    TcxLocalizer* cxLocalizer;

    // Loads the built-in texts' translation file when there is one.
    void DataModuleCreate();
    // Prepares a session Database1 opened by itself (never the host's): role, language and
    // number formats, company.
    void Database1AfterConnect();

    // "traducaodevexpress.ini" in the folder of the host's executable.
    static QString TranslationFile();
};

extern TDataModule_Library* DataModule_Library;
