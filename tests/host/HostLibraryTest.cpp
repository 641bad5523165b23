// The module's library driven through dlopen, as a host drives it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "database/EmbeddedConnection.h"
#include "TestDatabase.h"
#include "QtPrinters.h"

namespace {

using OpenFn = void* (*)(const char*, const char*, char*, int);
using CloseFn = void (*)(void*);
using DBSyncFn = void (*)(void*, void*, void*);
using ExecutaFn = void (*)(void*, unsigned char);
using LibExitFn = void (*)();

// Collects only the top-level widgets that are both named `name` and shown, so a window that was
// closed but not yet deleted no longer counts; openModeless relies on this to tell a freshly shown
// window from older ones.
QList<QWidget*> visibleWindows(const QString& name) {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) out << w;
    return out;
}

// Windows of the module still there (forms and their menus), by name.
QStringList topLevelNames(const QString& prefix = {}) {
    // An empty prefix matches every name, so with the default this lists every named top-level
    // widget, hidden ones included. The list is sorted so it can be compared whole against a
    // fixed, alphabetical QStringList.
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->objectName().isEmpty() && w->objectName().startsWith(prefix))
            names << w->objectName();
    names.sort();
    return names;
}

// What came up modally while a call blocked, and what the test did with it.
struct ModalSeen {
    // Only message boxes fill text, icon and buttons; any other modal keeps an empty text, NoIcon
    // and no buttons, so tests check className or name for those.
    QString name;
    QString className;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Calls `handle` on every modal widget that comes up during `call`; `handle` must close it.
QList<ModalSeen> duringCall(const std::function<void()>& call,
                            const std::function<void(QWidget*)>& handle) {
    // A blocking call spins its own nested event loop, and a zero-interval timer fires on each
    // pass of it, so every tick sees whatever is modal at that moment. If `call` never runs the
    // event loop, nothing is recorded and the list stays empty. The timer is local, so it stops
    // when this returns.
    QList<ModalSeen> seen;
    // QPointer turns null once the recorded modal is deleted, so a later modal at the same address
    // is still seen as new. While `last` is alive, it keeps a modal that is still active on a
    // later tick from being recorded and handled twice.
    QPointer<QWidget> last;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last) return;
        last = modal;
        ModalSeen s;
        s.name = modal->objectName();
        s.className = QString::fromLatin1(modal->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            s.text = box->text();
            s.icon = box->icon();
            s.buttons = box->standardButtons();
        }
        seen << s;
        handle(modal);
    });
    timer.start();
    call();
    return seen;
}

// Message boxes are closed by clicking Ok, as a user would, so the box ends with that button's
// result; any other modal is simply closed.
void closeModal(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->button(QMessageBox::Ok)->click();
        return;
    }
    modal->close();
}

}  // namespace

