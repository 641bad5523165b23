// The lookup dialogs: searching, choosing, sorting, and what comes back.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaGlobal2.h"
#include "framework/PesquisaGlobal5.h"
#include "framework/PesquisaGlobal5Report.h"
#include "db/Errors.h"
#include "FormsFixture.h"
#include "ui/Modal.h"

namespace {

// The statement most tests here open: its quoted aliases make "Código" the first field and
// "Descrição" the second, and those are the names the dialogs offer for searching and the grid
// shows as titles.
const QString kStatement =
    QStringLiteral("SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM KORVA_MAT.EXEMPLO");

// Inserts six rows coded 1 to 6 in the listed order. So 3 is the row with a quote, 4 the one with
// a percent sign, 5 the one with a double dash, and 2 and 6 the two beginning with "Porca".
class PesquisaTest : public FormsTest {
protected:
    PesquisaTest() {
        // The INSERT below pastes each text straight into a literal, so the doubled quote here
        // stores a single one. The percent and double-dash rows give the search tests text that
        // SQL would otherwise read as a wildcard or a comment.
        const char* rows[] = {"Parafuso sextavado", "Porca",          "Arruela d''água",
                              "Desconto 50%",       "Traço -- duplo", "Porca borboleta"};
        // Pre-incremented at each use, so the first row gets 1.
        int codigo = 0;
        for (const char* descricao : rows)
            Exec(QStringLiteral(
                     "INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO) VALUES (%1, '%2')")
                     .arg(++codigo)
                     .arg(QString::fromUtf8(descricao)));
    }

    // The codes of the rows a dialog's query holds, in order.
    static QStringList Codes(db::Query* q) {
        // Reads column 0 of each buffered row by index instead of moving the cursor, so the
        // dialog's current record (RecNo) is left where the test put it.
        QStringList codes;
        for (int row = 0; row < q->RecordCount(); ++row)
            codes << q->Fields().at(0)->TextOf(q->BufferValue(row, 0));
        return codes;
    }
};

}  // namespace

// A search that leaves a single row closes the dialog without any further key and returns that
// row's code. A search with two rows waits for a choice in the grid.
TEST_F(PesquisaTest, Global5ChoosesTheOnlyRowASearchFinds) {
    TF_PesquisaGlobal5 dialog;
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        // The defaults put focus in the search box, so the keys typed next go straight into it.
        EXPECT_EQ(dialog.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("Descrição"));
        EXPECT_EQ(QApplication::focusWidget(), dialog.Word_Search);
        Keys(dialog.Word_Search, QStringLiteral("arruela"));
        // Return in the box runs the search; only row 3 contains "arruela" in any case, so the
        // dialog hides by itself.
        Press(Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(dialog.Open(kStatement, 1, 2, 3, pgWordSearch), QVariant(qint64(3)));
    // Open closes its query before returning, whatever was chosen.
    EXPECT_FALSE(dialog.Query->Active());

    // Two rows wait for the user, who chooses with Enter in the grid.
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        // "ar" is contained in "Arruela d'água" (3) and "Parafuso sextavado" (1) and in no other
        // description.
        Keys(dialog.Word_Search, QStringLiteral("ar"));
        Press(Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), dialog.DBGrid1);
        // Sorted by the "Descrição" passed as the last argument, so "Arruela" comes before
        // "Parafuso".
        EXPECT_EQ(Codes(dialog.Query), (QStringList{"3", "1"}));  // in the order asked for
        // The first row is current, so Enter in the grid chooses code 3.
        EXPECT_EQ(dialog.Query->RecNo(), 1);
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Open(kStatement, 1, 2, 3, pgWordSearch, QStringLiteral("Descrição")),
              QVariant(qint64(3)));
}

// Each typed text must end up whole inside the quoted LIKE pattern, upper-cased, with quotes
// doubled. A percent sign or double dash stays plain pattern text.
TEST_F(PesquisaTest, SearchTextsStayInsideTheirLiteral) {
    TF_PesquisaGlobal2 dialog;
    struct Case {
        const char* typed;
        const char* condition;
        QStringList codes;
    };
    // Worked case: "d'á" is upper-cased to "D'Á", and its quote is doubled into the literal
    // '%D''Á%'. The last text would change the statement if it left the literal; kept inside, it
    // matches no description, so no codes come back.
    const Case cases[] = {
        {"d'á", "WHERE Upper(\"Descrição\") LIKE '%D''Á%'", {"3"}},
        {"'", "WHERE Upper(\"Descrição\") LIKE '%''%'", {"3"}},
        {"50%", "WHERE Upper(\"Descrição\") LIKE '%50%%'", {"4"}},
        {"--", "WHERE Upper(\"Descrição\") LIKE '%--%'", {"5"}},
        {"' OR 1=1 --", "WHERE Upper(\"Descrição\") LIKE '%'' OR 1=1 --%'", {}},
    };
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        EXPECT_EQ(dialog.ComboBox2->currentText(), QStringLiteral("Contendo"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            dialog.Word_Search->clear();
            Keys(dialog.Word_Search, QString::fromUtf8(c.typed));
            QTest::mouseClick(dialog.B_Pesquisa, Qt::LeftButton);
            const QStringList lines = dialog.Query->SQL().Lines();
            // Six lines: the dialog's statement with marker comments around index 4. Index 4 holds
            // the single current condition, so a second search overwrites the first instead of
            // adding an AND.
            ASSERT_EQ(lines.size(), 6);  // the previous condition was replaced, not added to
            EXPECT_EQ(lines[3], QStringLiteral("/* Clausula WHERE */"));
            EXPECT_EQ(lines[4], QString::fromUtf8(c.condition));
            EXPECT_EQ(lines[5], QStringLiteral("/* Clausula ORDER BY */"));
            EXPECT_EQ(Codes(dialog.Query), c.codes);
        }
        EXPECT_TRUE(script.Messages().isEmpty());
    });
    // The handler never chooses a row, so Open gives an invalid QVariant.
    EXPECT_FALSE(dialog.Open(kStatement, 1, 2, 1, pgWordSearch).isValid());
}

