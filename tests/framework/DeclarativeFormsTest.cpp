// A registry written as declarations only (the colours' list and record), driven as a user
// does: the commands of the list base, statements made from the table, the field rules and
// the lookup field, and the rights of the screen's own program.

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "ExemploCor.h"
#include "FormsFixture.h"
#include "db/DataSource.h"
#include "db/UpdateSql.h"
#include "framework/Declaracoes.h"
#include "framework/DetailGrid2.h"
#include "framework/DetailGridBase.h"
#include "framework/PesquisaGlobal5.h"
#include "ui/DBEdit.h"
#include "ui/Modal.h"
#include "ui/NumEdit.h"

namespace {

// Every test starts with unit KG and colour 1 ("Azul", unit KG, no tons), plus a freshly built
// colour list.
class DeclarativeFormsTest : public FormsTest {
protected:
    DeclarativeFormsTest() {
        Exec(
            QStringLiteral("INSERT INTO KORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, "
                           "DESCRICAO) VALUES ('KG', 'Quilograma')"));
        Exec(
            QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO_COR (CODIGO_COR, DESCRICAO, UNIDADE) "
                           "VALUES (1, 'Azul', 'KG')"));
        // Held in a unique_ptr so that one test can destroy the list mid-test and watch the order
        // of its teardown.
        lista = std::make_unique<TF_Exemplo_Cor>();
    }
    // Tests call this before driving the list with keys or triggers, so that the list is the
    // active window.
    void Abre() { Activate(lista.get()); }
    // Reads the stored row as "DESCRICAO|UNIDADE|TONS". A colour with no tons ends in a bare '|',
    // as in "Azul|CX|".
    QString Cor(int codigo) {
        return Value(QStringLiteral("SELECT DESCRICAO || '|' || UNIDADE || '|' || TONS FROM "
                                    "KORVA_MAT.EXEMPLO_COR WHERE CODIGO_COR = %1")
                         .arg(codigo));
    }
    // Adds a restriction row for user KORVA and the given program, setting the named column to 1.
    // The column name is put into the SQL text, so callers pass only column names.
    void Restringe(int programa, const char* coluna) {
        Exec(QStringLiteral("INSERT INTO KORVA.RESTRICAO_PROGRAMA (USUARIO, PROGRAMA, %1) "
                            "VALUES ('KORVA', %2, 1)")
                 .arg(QString::fromLatin1(coluna))
                 .arg(programa));
    }

    // The colour list under test, rebuilt for each test.
    std::unique_ptr<TF_Exemplo_Cor> lista;
};

}  // namespace

