// The filter builder: the statement it gives back, the operator buttons, the ordering list,
// the refusal of a criterion the database rejects, and the hidden mode.

#include <QCheckBox>
#include <QListWidget>
#include <vector>

#include "ui/Abort.h"
#include "framework/FiltroGlobal.h"
#include "ui/DBMemo.h"
#include "Exemplo.h"
#include "FormsFixture.h"
#include "ui/Modal.h"
#include "ui/PageControl.h"

namespace {

// Messages are compared exactly, line separators included. A rejected criterion's message starts
// with kFilterError, and the database's text follows.
const QString kFilterError =
    QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");
const QString kInvalidDate = QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
const QString kNoColumn = QStringLiteral("Selecione um campo disponível!");

// Each test starts with three rows in KORVA_MAT.EXEMPLO and the Exemplo list query open over them.
class FiltroTest : public FormsTest {
protected:
    FiltroTest() {
        // Row 2 has a doubled quote, stored as D'AGUA, and the leap day 29/02/2024. The codes
        // expected below follow from VALOR 10, 20, 5 and ATIVO 1, 0, 1 for codes 1, 2, 3.
        const char* rows[] = {
            "1, 'PARAFUSO', 1, TO_DATE('10/01/2024', 'DD/MM/YYYY'), 10",
            "2, 'D''AGUA', 0, TO_DATE('29/02/2024', 'DD/MM/YYYY'), 20",
            "3, 'PORCA', 1, TO_DATE('05/03/2024', 'DD/MM/YYYY'), 5",
        };
        for (const char* row : rows)
            Exec(QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO, ATIVO, "
                                "DATA_CADASTRO, VALOR) VALUES (%1)")
                     .arg(QString::fromUtf8(row)));
        // exemplo_ is a member, so it is fully built before this body runs and its query exists
        // here.
        exemplo_.Q_Exemplo->Open();
    }

    db::Query* Lista() { return exemplo_.Q_Exemplo; }

    // The first column of every row a statement gives, bound with `binds`.
    QStringList Codes(const QString& sql, const QList<TParametroFiltro>& binds = {}) {
        db::Query q;
        q.SetDatabase(&database_);
        q.SetSQLText(sql);
        for (const TParametroFiltro& p : binds) {
            q.ParamByName(p.Nome).SetValue(p.Valor);
            q.ParamByName(p.Nome).SetKind(p.Tipo);
        }
        q.Open();
        QStringList codes;
        for (q.First(); !q.Eof(); q.Next()) codes << q.Fields().at(0)->AsString();
        return codes;
    }

    TExemplo exemplo_;
};

// Clicks the centre of the one item whose text matches exactly. A missing or repeated text fails
// the test and returns before any click.
void Select(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

// The single click makes the item current before the double click lands on the same point.
void DoubleClick(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Texts of every row, top to bottom.
QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
    return items;
}

// Titles of the input boxes asked, in order, leaving out forms and messages.
QStringList InputTitles(const ui::ScriptedModals& script) {
    QStringList titles;
    for (const ui::ShownModal& s : script.Shown())
        if (s.kind == ui::ShownModal::Kind::Input) titles << s.title;
    return titles;
}

// True when any form was shown at all.
bool FormShown(const ui::ScriptedModals& script) {
    for (const ui::ShownModal& s : script.Shown())
        if (s.kind == ui::ShownModal::Kind::Form) return true;
    return false;
}

}  // namespace

