// The list form base driven through the example registry's list form.

#include <QAction>
#include <QLayout>
#include <QLineEdit>

#include "framework/FiltroGlobal.h"
#include "ui/Abort.h"
#include "db/Errors.h"
#include "ExemploLista.h"
#include "FormsFixture.h"
#include "ui/Modal.h"
#include "report/ReportDocument.h"
#include "report/ReportPreview.h"
#include "report/ReportViewer.h"

namespace {

// Seeds codes 1, 2 and 3 with values 10.5, 3 and 7. lista is the example list form, and aberturas
// counts reopens of its query once Abre has installed the hook.
class EntryGridTest : public FormsTest {
protected:
    EntryGridTest() {
        for (const char* row : {"1, 'Parafuso', 10.5", "2, 'Porca', 3", "3, 'Arruela', 7"})
            Exec(QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO, VALOR) "
                                "VALUES (%1)")
                     .arg(QString::fromLatin1(row)));
    }

    // Shows the list of the rows worth 5 or more (codes 1 and 3), ordered by code.
    void AbreComMinimo() {
        // The statement carries the ORDER BY marker comment on its own line between the WHERE and
        // the ORDER BY.
        lista.Q_Exemplo->SetSQL({QStringLiteral("SELECT CODIGO, DESCRICAO, VALOR FROM "
                                                "KORVA_MAT.EXEMPLO WHERE VALOR >= :MINIMO"),
                                 QStringLiteral("/* Clausula ORDER BY */"),
                                 QStringLiteral("ORDER BY CODIGO")});
        // With MINIMO at 5, codes 1 (10.5) and 3 (7) pass and code 2 (3) is left out.
        lista.Q_Exemplo->ParamByName(QStringLiteral("MINIMO")).SetAsFloat(5);
        Abre();
    }
    // Shows the list as a user opens it.
    void Abre() {
        Activate(&lista);
        // The hook is set after Activate, so the open made by showing the form is not counted;
        // only later reopens are.
        lista.Q_Exemplo->AfterOpen = [this](db::Query&) { ++aberturas; };
    }
    QStringList Codigos() {
        QStringList codes;
        db::Query* q = lista.Q_Exemplo;
        // Walks the whole result set, then rewinds, so the codes come in the current order and the
        // cursor ends on the first record.
        for (q->First(); !q->Eof(); q->Next())
            codes << q->FieldByName(QStringLiteral("CODIGO"))->AsString();
        q->First();
        return codes;
    }
    db::Field* Campo(const char* name) {
        return lista.Q_Exemplo->FieldByName(QString::fromLatin1(name));
    }

    TF_Exemplo lista;
    int aberturas = 0;
};

}  // namespace