// Insert, change and delete all go through the list's own commands. Each modal record form is
// driven by the callback that script.OnForm registered before the command fired.
TEST_F(DeclarativeFormsTest, NewChangeAndDeleteWriteThroughStatementsMadeFromTheTable) {
    Abre();
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        // A new record opens with the focus on the code field.
        EXPECT_EQ(QApplication::focusWidget(), Find(f, "E_Codigo"));
        Type(Find(f, "E_Codigo"), QStringLiteral("7"));
        Type(Find(f, "E_Descricao"), QStringLiteral("Verde d'água"));
        Type(Find(f, "E_Unidade"), QStringLiteral("KG"));
        Type(Find(f, "N_Tons"), QStringLiteral("3"));
        EXPECT_EQ(Find<QLabel>(f, "E_Unidade_Descricao")->text(), QStringLiteral("Quilograma"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
    });
    // Novo1 opens the record form modally; the registered callback fills it and clicks B_Grava.
    lista->Novo1->trigger();
    // The apostrophe in "Verde d'água" is stored as typed.
    EXPECT_EQ(Cor(7), QStringLiteral("Verde d'água|KG|3"));

    ASSERT_TRUE(lista->MainTable->Locate(QStringLiteral("CODIGO_COR"), 1));
    // The stored "Azul" becomes "Azul claro", so the keys land after the existing text. TONS stays
    // empty because it is never touched.
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        // A record shows the description of the code it holds.
        EXPECT_EQ(Find<QLabel>(f, "E_Unidade_Descricao")->text(), QStringLiteral("Quilograma"));
        Type(Find(f, "E_Descricao"), QString());
        Press(Qt::Key_End);
        Keys(Find(f, "E_Descricao"), QStringLiteral(" claro"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
    });
    // A double click on the grid opens the current row (colour 1, located above) for change, the
    // same as Altera1.
    emit lista->Grid->doubleClicked(lista->Grid->currentIndex());
    EXPECT_EQ(Cor(1), QStringLiteral("Azul claro|KG|"));

    // Answers the delete confirmation with yes. Two rows exist before, one after.
    script.Answer(ui::mrYes);
    lista->Exclui1->trigger();
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO_COR")), 1);
    EXPECT_EQ(script.Unused(), 0);
    // The confirmation question is the last message shown.
    EXPECT_TRUE(script.Messages().endsWith(QStringLiteral("Deseja excluir registro?")));

    // Every statement carries the screen's tag.
    auto* update = lista->findChild<db::UpdateSql*>(QStringLiteral("Upd_Exemplo_Cor"));
    ASSERT_NE(update, nullptr);
    // The tag goes right after the first keyword of each statement generated for the screen's
    // program 9902.
    EXPECT_TRUE(lista->MainTable->SQLText().startsWith(QStringLiteral("SELECT /*PRG# 9902*/ ")));
    EXPECT_TRUE(update->InsertSQL().Text().startsWith(
        QStringLiteral("INSERT /*PRG# 9902*/ INTO KORVA_MAT.EXEMPLO_COR (CODIGO_COR, ")));
    // The change statement finds its row by the key's old value, so a row whose code was edited is
    // still the one updated.
    EXPECT_TRUE(
        update->ModifySQL().Text().endsWith(QStringLiteral("WHERE CODIGO_COR = :OLD_CODIGO_COR")));
    EXPECT_TRUE(update->DeleteSQL().Text().startsWith(QStringLiteral("DELETE /*PRG# 9902*/ FROM")));
}

// Each rule with its own message, on leaving its control or before the save; the focus stays
// on (or goes to) the control, and nothing is written.
TEST_F(DeclarativeFormsTest, FieldRulesRefuseOnExitAndBeforeTheSave) {
    // Each case breaks one rule. With save false, the control is left by Tab, so the rule fires on
    // exit; with save true, the rule fires when B_Grava is clicked.
    struct Case {
        const char* control;
        const char* typed;
        bool save;  // else the control is left with Tab
        const char* message;
    };
    const Case cases[] = {
        {"E_Codigo", "0", false, "O código deve ser maior que zero."},
        {"N_Tons", "20", false, "Os tons vão de 1 a 12."},
        {"E_Unidade", "XX", false, "ATENÇÃO! Unidade Medida não localizada, por favor verifique!"},
        {"E_Codigo", "", true, "Informe o código."},
        {"E_Descricao", "", true, "Informe a descrição."},
    };
    Abre();
    for (const Case& c : cases) {
        ui::ScriptedModals script;
        script.OnForm([&](QWidget& f) {
            Activate(&f);
            // Fills the other controls with valid values so that only the case's rule can fail.
            // qstrcmp is nonzero for every name but "N_Tons", so the codes and descriptions get
            // "5" and N_Tons gets "2", inside the 1 to 12 range.
            for (const char* other : {"E_Codigo", "E_Descricao", "N_Tons"})
                if (qstrcmp(other, c.control) != 0)
                    Type(Find(f, other), QString::fromLatin1(qstrcmp(other, "N_Tons") ? "5" : "2"));
            Type(Find(f, c.control), QString::fromLatin1(c.typed));
            if (c.save)
                QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
            else
                Press(Qt::Key_Tab);
            // The refusal keeps the form open and puts the focus on the offending control.
            EXPECT_TRUE(f.isVisible()) << c.message;
            EXPECT_EQ(QApplication::focusWidget(), Find(f, c.control)) << c.message;
        });
        lista->Novo1->trigger();
        // Exactly one message is shown, the rule's own.
        EXPECT_EQ(script.Messages(), QStringList{QString::fromUtf8(c.message)});
        // Only the fixture's colour 1 remains, so a refused record is never written.
        EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO_COR")), 1) << c.message;
    }
}

