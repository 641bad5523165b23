// korva-host: the stand-in ERP host. Opens a session, leaves its connection parameters
// in KORVA.KORVA_SESSION, loads the module's library and drives its exports.
#include <dlfcn.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <QWidget>
#include <stdexcept>

#include "db/Connection.h"

namespace {

using OpenFn = void* (*)(const char*, const char*, char*, int);
using CloseFn = void (*)(void*);
using DBSyncFn = void (*)(void*, void*, void*);
using ExecutaFn = void (*)(void*, unsigned char);
using LibExitFn = void (*)();

// Either an X11 or a Wayland display counts.
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Renders the top-level window that the module shows and writes it as PNG.
bool screenshot(const QString& file) {
    // The first visible top-level window with a title is saved; with none, false is returned and
    // nothing is written.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowTitle().isEmpty()) continue;
        return w->grab().save(file, "PNG");
    }
    return false;
}

// What the arguments ask for that no session could be opened with; empty when nothing.
QString argumentError(const QCommandLineParser& parser) {
    // Checks run in this order and only the first failure is reported.
    if (parser.value(QStringLiteral("database")).isEmpty())
        return QStringLiteral("informe --database");
    // The language is trimmed and must then be exactly "1", "2" or "3", so " 2 " passes and "4" or
    // "" fail.
    const QString language = parser.value(QStringLiteral("language")).trimmed();
    if (language != QLatin1String("1") && language != QLatin1String("2") &&
        language != QLatin1String("3"))
        return QStringLiteral("idioma inválido: \"%1\" (use 1, 2 ou 3)").arg(language);
    if (parser.value(QStringLiteral("user")).trimmed().isEmpty())
        return QStringLiteral("informe o usuário (--user)");
    // The company must parse as an integer above zero, so "0", "-3" and "abc" fail; the message
    // quotes the untrimmed text.
    bool ok = false;
    const qint64 company = parser.value(QStringLiteral("company")).trimmed().toLongLong(&ok);
    if (!ok || company <= 0)
        return QStringLiteral("empresa inválida: \"%1\"")
            .arg(parser.value(QStringLiteral("company")));
    return {};
}