// In hidden mode Filtro returns at once with the list's statement wrapped as SELECT * FROM ( ... )
// X, followed by the where and order parts.
TEST_F(FiltroTest, HiddenBuildsTheStatementThatRuns) {
    // base is the statement as declared, so its own ORDER BY ends up inside the brackets.
    const QString base = Lista()->SQLText();
    const QString wrapped = QStringLiteral("SELECT * FROM ( ") + base + QStringLiteral(") X");
    struct Case {
        const char* criterio;
        const char* extra;
        const char* ordem;
        QString tail;
        QStringList codes;
    };
    // A blank criterion and extra add nothing, and each non-blank one gets its own brackets,
    // joined by AND. The order gets quoted columns after the marker: VALOR desc, CODIGO gives 2
    // (20), 1 (10), 3 (5). ATIVO = 1 with DESCRICAO desc gives PORCA then PARAFUSO, that is 3 then
    // 1.
    const Case cases[] = {
        {"", "", "", QString(), {"1", "2", "3"}},
        {"  ", " ", "", QString(), {"1", "2", "3"}},
        {"CODIGO <> 2", "", "", QStringLiteral(" where (CODIGO <> 2)"), {"1", "3"}},
        {"", "VALOR > 5", "", QStringLiteral(" where (VALOR > 5)"), {"1", "2"}},
        {"CODIGO <= 2 OR CODIGO = 3",
         "VALOR > 5",
         "",
         QStringLiteral(" where (CODIGO <= 2 OR CODIGO = 3) AND (VALOR > 5)"),
         {"1", "2"}},
        {"",
         "",
         "\"VALOR\" desc, \"CODIGO\"",
         QStringLiteral("/* Clausula ORDER BY */ order by \"VALOR\" desc, \"CODIGO\""),
         {"2", "1", "3"}},
        {"ATIVO = 1",
         "",
         "DESCRICAO desc",
         QStringLiteral(" where (ATIVO = 1)/* Clausula ORDER BY */ order by \"DESCRICAO\" desc"),
         {"3", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterio + std::string(" | ") + c.extra + " | " + c.ordem);
        // A fresh dialog per case, so nothing carries over between cases.
        TF_FiltroGlobal f;
        f.SQL_MAINTABLE = base;
        f.MemoWhere->setPlainText(QString::fromUtf8(c.criterio));
        f.CONDICAO_EXTRA = QString::fromUtf8(c.extra);
        f.SetOrdem(QString::fromUtf8(c.ordem));
        ui::ScriptedModals script;
        // ResultCommand must hold the same text, and no modal may appear in hidden mode.
        const QString sql = f.Filtro(Lista(), true);
        EXPECT_EQ(sql, wrapped + c.tail);
        EXPECT_EQ(f.ResultCommand, sql);
        EXPECT_TRUE(script.Shown().isEmpty());
        // Running the statement proves it is valid SQL, not only the expected text.
        EXPECT_EQ(Codes(sql), c.codes);
    }
}

// Limpar empties the criterion, and Restaurar brings back the text it had when the dialog opened.
// Cancel returns the list's current statement however the memo was left.
TEST_F(FiltroTest, CancelGivesTheCurrentStatementBack) {
    // The list gets a filtered statement first, so the expected result differs from SQL_MAINTABLE.
    Lista()->SetSQLText(QStringLiteral("SELECT * FROM ( ") + Lista()->SQLText() +
                        QStringLiteral(") X where (CODIGO = 1)"));
    Lista()->Open();
    TF_FiltroGlobal f;
    f.SQL_MAINTABLE = QStringLiteral("SELECT CODIGO FROM KORVA_MAT.EXEMPLO");
    f.MemoWhere->setPlainText(QStringLiteral("CODIGO = 1"));
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& form) {
        Activate(&form);
        f.SpeedButton1->click();  // Limpar
        EXPECT_EQ(f.MemoWhere->toPlainText(), QString());
        f.MemoWhere->setPlainText(QStringLiteral("CODIGO = 3"));
        f.SpeedButton2->click();  // Restaurar
        EXPECT_EQ(f.MemoWhere->toPlainText(), QStringLiteral("CODIGO = 1"));
        f.MemoWhere->setPlainText(QStringLiteral("CODIGO = 3"));
        f.B_Cancela->click();
        EXPECT_FALSE(form.isVisible());
    });
    // The one modal shown is the dialog titled Filtro, closed with mrCancel.
    EXPECT_EQ(f.Filtro(Lista(), false), Lista()->SQLText());
    EXPECT_EQ(script.Shown().at(0).title, QStringLiteral("Filtro"));
    EXPECT_EQ(script.Shown().at(0).result, ui::mrCancel);
}