TEST_F(EntryGridTest, RightsAreReadOnEveryShow) {
    Abre();
    EXPECT_EQ(lista.B_Altera->text(), QStringLiteral("&Altera"));
    EXPECT_TRUE(lista.B_Novo->isEnabled());
    lista.hide();

    // A restriction row denying insert, update and delete to the user is added between two shows.
    // The second show must read it: Altera becomes Visualiza, and the new and delete buttons and
    // menu items are disabled.
    Exec(
        QStringLiteral("INSERT INTO KORVA.RESTRICAO_PROGRAMA (USUARIO, PROGRAMA, NO_INSERT, "
                       "NO_UPDATE, NO_DELETE) VALUES ('KORVA', 0, 1, 1, 1)"));
    Abre();
    EXPECT_EQ(lista.B_Altera->text(), QStringLiteral("&Visualiza"));
    EXPECT_TRUE(lista.B_Altera->isEnabled());
    EXPECT_FALSE(lista.B_Novo->isEnabled());
    EXPECT_FALSE(lista.Novo1->isEnabled());
    EXPECT_FALSE(lista.B_Exclui->isEnabled());
    EXPECT_FALSE(lista.Exclui1->isEnabled());

    // Insert does nothing; Change opens the record view-only.
    ui::ScriptedModals script;
    bool somenteLeitura = false;
    script.OnForm([&](QWidget& f) {
        somenteLeitura = !Find<QWidget>(f, "B_Grava")->isEnabled();
        f.close();
    });
    // Insert on the grid must do nothing here: the row count stays 3 and the query stays in
    // Browse.
    QTest::keyClick(lista.DBGrid1, Qt::Key_Insert);
    EXPECT_EQ(Count(QStringLiteral("KORVA_MAT.EXEMPLO")), 3);
    EXPECT_EQ(lista.Q_Exemplo->State(), db::DataSetState::Browse);
    // Alt+Return opens the current record, and the callback notes that B_Grava is disabled,
    // meaning the record form is view-only.
    QTest::keyClick(lista.DBGrid1, Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(somenteLeitura);
    EXPECT_EQ(script.Unused(), 0);
}

TEST_F(EntryGridTest, NewAndChangeHandTheListsRowToTheRecordForm) {
    Abre();
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Type(Find(f, "E_Codigo"), QStringLiteral("9"));
        Type(Find(f, "E_Descricao"), QStringLiteral("Rebite"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
    });
    // Novo1 opens an empty record form. The callback fills code 9 and saves, so the row must be in
    // the table afterwards.
    lista.Novo1->trigger();
    EXPECT_EQ(Value(QStringLiteral("SELECT DESCRICAO FROM KORVA_MAT.EXEMPLO WHERE CODIGO = 9")),
              QStringLiteral("Rebite"));

    // Locate makes code 2 current. The grid double click must then open the record form on that
    // row, showing "Porca".
    ASSERT_TRUE(lista.Q_Exemplo->Locate(QStringLiteral("CODIGO"), 2));
    script.OnForm([&](QWidget& f) {
        EXPECT_EQ(Find<TDBEdit>(f, "E_Descricao")->text(), QStringLiteral("Porca"));
        Type(Find(f, "E_Descricao"), QStringLiteral("Porca borboleta"));
        QTest::mouseClick(Find(f, "B_Grava"), Qt::LeftButton);
    });
    emit lista.DBGrid1->doubleClicked(lista.DBGrid1->currentIndex());
    EXPECT_EQ(Value(QStringLiteral("SELECT DESCRICAO FROM KORVA_MAT.EXEMPLO WHERE CODIGO = 2")),
              QStringLiteral("Porca borboleta"));
    EXPECT_EQ(script.Unused(), 0);
}

TEST_F(EntryGridTest, TitleClicksToggleWithASingleOrderBy) {
    Abre();
    // Arruela 3, Parafuso 1, Porca 2.
    lista.OnCliqueTitulo(Campo("DESCRICAO"));
    // The first click sorts ascending, the second descending and the third ascending again.
    // Clicking VALOR then sorts ascending by value, 3, 7, 10.5, giving codes 2, 3, 1.
    EXPECT_EQ(Codigos(), (QStringList{"3", "1", "2"}));
    lista.OnCliqueTitulo(Campo("DESCRICAO"));
    EXPECT_EQ(Codigos(), (QStringList{"2", "1", "3"}));
    lista.OnCliqueTitulo(Campo("DESCRICAO"));
    EXPECT_EQ(Codigos(), (QStringList{"3", "1", "2"}));
    lista.OnCliqueTitulo(Campo("VALOR"));
    EXPECT_EQ(Codigos(), (QStringList{"2", "3", "1"}));

    // After four clicks there must still be one ORDER BY line and one marker, with the last
    // ordering at the end. The ordered column is kept in ULTIMO_ORDER_BY_Filtro.
    const QString sql = lista.Q_Exemplo->SQLText();
    EXPECT_EQ(sql.count(QStringLiteral("\nORDER BY"), Qt::CaseInsensitive), 1) << sql.toStdString();
    EXPECT_EQ(sql.count(QStringLiteral("/* Clausula ORDER BY */")), 1);
    EXPECT_TRUE(sql.endsWith(QStringLiteral("ORDER BY \"VALOR\" ASC /* ORDER ASC */")));
    EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"VALOR\""));

    // OrdenaGrade always sorts ascending.
    OrdenaGrade(lista.DBGrid1, Campo("DESCRICAO"));
    // A second OrdenaGrade on the same column must not toggle; the order stays ascending.
    OrdenaGrade(lista.DBGrid1, Campo("DESCRICAO"));
    EXPECT_EQ(Codigos(), (QStringList{"3", "1", "2"}));
    EXPECT_TRUE(lista.Q_Exemplo->SQLText().endsWith(QStringLiteral("ORDER BY \"DESCRICAO\"")));
}