// Each test loads the library afresh, resolves its five entry points and opens a session on a
// temporary database. TearDown undoes this in reverse and then checks that neither the library nor
// any of its windows remain.
class HostLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW makes unresolved symbols fail here at load, not at first call. RTLD_LOCAL keeps
        // the library's symbols out of the global namespace, so unloading can really drop it.
        lib = dlopen(KORVA_MATERIAL_LIB, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib, nullptr) << dlerror();
        open = reinterpret_cast<OpenFn>(dlsym(lib, "korva_db_open"));
        close = reinterpret_cast<CloseFn>(dlsym(lib, "korva_db_close"));
        dbsync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
        executa = reinterpret_cast<ExecutaFn>(dlsym(lib, "executa_material"));
        libExit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
        ASSERT_TRUE(open && close && dbsync && executa && libExit);
        char error[512];
        // On failure, open returns null and leaves a message in `error`, which is bounded by the
        // size passed in and printed by the assertion below.
        session = open(temp.path().toUtf8().constData(), "KORVA", error, sizeof error);
        ASSERT_NE(session, nullptr) << error;
    }
    void TearDown() override {
        // TearDown still runs after a failed assertion in SetUp, so it must cope with a library
        // that never loaded.
        if (!lib) return;
        // LibExit runs while the library and the session still exist. Tests that call it
        // themselves null the pointer so it is not run twice.
        if (libExit) libExit();
        // close is code inside the library, so the session must be closed before dlclose.
        if (session) close(session);
        EXPECT_EQ(dlclose(lib), 0);
        // Nothing of the module stays loaded, or shown.
        EXPECT_EQ(dlopen(KORVA_MATERIAL_LIB, RTLD_NOW | RTLD_NOLOAD), nullptr);
        EXPECT_EQ(topLevelNames(), QStringList());
    }

    // The handle is the engine's session; the host reaches it as such.
    database::EmbeddedConnection& engine() {
        // The void* handle is first turned back into the db::Connection* it was made from, and
        // only then downcast. Casting the void* straight to the derived type would be wrong
        // wherever the base is not at offset zero.
        return *static_cast<database::EmbeddedConnection*>(static_cast<db::Connection*>(session));
    }
    void row(const QString& name, const QString& value) {
        // Each parameter row gets the "*BDE*" name prefix and an N_VALUE counting up within the
        // test; the first call writes 1, the second 2, and so on.
        engine().execute(QStringLiteral("INSERT INTO KORVA.KORVA_SESSION (NAME, C_VALUE, N_VALUE) "
                                        "VALUES (:N, :V, :O)"),
                         {{QStringLiteral("N"), QStringLiteral("*BDE*") + name},
                          {QStringLiteral("V"), value},
                          {QStringLiteral("O"), ++rows, db::FieldKind::Integer}});
    }
    qint64 sessionRows() {
        // This counts every row in the table, the host's own included, not just the parameter
        // rows.
        auto c = engine().execute(QStringLiteral("SELECT count(*) FROM KORVA.KORVA_SESSION"));
        QVector<QVariant> r;
        c->next(r);
        // If next leaves the vector empty, value(0) falls back to an invalid QVariant and the
        // count reads as 0.
        return r.value(0).toLongLong();
    }
    // The main window a modeless call opened (null when none).
    QWidget* openModeless() {
        // Mode 0 returns without blocking, so the window it shows is found by comparing the
        // visible main windows before and after the call. If several appear, the first one not
        // seen before is returned.
        const QList<QWidget*> before = visibleWindows(QStringLiteral("F_Material"));
        executa(nullptr, 0);
        for (QWidget* w : visibleWindows(QStringLiteral("F_Material")))
            if (!before.contains(w)) return w;
        return nullptr;
    }

    // This member is built before SetUp runs, so the database exists when open is called.
    korva::test::TempDatabase temp{true};
    void* lib = nullptr;
    OpenFn open = nullptr;
    CloseFn close = nullptr;
    DBSyncFn dbsync = nullptr;
    ExecutaFn executa = nullptr;
    LibExitFn libExit = nullptr;
    void* session = nullptr;
    int rows = 0;
};

TEST_F(HostLibraryTest, WithoutSessionRowsTheModuleWorksOnTheHostsSessionInPortuguese) {
    // With no parameter rows written, DBSync has only the host's session to work with.
    dbsync(nullptr, session, nullptr);
    QWidget* main = openModeless();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Suprimentos"));
    // The list of materials, read on the host's session.
    auto* grid = main->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    ASSERT_NE(grid, nullptr);
    // A non-empty grid shows the list was actually queried through the handle passed to DBSync.
    EXPECT_GT(grid->model()->rowCount(), 0);
}

TEST_F(HostLibraryTest, TheHostsRowsBecomeTheParametersAndAreDeleted) {
    // This row lacks the "*BDE*" prefix, so DBSync must leave it in place while it consumes the
    // four prefixed ones.
    engine().execute(
        QStringLiteral("INSERT INTO KORVA.KORVA_SESSION (NAME, C_VALUE) VALUES ('HOST', 'x')"));
    row(QStringLiteral("LANGUAGE"), QStringLiteral("1"));
    row(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("2"));
    row(QStringLiteral("SERVER NAME"), temp.path());
    row(QStringLiteral("USER NAME"), QStringLiteral("KORVA"));
    dbsync(nullptr, session, nullptr);
    EXPECT_EQ(sessionRows(), 1);  // only the host's own row is left
    QWidget* main = openModeless();
    ASSERT_NE(main, nullptr);
    // Attaching runs nothing on the host's session: the company is still the host's, whose
    // activity branch lists products by their numeric code.
    main->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->click();
    auto* grid = main->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    const QHeaderView* header = grid->horizontalHeader();
    int first = 0;
    while (header->isSectionHidden(header->logicalIndex(first))) ++first;
    EXPECT_EQ(grid->model()->headerData(header->logicalIndex(first), Qt::Horizontal).toString(),
              QStringLiteral("Produto"));
    // A number, aligned right (the text code would be aligned left).
    const int alignment =
        grid->model()->index(0, header->logicalIndex(first)).data(Qt::TextAlignmentRole).toInt();
    // Alignment combines horizontal and vertical flags, so it is tested bit by bit rather than for
    // equality.
    EXPECT_TRUE(alignment & Qt::AlignRight);
}