// OK with a criterion the database rejects shows the error and leaves the dialog open with the
// text untouched.
TEST_F(FiltroTest, ARejectedCriterionKeepsTheDialogOpen) {
    TF_FiltroGlobal f;
    f.SQL_MAINTABLE = Lista()->SQLText();
    // The doubled equals sign makes the criterion one the database cannot parse.
    const QString criterio = QStringLiteral("CODIGO = = 1");
    f.MemoWhere->setPlainText(criterio);
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& form) {
        Activate(&form);
        f.B_OK->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(f.MemoWhere->toPlainText(), criterio);
        // Mended, it goes through.
        f.MemoWhere->setPlainText(QStringLiteral("CODIGO = 1"));
        f.B_OK->click();
        EXPECT_FALSE(form.isVisible());
    });
    const QString sql = f.Filtro(Lista(), false);
    ASSERT_EQ(script.Messages().size(), 1);
    const QString message = script.Messages().at(0);
    EXPECT_TRUE(message.startsWith(kFilterError)) << message.toStdString();
    EXPECT_GT(message.size(), kFilterError.size());  // the database's own words follow
    // Modal 0 is the dialog itself, and modal 1 is the error message.
    EXPECT_EQ(script.Shown().at(1).icon, ui::Icon::Error);
    EXPECT_EQ(Codes(sql), QStringList{"1"});

    // Hidden, the caller gets the silent stop after the same message.
    TF_FiltroGlobal hidden;
    // In hidden mode a rejected extra condition gives the same message and then throws ui::EAbort,
    // without showing the form.
    hidden.SQL_MAINTABLE = Lista()->SQLText();
    hidden.CONDICAO_EXTRA = QStringLiteral("NO_SUCH_COLUMN = 1");
    ui::ScriptedModals quiet;
    EXPECT_THROW(hidden.Filtro(Lista(), true), ui::EAbort);
    ASSERT_EQ(quiet.Messages().size(), 1);
    EXPECT_TRUE(quiet.Messages().at(0).startsWith(kFilterError));
    EXPECT_FALSE(FormShown(quiet));
}