// Unit CX exists only in this test. It is the one row the lookup's search "caix" finds, so Return
// chooses it at once.
TEST_F(DeclarativeFormsTest, AnUnknownCodeIsClearedAndAChosenOneIsCheckedAsIfTyped) {
    Exec(
        QStringLiteral("INSERT INTO KORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, "
                       "DESCRICAO) VALUES ('CX', 'Caixa')"));
    Abre();
    ASSERT_TRUE(lista->MainTable->Locate(QStringLiteral("CODIGO_COR"), 1));
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        auto* unidade = Find<TDBEdit>(f, "E_Unidade");
        unidade->selectAll();
        Type(unidade, QStringLiteral("XX"));
        Press(Qt::Key_Tab);
        // An unknown code is emptied along with its description, and the focus stays on the field.
        EXPECT_EQ(unidade->text(), QString());
        EXPECT_EQ(Find<QLabel>(f, "E_Unidade_Descricao")->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), unidade);

        // F3 opens the lookup; the chosen code is written and checked as if typed.
        script.OnForm([&](QWidget& pesquisa) {
            auto& dialog = static_cast<TF_PesquisaGlobal5&>(pesquisa);
            Activate(&pesquisa);
            Keys(dialog.Word_Search, QStringLiteral("caix"));
            Press(Qt::Key_Return);  // a single row is chosen at once
        });
        // F3 opens the global lookup; its callback, registered inside the record form's callback,
        // searches and chooses.
        Press(Qt::Key_F3);
        EXPECT_EQ(unidade->text(), QStringLiteral("CX"));
        EXPECT_EQ(Find<QLabel>(f, "E_Unidade_Descricao")->text(), QStringLiteral("Caixa"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
    });
    lista->Altera1->trigger();
    // The only message is the one for "XX": the chosen CX is checked as a typed code would be and
    // passes with no message.
    EXPECT_EQ(script.Messages(),
              QStringList{
                  QStringLiteral("ATENÇÃO! Unidade Medida não localizada, por favor verifique!")});
    EXPECT_EQ(Cor(1), QStringLiteral("Azul|CX|"));
}

// The rights are those of the screen's program, whatever statement of another program the
// session ran last; the record form reads the same program.
TEST_F(DeclarativeFormsTest, RightsAreTheScreensProgramsNotTheLastStatements) {
    // Program 1731 may not insert and program 9902, the screen's, may not change. A statement
    // tagged 1731 then runs before the list opens.
    Restringe(1731, "NO_INSERT");
    Restringe(9902, "NO_UPDATE");
    Value(QStringLiteral("SELECT /*PRG# 1731*/ 1 FROM DUAL"));
    Abre();
    // The insert is still enabled and the change button reads "&Visualiza", so 9902's rights
    // apply, not 1731's. The menu item keeps its "&Altera" caption.
    EXPECT_TRUE(lista->B_Novo->isEnabled());
    EXPECT_EQ(lista->B_Altera->text(), QStringLiteral("&Visualiza"));
    EXPECT_EQ(lista->Altera1->text(), QStringLiteral("&Altera"));

    ui::ScriptedModals script;
    bool somenteLeitura = false;
    script.OnForm([&](QWidget& f) {
        // Runs 1731's statement again inside the record form, before it activates. B_Grava is
        // still disabled, so the form also reads 9902's rights.
        Value(QStringLiteral("SELECT /*PRG# 1731*/ 1 FROM DUAL"));
        Activate(&f);
        somenteLeitura = !Find<QWidget>(f, "B_Grava")->isEnabled();
    });
    lista->Altera1->trigger();
    EXPECT_TRUE(somenteLeitura);
}

TEST_F(DeclarativeFormsTest, TheListClosesItsQueryBeforeReleasingItsRecordForm) {
    Abre();
    // The QPointer turns null once the record form is destroyed, so it can be checked at any point
    // of the teardown.
    QPointer<QWidget> detalhe = lista->RecordForm();
    std::optional<bool> detalheAoFechar;  // when the query closes first
    // Only the first datasetClosed is recorded. It notes whether the record form was still alive
    // when the query closed.
    QObject::connect(lista->MainSource(), &db::DataSource::datasetClosed, [&] {
        if (!detalheAoFechar) detalheAoFechar = !detalhe.isNull();
    });
    lista.reset();
    // The query closed while the form existed, and the form was gone afterwards.
    EXPECT_EQ(detalheAoFechar, true);
    EXPECT_TRUE(detalhe.isNull());
}

