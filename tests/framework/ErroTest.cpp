/*
 * Checks the error box TF_Erro and the accounting inconsistency list it can open, against a
 * session database. Translate takes an exception and either shows F_Erro with the database text
 * cut down to its first message, or, when the text carries the upper-case CTB_ONLINE marker, shows
 * the list built from the current user's pending rows. Those rows are recorded while the list is
 * shown and cleared afterwards. ScriptedModals plays the user: its OnForm callbacks run inside
 * each modal show, in order, and Shown and Messages keep what appeared. The fixture points the
 * global F_Erro at its own box and removes the exception handler on teardown.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>

#include "db/Errors.h"
#include "ui/Modal.h"
#include "SessionFixture.h"
#include "framework/Erro.h"
#include "session/Languages.h"
#include "framework/ProcessarContabilizacaoInconsistencia.h"

using db::FieldKind;

namespace {

// A key typed into the window, as the keyboard delivers it (shortcuts first).
void press(QWidget& window, Qt::Key key) {
    // The window is made active first so the key is resolved as real keyboard input would be. The
    // events go to the focus widget, or to the window when nothing has focus.
    QApplication::setActiveWindow(&window);
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

// Wraps the message in a DatabaseError held as an exception_ptr, the form Translate takes.
std::exception_ptr error(const QString& message) {
    return std::make_exception_ptr(db::DatabaseError(message));
}

}  // namespace

class ErroTest : public SessionTest {
protected:
    // The global F_Erro must point at the box this fixture owns, since the handler and nested
    // errors reach the box through it.
    void SetUp() override {
        SessionTest::SetUp();
        erro = std::make_unique<TF_Erro>();
        F_Erro = erro.get();
    }
    // The handler is removed and the global nulled before the box is destroyed, so no call can go
    // through F_Erro to a freed form.
    void TearDown() override {
        ui::SetExceptionHandler(nullptr);
        F_Erro = nullptr;
        erro.reset();
        SessionTest::TearDown();
    }
    void installHandler() {
        ui::SetExceptionHandler([](QObject* s, std::exception_ptr e) { F_Erro->Translate(s, e); });
    }
    void pending(const QString& user, const QString& date, const QString& especie,
                 const QString& descricao) {
        // Adds a pending inconsistency for the given user. CHAVE is "NF-" followed by the species,
        // and the date is read as dd/mm/yyyy.
        exec(QStringLiteral(
                 "INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE (ID_INCONSISTENCIA, "
                 "USUARIO, "
                 "CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES "
                 "(KORVA_FIS.SQ_INCONSISTENCIA_CONTABIL_PENDENTE.NEXTVAL, :U, 1, TO_DATE(:D, "
                 "'dd/mm/yyyy'), "
                 "'NF-' || :E, :E, '000123', :T)"),
             {{QStringLiteral("U"), user},
              {QStringLiteral("D"), date},
              {QStringLiteral("E"), especie},
              {QStringLiteral("T"), descricao}});
    }
    qint64 recorded() { return count(QStringLiteral("KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO")); }
    // Counts the pending rows of one user only, so other users' rows can be checked apart.
    qint64 pendingOf(const QString& user) {
        return exec(
                   QStringLiteral("SELECT count(*) FROM KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE "
                                  "WHERE USUARIO = :U"),
                   {{QStringLiteral("U"), user}})
            .toLongLong();
    }

    std::unique_ptr<TF_Erro> erro;
};

TEST_F(ErroTest, ShowsTheDatabasesWordingAndKeepsTheRawText) {
    ui::ScriptedModals script;
    QString shown;
    script.OnForm([&](QWidget& form) { shown = static_cast<TF_Erro&>(form).Memo1->toPlainText(); });
    const QString raw =
        QStringLiteral("ORA-20001: Saldo insuficiente para a baixa.\nORA-06512: at line 3");
    // Worked case: the raw text has two lines. The box shows the first message without its code
    // prefix, while MensagemTecnica keeps the full raw text.
    erro->Translate(nullptr, error(raw));
    EXPECT_EQ(shown, QStringLiteral("Saldo insuficiente para a baixa."));
    EXPECT_EQ(erro->MensagemTecnica(), raw);
    ASSERT_EQ(script.Shown().size(), 1);
    EXPECT_EQ(script.Shown()[0].formName, QStringLiteral("F_Erro"));
    EXPECT_EQ(script.Shown()[0].title, QStringLiteral("Mensagem"));
}

TEST_F(ErroTest, OnlyTheUpperCaseMarkerLeadsToTheAccountingPath) {
    pending(QStringLiteral("KORVA"), QStringLiteral("01/12/2026"), QStringLiteral("NFE"),
            QStringLiteral("x"));
    ui::ScriptedModals script;
    // The lower-case marker takes the ordinary path, so the pending row is left in place.
    erro->Translate(nullptr, error(QStringLiteral("falha ctb_online no lançamento")));
    ASSERT_EQ(script.Shown().size(), 1);
    EXPECT_EQ(script.Shown()[0].formName, QStringLiteral("F_Erro"));
    EXPECT_EQ(pendingOf(QStringLiteral("KORVA")), 1);  // nothing recorded or cleared
}

TEST_F(ErroTest, CopyingTheTechnicalInformationGivesFiveLines) {
    ui::ScriptedModals script;
    erro->Translate(
        nullptr, error(QStringLiteral("ORA-00001: unique constraint (KORVA_MAT.PK_X) violated")));
    QGuiApplication::clipboard()->clear();
    erro->Copiarinformaestcnicas1->trigger();
    // The clipboard text uses CRLF line breaks. For a unique-constraint error the shown message is
    // the duplicate-record wording, while the raw text follows the technical heading.
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(
        lines,
        QStringList({QStringLiteral("****** Mensagem Exibida ******"),
                     QStringLiteral(
                         "Registro já cadastrado! Verifique os campos que não podem se repetir."),
                     QString(), QStringLiteral("****** Mensagem Técnica ******"),
                     QStringLiteral("ORA-00001: unique constraint (KORVA_MAT.PK_X) violated")}));
}

TEST_F(ErroTest, EnterClosesTheBoxThroughItsMenu) {
    ui::ScriptedModals script;
    script.OnForm([](QWidget& form) {
        // Return reaches the box's menu shortcut, which closes it with mrOk.
        press(form, Qt::Key_Return);
        EXPECT_FALSE(form.isVisible());
    });
    erro->Translate(nullptr, error(QStringLiteral("ORA-20001: x")));
    ASSERT_EQ(script.Shown().size(), 1);
    EXPECT_EQ(script.Shown()[0].result, ui::mrOk);
}

TEST_F(ErroTest, AFailingTranslationReportsTheNewError) {
    // With the session detached, the translation itself fails. Called directly, the new error
    // propagates and nothing is shown.
    module->Database1->Detach();  // the session is lost
    {
        ui::ScriptedModals script;
        EXPECT_THROW(erro->Translate(nullptr, error(QStringLiteral("ORA-20001: primeiro"))),
                     db::DatabaseError);
        EXPECT_TRUE(script.Shown().isEmpty());
    }
    installHandler();
    ui::ScriptedModals script;
    // Through Guarded with the handler installed, the failure appears as one error-icon message
    // that does not contain the first error's text.
    ui::Guarded(nullptr, [] { throw db::DatabaseError(QStringLiteral("ORA-20001: primeiro")); });
    ASSERT_EQ(script.Shown().size(), 1);
    EXPECT_EQ(script.Shown()[0].kind, ui::ShownModal::Kind::Message);
    EXPECT_FALSE(script.Shown()[0].text.contains(QLatin1String("primeiro")));
    EXPECT_EQ(script.Shown()[0].icon, ui::Icon::Error);
}

TEST_F(ErroTest, AnErrorWhileTheBoxIsShownGetsABoxOfItsOwn) {
    installHandler();
    ui::ScriptedModals script;
    QString nestedText;
    // The first callback runs while the first box is up and raises a second error. That error must
    // get its own form, the second callback, which reads "segundo" and closes it. The first box
    // must keep its own text and technical message.
    script
        .OnForm([&](QWidget&) {
            ui::Guarded(nullptr,
                        [] { throw db::DatabaseError(QStringLiteral("ORA-20001: segundo")); });
        })
        .OnForm([&](QWidget& form) {
            nestedText = static_cast<TF_Erro&>(form).Memo1->toPlainText();
            press(form, Qt::Key_Return);
        });
    ui::Guarded(nullptr, [] { throw db::DatabaseError(QStringLiteral("ORA-20001: primeiro")); });
    ASSERT_EQ(script.Shown().size(), 2);
    EXPECT_EQ(nestedText, QStringLiteral("segundo"));
    EXPECT_EQ(erro->Memo1->toPlainText(), QStringLiteral("primeiro"));
    EXPECT_EQ(erro->MensagemTecnica(), QStringLiteral("ORA-20001: primeiro"));
    // The box works as before afterwards.
    ui::Guarded(nullptr, [] { throw db::DatabaseError(QStringLiteral("ORA-20001: terceiro")); });
    EXPECT_EQ(script.Shown().size(), 3);
    EXPECT_EQ(erro->Memo1->toPlainText(), QStringLiteral("terceiro"));
}

class InconsistenciaTest : public ErroTest {
protected:
    void SetUp() override {
        ErroTest::SetUp();
        // 300 'x' characters plus " fim" gives 304 characters, more than the 250 the list grid
        // shows, while the report must print the text whole.
        longText = QString(300, QLatin1Char('x')) + QStringLiteral(" fim");
        // The first KORVA row has the later date and the second the earlier. The DEMO row belongs
        // to another user and must survive.
        pending(QStringLiteral("KORVA"), QStringLiteral("05/12/2026"), QStringLiteral("NFS"),
                QStringLiteral("Conta contábil do serviço não informada"));
        pending(QStringLiteral("KORVA"), QStringLiteral("02/12/2026"), QStringLiteral("NFE"),
                longText);
        pending(QStringLiteral("DEMO"), QStringLiteral("01/12/2026"), QStringLiteral("CTE"),
                QStringLiteral("outro usuário"));
    }
    const std::exception_ptr ctb =
        error(QStringLiteral("ORA-20100: CTB_ONLINE: lançamento rejeitado"));
    QString longText;
};

TEST_F(InconsistenciaTest, ListsTheRecordedInconsistenciesAndClearsThem) {
    ui::ScriptedModals script;
    QStringList titles;
    QStringList especies;
    QString empresa, periodo, descricao;
    script.OnForm([&](QWidget& form) {
        auto& f = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(form);
        QTableView* grid = f.cxGrid1DBTableView1;
        QHeaderView* header = grid->horizontalHeader();
        const int columns = grid->model()->columnCount();
        // Titles are read in visual order, so the check sees the columns as the user sees them.
        for (int visual = 0; visual < columns; ++visual) {
            const int logical = header->logicalIndex(visual);
            titles << grid->model()->headerData(logical, Qt::Horizontal).toString();
        }
        while (grid->model()->canFetchMore({})) grid->model()->fetchMore({});
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            especies << grid->model()->index(row, header->logicalIndex(3)).data().toString();
        descricao = grid->model()->index(0, header->logicalIndex(5)).data().toString();
        empresa = f.sEmpresaContabil;
        periodo = f.sPeriodoContabil;
        EXPECT_TRUE(
            f.cxGrid1DBTableView1->findChild<QWidget*>(QStringLiteral("Footer"))->isVisible());
        // While the list is shown, both KORVA rows are in the recorded table. After it closes, the
        // table must be empty again.
        EXPECT_EQ(recorded(), 2);  // recorded while the list is shown
    });
    erro->Translate(nullptr, ctb);

    ASSERT_EQ(script.Shown().size(), 1);
    EXPECT_EQ(script.Shown()[0].formName,
              QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    EXPECT_EQ(script.Shown()[0].title, QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(titles, QStringList({QStringLiteral("Empresa"), QStringLiteral("Data"),
                                   QStringLiteral("Chave"), QStringLiteral("Espécie"),
                                   QStringLiteral("Documento"), QStringLiteral("Descrição")}));
    // The species are ordered by date, so the earlier row (NFE) comes first.
    EXPECT_EQ(especies, QStringList({QStringLiteral("NFE"), QStringLiteral("NFS")}));  // by date
    EXPECT_EQ(descricao, longText.left(250));
    EXPECT_EQ(empresa, QStringLiteral("FRIGORÍFICO VALE DO TAQUARI S.A."));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} a \\d\\d/\\d\\d/\\d{4}$"))
                    .match(periodo)
                    .hasMatch())
        << periodo.toStdString();
    EXPECT_EQ(recorded(), 0);
    EXPECT_EQ(pendingOf(QStringLiteral("KORVA")), 0);
    EXPECT_EQ(pendingOf(QStringLiteral("DEMO")), 1);  // another user's stay
    // An empty MensagemTecnica means the error box itself was never filled for this error.
    EXPECT_EQ(erro->MensagemTecnica(), QString());    // the message itself is not shown
}

TEST_F(InconsistenciaTest, NothingRecordedShowsNothing) {
    // With no pending rows for the user, nothing is shown and nothing is recorded.
    exec(QStringLiteral(
        "DELETE KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE WHERE USUARIO = 'KORVA'"));
    ui::ScriptedModals script;
    erro->Translate(nullptr, ctb);
    EXPECT_TRUE(script.Shown().isEmpty());
    EXPECT_EQ(recorded(), 0);
}

TEST_F(InconsistenciaTest, TheInconsistenciesAreClearedAlsoWhenShowingFails) {
    ui::ScriptedModals script;
    // The show throws from inside, yet the rows must still be cleared and the global form pointer
    // set back to null.
    script.OnForm([](QWidget&) { throw std::runtime_error("falhou ao mostrar"); });
    EXPECT_THROW(erro->Translate(nullptr, ctb), std::runtime_error);
    EXPECT_EQ(recorded(), 0);
    EXPECT_EQ(pendingOf(QStringLiteral("KORVA")), 0);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

TEST_F(InconsistenciaTest, EscClosesTheList) {
    ui::ScriptedModals script;
    bool closed = false;
    script.OnForm([&](QWidget& form) {
        press(form, Qt::Key_Escape);
        closed = !form.isVisible();
    });
    erro->Translate(nullptr, ctb);
    EXPECT_TRUE(closed);
}

TEST_F(InconsistenciaTest, RestoringTheMinimisedListKeepsTheUsersColumnOrder) {
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& form) {
        auto& f = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(form);
        QHeaderView* header = f.cxGrid1DBTableView1->horizontalHeader();
        // Logical section 5 is moved to visual position 0. Minimising and restoring must not reset
        // the header.
        header->moveSection(5, 0);  // "Descrição" dragged to the front
        const int first = header->logicalIndex(0);
        f.showMinimized();
        QApplication::processEvents();
        f.showNormal();
        QApplication::processEvents();
        EXPECT_EQ(header->logicalIndex(0), first);
    });
    erro->Translate(nullptr, ctb);
}

TEST_F(InconsistenciaTest, TheReportListsEveryInconsistencyInFull) {
    // Records the pending rows through the package directly, then builds the form with Cria
    // without showing it. pplbEmpresa stays "-" until RelatorioBeforePrint copies the company and
    // period.
    exec(QStringLiteral("BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;"));
    const auto form = TF_ProcessarContabilizacaoInconsistencia::Cria();
    EXPECT_EQ(form->pplbEmpresa, QStringLiteral("-"));
    form->RelatorioBeforePrint();
    EXPECT_EQ(form->pplbEmpresa, form->sEmpresaContabil);
    EXPECT_EQ(form->pplbPeriodo, form->sPeriodoContabil);
    const QString text = form->Relatorio()->toPlainText();
    for (const QString& expected :
         {QStringLiteral("Relação Inconsistências Contabilização"),
          QStringLiteral("Empresa: FRIGORÍFICO VALE DO TAQUARI S.A."), QStringLiteral("Período: "),
          QStringLiteral("Espécie"), QStringLiteral("Documento"), QStringLiteral("Descrição"),
          QStringLiteral("NF-NFS"), QStringLiteral("02/12/2026"), longText,
          QStringLiteral("Conta contábil do serviço não informada")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("inconsistencias.pdf")));
    // Prints to a PDF in a temporary directory. The size over 1000 bytes only checks that pages
    // were drawn.
    form->Imprime(printer);
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 1000);
}

TEST(LanguageTest, SwitchingTheLanguageRetranslatesOpenWindows) {
    TsiLangDispatcher dispatcher;
    TF_Erro form;
    form.show();
    // Posted events are flushed so that open windows have applied the retranslation before the
    // checks.
    const auto switchTo = [&](int language) {
        dispatcher.SetActiveLanguage(language);
        QCoreApplication::sendPostedEvents();
    };
    // Languages 1 to 3 switch the texts. The unknown values 7 and 0 leave language 1 active.
    // SpeedButton1 keeps "&OK" in every language.
    const struct {
        int language;
        int active;
        const char* caption;
        const char* copy;
    } cases[] = {
        {3, 3, "Message", "Copy technical information"},
        {2, 2, "Mensaje", "Copiar información técnica"},
        {1, 1, "Mensagem", "Copiar informações técnicas"},
        {3, 3, "Message", "Copy technical information"},
        {7, 1, "Mensagem", "Copiar informações técnicas"},
        {0, 1, "Mensagem", "Copiar informações técnicas"},
    };
    for (const auto& c : cases) {
        switchTo(c.language);
        EXPECT_EQ(dispatcher.ActiveLanguage(), c.active);
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption)) << c.language;
        EXPECT_EQ(form.Copiarinformaestcnicas1->text(), QString::fromUtf8(c.copy)) << c.language;
        EXPECT_EQ(form.SpeedButton1->text(), QStringLiteral("&OK"));
    }
    // A form made while a language is active starts in it.
    switchTo(2);
    // A form created after switching to 2 starts in that language. The language is set back to 1
    // at the end.
    TF_Erro later;
    EXPECT_EQ(later.Fechar1->text(), QStringLiteral("Cerrar"));
    switchTo(1);
}
