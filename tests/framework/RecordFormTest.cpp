// The record form bases driven through the example registry, as a user would.

#include <QAction>
#include <QRadioButton>
#include <QTranslator>

#include "db/Errors.h"
#include "Exemplo.h"
#include "FormsFixture.h"
#include "ui/GridViews.h"
#include "ui/Modal.h"

namespace {

// Code 1 "Parafuso" is active, and code 2 "Porca" is inactive with one item under it. The list
// query is open before any form is built on it.
class RecordFormTest : public FormsTest {
protected:
    RecordFormTest() {
        Exec(
            QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO, ATIVO) "
                           "VALUES (1, 'Parafuso', 1)"));
        Exec(
            QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO, ATIVO) "
                           "VALUES (2, 'Porca', 0)"));
        // This item is why the database refuses to delete code 2 in the delete test.
        Exec(
            QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO_ITEM (CODIGO, ITEM, DESCRICAO) "
                           "VALUES (2, 1, 'Sextavada')"));
        lista.Q_Exemplo->Open();
    }

    // Reads the table, not the list's dataset, so a test sees what reached the database.
    QString Descricao(int codigo) {
        return Value(QStringLiteral("SELECT DESCRICAO FROM KORVA_MAT.EXEMPLO WHERE CODIGO = %1")
                         .arg(codigo));
    }
    // With this row in place, the record form opens view-only, as the view-only test checks;
    // deleting the table's rows lifts it.
    void RestringeAlteracao() {
        Exec(
            QStringLiteral("INSERT INTO KORVA.RESTRICAO_PROGRAMA (USUARIO, PROGRAMA, NO_UPDATE) "
                           "VALUES ('KORVA', 0, 1)"));
    }

    TExemplo lista;
};

// Everything a view-only opening switches off, and how each looks now: a grid of each kind.
struct SwitchedOff {
    // Enabled state of the buttons and menu items, then the read-only state of each of the three
    // kinds of item grid.
    bool novo, grava, sair, novo1, grava1, sair1, adiciona1;
    bool plainReadOnly, tableViewReadOnly, bandedViewReadOnly;
};

SwitchedOff Look(TDetailGridBase& f) {
    return {f.B_Novo->isEnabled(),
            f.B_Grava->isEnabled(),
            f.B_Sair->isEnabled(),
            f.Novo1->isEnabled(),
            f.Grava1->isEnabled(),
            f.Sair1->isEnabled(),
            f.Adiciona1->isEnabled(),
            Find<TDBGrid>(f, "G_Itens")->ReadOnly(),
            Find<TcxGridDBTableView>(f, "cxGridItensTV")->ReadOnly(),
            Find<TcxGridDBBandedTableView>(f, "cxGridItensBandTV")->ReadOnly()};
}

}  // namespace