TEST_F(HostLibraryTest, TheLanguageRowSelectsTheLanguage) {
    // Unreadable or empty values fall back to Portuguese. " 3 " still selects English, so
    // surrounding blanks are ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "Supplies"},      {"2", "Suministros"}, {"1", "Suprimentos"},
        {"abc", "Suprimentos"}, {"", "Suprimentos"},  {" 3 ", "Supplies"},
    };
    for (const auto& [language, caption] : cases) {
        // The previous round's row was removed by its own DBSync, so each DBSync sees exactly one
        // LANGUAGE row.
        row(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
        dbsync(nullptr, session, nullptr);
        QWidget* main = openModeless();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->windowTitle(), QString::fromLatin1(caption)) << language;
        main->close();
        // Deferred deletes are flushed so each round's window is destroyed before the next round
        // opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HostLibraryTest, ALanguageChangeRetranslatesOpenWindows) {
    dbsync(nullptr, session, nullptr);
    QWidget* main = openModeless();
    ASSERT_NE(main, nullptr);
    row(QStringLiteral("LANGUAGE"), QStringLiteral("3"));
    dbsync(nullptr, session, nullptr);
    // Delivers the events the language change posted, so the retranslation has reached the open
    // window before its title is checked.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Supplies"));
}

TEST_F(HostLibraryTest, TheModalWindowOpensOnlyWhenTheClocksAgree) {
    dbsync(nullptr, session, nullptr);
    // Either sign of skew behaves the same way. 2 h 59 min (10740 s) still opens the form, while 3
    // h 1 min (10860 s) brings up the warning instead, so the limit lies between the two.
    const qint64 minute = 60;
    const std::pair<qint64, bool> cases[] = {
        {2 * 60 * minute + 59 * minute, true},
        {-(2 * 60 * minute + 59 * minute), true},
        {3 * 60 * minute + minute, false},
        {-(3 * 60 * minute + minute), false},
    };
    for (const auto& [offset, opens] : cases) {
        SCOPED_TRACE(offset);
        // This is the skew between server and local clocks that the module sees through the
        // engine.
        engine().state().clockOffsetSecs = offset;
        // Mode 1 blocks until its modal closes, and exactly one modal is expected: either the form
        // itself or the warning box.
        const QList<ModalSeen> seen = duringCall([&] { executa(nullptr, 1); }, closeModal);
        ASSERT_EQ(seen.size(), 1);
        if (opens) {
            EXPECT_EQ(seen[0].name, QStringLiteral("F_Material"));
        } else {
            EXPECT_EQ(seen[0].className, QStringLiteral("QMessageBox"));
            EXPECT_EQ(
                seen[0].text,
                QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
            EXPECT_EQ(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        // Either way the window is gone when the call returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(topLevelNames().contains(QStringLiteral("F_Material")));
    }
}

TEST_F(HostLibraryTest, ModelessWindowsNeverCheckTheClockAndStayIndependent) {
    dbsync(nullptr, session, nullptr);
    // Ten hours is far past the modal limit, yet modeless calls must still show no warning.
    engine().state().clockOffsetSecs = 10 * 3600;
    QWidget* first = nullptr;
    QWidget* second = nullptr;
    const QList<ModalSeen> seen = duringCall(
        [&] {
            first = openModeless();
            second = openModeless();
            // Gives the timer a chance to tick, so that any warning shown by the modeless calls
            // would have been recorded.
            QCoreApplication::processEvents();
        },
        closeModal);
    EXPECT_TRUE(seen.isEmpty());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(visibleWindows(QStringLiteral("F_Material")).size(), 2);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing and deleting one window leaves the other one shown and untouched.
    EXPECT_EQ(visibleWindows(QStringLiteral("F_Material")), QList<QWidget*>{second});
}

TEST_F(HostLibraryTest, AnErrorInTheModuleReachesTheErrorForm) {
    dbsync(nullptr, session, nullptr);
    // Renaming the table makes the module's query fail. The error memo is expected to name it as
    // KORVA_FIS.EMPRESA.
    engine().executeNative(QStringLiteral("ALTER TABLE KORVA_FIS__EMPRESA RENAME TO EMPRESA_FORA"));
    QString memo;
    QStringList copied;
    const QList<ModalSeen> seen = duringCall(
        [&] { executa(nullptr, 0); },
        [&](QWidget* modal) {
            if (auto* text = modal->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
                memo = text->toPlainText();
            if (auto* copy =
                    modal->findChild<QAction*>(QStringLiteral("Copiarinformaestcnicas1"))) {
                copy->trigger();
                // The copied text uses CRLF line breaks. Of its five lines, the first and fourth
                // are the section headers checked below.
                copied = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
            }
            // Enter closes the box.
            QApplication::setActiveWindow(modal);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // The key goes to the focused widget, as a real key press would, falling back to the
            // dialog itself.
            QApplication::sendEvent(modal->focusWidget() ? modal->focusWidget() : modal, &enter);
            if (modal->isVisible()) {
                ADD_FAILURE() << "Enter did not close " << modal->objectName().toStdString();
                // Closing by hand lets the blocked call return, so a failing test still ends
                // instead of hanging.
                closeModal(modal);
            }
        });
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].name, QStringLiteral("F_Erro"));
    EXPECT_TRUE(memo.contains(QLatin1String("KORVA_FIS.EMPRESA"))) << memo.toStdString();
    ASSERT_EQ(copied.size(), 5);
    EXPECT_EQ(copied[0], QStringLiteral("****** Mensagem Exibida ******"));
    EXPECT_EQ(copied[3], QStringLiteral("****** Mensagem Técnica ******"));
    // After an error, no main window is left behind.
    EXPECT_TRUE(visibleWindows(QStringLiteral("F_Material")).isEmpty());
}

TEST_F(HostLibraryTest, LibExitThenUnloadLeavesNothingBehind) {
    row(QStringLiteral("LANGUAGE"), QStringLiteral("3"));
    dbsync(nullptr, session, nullptr);
    ASSERT_NE(openModeless(), nullptr);
    libExit();
    // Nulled so TearDown does not run LibExit a second time.
    libExit = nullptr;
    // The report lookup dialog and the modeless window, with the record form it owns and the
    // forms of the record's side rows and the product record with its own, stay until the library goes.
    EXPECT_EQ(topLevelNames(QStringLiteral("F_")),
              QStringList({QStringLiteral("F_Detalhe_Material_Enderecamento"),
                           QStringLiteral("F_Material"), QStringLiteral("F_Material_Detalhe"),
                           QStringLiteral("F_Material_Detalhe_Conversao_Unidade"),
                           QStringLiteral("F_Material_Detalhe_Fornecimento"),
                           QStringLiteral("F_Material_Detalhe_Observacao"),
                           QStringLiteral("F_Material_Detalhe_Produto"),
                           QStringLiteral("F_Material_Detalhe_Produto_Template"),
                           QStringLiteral("F_Material_Detalhe_Unidade_Equivalente"),
                           QStringLiteral("F_Material_Receituario_Detalhe"),
                           QStringLiteral("F_PesquisaGlobal5Report"),
                           QStringLiteral("F_ProdutoDetalheGuiaEan13"),
                           QStringLiteral("F_Produto_Detalhe_Composicao_Certificado"),
                           QStringLiteral("F_Produto_Detalhe_Composicao_Produto"),
                           QStringLiteral("F_Produto_Detalhe_Descricao"),
                           QStringLiteral("F_Produto_Detalhe_Tabela_Nutricional")}));
    // Session and library are released by hand, and both handles are nulled so TearDown only
    // performs its final checks.
    close(session);
    session = nullptr;
    ASSERT_EQ(dlclose(lib), 0);
    lib = nullptr;
    EXPECT_EQ(dlopen(KORVA_MATERIAL_LIB, RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(topLevelNames(), QStringList());
    // The host's Qt goes on without the module: events, a language change, new windows.
    QTranslator translator;
    // Installing and removing a translator posts language-change events to every remaining widget.
    // Processing them would run module code if any of its objects had outlived the unload.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QLabel still(QStringLiteral("host"));
    still.show();
    QCoreApplication::processEvents();
}

// The same, under valgrind's memcheck when it is installed: no read of freed memory or of
// unloaded code on the way out.
TEST(HostLibraryMemcheck, LibExitThenUnloadIsCleanUnderMemcheck) {
    // The unload test is rerun in a child process under valgrind. Any memcheck error turns into
    // exit code 97, and leak checking is off, so only invalid accesses fail the run.
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) GTEST_SKIP() << "valgrind is not installed";
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Code generated at run time by the regular expression JIT is opaque to memcheck.
    env.insert(QStringLiteral("QT_ENABLE_REGEXP_JIT"), QStringLiteral("0"));
    child.setProcessEnvironment(env);
    child.start(
        valgrind,
        {QStringLiteral("--error-exitcode=97"), QStringLiteral("--leak-check=no"),
         QStringLiteral("--quiet"), QCoreApplication::applicationFilePath(),
         QStringLiteral("--gtest_filter=HostLibraryTest.LibExitThenUnloadLeavesNothingBehind")});
    // -1 waits with no timeout, since memcheck runs far slower than a normal run.
    ASSERT_TRUE(child.waitForFinished(-1));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    // Exit code 0 means both that the filtered test passed and that memcheck found no error.
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
}

TEST(KorvaHost, WritesAPictureOfTheMainWindow) {
    // The host program is expected in the same directory as the KORVA_DB_TOOL binary.
    const QString host =
        QFileInfo(QStringLiteral(KORVA_DB_TOOL)).dir().filePath(QStringLiteral("korva-host"));
    ASSERT_TRUE(QFileInfo::exists(host)) << host.toStdString();
    korva::test::TempDatabase temp(true);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("main.png"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(host, {QStringLiteral("--database"), temp.path(), QStringLiteral("--language"),
                         QStringLiteral("2"), QStringLiteral("--screenshot"), picture});
    ASSERT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    const QImage image(picture);
    EXPECT_FALSE(image.isNull());
    // A valid image at least 600 pixels wide shows the main window was actually rendered and
    // saved.
    EXPECT_GE(image.width(), 600);
}

TEST(KorvaHost, RefusesBadArgumentsWithAMessage) {
    const QString host =
        QFileInfo(QStringLiteral(KORVA_DB_TOOL)).dir().filePath(QStringLiteral("korva-host"));
    korva::test::TempDatabase temp(true);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("main.png"));
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--language", "4"}, "idioma inválido: \"4\" (use 1, 2 ou 3)"},
        {{"--language", "inglês"}, "idioma inválido: \"inglês\" (use 1, 2 ou 3)"},
        {{"--user", ""}, "informe o usuário (--user)"},
        {{"--user", "  "}, "informe o usuário (--user)"},
        {{"--company", "um"}, "empresa inválida: \"um\""},
        // The demo's fiscal user works in company 2 only; company 99 does not exist.
        {{"--user", "FISCAL", "--company", "1"}, "o usuário FISCAL não pode usar a empresa 1"},
        {{"--company", "99"}, "o usuário KORVA não pode usar a empresa 99"},
    };
    // Each case only adds its own arguments to a valid database and screenshot path, so the bad
    // argument alone causes the refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess process;
        process.start(host, QStringList{QStringLiteral("--database"), temp.path(),
                                        QStringLiteral("--screenshot"), picture} +
                                c.arguments);
        ASSERT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(process.exitCode(), 0);
        const QString said = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.message))) << said.toStdString();
        // No picture on disk shows that the host quit before showing any window.
        EXPECT_FALSE(QFileInfo::exists(picture)) << "nothing was shown";
    }
}