// Whether the session's user may work in `company`, as the database decides it.
bool companyAllowed(db::Connection& connection, qint64 company) {
    // The database function answers for the session's user; only the value 1 means allowed.
    auto cursor =
        connection.execute(QStringLiteral("SELECT korva.permissao_empresa(:EMPRESA) P FROM DUAL"),
                           {{QStringLiteral("EMPRESA"), company, db::FieldKind::Integer}});
    QVector<QVariant> row;
    // No row, or any value other than 1, counts as not allowed.
    return cursor->next(row) && row.value(0).toInt() == 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Without a display the window is drawn off screen and saved as a picture.
    const bool headless = !hasDisplay();
    // The platform is chosen when QApplication is built, so the variable has to be set first.
    if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Host do módulo Suprimentos"));
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("database"), QStringLiteral("Banco de dados."), QStringLiteral("PATH|URI")});
    parser.addOption({QStringLiteral("user"), QStringLiteral("Usuário."), QStringLiteral("NAME"),
                      QStringLiteral("KORVA")});
    parser.addOption(
        {QStringLiteral("password"), QStringLiteral("Senha."), QStringLiteral("PASSWORD")});
    parser.addOption({QStringLiteral("company"), QStringLiteral("Empresa."), QStringLiteral("N"),
                      QStringLiteral("1")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("Idioma 1, 2 ou 3."),
                      QStringLiteral("N"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("modeless"), QStringLiteral("Janela não modal.")});
    parser.addOption({QStringLiteral("screenshot"), QStringLiteral("Grava a janela em PNG e sai."),
                      QStringLiteral("FILE.png")});
    parser.addOption({QStringLiteral("library"), QStringLiteral("Biblioteca do módulo."),
                      QStringLiteral("PATH"), QStringLiteral(KORVA_MATERIAL_DEFAULT)});
    // process handles --help itself and ends the program there.
    parser.process(app);
    QTextStream err(stderr);
    if (const QString error = argumentError(parser); !error.isEmpty()) {
        err << error << '\n';
        return 2;
    }
    // a file is named by its full path; a server address (postgresql://...) stays as given
    const QString databaseArg = parser.value(QStringLiteral("database"));
    // An existing file becomes an absolute path; anything else, such as a server URI, is passed on
    // unchanged.
    const QString databasePath =
        QFileInfo::exists(databaseArg) ? QFileInfo(databaseArg).absoluteFilePath() : databaseArg;
    // The text was validated by argumentError, so the conversion succeeds and the value is
    // positive.
    const qint64 company = parser.value(QStringLiteral("company")).trimmed().toLongLong();
    QString shot = parser.value(QStringLiteral("screenshot"));
    // Without a display, a picture is saved as korva-host.png in the working directory even when
    // --screenshot is not given.
    if (shot.isEmpty() && headless) shot = QStringLiteral("korva-host.png");

    void* lib =
        dlopen(parser.value(QStringLiteral("library")).toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        err << "não foi possível carregar o módulo: " << dlerror() << '\n';
        return 1;
    }
    auto open = reinterpret_cast<OpenFn>(dlsym(lib, "korva_db_open"));
    auto close = reinterpret_cast<CloseFn>(dlsym(lib, "korva_db_close"));
    auto dbsync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto executa = reinterpret_cast<ExecutaFn>(dlsym(lib, "executa_material"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
    // All five exports must be present before any of them is called.
    if (!open || !close || !dbsync || !executa || !libExit) {
        err << "a biblioteca não exporta as funções do módulo\n";
        dlclose(lib);
        return 1;
    }
    // The library writes the reason for a failed open into this buffer, bounded by the size
    // passed.
    char error[1024];
    void* session =
        open(databasePath.toUtf8().constData(),
             parser.value(QStringLiteral("user")).toUtf8().constData(), error, sizeof error);
    if (!session) {
        err << error << '\n';
        dlclose(lib);
        return 1;
    }
    int status = 0;
    try {
        // The handle the library returns is used directly as the host's db::Connection.
        auto* connection = static_cast<db::Connection*>(session);
        // The permission is checked before anything is written to KORVA_SESSION; a refusal becomes
        // status 1 in the catch below.
        if (!companyAllowed(*connection, company))
            throw std::runtime_error(QStringLiteral("o usuário %1 não pode usar a empresa %2")
                                         .arg(connection->userName())
                                         .arg(company)
                                         .toStdString());
        // The rows are numbered in this order through N_VALUE, 1 to 4, and the password, when
        // given, gets 5.
        const QList<QPair<QString, QString>> rows = {
            {QStringLiteral("LANGUAGE"), parser.value(QStringLiteral("language"))},
            {QStringLiteral("DEFAULT COMPANY"), parser.value(QStringLiteral("company"))},
            {QStringLiteral("SERVER NAME"), databasePath},
            {QStringLiteral("USER NAME"), parser.value(QStringLiteral("user"))},
        };
        int order = 0;
        // Each name gets the "*BDE*" prefix, e.g. LANGUAGE is stored as "*BDE*LANGUAGE" with
        // N_VALUE 1.
        auto writeRow = [&](const QString& name, const QString& value) {
            connection->execute(
                QStringLiteral("INSERT INTO KORVA.KORVA_SESSION (NAME, C_VALUE, N_VALUE) "
                               "VALUES (:NAME, :C_VALUE, :N_VALUE)"),
                {{QStringLiteral("NAME"), QStringLiteral("*BDE*") + name},
                 {QStringLiteral("C_VALUE"), value},
                 {QStringLiteral("N_VALUE"), ++order, db::FieldKind::Integer}});
        };
        for (const auto& [name, value] : rows) writeRow(name, value);
        // The password row is written only when the option is given, even with an empty value.
        if (parser.isSet(QStringLiteral("password")))
            writeRow(QStringLiteral("PASSWORD"), parser.value(QStringLiteral("password")));
        // The host's own session has its company set as the module expects it.
        connection->execute(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:EMPRESA); END;"),
                            {{QStringLiteral("EMPRESA"), company, db::FieldKind::Integer}});

        // DBSync receives the session as its second argument and null for the other two.
        dbsync(nullptr, session, nullptr);
        if (!shot.isEmpty()) {
            // The window is shown without waiting, then pending events are processed so it is laid
            // out before it is grabbed.
            executa(nullptr, 0);
            app.processEvents();
            // Status 1 when no titled window could be saved.
            status = screenshot(shot) ? 0 : 1;
            if (status == 0) QTextStream(stdout) << QFileInfo(shot).absoluteFilePath() << '\n';
        } else if (!parser.isSet(QStringLiteral("modeless"))) {
            // By default the second argument is 1 and the call returns only when the module is
            // done.
            executa(nullptr, 1);
        } else {
            executa(nullptr, 0);
            // With --modeless the host's own event loop runs, and its result becomes the exit
            // status.
            status = app.exec();
        }
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        status = 1;
    }
    // The session is closed through the library, so before it is unloaded.
    libExit();
    // Cleanup runs after any session was opened, including when the try block threw.
    close(session);
    dlclose(lib);
    return status;
}