// Fills every kind of control through keys and clicks, saves with B_Grava, and reads the stored
// row back as one '|'-joined string.
TEST_F(RecordFormTest, NewRecordTypedInEveryControlIsSaved) {
    TF_Exemplo_Detalhe form(lista.DS_Exemplo);
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        EXPECT_EQ(QApplication::focusWidget(), Find(f, "E_Codigo"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        // Return in the code editor moves the focus on instead of saving; in the memo below it
        // inserts a line break.
        Press(Qt::Key_Return);  // Enter moves on
        EXPECT_EQ(QApplication::focusWidget(), Find(f, "E_Descricao"));
        Keys(QApplication::focusWidget(), QStringLiteral("Arruela d'água"));
        Check(Find(f, "CB_Ativo"));
        Check(Find<TDBRadioGroup>(f, "RG_Origem")->Button(1));
        // Plain digits: "15032024" comes back as 15/03/2024, and "1234.5" is formatted by
        // FM9990.00 as 1234.50.
        Type(Find(f, "D_Cadastro"), QStringLiteral("15032024"));
        Type(Find(f, "N_Valor"), QStringLiteral("1234.5"));
        Type(Find(f, "M_Observacao"), QStringLiteral("linha 1"));
        Press(Qt::Key_Return);  // a line break in the memo
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("linha 2"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    form.NovoRegistro(lista.Q_Exemplo);

    EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join('\n').toStdString();
    EXPECT_EQ(Value(QStringLiteral(
                  "SELECT DESCRICAO || '|' || ATIVO || '|' || ORIGEM || '|' || "
                  "TO_CHAR(DATA_CADASTRO, 'DD/MM/YYYY') || '|' || TO_CHAR(VALOR, 'FM9990.00') "
                  "|| '|' || OBSERVACAO FROM KORVA_MAT.EXEMPLO WHERE CODIGO = 3")),
              QStringLiteral("Arruela d'água|1|I|15/03/2024|1234.50|linha 1\nlinha 2"));
    // After a save the list is browsing again, with nothing pending and no transaction left open.
    EXPECT_EQ(lista.Q_Exemplo->State(), db::DataSetState::Browse);
    EXPECT_FALSE(lista.Q_Exemplo->UpdatesPending());
    EXPECT_FALSE(database_.InTransaction());
}

TEST_F(RecordFormTest, CloseAsksOnlyWhenSomethingChanged) {
    TF_Exemplo_Detalhe form(lista.DS_Exemplo);
    struct Case {
        const char* typed;
        int answer;
        bool staysOpen;
        const char* stored;
    };
    const Case cases[] = {
        {"", ui::mrNone, false, "Parafuso"},    // untouched: nothing asked
        {"X", ui::mrCancel, true, "Parafuso"},  // Cancel keeps it open
        {"X", ui::mrNo, false, "Parafuso"},     // No drops the change
        {"X", ui::mrYes, false, "ParafusoX"},   // Yes saves it
    };
    // Each case starts on code 1 "Parafuso". End puts the cursor after the text, so "X" is
    // appended and a Yes stores "ParafusoX".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        lista.Q_Exemplo->First();
        ui::ScriptedModals script;
        // An answer is queued only in the cases where the close question is expected.
        if (c.answer != ui::mrNone) script.Answer(c.answer);
        bool openAfterEsc = false;
        script.OnForm([&](QWidget& f) {
            Activate(&f);
            QWidget* descricao = Find(f, "E_Descricao");
            EXPECT_EQ(QApplication::focusWidget(), descricao);
            QTest::keyClick(descricao, Qt::Key_End);
            QTest::keyClicks(descricao, QString::fromLatin1(c.typed));
            Press(Qt::Key_Escape);
            openAfterEsc = f.isVisible();
        });
        form.AlteraRegistro(lista.Q_Exemplo);
        EXPECT_EQ(openAfterEsc, c.staysOpen);
        const QStringList expected =
            c.answer == ui::mrNone
                ? QStringList()
                : QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")};
        EXPECT_EQ(script.Messages(), expected);
        // After No or Cancel the list shows the stored value too, so the typed change is gone from
        // both the table and the dataset.
        EXPECT_EQ(Descricao(1), QString::fromLatin1(c.stored));
        EXPECT_EQ(lista.Q_Exemplo->State(), db::DataSetState::Browse);
        EXPECT_EQ(lista.Q_Exemplo->FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
                  QString::fromLatin1(c.stored));
    }
}

// A save refused by the database keeps the form open with what was typed, shows the database's
// message, and leaves no transaction and no row behind.
TEST_F(RecordFormTest, FailingInsertKeepsTheFormOpenWithTheValuesAndCommitsNothing) {
    TF_Exemplo_Detalhe form(lista.DS_Exemplo);
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        Type(Find(f, "E_Codigo"), QStringLiteral("1"));  // already taken
        Type(Find(f, "E_Descricao"), QStringLiteral("Rebite"));
        // Typed with a comma, "7,25" is read as 7.25.
        Type(Find(f, "N_Valor"), QStringLiteral("7,25"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);

        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(script.Messages().size(), 1);
        EXPECT_TRUE(script.Messages()[0].contains(QLatin1String("ORA-00001")));
        EXPECT_FALSE(database_.InTransaction());
        EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO")), 2);
        EXPECT_EQ(lista.Q_Exemplo->State(), db::DataSetState::Edit);
        EXPECT_EQ(Find<TDBEdit>(f, "E_Descricao")->text(), QStringLiteral("Rebite"));
        EXPECT_EQ(Find<TDBNumEdit>(f, "N_Valor")->Value(), 7.25);

        // Mended, the same row saves.
        QLineEdit* codigo = Find<QLineEdit>(f, "E_Codigo");
        // Selecting first makes "5" replace the taken code 1; this time the save succeeds and the
        // form closes.
        codigo->selectAll();
        Type(codigo, QStringLiteral("5"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    form.NovoRegistro(lista.Q_Exemplo);
    EXPECT_EQ(Descricao(5), QStringLiteral("Rebite"));
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO")), 3);
}

TEST_F(RecordFormTest, FailingOnCommitRollsBackTheRowWrittenBeforeIt) {
    TF_Exemplo_Detalhe form(lista.DS_Exemplo);
    // The hook throws after the row has been written, so the save must roll that write back.
    form.OnCommit = [](bool) { throw db::DatabaseError(QStringLiteral("ORA-20001: falhou")); };
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        Type(Find(f, "E_Codigo"), QStringLiteral("9"));
        Type(Find(f, "E_Descricao"), QStringLiteral("Porca borboleta"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
    });
    form.NovoRegistro(lista.Q_Exemplo);
    EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("ORA-20001: falhou")});
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO"), QStringLiteral("CODIGO = 9")), 0);
    EXPECT_FALSE(database_.InTransaction());

    // A delete whose commit hook fails leaves the row in the table and in the list.
    lista.Q_Exemplo->First();
    // Yes lets the delete go ahead until the failing hook stops it. ExcluiRegistro passes the
    // error on to the caller.
    script.Answer(ui::mrYes);
    EXPECT_THROW(form.ExcluiRegistro(lista.Q_Exemplo), db::DatabaseError);
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO"), QStringLiteral("CODIGO = 1")), 1);
    EXPECT_EQ(lista.Q_Exemplo->RecordCount(), 2);
}

// While the caller holds a transaction open, the form writes inside it and never commits or rolls
// it back. The failing save leaves the caller's row 7 in place, and the good save of 8 waits on
// the caller.
TEST_F(RecordFormTest, SaveInsideAnOuterTransactionJoinsItAndIsPendingAgainAfterItsRollback) {
    TF_Exemplo_Detalhe form(lista.DS_Exemplo);
    database_.StartTransaction();
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO) VALUES (7, 'Antes')"));
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        Type(Find(f, "E_Codigo"), QStringLiteral("1"));  // fails: the outer work must survive
        Type(Find(f, "E_Descricao"), QStringLiteral("Dentro"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(database_.InTransaction());
        EXPECT_EQ(Descricao(7), QStringLiteral("Antes"));

        QLineEdit* codigo = Find<QLineEdit>(f, "E_Codigo");
        codigo->selectAll();
        Type(codigo, QStringLiteral("8"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    form.NovoRegistro(lista.Q_Exemplo);
    ASSERT_TRUE(database_.InTransaction());  // the form did not commit someone else's work
    EXPECT_EQ(Descricao(8), QStringLiteral("Dentro"));
    database_.Rollback();
    // After the caller's rollback, neither 7 nor 8 is in the table.
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO"), QStringLiteral("CODIGO IN (7, 8)")), 0);

    // The row the database lost is still the user's, pending, and a save writes it.
    EXPECT_TRUE(lista.Q_Exemplo->UpdatesPending());
    ASSERT_TRUE(lista.Q_Exemplo->Locate(QStringLiteral("CODIGO"), 8));
    EXPECT_EQ(lista.Q_Exemplo->FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
              QStringLiteral("Dentro"));
    // The row is still pending in the list, so saving it again, now outside any transaction,
    // writes and commits it.
    script.OnForm([](QWidget& f) { QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton); });
    form.AlteraRegistro(lista.Q_Exemplo);
    EXPECT_EQ(Descricao(8), QStringLiteral("Dentro"));
    EXPECT_FALSE(lista.Q_Exemplo->UpdatesPending());

    // A delete inside an outer transaction goes the same way.
    database_.StartTransaction();
    // The delete also joins the caller's transaction. After the rollback the row is back in the
    // table but stays out of the list, pending, until ApplyUpdates writes the delete.
    ASSERT_TRUE(lista.Q_Exemplo->Locate(QStringLiteral("CODIGO"), 1));
    script.Answer(ui::mrYes);
    form.ExcluiRegistro(lista.Q_Exemplo);
    EXPECT_TRUE(database_.InTransaction());
    database_.Rollback();
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO"), QStringLiteral("CODIGO = 1")), 1);
    EXPECT_TRUE(lista.Q_Exemplo->UpdatesPending());
    EXPECT_FALSE(lista.Q_Exemplo->Locate(QStringLiteral("CODIGO"), 1));
    database_.ApplyUpdates({lista.Q_Exemplo});
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO"), QStringLiteral("CODIGO = 1")), 0);
    EXPECT_FALSE(lista.Q_Exemplo->UpdatesPending());
}

// B_Novo saves 5 and starts a new row inside the caller's transaction, then B_Grava saves 6.
// Nothing is left unsaved, so closing asks nothing.
TEST_F(RecordFormTest, SavesInsideAnOuterTransactionAreConfirmedByItsCommit) {
    TF_Exemplo_Detalhe form(lista.DS_Exemplo);
    database_.StartTransaction();
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        Type(Find(f, "E_Codigo"), QStringLiteral("5"));
        Type(Find(f, "E_Descricao"), QStringLiteral("Arruela"));
        // Saves and starts another row in the same transaction: the first is not written
        // twice (its key would be refused).
        QTest::mouseClick(Find(f, "B_Novo"), Qt::LeftButton);
        Type(Find(f, "E_Codigo"), QStringLiteral("6"));
        Type(Find(f, "E_Descricao"), QStringLiteral("Rebite"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
        EXPECT_FALSE(f.isVisible()) << "nothing is left to save: no question";
    });
    form.NovoRegistro(lista.Q_Exemplo);
    EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join('\n').toStdString();
    ASSERT_TRUE(database_.InTransaction());
    database_.Commit();
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO"), QStringLiteral("CODIGO IN (5, 6)")), 2);
    EXPECT_FALSE(lista.Q_Exemplo->UpdatesPending());
    ASSERT_TRUE(lista.Q_Exemplo->Locate(QStringLiteral("CODIGO"), 6));
    // Marked unmodified once written, so the later ApplyUpdates writes nothing again. The table
    // ends with 1, 2, 5 and 6.
    EXPECT_EQ(lista.Q_Exemplo->UpdateStatus(), db::UpdateStatus::Unmodified);
    lista.Q_Exemplo->ApplyUpdates();  // nothing to write again
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO")), 4);
}

TEST_F(RecordFormTest, MinimisingAndRestoringTheFormRunsNoHandlerAgain) {
    TF_Exemplo_Detalhe form(lista.DS_Exemplo);
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        EXPECT_EQ(QApplication::focusWidget(), Find(f, "E_Codigo"));
        Type(Find(f, "E_Descricao"), QStringLiteral("Arruela"));
        // Each processEvents delivers the hide and show events before the checks run.
        f.showMinimized();
        QApplication::processEvents();
        f.showNormal();
        QApplication::processEvents();
        EXPECT_EQ(f.focusWidget(), Find(f, "E_Descricao")) << "the show handler focused again";
        EXPECT_EQ(Find<TDBEdit>(f, "E_Descricao")->text(), QStringLiteral("Arruela"));
        EXPECT_EQ(lista.Q_Exemplo->State(), db::DataSetState::Insert);
    });
    form.NovoRegistro(lista.Q_Exemplo);
}

// The three answers are used in order: No keeps code 1, Yes on code 2 is refused by the database
// because of its item, and Yes on code 1 deletes it.
TEST_F(RecordFormTest, DeleteAsksAndARefusedDeleteKeepsTheRow) {
    TF_Exemplo_Detalhe form(lista.DS_Exemplo);
    ui::ScriptedModals script;
    script.Answer(ui::mrNo).Answer(ui::mrYes).Answer(ui::mrYes);
    form.ExcluiRegistro(lista.Q_Exemplo);  // No
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO")), 2);

    lista.Q_Exemplo->Last();  // 2 has an item: the database refuses
    EXPECT_THROW(form.ExcluiRegistro(lista.Q_Exemplo), db::DatabaseError);
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO"), QStringLiteral("CODIGO = 2")), 1);
    EXPECT_EQ(lista.Q_Exemplo->RecordCount(), 2);
    // The refused delete leaves the row in the table and the list, and no transaction open.
    EXPECT_FALSE(database_.InTransaction());

    lista.Q_Exemplo->First();
    form.ExcluiRegistro(lista.Q_Exemplo);
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO"), QStringLiteral("CODIGO = 1")), 0);
    EXPECT_EQ(lista.Q_Exemplo->RecordCount(), 1);
    EXPECT_EQ(script.Messages()[0], QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(script.Shown()[0].title, QStringLiteral("Confirmação"));
}

TEST_F(RecordFormTest, ViewOnlyOpeningLeavesOnlySairAndALaterNewRestores) {
    TF_Exemplo_Detalhe form(lista.DS_Exemplo);
    // The same items in the two grid views a record form may hold instead of a plain grid.
    auto* tableView = new TcxGridDBTableView(form.ClientArea);
    tableView->setObjectName(QStringLiteral("cxGridItensTV"));
    auto* bandedView = new TcxGridDBBandedTableView(form.ClientArea);
    bandedView->setObjectName(QStringLiteral("cxGridItensBandTV"));
    // Both views are TDBGrid subclasses, so SetDataSource binds them like the plain grid.
    for (TDBGrid* grid : {static_cast<TDBGrid*>(tableView), static_cast<TDBGrid*>(bandedView)})
        grid->SetDataSource(form.DS_Itens);
    const SwitchedOff editable{true, true, true, true, true, true, true, false, false, false};
    const SwitchedOff viewOnly{false, false, true, false, false, true, false, true, true, true};
    RestringeAlteracao();
    ui::ScriptedModals script;
    // The second opening checks that view-only does not toggle back after the first.
    for (int opening = 0; opening < 2; ++opening) {  // twice in a row, then New
        script.OnForm([&](QWidget& f) {
            Activate(&f);
            const SwitchedOff now = Look(form);
            // Only B_Sair and Sair1 stay enabled, and all three grids are read-only.
            EXPECT_EQ(std::memcmp(&now, &viewOnly, sizeof now), 0);
            Type(Find(f, "E_Descricao"), QStringLiteral("Z"));  // editors stay editable
            Press(Qt::Key_Escape);                              // closing asks nothing
            EXPECT_FALSE(f.isVisible());
        });
        form.AlteraRegistro(lista.Q_Exemplo);
    }
    EXPECT_TRUE(script.Messages().isEmpty());
    EXPECT_EQ(Descricao(1), QStringLiteral("Parafuso"));

    // Removes the restriction, so the next opening must turn everything back on.
    Exec(QStringLiteral("DELETE KORVA.RESTRICAO_PROGRAMA"));
    script.OnForm([&](QWidget&) {
        const SwitchedOff now = Look(form);
        EXPECT_EQ(std::memcmp(&now, &editable, sizeof now), 0);
    });
    form.NovoRegistro(lista.Q_Exemplo);
    EXPECT_EQ(form.SavedObjectsCount(), 0);
}

// Code 0 is refused when saving. The focus stays in the code editor, and leaving it with Tab is
// refused as well.
TEST_F(RecordFormTest, ARefusedCodeStopsTheSaveAndKeepsTheFocus) {
    TF_Exemplo_Detalhe form(lista.DS_Exemplo);
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        QWidget* codigo = Find(f, "E_Codigo");
        Type(Find(f, "E_Descricao"), QStringLiteral("Nada"));
        Type(codigo, QStringLiteral("0"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);  // the button takes no focus
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), codigo);
        Press(Qt::Key_Tab);  // nor can the user leave
        EXPECT_EQ(QApplication::focusWidget(), codigo);
    });
    form.NovoRegistro(lista.Q_Exemplo);
    // Two messages: one from the save, one from the Tab.
    EXPECT_EQ(script.Messages(), QStringList(2, QStringLiteral("Código deve ser maior que zero.")));
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO")), 2);
}

TEST_F(RecordFormTest, SecondGenerationChecksTheFocusedControlAndSpeaksTheLanguage) {
    // Gives English only for the delete question and the "&Novo" caption in the listed contexts.
    // The empty string returned for everything else means no translation in Qt.
    struct English : QTranslator {
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            if (QByteArray(source) == "Deseja excluir registro?" &&
                (QByteArray(context) == "TF_DetailGrid5" ||
                 QByteArray(context) == "TF_DetailGrid2"))
                return QStringLiteral("Do you delete record?");
            if (QByteArray(context) == "TF_DetailGrid5" && QByteArray(source) == "&Novo")
                return QStringLiteral("&New");
            return {};
        }
        bool isEmpty() const override { return false; }
    } english;
    TF_Exemplo_Detalhe form2(lista.DS_Exemplo);
    TF_Exemplo_Detalhe5 form5(lista.DS_Exemplo);
    QCoreApplication::installTranslator(&english);
    // Delivers at once the LanguageChange event that installing a translator posts, so the forms
    // retranslate before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    ui::ScriptedModals script;
    script.Answer(ui::mrNo).Answer(ui::mrNo);
    // Both questions are asked while the translator is installed and both are answered No. Only
    // form5's question comes out in English, as the expected messages show.
    form5.ExcluiRegistro(lista.Q_Exemplo, true, 0);
    form2.ExcluiRegistro(lista.Q_Exemplo);
    EXPECT_EQ(form5.B_Novo->text(), QStringLiteral("&New"));
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(script.Messages(), (QStringList{QStringLiteral("Do you delete record?"),
                                              QStringLiteral("Deseja excluir registro?")}));
    EXPECT_EQ(form5.B_Novo->text(), QStringLiteral("&Novo"));

    // Without asking, 6 is yes.
    form5.ExcluiRegistro(lista.Q_Exemplo, false, ui::mrYes);
    // ExcluiRegistro with false and mrYes deletes the current row, code 1, without asking.
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO"), QStringLiteral("CODIGO = 1")), 0);

    // What is being typed in the focused control counts before the close question.
    script.Answer(ui::mrCancel).Answer(ui::mrYes);
    // Queued answers: Cancel to the first question, Yes to the second. The value still being typed
    // in N_Valor counts as a change, so the first Escape asks and Cancel keeps the form open. The
    // second Escape is answered Yes and stores "3,5" as 3.5 on code 2, the current row now that 1
    // is gone.
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        EXPECT_EQ(QApplication::focusWidget(), Find(f, "E_Descricao"));
        Type(Find(f, "N_Valor"), QStringLiteral("3,5"));
        Press(Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
        Press(Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    form5.AlteraRegistro(lista.Q_Exemplo);
    EXPECT_EQ(Value(QStringLiteral("SELECT VALOR FROM KORVA_MAT.EXEMPLO WHERE CODIGO = 2")),
              QStringLiteral("3.5"));
}
