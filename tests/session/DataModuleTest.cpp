/*
 * Tests the session data module on two fronts. The first is opening its own database session from
 * connection lines, where the company comes from DEFAULT COMPANY and the role password from the
 * environment or a configuration file. The second is TcxLocalizer, which loads sectioned
 * "context|source=translation" files and feeds QCoreApplication::translate while active. EnvScope
 * sets or unsets one environment variable and restores it on destruction. The OwnSessionTest
 * fixture holds two EnvScope members, built before SetUp, so KORVA_ROLE_PASSWORD is unset and
 * KORVA_CONFIG points at a missing file unless a test overrides one in an inner scope.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <optional>

#include "db/Errors.h"
#include "SessionFixture.h"
#include "session/Sessao.h"

namespace {

// Sets (or unsets) an environment variable for one scope.
class EnvScope {
public:
    EnvScope(const char* name, std::optional<QByteArray> value) : name_(name) {
        // Whether the variable was set is kept apart from its value, so a variable that was unset
        // before is unset again afterwards, not set to empty.
        if (qEnvironmentVariableIsSet(name)) before_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvScope() {
        // Inner scopes are destroyed first, so nested EnvScopes on the same name unwind back to
        // the fixture's value.
        if (before_)
            qputenv(name_, *before_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept; the name must outlive the scope, which string literals do.
    const char* name_;
    std::optional<QByteArray> before_;
};

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    // A failed ASSERT here returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

}  // namespace

// The module's own session (no host handle): the connect handler prepares it.
class OwnSessionTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // Detaching Database1 makes open() go through the module's own session, as the class
        // comment describes.
        module->Database1->Detach();
    }
    void open(const QStringList& extra) {
        // SERVER NAME is the temporary folder, USER NAME is DEMO, and any extra lines are appended
        // after them.
        module->Database1->SetParams(QStringList{QStringLiteral("SERVER NAME=") + temp.path(),
                                                 QStringLiteral("USER NAME=DEMO")} +
                                     extra);
        module->Database1->Open();
    }
    EnvScope noPassword{"KORVA_ROLE_PASSWORD", std::nullopt};
    EnvScope noConfig{"KORVA_CONFIG", QByteArray("/nonexistent/korva.conf")};
};

TEST_F(OwnSessionTest, TheCompanyComesFromDefaultCompany) {
    // " 3 " is trimmed to 3, while the non-number "abc" and a missing line both fall back to
    // company 1.
    const std::pair<const char*, qint64> cases[] = {{"DEFAULT COMPANY=2", 2},
                                                    {"DEFAULT COMPANY= 3 ", 3},
                                                    {"DEFAULT COMPANY=abc", 1},
                                                    {nullptr, 1}};
    for (const auto& [line, company] : cases) {
        // Each case closes first, so every open() starts a fresh connection.
        module->Database1->Close();
        open(line ? QStringList{QString::fromLatin1(line)} : QStringList());
        EXPECT_TRUE(module->Database1->Connected());
        EXPECT_EQ(EmpresaAtual(), company) << (line ? line : "missing");
        EXPECT_EQ(UsuarioAtual(), QStringLiteral("DEMO"));
    }
}

TEST_F(OwnSessionTest, TheRolePasswordIsAnInstallationSetting) {
    // The role's stored password becomes a hash of "s3cr et!" with salt "sal", so only that
    // password should open it.
    exec(QStringLiteral("UPDATE SYS.USER$ SET PASSWORD = :P WHERE NAME = 'KORVA_USER'"),
         {{QStringLiteral("P"), database::EmbeddedConnection::hashRolePassword(
                                    QStringLiteral("s3cr et!"), QStringLiteral("sal"))}});
    {
        EnvScope password("KORVA_ROLE_PASSWORD", QByteArray("errada"));
        try {
            open({});
            ADD_FAILURE() << "opened with a wrong role password";
        } catch (const db::DatabaseError& e) {
            // The error carries the code ORA-01979 and must not echo the password that was given.
            EXPECT_TRUE(e.message().contains(QLatin1String("ORA-01979"))) << e.what();
            EXPECT_FALSE(e.message().contains(QLatin1String("errada")));
        }
        EXPECT_FALSE(module->Database1->Connected());
    }
    {
        // A quote could end the password inside the statement: refused, and not shown.
        EnvScope password("KORVA_ROLE_PASSWORD", QByteArray("s3\" et!"));
        try {
            open({});
            ADD_FAILURE() << "opened with a quote in the role password";
        } catch (const db::DatabaseError& e) {
            EXPECT_FALSE(e.message().contains(QLatin1String("s3\"")));
        }
    }
    {
        // The correct password, space included, opens the session; it is closed again so the file
        // case starts fresh.
        EnvScope password("KORVA_ROLE_PASSWORD", QByteArray("s3cr et!"));
        open({});
        EXPECT_TRUE(module->Database1->Connected());
        module->Database1->Close();
    }
    // Without the environment, the installation's configuration file.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("suprimentos.conf"));
    // The value is written in quotes and holds the same password with its space.
    writeFile(config, "[database]\nrole_password=\"s3cr et!\"\n");
    // KORVA_ROLE_PASSWORD is still unset by the fixture, so the password can only come from this
    // file.
    EnvScope file("KORVA_CONFIG", config.toUtf8());
    open({});
    EXPECT_TRUE(module->Database1->Connected());
}

TEST_F(SessionTest, WithoutTheTranslationFileTheLocalizerStaysOff) {
    // A precondition: no translation file exists, so the localizer stays off while the alias and
    // the active language keep their values.
    ASSERT_FALSE(QFile::exists(TDataModule_Library::TranslationFile()));
    EXPECT_FALSE(module->cxLocalizer->Active());
    EXPECT_EQ(module->Database1->AliasName(), QStringLiteral("Data_Base"));
    EXPECT_EQ(module->siLangDispatcher_Main->ActiveLanguage(), 1);
}

TEST(LocalizerTest, TranslatesQtsOwnTextsFromTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traducaodevexpress.ini"));
    writeFile(path,
              "; textos das grades\n"
              "[Portugues]\n"
              "QLineEdit|&Copy=&Copiar\n"
              "\n"
              "[Espanol]\n"
              "QLineEdit|&Copy=&Copiar (es)\n");
    TcxLocalizer localizer;
    localizer.LoadFromFile(path);
    EXPECT_EQ(localizer.Languages(),
              QStringList({QStringLiteral("Portugues"), QStringLiteral("Espanol")}));
    // Languages are numbered from 1 in file order. 9 is beyond the two sections and ends as 2, the
    // last one.
    localizer.SetLanguage(9);
    EXPECT_EQ(localizer.Language(), 2);
    localizer.SetActive(true);
    // Once active, translate returns the entry of the selected section, and switching language
    // changes the result at once.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copiar (es)"));
    localizer.SetLanguage(1);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copiar"));
    localizer.SetActive(false);
    // Inactive again, translate returns the source text.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
}

TEST(LocalizerTest, ADamagedFileIsRefused) {
    const char* damaged[] = {
        "QLineEdit|&Copy=&Copiar\n",       // outside a section
        "[Portugues]\nQLineEdit &Copy\n",  // no translation
        "[Portugues]\n&Copy=&Copiar\n",    // no context
        "[Portugues\nQLineEdit|a=b\n",     // section not closed
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ini"));
    // The same path is rewritten for each case, and each case gets a fresh localizer, so one
    // refusal cannot affect the next.
    for (const char* content : damaged) {
        writeFile(path, content);
        TcxLocalizer localizer;
        EXPECT_THROW(localizer.LoadFromFile(path), std::runtime_error) << content;
    }
    TcxLocalizer localizer;
    // A missing file is refused with the same exception type as a damaged one.
    EXPECT_THROW(localizer.LoadFromFile(dir.filePath(QStringLiteral("nada.ini"))),
                 std::runtime_error);
}

