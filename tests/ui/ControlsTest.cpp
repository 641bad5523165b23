// The data-aware controls: one binding for all, loading never modifies, editors write when
// left, refused values stay out of the row.

#include <QHeaderView>
#include <QRadioButton>
#include <QTextCursor>
#include <stdexcept>

#include "ui/Abort.h"
#include "ControlsFixture.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/DBSpinEdit.h"
#include "ui/LinkLabel.h"
#include "ui/DateEdit.h"
#include "ui/Modal.h"
#include "ui/NumEdit.h"
#include "ui/PageControl.h"

// Every data-aware control is loaded from both rows, and each choice control is then checked to
// write its field on the spot.
TEST_F(ControlsTest, LoadingRowsIntoControlsNeverModifiesThem) {
    auto* nome = Add<TDBEdit>("E_Nome", "NOME");
    auto* cadastro = Add<TDBDateEdit>("D_Cadastro", "CADASTRO");
    auto* preco = Add<TDBNumEdit>("N_Preco", "PRECO");
    auto* ativo = Add<TDBCheckBox>("CB_Ativo", "ATIVO");
    // ATIVO 'S' shows checked and 'N' unchecked; row 1 holds 'S' and row 2 'N'.
    ativo->SetValueChecked(QStringLiteral("S"));
    ativo->SetValueUnchecked(QStringLiteral("N"));
    auto* tipo = Add<TDBRadioGroup>("RG_Tipo", "TIPO");
    tipo->SetItems({QStringLiteral("Material"), QStringLiteral("Serviço")});
    tipo->SetValues({QStringLiteral("M"), QStringLiteral("S")});
    auto* nota = Add<TDBMemo>("M_Nota", "NOTA");
    // The combo and the radio group both bind TIPO, so a choice made in one shows in the other, as
    // checked after the radio click below.
    auto* combo = Add<TDBComboBox>("CB_Tipo", "TIPO");
    combo->SetItems({QStringLiteral("Material"), QStringLiteral("Serviço")});
    combo->SetValues({QStringLiteral("M"), QStringLiteral("S")});
    db::Query unidades;
    unidades.SetDatabase(&database_);
    unidades.SetSQL({QStringLiteral("SELECT SIGLA, DESCRICAO FROM KORVA_MAT.UNIDADE_PECA")});
    db::DataSource unidadesSource;
    unidadesSource.SetDataSet(&unidades);
    // The lookup shows DESCRICAO from the UNIDADE_PECA row whose SIGLA equals UNIDADE: row 1's
    // 'KG' shows 'Quilo'.
    auto* unidade = Add<TDBLookupComboBox>("LC_Unidade", "UNIDADE");
    unidade->SetListSource(&unidadesSource);
    unidade->SetKeyField(QStringLiteral("SIGLA"));
    unidade->SetListField(QStringLiteral("DESCRICAO"));
    // The list query is opened before query_, so its rows are there when the first PECA row is
    // loaded into the lookup.
    unidades.Open();
    Show();

    // Next then Prior leaves row 1 and returns, so every control is filled twice before the
    // checks, and Edit fills them once more.
    query_.Open();
    query_.Next();
    query_.Prior();
    query_.Edit();  // filled again in edit state: still nothing changed
    EXPECT_FALSE(query_.Modified());
    EXPECT_FALSE(query_.RecordModified());
    EXPECT_EQ(nome->text(), QStringLiteral("Eixo"));
    EXPECT_EQ(cadastro->text(), QStringLiteral("05/01/2024"));
    EXPECT_EQ(preco->text(), QStringLiteral("10,50"));
    EXPECT_TRUE(ativo->isChecked());
    EXPECT_EQ(tipo->ItemIndex(), 0);
    EXPECT_EQ(nota->Text(), QStringLiteral("longa"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Material"));
    EXPECT_EQ(unidade->currentText(), QStringLiteral("Quilo"));
    // Cancel takes the row out of edit state, so the move to row 2 starts from Browse.
    query_.Cancel();

    query_.Next();  // nulls show as empty
    EXPECT_FALSE(ativo->isChecked());
    // A null TIPO matches none of the values M and S, so no button is checked and the index is -1.
    EXPECT_EQ(tipo->ItemIndex(), -1);
    EXPECT_EQ(preco->text(), QString());
    EXPECT_EQ(unidade->currentIndex(), -1);
    EXPECT_EQ(query_.State(), db::DataSetState::Browse);

    // Choices write their field at once.
    QTest::mouseClick(ativo, Qt::LeftButton, {}, QPoint(6, ativo->height() / 2));
    // Row 2 holds 'N', so the click at x = 6, inside the box, turns it to 'S' without the control
    // being left.
    EXPECT_EQ(F("ATIVO")->AsString(), QStringLiteral("S"));
    QTest::mouseClick(tipo->Button(1), Qt::LeftButton, {},
                      QPoint(6, tipo->Button(1)->height() / 2));
    EXPECT_EQ(F("TIPO")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Serviço"));
    const int un = unidade->findText(QStringLiteral("Unidade"));
    // setCurrentIndex alone is a change made by code; emitting activated is what makes it a user's
    // pick, and that pick writes SIGLA 'UN' into UNIDADE.
    unidade->setCurrentIndex(un);
    emit unidade->activated(un);
    EXPECT_EQ(F("UNIDADE")->AsString(), QStringLiteral("UN"));
}

// An edit holds back what is typed until it is left, and a post takes the text still being typed.
TEST_F(ControlsTest, AnEditWritesItsFieldWhenLeftOrWhenTheRowIsPosted) {
    auto* nome = Add<TDBEdit>("E_Nome", "NOME");
    auto* preco = Add<TDBNumEdit>("N_Preco", "PRECO");
    Show();
    query_.Open();
    // Typing puts the row in edit state at once, yet NOME keeps 'Eixo' until the edit is left.
    Type(nome, QStringLiteral("2"));
    EXPECT_EQ(query_.State(), db::DataSetState::Edit);  // typing edits the row
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Eixo"));
    // Tab leaves the edit, which writes 'Eixo2', and focus goes to preco, the next control added.
    Press(Qt::Key_Tab);
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Eixo2"));
    EXPECT_EQ(QApplication::focusWidget(), preco);

    preco->selectAll();
    QTest::keyClicks(preco, QStringLiteral("99"));
    // Post takes the 99 still in the focused edit, without focus moving.
    query_.Post();  // what is being typed goes with the row
    EXPECT_EQ(F("PRECO")->AsFloat(), 99.0);
    EXPECT_EQ(QApplication::focusWidget(), preco);
}

// A memo keeps to its text field's size: what is typed or pasted beyond it is dropped where it
// went in, before the field hears of it; a CLOB has no limit.
TEST_F(ControlsTest, AMemoKeepsToItsFieldsSize) {
    auto* nome = Add<TDBMemo>("M_Nome", "NOME");  // VARCHAR2(20)
    auto* nota = Add<TDBMemo>("M_Nota", "NOTA");  // CLOB
    Show();
    query_.Open();
    // MaxLength comes from the field: 20 for VARCHAR2(20), and 0, meaning no limit, for the CLOB.
    EXPECT_EQ(nome->MaxLength(), 20);
    EXPECT_EQ(nota->MaxLength(), 0);
    nome->setFocus();
    nome->moveCursor(QTextCursor::End);
    // With 'Eixo' already 4 characters long, only 16 of the 19 typed fit, up to 'E'; 'FGH' is
    // dropped.
    QTest::keyClicks(nome, QStringLiteral("-0123456789ABCDEFGH"));
    EXPECT_EQ(nome->Text(), QStringLiteral("Eixo-0123456789ABCDE"));
    nome->moveCursor(QTextCursor::Start);
    nome->insertPlainText(QStringLiteral("xyz"));  // a paste at the start: nothing fits
    EXPECT_EQ(nome->Text(), QStringLiteral("Eixo-0123456789ABCDE"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Eixo-0123456789ABCDE"));
    nome->selectAll();
    // The 29 characters replace the whole selection and only the first 20 stay, newlines counted:
    // 'linha 1' plus newline is 8, twice is 16, then 'linh'.
    nome->insertPlainText(QStringLiteral("linha 1\nlinha 2\nlinha 3 longa"));
    EXPECT_EQ(nome->Text(), QStringLiteral("linha 1\nlinha 2\nlinh"));
    const QString longa(300, QLatin1Char('x'));
    // The 300 characters go into the CLOB memo whole.
    nota->setPlainText(longa);
    EXPECT_EQ(nota->Text(), longa);
}

// Codes typed in upper case reach the field so, whatever the user types.
TEST_F(ControlsTest, AnUpperCaseEditCapitalisesWhatIsTyped) {
    // The second edit on NOME gives Tab a control to move to, so this one is left and writes its
    // field.
    auto* nome = Add<TDBEdit>("E_Nome", "NOME");
    nome->SetCharCase(TEditCharCase::UpperCase);
    Add<TDBEdit>("E_Outro", "NOME");
    Show();
    query_.Open();
    nome->selectAll();
    Type(nome, QStringLiteral("cx kg"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("CX KG"));
}

// A date that does not exist is refused with a warning, focus stays on the editor, and neither the
// field nor a post takes the date.
TEST_F(ControlsTest, DateEditRefusesDatesThatDoNotExist) {
    auto* cadastro = Add<TDBDateEdit>("D_Cadastro", "CADASTRO");
    auto* nome = Add<TDBEdit>("E_Nome", "NOME");
    Show();
    query_.Open();
    struct Case {
        const char* typed;
        const char* stored;   // "" when refused or emptied
        const char* message;  // empty when accepted
    };
    // The digits fill a DD/MM/YYYY mask: '29022024' is 29/02/2024, a leap day, while '3113' leaves
    // '31/13/' with no year and month 13 is refused.
    const Case cases[] = {
        {"29022024", "29/02/2024", ""},
        {"29022023", "", "'29/02/2023' não é uma data válida."},
        {"3113", "", "'31/13/' não é uma data válida."},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts with the row in Browse and CADASTRO back at its stored 05/01/2024, even
        // after a refused case left the row in Edit.
        query_.Cancel();
        // A fresh script for each case, so Messages holds only what that case showed.
        ui::ScriptedModals script;
        cadastro->setFocus();
        cadastro->selectAll();
        // Delete clears the selected date before the digits are typed into the empty mask.
        Press(Qt::Key_Delete);
        QTest::keyClicks(cadastro, QString::fromLatin1(c.typed));
        Press(Qt::Key_Tab);
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty()) {
            EXPECT_TRUE(script.Messages().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), nome);
            // The emptied case is accepted and leaves the field showing ''.
            EXPECT_EQ(F("CADASTRO")->DisplayText(), QString::fromLatin1(c.stored));
        } else {
            EXPECT_EQ(script.Messages(), QStringList{message});
            EXPECT_EQ(script.Shown()[0].title, QStringLiteral("Atenção"));
            EXPECT_EQ(QApplication::focusWidget(), cadastro);
            EXPECT_EQ(F("CADASTRO")->DisplayText(), QStringLiteral("05/01/2024"));
            // Nor does posting the row take it.
            EXPECT_THROW(query_.Post(), ui::EAbort);
            // Post throws EAbort and leaves the row in Edit; the Cancel at the top of the next
            // round is what ends that state.
            EXPECT_EQ(query_.State(), db::DataSetState::Edit);
        }
    }
}

// A number edit formats what is typed when it is left, refuses text that is not a number and
// values out of its range, and lets a handler correct such a value.
TEST_F(ControlsTest, NumEditShowsParsesAndChecksItsNumber) {
    auto* preco = Add<TDBNumEdit>("N_Preco", "PRECO");
    auto* quantidade = Add<TDBNumEdit>("N_Quantidade", "QUANTIDADE");
    // QUANTIDADE takes whole numbers from 1 to 100, while PRECO keeps two decimals, as its shown
    // texts bear out.
    quantidade->SetDecimals(0);
    quantidade->SetMinValue(1);
    quantidade->SetMaxValue(100);
    Show();
    query_.Open();
    struct Case {
        TDBNumEdit* edit;
        const char* typed;
        const char* shown;  // after leaving; "" when refused
        const char* message;
    };
    // '1234.5' shows as '1.234,50', with a dot grouping thousands and a comma for decimals;
    // '0,125' rounds to '0,13'; '1-2' is not a number; 150 lies outside 1..100.
    const Case cases[] = {
        {preco, "1234.5", "1.234,50", ""},
        {preco, "0,125", "0,13", ""},
        {preco, "-7", "-7,00", ""},
        {preco, "1-2", "", "'1-2' não é um valor numérico válido."},
        {quantidade, "150", "", "O valor deve estar entre 1 e 100."},
        {quantidade, "42", "42", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::ScriptedModals script;
        c.edit->setFocus();
        c.edit->selectAll();
        QTest::keyClicks(c.edit, QString::fromLatin1(c.typed));
        Press(Qt::Key_Tab);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(script.Messages(), message.isEmpty() ? QStringList() : QStringList{message});
        if (message.isEmpty()) {
            // An accepted value lets focus go and is shown formatted.
            EXPECT_NE(QApplication::focusWidget(), c.edit);
            EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.shown));
        } else {
            EXPECT_EQ(QApplication::focusWidget(), c.edit);
            c.edit->DataLink().Reset();  // the user gives up what was typed
        }
    }
    // Refused values never reach a field, so each field holds its last accepted value: PRECO -7
    // and QUANTIDADE 42.
    EXPECT_EQ(F("PRECO")->AsFloat(), -7.0);
    EXPECT_EQ(F("QUANTIDADE")->AsInteger(), 42);

    // A handler may bring the value into range instead.
    quantidade->OnOutOfRange = [](QWidget*, double& value) { value = 100; };
    quantidade->setFocus();
    quantidade->selectAll();
    QTest::keyClicks(quantidade, QStringLiteral("500"));
    Press(Qt::Key_Tab);
    // 500 is out of range, but the handler rewrites it through its reference, so 100 is stored
    // instead of the exit being refused.
    EXPECT_EQ(F("QUANTIDADE")->AsInteger(), 100);
}

// A step is a choice: it goes into the field at once; typing waits for the exit.
TEST_F(ControlsTest, SpinEditStepsIntoItsFieldAndTakesWholeNumbersTyped) {
    auto* quantidade = Add<TDBSpinEdit>("SE_Quantidade", "QUANTIDADE");
    auto* nome = Add<TDBEdit>("E_Nome", "NOME");
    Show();
    query_.Open();
    query_.Next();  // no quantity yet: the edit is empty and a step starts at 0
    EXPECT_EQ(quantidade->text(), QString());
    // Step(1) on the null field starts from 0, writes 1 at once and puts the row in edit state.
    quantidade->Step(1);
    EXPECT_EQ(query_.State(), db::DataSetState::Edit);
    EXPECT_EQ(F("QUANTIDADE")->AsInteger(), 1);
    quantidade->setFocus();
    // Up, Up, Down from 1 go to 2, 3, then 2, each step written as it is made.
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    EXPECT_EQ(F("QUANTIDADE")->AsInteger(), 2);

    quantidade->selectAll();
    QTest::keyClicks(quantidade, QStringLiteral("12"));
    // Typed digits wait for the exit, so the field keeps 2 until Tab.
    EXPECT_EQ(F("QUANTIDADE")->AsInteger(), 2);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), nome);
    EXPECT_EQ(F("QUANTIDADE")->AsInteger(), 12);

    quantidade->setFocus();
    quantidade->selectAll();
    Press(Qt::Key_Delete);
    Press(Qt::Key_Tab);  // emptied: no number
    EXPECT_TRUE(F("QUANTIDADE")->IsNull());

    // A read-only spin edit ignores Step, so the field stays null.
    quantidade->SetReadOnly(true);
    quantidade->Step(5);
    EXPECT_TRUE(F("QUANTIDADE")->IsNull());
}

// A guard refuses a choice before it is taken: neither the buttons nor the field change.
TEST_F(ControlsTest, ARadioChoiceRefusedBeforeItIsTakenLeavesTheFormerOne) {
    auto* tipo = Add<TDBRadioGroup>("RG_Tipo", "TIPO");
    tipo->SetItems({QStringLiteral("Material"), QStringLiteral("Serviço")});
    tipo->SetValues({QStringLiteral("M"), QStringLiteral("S")});
    int clicks = 0;
    // OnChoosing runs before the choice is taken; Abort on index 1 refuses it, so the buttons,
    // TIPO and the Browse state all stay as they were.
    tipo->OnChoosing = [](QWidget*, int index) {
        if (index == 1) ui::Abort();
    };
    tipo->OnClick = [&](QWidget*) { ++clicks; };
    Show();
    query_.Open();
    tipo->Button(1)->click();
    EXPECT_EQ(tipo->ItemIndex(), 0);
    EXPECT_EQ(F("TIPO")->AsString(), QStringLiteral("M"));
    EXPECT_EQ(query_.State(), db::DataSetState::Browse);
    // OnClick does not run for a refused choice, yet a click on Material, already chosen, counts
    // once.
    EXPECT_EQ(clicks, 0);
    tipo->Button(0)->click();
    EXPECT_EQ(clicks, 1);
}

// Sent events stand for the mouse: entering makes the text bold and underlined with a pointing
// hand, a press turns it red until release, and the release runs OnClick.
TEST_F(ControlsTest, ALinkLabelLightsUnderTheMouseAndRunsItsClick) {
    auto* link = Add<TLinkLabel>("LB_Link");
    link->setText(QStringLiteral("ficha.pdf"));
    int clicks = 0;
    link->OnClick = [&](QWidget*) { ++clicks; };
    Show();
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(link, &enter);
    EXPECT_TRUE(link->font().bold());
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::red));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_NE(link->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(clicks, 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    // Leaving undoes the hover look: the font is no longer bold and the cursor is an arrow again.
    EXPECT_FALSE(link->font().bold());
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
}

// A field's display format shows in editors only while they lack focus; focus shows the plain
// value, and these look changes fire no OnChange.
TEST_F(ControlsTest, EditorsShowTheDisplayFormatUntilTheyHaveTheFocus) {
    auto* nome = Add<TDBEdit>("E_Nome", "NOME");
    auto* preco = Add<TDBEdit>("E_Preco", "PRECO");
    auto* valor = Add<TDBNumEdit>("N_Preco", "PRECO");
    int changes = 0;
    valor->OnChange = preco->OnChange = [&](QWidget*) { ++changes; };
    Show();
    query_.Open();
    // The format puts the literal 'R$ ' before the number, groups thousands and keeps two
    // decimals: 10.5 shows as 'R$ 10,50'.
    F("PRECO")->SetDisplayFormat(QStringLiteral("\"R$ \",0.00"));
    query_.Refresh();  // the controls read the field again
    EXPECT_EQ(preco->text(), QStringLiteral("R$ 10,50"));
    EXPECT_EQ(valor->text(), QStringLiteral("R$ 10,50"));
    // Value is the number itself, untouched by the format.
    EXPECT_EQ(valor->Value(), 10.5);
    // Reset here so that only changes from the focus moves below are counted.
    changes = 0;

    // With the focus the plain value is typed; without it the format is back.
    preco->setFocus(Qt::TabFocusReason);
    // With focus, the plain edit shows the field's raw text '10.5', with a dot, while the number
    // edit below shows its own '10,50'.
    EXPECT_EQ(preco->text(), QStringLiteral("10.5"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(preco->text(), QStringLiteral("R$ 10,50"));
    EXPECT_EQ(QApplication::focusWidget(), valor);
    EXPECT_EQ(valor->text(), QStringLiteral("10,50"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(valor->text(), QStringLiteral("R$ 10,50"));
    EXPECT_EQ(changes, 0);  // only the look changed
    EXPECT_EQ(query_.State(), db::DataSetState::Browse);

    // A value typed is shown formatted once it is stored.
    preco->setFocus(Qt::TabFocusReason);
    preco->selectAll();
    QTest::keyClicks(preco, QStringLiteral("1234.5"));
    // Moving focus to nome leaves preco, which stores 1234.5, and both controls on PRECO then show
    // it formatted.
    nome->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(F("PRECO")->AsFloat(), 1234.5);
    EXPECT_EQ(preco->text(), QStringLiteral("R$ 1.234,50"));
    EXPECT_EQ(valor->text(), QStringLiteral("R$ 1.234,50"));
    EXPECT_EQ(nome->text(), QStringLiteral("Eixo"));  // a text field shows its text
}

// An exit handler refuses by Abort, which shows nothing, or by any other exception, which the user
// sees as one message; either way focus stays until an exit is let through.
TEST_F(ControlsTest, AnExitHandlerCanRefuseTheValueAndKeepTheFocus) {
    auto* first = Add<TEdit>("E_Primeiro");
    auto* second = Add<TEdit>("E_Segundo");
    Show();
    struct Case {
        std::function<void()> refuse;
        int messages;
    };
    // The first case refuses with Abort and expects no message; the second throws another
    // exception, which reaches the user as one message.
    const Case cases[] = {
        {[] { ui::Abort(); }, 0},  // the handler told the user itself
        {[] { throw std::runtime_error("Código inexistente"); }, 1},
    };
    for (const Case& c : cases) {
        ui::ScriptedModals script;
        int exits = 0;
        // Only the first exit of each case is refused, so the second Tab moves on and exits ends
        // at 2.
        first->OnExit = [&](QWidget* sender) {
            EXPECT_EQ(sender, first);
            if (++exits == 1) c.refuse();
        };
        first->setFocus();
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(script.Messages().size(), c.messages);
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), second);
        EXPECT_EQ(exits, 2);
    }
}

// A grid and its query move each other's current row, cells are edited into fields, and reopening
// keeps the header while the rows and current cell start over.
TEST_F(ControlsTest, GridFollowsTheQueryBothWaysAndShowsItsColumns) {
    auto* grid = Add<TDBGrid>("G_Pecas");
    grid->SetDataSource(&source_);
    // The PRECO entry has its last member false and is left out, so the grid shows two columns,
    // NOME then CODIGO.
    grid->SetColumns({{QStringLiteral("NOME"), QStringLiteral("Nome da peça"), 120, {}, true},
                      {QStringLiteral("CODIGO"), QStringLiteral("Código"), 0, Qt::AlignRight, true},
                      {QStringLiteral("PRECO"), QString(), 0, {}, false}});
    db::Field* clicked = nullptr;
    grid->OnTitleClick = [&](db::Field* column) { clicked = column; };
    Show();
    query_.Open();
    ASSERT_EQ(grid->ColumnCount(), 2);
    EXPECT_EQ(grid->ColumnTitle(0), QStringLiteral("Nome da peça"));
    EXPECT_EQ(grid->ColumnField(1)->FieldName(), QStringLiteral("CODIGO"));
    // columnWidth takes the model column of NOME, found through ColumnForField, and gives the 120
    // set above.
    EXPECT_EQ(grid->columnWidth(grid->QueryModel()->ColumnForField(F("NOME"))), 120);

    // Grid row index is RecNo - 1: Next makes row 1 current, and Up in the grid moves the query
    // back to RecNo 1.
    query_.Next();
    EXPECT_EQ(grid->currentIndex().row(), 1);
    grid->setFocus();
    Press(Qt::Key_Up);
    EXPECT_EQ(query_.RecNo(), 1);

    // Editable: what is typed in a cell reaches the field.
    Press(Qt::Key_Home);
    // Home makes the first shown column, NOME, the current cell.
    EXPECT_EQ(grid->SelectedField()->FieldName(), QStringLiteral("NOME"));
    // F2 opens the cell editor and End puts its cursor after 'Eixo', so ' curto' is appended.
    Press(Qt::Key_F2);
    Press(Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" curto"));
    Press(Qt::Key_Return);
    QApplication::processEvents();  // the cell editor hands its text over queued
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Eixo curto"));
    // Once read-only, a typed key changes nothing, so NOME keeps 'Eixo curto'.
    grid->SetReadOnly(true);
    QTest::keyClicks(grid, QStringLiteral("x"));
    EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("Eixo curto"));

    const int codigo = grid->QueryModel()->ColumnForField(F("CODIGO"));
    // A click on CODIGO's header section passes that Field to OnTitleClick.
    emit grid->horizontalHeader()->sectionClicked(codigo);
    EXPECT_EQ(clicked, F("CODIGO"));

    // Opened again with the same columns: the header stays as the user left it, the rows
    // and the current cell start over.
    grid->setColumnWidth(codigo, 77);
    // Selects the second shown column, CODIGO, so the reopen below can be seen resetting it to
    // NOME.
    grid->SetSelectedIndex(1);
    query_.Close();
    query_.Open();
    ASSERT_EQ(grid->ColumnCount(), 2);
    EXPECT_EQ(grid->columnWidth(codigo), 77);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(grid->SelectedField(), F("NOME"));
    // The model has as many rows as the query has buffered.
    EXPECT_EQ(grid->model()->rowCount(), query_.BufferCount());
    query_.Next();
    grid->SetSelectedIndex(1);
    // Refresh, unlike Close and Open, keeps RecNo 2 current, while the selected column still goes
    // back to NOME.
    query_.Refresh();
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->SelectedField(), F("NOME"));
}

