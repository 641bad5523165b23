// The module's life cycle: the module-wide objects made when the library loads, the host's
// three entry points, and the release at LibExit and at unload.
#include <QApplication>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <exception>
#include <memory>
#include <utility>

#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaGlobal2.h"
#include "framework/PesquisaGlobal5.h"
#include "framework/PesquisaGlobal5Report.h"
#include "database/EmbeddedConnection.h"
#include "db/FieldKind.h"
#include "host/KorvaExports.h"
#include "host/MainForm.h"
#include "ui/Arquivos.h"
#include "ui/Modal.h"
#include "session/DataModule_Library.h"
#include "framework/Erro.h"
#include "session/Sessao.h"

namespace {

// The library's application object: it owns every module-wide object from load until
// unload. The module-wide variables (F_Erro, DataModule_Library, ...) point into it.
struct ModuleObjects {
    std::unique_ptr<TF_PesquisaGlobal> pesquisaGlobal;
    std::unique_ptr<TF_PesquisaGlobal2> pesquisaGlobal2;
    std::unique_ptr<TF_PesquisaGlobal5> pesquisaGlobal5;
    std::unique_ptr<TF_PesquisaGlobal5Report> pesquisaGlobal5Report;
    std::unique_ptr<TF_Erro> erro;
    std::unique_ptr<TDataModule_Library> dataModule;
    QList<QPointer<QWidget>> modelessForms;
};

ModuleObjects& objects() {
    static ModuleObjects* instance = new ModuleObjects;  // freed at unload, see below
    return *instance;
}

// Creates whatever does not exist yet, in the order the objects depend on each other: the
// data module last.
void create() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("O módulo Suprimentos precisa de uma QApplication do host.");
    ModuleObjects& o = objects();
    database::installConnectionFactory();
    if (!o.pesquisaGlobal)
        F_PesquisaGlobal = (o.pesquisaGlobal = std::make_unique<TF_PesquisaGlobal>()).get();
    if (!o.pesquisaGlobal2)
        F_PesquisaGlobal2 = (o.pesquisaGlobal2 = std::make_unique<TF_PesquisaGlobal2>()).get();
    if (!o.pesquisaGlobal5)
        F_PesquisaGlobal5 = (o.pesquisaGlobal5 = std::make_unique<TF_PesquisaGlobal5>()).get();
    if (!o.pesquisaGlobal5Report)
        F_PesquisaGlobal5Report =
            (o.pesquisaGlobal5Report = std::make_unique<TF_PesquisaGlobal5Report>()).get();
    if (!o.erro) F_Erro = (o.erro = std::make_unique<TF_Erro>()).get();
    if (!o.dataModule)
        DataModule_Library = (o.dataModule = std::make_unique<TDataModule_Library>()).get();
}

template <class T>
void release(T*& variable, std::unique_ptr<T>& owner) {
    variable = nullptr;
    owner.reset();
}

// What LibExit frees, in its order; the report lookup dialog and modeless main windows stay.
void releaseModule() {
    ui::SetExceptionHandler(nullptr);  // the error form is about to go
    ModuleObjects& o = objects();
    release(F_PesquisaGlobal, o.pesquisaGlobal);
    release(F_PesquisaGlobal2, o.pesquisaGlobal2);
    release(F_PesquisaGlobal5, o.pesquisaGlobal5);
    release(F_Erro, o.erro);
    release(DataModule_Library, o.dataModule);
    ui::EsvaziaPastaArquivos();
}

// The host creates its QApplication before loading the module; a host that loads it
// earlier gets the objects at its first call instead.
__attribute__((constructor)) void onLoad() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    try {
        create();
    } catch (const std::exception& e) {
        // Reported again by DBSync, which tries once more.
        qWarning("%s", e.what());
    }
}

// Unload: nothing of the module may stay behind in the host's Qt (windows, filters,
// translators), since its code is about to go.
__attribute__((destructor)) void onUnload() {
    if (!QCoreApplication::instance()) return;  // the host's Qt is gone already
    try {
        ModuleObjects& o = objects();
        for (const QPointer<QWidget>& form : std::as_const(o.modelessForms)) delete form.data();
        o.modelessForms.clear();
        releaseModule();
        release(F_PesquisaGlobal5Report, o.pesquisaGlobal5Report);
        delete &o;
    } catch (...) {
        // The host is unloading us; there is nobody left to tell.
    }
}

constexpr qint64 kClockTolerance = 3 * 60 * 60;  // an eighth of a day

bool clockAgrees(const QDateTime& server, const QDateTime& local) {
    return local >= server.addSecs(-kClockTolerance) && local <= server.addSecs(kClockTolerance);
}

}  // namespace

KORVA_EXPORT void DBSync(void*, void* session, void*) {
    create();
    ui::SetExceptionHandler([](QObject* sender, std::exception_ptr error) {
        if (!F_Erro) std::rethrow_exception(error);
        F_Erro->Translate(sender, error);
    });
    db::Database* database = DataModule_Library->Database1;
    database->CloseDataSets();
    database->Close();
    auto* connection = static_cast<db::Connection*>(session);
    database->Attach(connection);
    const QString parameters = LeParametrosSessao();
    // The parameters the host left replace the module's own, even when there are none.
    database->Detach();
    database->SetParams(parameters.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    database->Attach(connection);
    bool ok = false;
    const int language = database->Param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(ok ? language : 1);
}

KORVA_EXPORT void executa_material(void*, unsigned char modal) {
    ui::Guarded(nullptr, [&] {
        create();
        std::unique_ptr<QWidget> form = CreateMainForm();
        if (!modal) {
            // Each call opens a window of its own; it is freed when closed, or at unload.
            form->setAttribute(Qt::WA_DeleteOnClose);
            form->show();
            objects().modelessForms.append(form.release());
            return;
        }
        const QDateTime server = DataServidor();
        const QDateTime local = db::toWallClock(QDateTime::currentDateTime());
        if (!clockAgrees(server, local)) {
            ui::MessageBox(
                QCoreApplication::translate(
                    "TF_Material", "Data/hora do servidor é muito diferente do computador local."),
                QCoreApplication::translate("TF_Material", "Aviso"), ui::Icon::Warning,
                ui::Button::Ok);
            return;
        }
        ui::ShowModal(form.get());
    });
}

KORVA_EXPORT void LibExit(void) {
    try {
        releaseModule();
    } catch (...) {
        // Releasing must not fail the host's shutdown.
    }
}