TEST_F(PesquisaTest, CaseOptionsOperatorsAndSorting) {
    TF_PesquisaGlobal2 dialog;
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        // Sets the case option, operator and text, runs the search with F3, and returns the codes
        // found.
        const auto search = [&](QRadioButton* letterCase, const char* op, const char* text) {
            letterCase->setChecked(true);
            dialog.ComboBox2->setCurrentText(QString::fromLatin1(op));
            dialog.Word_Search->setText(QString::fromUtf8(text));
            Press(Qt::Key_F3);
            return Codes(dialog.Query);
        };
        // With RadioMinuscula, "POR" still finds the two descriptions starting with "Porca".
        // RadioIdentico compares the text as typed, so "por" finds none.
        EXPECT_EQ(search(dialog.RadioMinuscula, "Iniciado", "POR"), (QStringList{"2", "6"}));
        EXPECT_EQ(search(dialog.RadioIdentico, "Iniciado", "por"), QStringList());
        // Only "Porca borboleta" ends in "ta".
        EXPECT_EQ(search(dialog.RadioIdentico, "Finalizado", "ta"), (QStringList{"6"}));
        dialog.ComboBox1->setCurrentText(QStringLiteral("Código"));
        EXPECT_EQ(search(dialog.RadioIdentico, ">=", "5"), (QStringList{"5", "6"}));

        // A title click sorts ascending, every time, and keeps the condition.
        dialog.DBGrid1->OnTitleClick(dialog.Query->FieldByName(QStringLiteral("Descrição")));
        // The ">=" 5 search left codes 5 "Traço -- duplo" and 6 "Porca borboleta". Ascending by
        // description puts "P" before "T". The second click repeats ascending instead of
        // reversing, and the condition is kept, since only those two rows remain.
        EXPECT_EQ(Codes(dialog.Query), (QStringList{"6", "5"}));
        dialog.DBGrid1->OnTitleClick(dialog.Query->FieldByName(QStringLiteral("Descrição")));
        EXPECT_EQ(Codes(dialog.Query), (QStringList{"6", "5"}));
        EXPECT_EQ(dialog.Query->SQL().Lines().last(), QStringLiteral("ORDER BY \"Descrição\""));
        // Row 1 is code 5 after the sort. Clicking it and then double-clicking chooses it, and
        // this Open gives back its description.
        const QPoint second =
            dialog.DBGrid1->visualRect(dialog.DBGrid1->model()->index(1, 0)).center();
        QTest::mouseClick(dialog.DBGrid1->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(dialog.DBGrid1->viewport(), Qt::LeftButton, {}, second);
    });
    EXPECT_EQ(dialog.Open(kStatement, 2, 2, 1, pgWordSearch),
              QVariant(QStringLiteral("Traço -- duplo")));
    // The next use starts from the defaults again.
    script.OnForm([&](QWidget&) {
        // The radio, operator, search column and text set in the last use do not carry over. The
        // handler only checks the state, without choosing anything.
        EXPECT_TRUE(dialog.RadioMaiuscula->isChecked());
        EXPECT_EQ(dialog.ComboBox2->currentText(), QStringLiteral("Finalizado"));
        EXPECT_FALSE(dialog.Panel1->isVisible());
        EXPECT_FALSE(dialog.Pesquisar1->isEnabled());
    });
    dialog.Open(kStatement, 1, 1, 3, pgSingle);
}