// Each button is checked by caption and tooltip, then clicked with a column chosen and its inputs
// queued. The memo text is read before Cancel.
TEST_F(FiltroTest, OperatorButtonsAppendToTheCriterion) {
    struct Case {
        const char* button;
        const char* caption;
        const char* hint;
        const char* column;  // selected in ListFieldWhere; none when empty
        QStringList inputs;
        QStringList titles;  // of the input boxes asked
        QString appended;
        QString message;    // an error shown instead
        QStringList codes;  // the criterion run alone, when given
    };
    // Dates go inside TO_DATE as DD/MM/YYYY with a DD-MM-YYYY mask, and 29/2/2024 comes out padded
    // as 29/02/2024.
    const QString toDate = QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')");
    // Text values are trimmed and quoted while numbers stay bare: ' PAR ' gives like 'PAR%', and a
    // lone quote in Contendo gives '%''%'. Período asks for two values, so 1/1/2024 to 29/02/2024
    // becomes a BETWEEN of two TO_DATE literals. Without a column, <> still asks for its value
    // before refusing. Período and Iniciado por refuse at once, the latter with its own message.
    const Case cases[] = {
        {"SpeedButton3",
         "=",
         "Igual",
         "CODIGO",
         {"2"},
         {"Valor igual a"},
         QStringLiteral(" \"CODIGO\" = 2"),
         {},
         {"2"}},
        {"SpeedButton6",
         "<>",
         "Diferente",
         "DESCRICAO",
         {"PORCA"},
         {"Diferente de"},
         QStringLiteral(" \"DESCRICAO\" <> 'PORCA'"),
         {},
         {"1", "2"}},
        {"SpeedButton14",
         "<",
         "Menor",
         "VALOR",
         {"10"},
         {"Menor que"},
         QStringLiteral(" \"VALOR\" < 10"),
         {},
         {"3"}},
        {"SpeedButton16",
         ">",
         "Maior",
         "DATA_CADASTRO",
         {"10/01/2024"},
         {"Maior que"},
         QStringLiteral(" \"DATA_CADASTRO\" > ") + toDate.arg("10/01/2024"),
         {},
         {"2", "3"}},
        {"SpeedButton13",
         "<=",
         "Menor ou Igual",
         "DATA_CADASTRO",
         {"29/2/2024"},
         {"Menor ou igual a"},
         QStringLiteral(" \"DATA_CADASTRO\" <= ") + toDate.arg("29/02/2024"),
         {},
         {"1", "2"}},
        {"SpeedButton15",
         ">=",
         "Maior ou Igual",
         "VALOR",
         {"10"},
         {"Maior ou igual a"},
         QStringLiteral(" \"VALOR\" >= 10"),
         {},
         {"1", "2"}},
        {"SpeedButton4", "(", "Abre Parênteses", "", {}, {}, QStringLiteral(" ( "), {}, {}},
        {"SpeedButton5", ")", "Fecha Parênteses", "", {}, {}, QStringLiteral(" ) "), {}, {}},
        {"SpeedButton9", "E", "", "", {}, {}, QStringLiteral(" AND "), {}, {}},
        {"SpeedButton8", "OU", "", "", {}, {}, QStringLiteral(" OR "), {}, {}},
        {"SpeedButton7",
         "Iniciado por",
         "",
         "DESCRICAO",
         {" PAR "},
         {"Iniciado por"},
         QStringLiteral(" \"DESCRICAO\" like 'PAR%'"),
         {},
         {"1"}},
        {"SpeedButton11",
         "Contendo",
         "",
         "DESCRICAO",
         {"'"},
         {"Contendo"},
         QStringLiteral(" \"DESCRICAO\" like '%''%'"),
         {},
         {"2"}},
        {"SpeedButton10",
         "Finalizado por",
         "",
         "DESCRICAO",
         {"CA"},
         {"Finalizado por"},
         QStringLiteral(" \"DESCRICAO\" like '%CA'"),
         {},
         {"3"}},
        {"SpeedButton12",
         "Período",
         "",
         "DATA_CADASTRO",
         {"1/1/2024", "29/02/2024"},
         {"Valor Inicial", "Valor Final"},
         QStringLiteral(" \"DATA_CADASTRO\" BETWEEN ") + toDate.arg("01/01/2024") +
             QStringLiteral(" AND ") + toDate.arg("29/02/2024"),
         {},
         {"1", "2"}},
        {"SpeedButton12",
         "Período",
         "",
         "CODIGO",
         {"2", "3"},
         {"Valor Inicial", "Valor Final"},
         QStringLiteral(" \"CODIGO\" BETWEEN 2 AND 3"),
         {},
         {"2", "3"}},
        // A quote in a value stays inside its literal.
        {"SpeedButton3",
         "=",
         "Igual",
         "DESCRICAO",
         {"D'AGUA"},
         {"Valor igual a"},
         QStringLiteral(" \"DESCRICAO\" = 'D''AGUA'"),
         {},
         {"2"}},
        {"SpeedButton3",
         "=",
         "Igual",
         "DESCRICAO",
         {"X' OR '1' = '1"},
         {"Valor igual a"},
         QStringLiteral(" \"DESCRICAO\" = 'X'' OR ''1'' = ''1'"),
         {},
         QStringList{}},
        // Nothing to append.
        {"SpeedButton3", "=", "Igual", "CODIGO", {""}, {"Valor igual a"}, {}, {}, {}},
        {"SpeedButton11", "Contendo", "", "DESCRICAO", {"   "}, {"Contendo"}, {}, {}, {}},
        // Refusals.
        {"SpeedButton3",
         "=",
         "Igual",
         "DATA_CADASTRO",
         {"31/02/2024"},
         {"Valor igual a"},
         {},
         kInvalidDate,
         {}},
        {"SpeedButton12",
         "Período",
         "",
         "DATA_CADASTRO",
         {"01/02/2024", "2024-02-10"},
         {"Valor Inicial", "Valor Final"},
         {},
         kInvalidDate,
         {}},
        {"SpeedButton6", "<>", "Diferente", "", {"2"}, {"Diferente de"}, {}, kNoColumn, {}},
        {"SpeedButton12", "Período", "", "", {}, {}, {}, kNoColumn, {}},
        {"SpeedButton7",
         "Iniciado por",
         "",
         "",
         {},
         {},
         {},
         QStringLiteral("Nenhum campo foi selecionado !"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.column + " " +
                     c.inputs.join(QLatin1Char('|')).toStdString());
        TF_FiltroGlobal f;
        f.SQL_MAINTABLE = Lista()->SQLText();
        ui::ScriptedModals script;
        QString appended;
        // Inputs are queued before the click, so the boxes the button opens read them in order.
        script.OnForm([&](QWidget& form) {
            Activate(&form);
            // Find gives null when no button has that object name, and the assertion then ends the
            // handler.
            auto* button = Find<TSpeedButton>(form, c.button);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint));
            if (*c.column) Select(f.ListFieldWhere, QString::fromUtf8(c.column));
            for (const QString& input : c.inputs) script.Input(input);
            button->click();
            appended = f.MemoWhere->toPlainText();
            // Cancel closes the dialog, so only the captured memo text is checked.
            f.B_Cancela->click();
        });
        f.Filtro(Lista(), false);
        EXPECT_EQ(appended, c.appended);
        EXPECT_EQ(InputTitles(script), c.titles);
        // A case with no message expects none, and every message shown must use the error icon.
        EXPECT_EQ(script.Messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        for (const ui::ShownModal& s : script.Shown())
            if (s.kind == ui::ShownModal::Kind::Message) {
                EXPECT_EQ(s.icon, ui::Icon::Error);
            }
        // Every queued input must have been asked for.
        EXPECT_EQ(script.Unused(), 0);
        // Only appended text on a named column is run again, hidden, as a criterion to check the
        // rows it keeps. For example, VALOR < 10 keeps only code 3, whose VALOR is 5.
        if (c.appended.isEmpty() || !*c.column) continue;
        TF_FiltroGlobal run;
        run.SQL_MAINTABLE = Lista()->SQLText();
        run.MemoWhere->setPlainText(appended);
        EXPECT_EQ(Codes(run.Filtro(Lista(), true)), c.codes);
    }
}