// A record form laid out in boxes, with a code field that only describes (and fills a further
// field from the same row), looks codes up only while a condition holds, has its registry's
// button and says what follows an accepted code; a row hidden goes with its caption.
TEST_F(DeclarativeFormsTest, ALookupThatOnlyDescribesAndARowHiddenWithItsCaption) {
    Exec(
        QStringLiteral("INSERT INTO KORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, "
                       "DESCRICAO) VALUES ('CX', 'Caixa')"));
    Abre();
    TF_DetailGrid2 form;
    form.SetDataSource(lista->MainSource());
    // Linhas puts the following fields into caixa as form-layout rows, each with its caption
    // label, which labelForField finds further down.
    auto* caixa = new QWidget(form.ClientArea);
    auto* colunas = new QVBoxLayout(form.ClientArea);
    colunas->addWidget(caixa);
    form.Linhas(caixa);
    auto* tons = form.Campo<TDBNumEdit>(QStringLiteral("N_Tons"), QStringLiteral("Tons"),
                                        QStringLiteral("TONS"));
    int cadastros = 0;
    int aceitos = 0;
    bool consulta = true;
    // The lookup writes the unit's DESCRICAO into the colour row's DESCRICAO field. It also fills
    // TONS with LENGTH(DESCRICAO) from the same unit row, looks codes up only while quando returns
    // true, and calls cadastro from its registry button.
    TLookupField* unidade = form.CampoPesquisa(
        QStringLiteral("E_Unidade"), QStringLiteral("Unidade"), QStringLiteral("UNIDADE"),
        {.pesquisa = [] { return QString(); },
         .tabela = QStringLiteral("KORVA_MAT.UNIDADE_MEDIDA"),
         .chave = QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
         .descricao = QStringLiteral("DESCRICAO"),
         .campoDescricao = QStringLiteral("DESCRICAO"),
         .quando = [&] { return consulta; },
         .campos = {{QStringLiteral("TONS"), QStringLiteral("LENGTH(DESCRICAO)")}},
         .cadastro = [&] { ++cadastros; },
         .aceito = [&] { ++aceitos; }});
    EXPECT_EQ(caixa->findChild<QLineEdit*>(QStringLiteral("E_Unidade")), unidade->Editor());
    ASSERT_TRUE(lista->MainTable->Locate(QStringLiteral("CODIGO_COR"), 1));
    lista->MainTable->Edit();
    Activate(&form);
    Type(unidade->Editor(), QStringLiteral("X"));
    Press(Qt::Key_Tab);
    // Unknown: no message, the description is emptied and the code kept.
    EXPECT_TRUE(lista->MainTable->FieldByName(QStringLiteral("DESCRICAO"))->IsNull());
    EXPECT_EQ(lista->MainTable->FieldByName(QStringLiteral("UNIDADE"))->AsString(),
              QStringLiteral("X"));
    static_cast<QLineEdit*>(unidade->Editor())->selectAll();
    Type(unidade->Editor(), QStringLiteral("CX"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(lista->MainTable->FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
              QStringLiteral("Caixa"));
    // LENGTH('Caixa') is 5, copied from the unit row through campos.
    EXPECT_EQ(lista->MainTable->FieldByName(QStringLiteral("TONS"))->AsInteger(), 5);
    EXPECT_EQ(unidade->Descricao()->text(), QStringLiteral("Caixa"));
    EXPECT_EQ(aceitos, 2);
    // With the condition false, Confere no longer finds CX, and the description field is emptied.
    consulta = false;
    unidade->Confere();
    EXPECT_TRUE(lista->MainTable->FieldByName(QStringLiteral("DESCRICAO"))->IsNull());
    // The registry button is named after the editor with "_Cadastro" appended, and each click runs
    // cadastro once.
    QTest::mouseClick(Find(form, "E_Unidade_Cadastro"), Qt::LeftButton);
    EXPECT_EQ(cadastros, 1);

    auto* rotulo = qobject_cast<QFormLayout*>(caixa->layout())->labelForField(tons);
    ASSERT_NE(rotulo, nullptr);
    // MostraLinha hides or shows a field together with its caption label. For a lookup editor, it
    // also hides the description label beside it.
    TDetailGridBase::MostraLinha(tons, false);
    EXPECT_FALSE(tons->isVisibleTo(&form));
    EXPECT_FALSE(rotulo->isVisibleTo(&form));
    TDetailGridBase::MostraLinha(unidade->Editor(), false);
    EXPECT_FALSE(unidade->Descricao()->isVisibleTo(&form));
    TDetailGridBase::MostraLinha(tons, true);
    EXPECT_TRUE(rotulo->isVisibleTo(&form));
    // Discards the changes the lookup made to colour 1.
    lista->MainTable->Cancel();
    form.hide();
}

// Child lists on a form: the child menu's items click the buttons of the list whose grid has
// the focus, and only while they are enabled; a double click changes its row.
TEST_F(DeclarativeFormsTest, TheChildMenuActsOnTheFocusedList) {
    Abre();
    TF_DetailGrid2 form;
    new QVBoxLayout(form.ClientArea);
    QStringList feito;
    // Builds a read-only child grid with one column and three buttons (name, caption, action).
    // Each action records its letter plus the list's number, so the order of effects can be
    // checked.
    const auto lista = [&](const char* nome) {
        const QString n = QString::fromLatin1(nome);
        return form.GradeFilha(form.ClientArea, QStringLiteral("G_") + n, this->lista->MainSource(),
                               {{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 100}},
                               {QStringLiteral("A_") + n, QStringLiteral("&Adiciona"),
                                [&feito, n] { feito << "A" + n; }},
                               {QStringLiteral("M_") + n, QStringLiteral("&Modifica"),
                                [&feito, n] { feito << "M" + n; }},
                               {QStringLiteral("E_") + n, QStringLiteral("&Exclui"),
                                [&feito, n] { feito << "E" + n; }});
    };
    const auto um = lista("1");
    const auto dois = lista("2");
    EXPECT_TRUE(um.Grid->ReadOnly());
    Activate(&form);
    dois.Grid->setFocus();
    // Insert goes to list 2's Adiciona because its grid has the focus.
    Press(Qt::Key_Insert);
    um.Grid->setFocus();
    Press(Qt::Key_Delete, Qt::ControlModifier);
    // With Exclui disabled, the second Ctrl+Delete does nothing, so only one "E1" is expected.
    um.Exclui->setEnabled(false);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    // A double click runs Modifica of the grid clicked, giving "M1".
    emit um.Grid->doubleClicked(um.Grid->currentIndex());
    EXPECT_EQ(feito,
              (QStringList{QStringLiteral("A2"), QStringLiteral("E1"), QStringLiteral("M1")}));
    form.hide();
}

TEST(ComProgramaTest, TagsAfterTheFirstKeywordUnlessTaggedAlready) {
    const struct {
        const char* sql;
        int programa;
        const char* tagged;
    } cases[] = {
        {"SELECT 1 FROM DUAL", 9902, "SELECT /*PRG# 9902*/ 1 FROM DUAL"},
        {"  update T set A = 1", 15, "  update /*PRG# 15*/ T set A = 1"},
        {"/* nota */ DELETE T", 7, "/* nota */ DELETE /*PRG# 7*/ T"},
        {"SELECT /*PRG #1617*/ 1 FROM DUAL", 9902, "SELECT /*PRG #1617*/ 1 FROM DUAL"},
        {"SELECT '/*PRG# 1*/' FROM DUAL", 3, "SELECT /*PRG# 3*/ '/*PRG# 1*/' FROM DUAL"},
        {"SELECT 1 FROM DUAL", 0, "SELECT 1 FROM DUAL"},
        {"", 5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComPrograma(QString::fromUtf8(c.sql), c.programa), QString::fromUtf8(c.tagged))
            << c.sql;
}