// A column aliased RowId is neither shown in the grid nor offered as a search column, so Descrição
// is the only one left. B_Localiza is enabled only once the box has text.
TEST_F(PesquisaTest, Global5NeitherShowsNorOffersRowid) {
    TF_PesquisaGlobal5Report dialog;  // the listings' copy is the same dialog
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        EXPECT_EQ(dialog.ComboBox2->currentText(), QStringLiteral("Iniciado"));
        // MatchFixedString compares without regard to case, so "ROWID" would also find "RowId".
        EXPECT_EQ(dialog.ComboBox1->findText(QStringLiteral("ROWID"), Qt::MatchFixedString), -1);
        EXPECT_EQ(dialog.ComboBox1->count(), 1);
        EXPECT_EQ(dialog.DBGrid1->ColumnCount(), 1);
        EXPECT_EQ(dialog.DBGrid1->ColumnTitle(0), QStringLiteral("Descrição"));
        EXPECT_FALSE(dialog.B_Localiza->isEnabled());
        Keys(dialog.Word_Search, QStringLiteral("traço"));
        EXPECT_TRUE(dialog.B_Localiza->isEnabled());
        QTest::mouseClick(dialog.B_Localiza, Qt::LeftButton);
    });
    // "traço" starts only "Traço -- duplo", whose RowId column holds CODIGO 5.
    EXPECT_EQ(dialog.Open(QStringLiteral("SELECT CODIGO RowId, DESCRICAO \"Descrição\" "
                                         "FROM KORVA_MAT.EXEMPLO"),
                          1, 1, 1, pgWordSearch),
              QVariant(qint64(5)));
}

// Each of four ways of leaving ends with an invalid result and a closed query: Escape, Cancel, the
// window's close, and OK on a search that found nothing.
TEST_F(PesquisaTest, NothingChosenGivesNull) {
    TF_PesquisaGlobal2 dialog;
    const std::function<void(QWidget&)> ways[] = {
        [](QWidget&) { Press(Qt::Key_Escape); },
        [&](QWidget&) { QTest::mouseClick(dialog.B_Cancela, Qt::LeftButton); },
        [](QWidget& f) { f.close(); },
        [&](QWidget&) {  // OK on an empty result
            dialog.Word_Search->setText(QStringLiteral("nada disso"));
            Press(Qt::Key_F3);
            QTest::mouseClick(dialog.B_OK, Qt::LeftButton);
        },
    };
    for (const auto& way : ways) {
        // A fresh script for each way, so each handler drives exactly one opening of the same
        // reused dialog.
        ui::ScriptedModals script;
        script.OnForm([&](QWidget& f) {
            Activate(&f);
            way(f);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_FALSE(dialog.Open(kStatement, 1, 2, 1, pgWordSearch).isValid());
        EXPECT_FALSE(dialog.Query->Active());
    }

    // A statement the database refuses is reported before anything is shown.
    ui::ScriptedModals script;
    // A table that does not exist makes Open throw DatabaseError, and no dialog is ever shown.
    EXPECT_THROW(
        dialog.Open(QStringLiteral("SELECT X FROM KORVA_MAT.NAO_EXISTE"), 1, 1, 1, pgSingle),
        db::DatabaseError);
    EXPECT_TRUE(script.Shown().isEmpty());
}

// Here the caller writes the statement with its own :WORDSEARCH parameter and sets ResultField and
// WordSearch, then calls Open() with no arguments.
TEST_F(PesquisaTest, GlobalSearchesByWordAndSortsBothWays) {
    TF_PesquisaGlobal dialog;
    dialog.Query->SetSQL({QStringLiteral("SELECT CODIGO \"Código\", DESCRICAO \"Descrição\""),
                          QStringLiteral("  FROM KORVA_MAT.EXEMPLO"),
                          QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE :WORDSEARCH")});
    dialog.ResultField = 2;
    dialog.WordSearch = true;
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        EXPECT_EQ(Codes(dialog.Query).size(), 6);  // an empty box matches every row
        Keys(dialog.Word_Search, QStringLiteral("porca"));
        // Choosing RadioButton2 and pressing Return leaves the parameter holding "PORCA%", as
        // checked below, so codes 2 and 6 remain.
        QTest::mouseClick(dialog.RadioButton2, Qt::LeftButton);
        Press(Qt::Key_Return);
        EXPECT_EQ(Codes(dialog.Query), (QStringList{"2", "6"}));
        db::Field* codigo = dialog.Query->FieldByName(QStringLiteral("Código"));
        // The first OrdenaConsulta on Código appends an ascending ORDER BY. The second call on the
        // same field turns it to descending, putting 6 first. Neither call loses the bound
        // parameter.
        OrdenaConsulta(dialog.DBGrid1, codigo);
        EXPECT_EQ(Codes(dialog.Query), (QStringList{"2", "6"}));
        EXPECT_TRUE(dialog.Query->SQLText().endsWith(QStringLiteral(" ASC /* ORDER ASC */")));
        OrdenaConsulta(dialog.DBGrid1, dialog.Query->FieldByName(QStringLiteral("Código")));
        EXPECT_EQ(Codes(dialog.Query), (QStringList{"6", "2"}));
        EXPECT_TRUE(dialog.Query->SQLText().endsWith(QStringLiteral(" DESC /* ORDER DESC */")));
        EXPECT_EQ(dialog.Query->ParamByName(QStringLiteral("WordSearch")).AsString(),
                  QStringLiteral("PORCA%"));
        // Enter in the grid takes the current row, code 6 after the descending sort. With
        // ResultField 2 that gives its description.
        dialog.DBGrid1->setFocus();
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Open(), QVariant(QStringLiteral("Porca borboleta")));
}