// The order tab lists every column not already ordered. Each column moved into the ordered list
// takes desc from ckDesc at the moment it is added.
TEST_F(FiltroTest, DecrescenteOrdersTheQuotedColumnDescending) {
    TF_FiltroGlobal f;
    f.SQL_MAINTABLE = Lista()->SQLText();
    f.SetOrdem(QStringLiteral("\"VALOR\""));
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& form) {
        Activate(&form);
        // The ordering lists live on TabSheet2.
        f.PageControl1->SetActivePage(f.TabSheet2);
        const QStringList columns{"ATIVO",      "CODIGO", "DATA_CADASTRO", "DESCRICAO",
                                  "OBSERVACAO", "ORIGEM", "VALOR"};
        EXPECT_EQ(Items(f.ListFieldWhere), columns);
        // VALOR is missing from the available list because SetOrdem already ordered by it. Both
        // lists are alphabetical, not in query order.
        EXPECT_EQ(Items(f.ListFieldOrder), columns.mid(0, 6));
        // Back without desc, then in again after DESCRICAO, descending.
        Select(f.ListFieldOrderSelect, QStringLiteral("VALOR"));
        // Removing VALOR puts it back among the available columns, without desc.
        f.B_Remove->click();
        Check(f.ckDesc);
        EXPECT_TRUE(f.ckDesc->isChecked());
        Select(f.ListFieldOrder, QStringLiteral("DESCRICAO"));
        // Added with ckDesc checked, DESCRICAO becomes DESCRICAO desc. The double click then adds
        // VALOR the same way, and a double click on VALOR desc takes it back out.
        f.B_adiciona->click();
        DoubleClick(f.ListFieldOrder, QStringLiteral("VALOR"));
        EXPECT_EQ(Items(f.ListFieldOrderSelect), (QStringList{"DESCRICAO desc", "VALOR desc"}));
        DoubleClick(f.ListFieldOrderSelect, QStringLiteral("VALOR desc"));
        EXPECT_TRUE(Items(f.ListFieldOrder).contains(QStringLiteral("VALOR")));
        f.B_OK->click();
    });
    const QString sql = f.Filtro(Lista(), false);
    EXPECT_TRUE(
        sql.endsWith(QStringLiteral(") X/* Clausula ORDER BY */ order by \"DESCRICAO\" desc")))
        << sql.toStdString();
    // Ordem gives back the quoted form. The rows run PORCA, PARAFUSO, D'AGUA, that is 3, 1, 2.
    EXPECT_EQ(f.Ordem(), QStringLiteral("\"DESCRICAO\" desc"));
    EXPECT_EQ(Codes(sql), (QStringList{"3", "1", "2"}));
}