// Without the marker, sorting wraps the statement in an outer SELECT, and two clicks must leave
// one wrapper, not two nested ones.
TEST_F(EntryGridTest, AStatementWithoutTheMarkerIsWrappedOnce) {
    lista.Q_Exemplo->SetSQLText(
        QStringLiteral("SELECT CODIGO, DESCRICAO, VALOR FROM KORVA_MAT.EXEMPLO"));
    Abre();
    lista.OnCliqueTitulo(Campo("CODIGO"));
    lista.OnCliqueTitulo(Campo("DESCRICAO"));
    const QString sql = lista.Q_Exemplo->SQLText();
    EXPECT_EQ(sql.count(QStringLiteral("SELECT * FROM (")), 1) << sql.toStdString();
    EXPECT_EQ(Codigos(), (QStringList{"3", "1", "2"}));
}

TEST_F(EntryGridTest, ASortTheDatabaseRefusesLeavesTheListAsItWas) {
    Abre();
    // Stands in for a column the database cannot order by.
    lista.Q_Exemplo->BeforeOpen = [](db::Query& q) {
        if (q.SQLText().contains(QStringLiteral("ORDER BY \"DESCRICAO\"")))
            throw db::DatabaseError(
                QStringLiteral("ORA-01785: ORDER BY item must be the number "
                               "of a SELECT-list expression"));
    };
    const QString before = lista.Q_Exemplo->SQLText();
    lista.Q_Exemplo->Locate(QStringLiteral("CODIGO"), 2);
    // The error must reach the caller. Afterwards the SQL text must be restored, the query open
    // with all three rows and the override cursor removed.
    EXPECT_ANY_THROW(lista.OnCliqueTitulo(Campo("DESCRICAO")));
    EXPECT_EQ(lista.Q_Exemplo->SQLText(), before);
    EXPECT_TRUE(lista.Q_Exemplo->Active());
    EXPECT_EQ(Codigos().size(), 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EntryGridTest, FilterKeepsParametersAndACancelDoesNotReopen) {
    AbreComMinimo();
    EXPECT_EQ(Codigos(), (QStringList{"1", "3"}));

    ui::ScriptedModals script;
    // Cancelling the filter dialog must not reopen the query.
    script.OnForm([](QWidget& f) { QTest::mouseClick(Find(f, "B_Cancela"), Qt::LeftButton); });
    lista.B_Filtro->click();
    EXPECT_EQ(aberturas, 0);

    script.OnForm([](QWidget& f) {
        static_cast<TF_FiltroGlobal&>(f).MemoWhere->setPlainText(
            QStringLiteral("\"DESCRICAO\" like 'P%'"));
        QTest::mouseClick(Find(f, "B_OK"), Qt::LeftButton);
    });
    // Filtro1 opens the same filter dialog as B_Filtro. With the criterion "P%" and MINIMO still
    // 5, only code 1 (Parafuso, 10.5) is left; Porca is below 5.
    lista.Filtro1->trigger();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(Codigos(), (QStringList{"1"}));
    EXPECT_EQ(lista.ULTIMO_CRITERIO_Filtro, QStringLiteral("\"DESCRICAO\" like 'P%'"));

    // The search of a screen combines with the user's criterion and replaces the last one.
    lista.AplicaFiltro(QStringLiteral("CODIGO = 3"));
    EXPECT_TRUE(Codigos().isEmpty());
    lista.AplicaFiltro(QStringLiteral("VALOR > 10"));
    EXPECT_EQ(Codigos(), (QStringList{"1"}));
    EXPECT_EQ(lista.ULTIMA_CONDICAO_EXTRA, QStringLiteral("VALOR > 10"));
    const int antes = aberturas;
    // Applying the same extra condition again must not reopen the query.
    lista.AplicaFiltro(QStringLiteral("VALOR > 10"));
    EXPECT_EQ(aberturas, antes);
    EXPECT_EQ(script.Unused(), 0);

    // The filtered statement holds the base one, marker and all: a sort wraps the whole.
    lista.OnCliqueTitulo(Campo("DESCRICAO"));
    // The filtered statement still holds the base statement with its marker, so the title sort
    // wraps the whole and keeps code 1.
    EXPECT_EQ(Codigos(), (QStringList{"1"}));
}

// A screen's search gives what the filter builder gives when it runs hidden: the statement,
// the parameters bound again and the criterion and ordering kept for the next use.
TEST_F(EntryGridTest, ASearchGivesWhatTheHiddenBuilderGives) {
    // Each case sets the remembered criterion and ordering and asks a hidden TF_FiltroGlobal,
    // given the same inputs, for its statement. AplicaFiltro must produce the same text without
    // showing a window. It must keep MINIMO as a float 5 and store the criterion, ordering and
    // extra condition.
    AbreComMinimo();
    struct Case {
        const char* criterio;
        const char* ordem;
        const char* extra;
        QStringList codes;
    };
    // Worked case: criterion "CODIGO" <> 1 with extra VALOR > 1, under MINIMO 5, leaves only code
    // 3. The all-empty case leaves the base rows 1 and 3.
    const Case cases[] = {
        {"", "", "DESCRICAO LIKE 'P%'", {"1"}},
        {"  \"CODIGO\" <> 1 ", "", " VALOR > 1 ", {"3"}},
        {"", "DESCRICAO desc, \"CODIGO\"", "VALOR > 1", {"1", "3"}},
        {"CODIGO = 1 OR CODIGO = 3", "\"VALOR\" desc", "", {"1", "3"}},
        {"", "", "", {"1", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        lista.ULTIMO_CRITERIO_Filtro = QString::fromUtf8(c.criterio);
        lista.ULTIMO_ORDER_BY_Filtro = QString::fromUtf8(c.ordem);
        TF_FiltroGlobal builder;
        builder.SQL_MAINTABLE = lista.SQL_INICIAL_Filtro;
        builder.MemoWhere->setPlainText(lista.ULTIMO_CRITERIO_Filtro);
        builder.CONDICAO_EXTRA = QString::fromUtf8(c.extra);
        builder.SetOrdem(lista.ULTIMO_ORDER_BY_Filtro);
        const QString expected = builder.Filtro(lista.Q_Exemplo, true);

        ui::ScriptedModals script;
        lista.AplicaFiltro(QString::fromUtf8(c.extra));
        EXPECT_TRUE(script.Shown().isEmpty());
        EXPECT_EQ(lista.Q_Exemplo->SQLText(), expected);
        // Compared with what the builder holds rather than with the raw case text, so the list
        // stores the builder's form of the criterion and ordering.
        EXPECT_EQ(lista.ULTIMO_CRITERIO_Filtro, builder.MemoWhere->toPlainText());
        EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, builder.Ordem());
        EXPECT_EQ(lista.ULTIMA_CONDICAO_EXTRA, QString::fromUtf8(c.extra));
        const db::Param& minimo = lista.Q_Exemplo->ParamByName(QStringLiteral("MINIMO"));
        EXPECT_EQ(minimo.Kind(), db::FieldKind::Float);
        EXPECT_EQ(minimo.AsFloat(), 5.0);
        EXPECT_EQ(Codigos(), c.codes);
    }

    // A condition the database refuses: the builder's message, a silent stop, the list as
    // it was.
    const QString before = lista.Q_Exemplo->SQLText();
    ui::ScriptedModals script;
    // A condition the database refuses: AplicaFiltro throws EAbort after one error message,
    // restores the SQL, clears ULTIMA_CONDICAO_EXTRA and keeps rows 1 and 3.
    EXPECT_THROW(lista.AplicaFiltro(QStringLiteral("NAO_EXISTE = 1")), ui::EAbort);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages().at(0).startsWith(
        QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r")));
    EXPECT_EQ(script.Shown().at(0).icon, ui::Icon::Error);
    EXPECT_EQ(lista.Q_Exemplo->SQLText(), before);
    EXPECT_EQ(lista.ULTIMA_CONDICAO_EXTRA, QString());
    EXPECT_EQ(Codigos(), (QStringList{"1", "3"}));
}

TEST_F(EntryGridTest, FilterAfterASortShowsTheOrderingAndKeepsIt) {
    Abre();
    lista.OnCliqueTitulo(Campo("DESCRICAO"));
    QStringList ordem;
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        auto* builder = static_cast<TF_FiltroGlobal*>(&f);
        for (int i = 0; i < builder->ListFieldOrderSelect->count(); ++i)
            ordem << builder->ListFieldOrderSelect->item(i)->text();
        builder->MemoWhere->setPlainText(QStringLiteral("\"CODIGO\" <> 2"));
        QTest::mouseClick(Find(f, "B_OK"), Qt::LeftButton);
    });
    lista.B_Filtro->click();
    // The sort by DESCRICAO must show as the dialog's only ordering field. The criterion drops
    // code 2, leaving Arruela (3) before Parafuso (1).
    EXPECT_EQ(ordem, QStringList{QStringLiteral("DESCRICAO")});
    EXPECT_EQ(Codigos(), (QStringList{"3", "1"}));

    // A sort of the filtered list keeps the filter and its single ordering.
    lista.OnCliqueTitulo(Campo("VALOR"));
    EXPECT_EQ(Codigos(), (QStringList{"3", "1"}));
    lista.OnCliqueTitulo(Campo("VALOR"));
    EXPECT_EQ(Codigos(), (QStringList{"1", "3"}));
    const QString sql = lista.Q_Exemplo->SQLText();
    EXPECT_FALSE(sql.contains(QStringLiteral("order by \"DESCRICAO\""), Qt::CaseInsensitive))
        << sql.toStdString();
    EXPECT_EQ(sql.count(QStringLiteral("ORDER BY \"VALOR\"")), 1);
}

TEST_F(EntryGridTest, EnterMovesOnFromTheGrid) {
    // An extra line edit after the grid gives Return somewhere to move focus to.
    auto* outro = new QLineEdit(lista.ClientArea);
    outro->setObjectName(QStringLiteral("outro"));
    lista.ClientArea->layout()->addWidget(outro);
    Abre();
    lista.DBGrid1->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), outro);
}

TEST_F(EntryGridTest, PrintListsTheGridUnderTheFormsCaption) {
    Abre();
    QStringList titulos;
    QStringList linhas;
    // The preview runner is replaced so the laid-out page is inspected instead of shown. It is
    // reset to empty afterwards so later code gets the default runner.
    report::setPreviewRunner([&](report::PreviewDialog& dialog) {
        const report::LaidOutPage* page = dialog.viewer()->currentPage();
        ASSERT_NE(page, nullptr);
        titulos = page->texts(report::BandType::PageHeader);
        linhas = page->texts(report::BandType::Detail);
    });
    lista.Imprime1->trigger();
    report::setPreviewRunner({});
    EXPECT_TRUE(titulos.contains(QStringLiteral("Listagem Exemplos")))
        << titulos.join('|').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Arruela")));

    // Without a grid nothing is printed.
    TF_EntryGrid2 vazio;
    // A bare TF_EntryGrid2 has no grid, so B_PrintClick must never reach the preview.
    bool mostrou = false;
    report::setPreviewRunner([&](report::PreviewDialog&) { mostrou = true; });
    vazio.B_PrintClick();
    report::setPreviewRunner({});
    EXPECT_FALSE(mostrou);
}