TEST(PageControlTest, PagesHideShowAndActivate) {
    TPageControl pages;
    TTabSheet* geral = pages.AddPage(QStringLiteral("TS_Geral"), QStringLiteral("Geral"));
    TTabSheet* fiscal = pages.AddPage(QStringLiteral("TS_Fiscal"), QStringLiteral("Fiscal"));
    fiscal->SetTabVisible(false);
    EXPECT_FALSE(fiscal->TabVisible());
    // Hiding fiscal leaves the first page, geral, active.
    EXPECT_EQ(pages.ActivePage(), geral);
    // Activating a hidden page shows its tab again; it keeps index 1 and its title.
    pages.SetActivePage(fiscal);
    EXPECT_TRUE(fiscal->TabVisible());
    EXPECT_EQ(pages.ActivePage(), fiscal);
    EXPECT_EQ(fiscal->PageIndex(), 1);
    EXPECT_EQ(pages.tabText(1), QStringLiteral("Fiscal"));
}

// A new row given up while a grid shows it goes without being posted, wherever the grid's
// current row moves as the row leaves it.
TEST_F(ControlsTest, ANewRowGivenUpUnderAGridIsNotPosted) {
    auto* grid = Add<TDBGrid>("G_Pecas");
    grid->SetDataSource(&source_);
    Show();
    query_.Open();
    QStringList postados;
    // BeforePost records every row about to be posted; the list must stay empty.
    query_.BeforePost = [&](db::Query& q) {
        postados << q.FieldByName(QStringLiteral("NOME"))->AsString();
    };
    // Append adds the row at the end and Insert at the current row; in both cases the grid's
    // current row follows the new row as RecNo - 1.
    for (const bool anexa : {true, false}) {
        if (anexa)
            query_.Append();
        else
            query_.Insert();
        F("CODIGO")->SetAsInteger(3);
        F("NOME")->SetAsString(QStringLiteral("Polia"));
        EXPECT_EQ(grid->currentIndex().row(), query_.RecNo() - 1);
        // Cancel drops the unposted row, so two rows remain and no cached update is pending.
        query_.Cancel();
        EXPECT_EQ(query_.State(), db::DataSetState::Browse);
        EXPECT_EQ(query_.RecordCount(), 2);
        EXPECT_FALSE(query_.UpdatesPending());
    }
    EXPECT_EQ(postados, QStringList());
}