// A list with quoted aliases shows them as spelled, accents included, and the built where and
// order keep them quoted.
TEST_F(FiltroTest, QuotedAliasesKeepTheirSpelling) {
    db::Query lista;
    lista.SetDatabase(&database_);
    lista.SetSQLText(
        QStringLiteral("SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" "
                       "FROM KORVA_MAT.EXEMPLO"));
    lista.Open();
    TF_FiltroGlobal f;
    f.SQL_MAINTABLE = lista.SQLText();
    ui::ScriptedModals script;
    script.OnForm([&](QWidget&) {
        EXPECT_EQ(Items(f.ListFieldWhere), (QStringList{"Código", "Descrição"}));
        Select(f.ListFieldWhere, QStringLiteral("Descrição"));
        script.Input(QStringLiteral("PORCA"));
        f.SpeedButton6->click();
        f.PageControl1->SetActivePage(f.TabSheet2);
        Check(f.ckDesc);
        DoubleClick(f.ListFieldOrder, QStringLiteral("Código"));
        f.B_OK->click();
    });
    const QString sql = f.Filtro(&lista, false);
    EXPECT_TRUE(
        sql.endsWith(QStringLiteral(" where (\"Descrição\" <> 'PORCA')/* Clausula ORDER "
                                    "BY */ order by \"Código\" desc")))
        << sql.toStdString();
    // Descrição <> PORCA leaves 1 and 2, and Código desc orders them 2, 1.
    EXPECT_EQ(Codes(sql), (QStringList{"2", "1"}));
}

// The list's parameters, with their values and kinds, are copied into ParametersValues so the
// caller can bind them on the built statement.
TEST_F(FiltroTest, ParametersAreCarriedOver) {
    Lista()->SetSQL({QStringLiteral("SELECT CODIGO, DESCRICAO, DATA_CADASTRO"),
                     QStringLiteral("  FROM KORVA_MAT.EXEMPLO"),
                     QStringLiteral(" WHERE ATIVO = :ATIVO AND DATA_CADASTRO >= :DESDE")});
    Lista()->ParamByName(QStringLiteral("ATIVO")).SetAsInteger(1);
    Lista()->ParamByName(QStringLiteral("DESDE")).SetAsDate(QDate(2024, 1, 10));
    Lista()->Open();
    TF_FiltroGlobal f;
    f.SQL_MAINTABLE = Lista()->SQLText();
    f.CONDICAO_EXTRA = QStringLiteral("DESCRICAO LIKE 'P%'");
    f.SetOrdem(QStringLiteral("\"CODIGO\" desc"));
    ui::ScriptedModals script;
    const QString sql = f.Filtro(Lista(), true);
    ASSERT_EQ(f.ParametersCount, 2);
    ASSERT_EQ(f.ParametersValues.size(), 2);
    EXPECT_EQ(f.ParametersValues.at(0).Nome, QStringLiteral("ATIVO"));
    EXPECT_EQ(f.ParametersValues.at(0).Valor.toLongLong(), 1);
    EXPECT_EQ(f.ParametersValues.at(0).Tipo, db::FieldKind::Integer);
    EXPECT_EQ(f.ParametersValues.at(1).Nome, QStringLiteral("DESDE"));
    EXPECT_EQ(f.ParametersValues.at(1).Tipo, db::FieldKind::Date);
    EXPECT_TRUE(script.Messages().isEmpty());
    // The criterion was tried without fetching a row.
    const QString wrapped = QStringLiteral("SELECT * FROM ( ") + f.SQL_MAINTABLE +
                            QStringLiteral(") X where (DESCRICAO LIKE 'P%')");
    const QString ordem = QStringLiteral("/* Clausula ORDER BY */ order by \"CODIGO\" desc");
    // The criterion is tried with and 1 = 0 added before the order, so it runs without returning a
    // row. The returned statement lacks that addition.
    EXPECT_EQ(f.Query1->SQLText(), wrapped + QStringLiteral(" and 1 = 0") + ordem);
    EXPECT_EQ(sql, wrapped + ordem);
    // With ATIVO 1 and DESDE 10/01/2024, rows 1 and 3 pass, and DESCRICAO LIKE 'P%' keeps both.
    // The desc order gives 3, 1.
    EXPECT_EQ(Codes(sql, f.ParametersValues), (QStringList{"3", "1"}));

    // A query without parameters leaves none behind from an earlier one.
    db::Query sem;
    sem.SetDatabase(&database_);
    sem.SetSQLText(QStringLiteral("SELECT CODIGO FROM KORVA_MAT.EXEMPLO"));
    sem.Open();
    f.SQL_MAINTABLE = sem.SQLText();
    // The extra condition is cleared so that only the source query changes from the first call.
    f.CONDICAO_EXTRA.clear();
    f.Filtro(&sem, true);
    EXPECT_EQ(f.ParametersCount, 0);
    EXPECT_TRUE(f.ParametersValues.isEmpty());
}

// AjustaOrdem quotes each column and turns a desc, whether found inside quotes or in any case,
// into a lowercase desc after the column. It keeps doubled quotes, trims spaces, drops empty
// entries and joins the rest with a comma and a space.
TEST(FiltroOrdemTest, AjustaOrdemQuotesEveryColumn) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"CODIGO", "\"CODIGO\""},
        {"CODIGO,\"DESCRICAO desc\"", "\"CODIGO\", \"DESCRICAO\" desc"},
        {"\"CODIGO\", \"DESCRICAO\" desc", "\"CODIGO\", \"DESCRICAO\" desc"},
        {"\"Data de cadastro desc\",\"A\"\"B\"", "\"Data de cadastro\" desc, \"A\"\"B\""},
        {" VALOR DESC , ,CODIGO ", "\"VALOR\" desc, \"CODIGO\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TF_FiltroGlobal::AjustaOrdem(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
        // What Ordem gives back is read again unchanged.
        TF_FiltroGlobal f;
        f.SetOrdem(QString::fromUtf8(c.in));
        EXPECT_EQ(f.Ordem(), QString::fromUtf8(c.out));
    }
}
