// The example registry's item grid: what a record form's child list does, driven by keys.

#include <QAction>
#include <QLineEdit>

#include "Exemplo.h"
#include "FormsFixture.h"
#include "ui/Modal.h"

namespace {

class ChildGridTest : public FormsTest {
protected:
    ChildGridTest() {
        Exec(
            QStringLiteral("INSERT INTO KORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, "
                           "DESCRICAO) VALUES ('KG', 'Quilograma')"));
        Exec(
            QStringLiteral("INSERT INTO KORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, "
                           "DESCRICAO) VALUES ('UN', 'Unidade')"));
        Exec(
            QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO) "
                           "VALUES (1, 'Parafuso')"));
        Exec(
            QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO) "
                           "VALUES (2, 'Porca')"));
        Exec(
            QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO_ITEM (CODIGO, ITEM, DESCRICAO, "
                           "UNIDADE, PERCENTUAL, PADRAO) VALUES (2, 1, 'Sextavada', 'UN', 60, "
                           "'S')"));
        Exec(
            QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO_ITEM (CODIGO, ITEM, DESCRICAO, "
                           "PERCENTUAL, PADRAO) VALUES (2, 2, 'Borboleta', 40.5, 'N')"));
        lista.Q_Exemplo->Open();
    }

    // A cell of the item grid as the grid shows it.
    QVariant Cell(TF_Exemplo_Detalhe& f, int row, const char* field,
                  int role = Qt::DisplayRole) const {
        return f.G_Itens->model()->index(row, Column(f, field)).data(role);
    }
    int Column(TF_Exemplo_Detalhe& f, const char* field) const {
        return f.G_Itens->QueryModel()->ColumnForField(
            f.Q_Itens->FieldByName(QString::fromLatin1(field)));
    }
    // Makes a cell of the item grid the current one, with the focus in the grid.
    void GoTo(TF_Exemplo_Detalhe& f, int row, const char* field) const {
        f.G_Itens->setFocus();
        f.G_Itens->setCurrentIndex(f.G_Itens->model()->index(row, Column(f, field)));
    }
    QString Stored(int item, const char* column) {
        return Value(QStringLiteral("SELECT %1 FROM KORVA_MAT.EXEMPLO_ITEM WHERE CODIGO = 2 AND "
                                    "ITEM = %2")
                         .arg(QString::fromLatin1(column))
                         .arg(item));
    }
    // Opens the record of code 2 in its form, hands the form to `drive`, closes it.
    void Altera(ui::ScriptedModals& script, const std::function<void(TF_Exemplo_Detalhe&)>& drive) {
        lista.Q_Exemplo->Last();
        TF_Exemplo_Detalhe form(lista.DS_Exemplo);
        script.OnForm([&](QWidget&) {
            Activate(&form);
            drive(form);
            Press(Qt::Key_Escape);
        });
        form.AlteraRegistro(lista.Q_Exemplo);
    }
    // Answers the unit lookup with the row found by `text`.
    static void Choose(ui::ScriptedModals& script, const QString& text) {
        script.OnForm([text](QWidget& dialog) {
            Activate(&dialog);
            Keys(QApplication::focusWidget(), text);
            Press(Qt::Key_Return);  // searches and goes to the rows
            Press(Qt::Key_Return);  // chooses
        });
    }

    TExemplo lista;
};

}  // namespace

TEST_F(ChildGridTest, ItemsFollowTheMasterRowAndKeepTheirEditsWhileItStays) {
    TF_Exemplo_Detalhe form(lista.DS_Exemplo);
    db::Query* itens = form.Q_Itens;
    ASSERT_TRUE(itens->Active());
    EXPECT_TRUE(itens->IsEmpty());  // 1 has no items

    lista.Q_Exemplo->Next();
    EXPECT_EQ(itens->RecordCount(), 2);
    EXPECT_EQ(itens->FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
              QStringLiteral("Sextavada"));

    // The master saving the same row leaves the items and what is pending in them.
    itens->Edit();
    itens->FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Sextavada M8"));
    lista.Q_Exemplo->Edit();
    lista.Q_Exemplo->Post();
    lista.Q_Exemplo->ApplyUpdates();
    lista.Q_Exemplo->CommitUpdates();
    EXPECT_EQ(itens->State(), db::DataSetState::Edit);
    EXPECT_EQ(itens->FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
              QStringLiteral("Sextavada M8"));
    itens->Cancel();

    lista.Q_Exemplo->Insert();  // a new row has no items yet
    EXPECT_TRUE(itens->IsEmpty());
    lista.Q_Exemplo->Cancel();
    EXPECT_EQ(itens->RecordCount(), 2);
    lista.Q_Exemplo->Close();
    EXPECT_FALSE(itens->Active());
}

TEST_F(ChildGridTest, ColumnsShowTheirFormatSumCheckBoxesAndRowColours) {
    ui::ScriptedModals script;
    Altera(script, [&](TF_Exemplo_Detalhe& form) {
        // The column's own format, while the field has none.
        EXPECT_EQ(Cell(form, 0, "PERCENTUAL").toString(), QStringLiteral(" 60,00%"));
        EXPECT_EQ(form.Q_Itens->FieldByName(QStringLiteral("PERCENTUAL"))->DisplayText(),
                  QStringLiteral("60"));
        EXPECT_EQ(Cell(form, 1, "DESCRICAO_UNIDADE").toString(), QString());
        EXPECT_EQ(Cell(form, 0, "DESCRICAO_UNIDADE").toString(), QStringLiteral("Unidade"));
        // The footer sums every row in the same format.
        EXPECT_TRUE(form.G_Itens->findChild<QWidget*>(QStringLiteral("Footer"))->isVisible());
        EXPECT_EQ(form.G_Itens->FooterText(QStringLiteral("PERCENTUAL")),
                  QStringLiteral(" 100,50%"));
        EXPECT_EQ(form.G_Itens->FooterText(QStringLiteral("DESCRICAO")), QString());
        // Check boxes by their stored values; the standard item in blue.
        EXPECT_EQ(Cell(form, 0, "PADRAO", Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(Cell(form, 1, "PADRAO", Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_EQ(Cell(form, 0, "PADRAO").toString(), QString());
        EXPECT_EQ(Cell(form, 0, "DESCRICAO", Qt::ForegroundRole).value<QBrush>().color(),
                  QColor(Qt::blue));
        EXPECT_FALSE(Cell(form, 1, "DESCRICAO", Qt::ForegroundRole).isValid());

        // Space checks the second item; a new share changes the sum.
        GoTo(form, 1, "PADRAO");
        Press(Qt::Key_Space);
        EXPECT_EQ(form.Q_Itens->FieldByName(QStringLiteral("PADRAO"))->AsString(),
                  QStringLiteral("S"));
        GoTo(form, 1, "PERCENTUAL");
        Press(Qt::Key_F2);
        QLineEdit* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QStringLiteral("40.5"));  // typed plain
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("-2,5"));
        Press(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(Cell(form, 1, "PERCENTUAL").toString(), QStringLiteral("-2,50%"));
        EXPECT_EQ(form.G_Itens->FooterText(QStringLiteral("PERCENTUAL")),
                  QStringLiteral(" 57,50%"));

        // The read-only item number takes nothing.
        GoTo(form, 1, "ITEM");
        QTest::keyClicks(form.G_Itens, QStringLiteral("9"));
        Press(Qt::Key_F2);
        EXPECT_EQ(QApplication::focusWidget(), form.G_Itens);
        EXPECT_EQ(form.Q_Itens->FieldByName(QStringLiteral("ITEM"))->AsInteger(), 2);

        Press(Qt::Key_Up);  // leaving the row writes it
        EXPECT_TRUE(script.Messages().isEmpty());
    });
    EXPECT_EQ(Stored(2, "PADRAO || '|' || TO_CHAR(PERCENTUAL, 'FM990.00')"),
              QStringLiteral("S|-2.50"));
    EXPECT_EQ(Stored(1, "PADRAO"), QStringLiteral("S"));
}

TEST_F(ChildGridTest, AUnitComesFromTheLookupOrTypedAndIsCheckedEitherWay) {
    ui::ScriptedModals script;
    Altera(script, [&](TF_Exemplo_Detalhe& form) {
        // F3 in the cell.
        GoTo(form, 1, "UNIDADE");
        Choose(script, QStringLiteral("quilo"));
        Press(Qt::Key_F3);
        Activate(&form);
        EXPECT_EQ(Cell(form, 1, "UNIDADE").toString(), QStringLiteral("KG"));
        EXPECT_EQ(Cell(form, 1, "DESCRICAO_UNIDADE").toString(), QStringLiteral("Quilograma"));

        // The button of the cell's editor; F3 in the editor as well.
        Press(Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        QAction* button = editor->findChild<QAction*>(QStringLiteral("Lookup"));
        ASSERT_NE(button, nullptr);
        Choose(script, QStringLiteral("unid"));
        button->trigger();
        Activate(&form);
        EXPECT_EQ(Cell(form, 1, "DESCRICAO_UNIDADE").toString(), QStringLiteral("Unidade"));
        Press(Qt::Key_F2);
        Choose(script, QStringLiteral("quilo"));
        Press(Qt::Key_F3);
        Activate(&form);
        EXPECT_EQ(Cell(form, 1, "UNIDADE").toString(), QStringLiteral("KG"));
        EXPECT_EQ(QApplication::focusWidget(), form.G_Itens);

        // A lookup given up changes nothing; a typed unit that does not exist is refused.
        script.OnForm([](QWidget& dialog) {
            Activate(&dialog);
            Press(Qt::Key_Escape);
        });
        Press(Qt::Key_F3);
        Activate(&form);
        EXPECT_EQ(Cell(form, 1, "UNIDADE").toString(), QStringLiteral("KG"));
        Press(Qt::Key_F2);
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("XX"));
        Press(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("Unidade não cadastrada.")});
        EXPECT_EQ(Cell(form, 1, "UNIDADE").toString(), QStringLiteral("KG"));

        Press(Qt::Key_Up);
    });
    EXPECT_EQ(Stored(2, "UNIDADE"), QStringLiteral("KG"));
    EXPECT_EQ(script.Unused(), 0);
}

TEST_F(ChildGridTest, AViewOnlyGridOffersNoLookupNorCheckBox) {
    Exec(
        QStringLiteral("INSERT INTO KORVA.RESTRICAO_PROGRAMA (USUARIO, PROGRAMA, NO_UPDATE) "
                       "VALUES ('KORVA', 0, 1)"));
    ui::ScriptedModals script;
    Altera(script, [&](TF_Exemplo_Detalhe& form) {
        GoTo(form, 1, "UNIDADE");
        Press(Qt::Key_F3);  // no lookup is shown
        GoTo(form, 1, "PADRAO");
        Press(Qt::Key_Space);
        EXPECT_EQ(Cell(form, 1, "PADRAO", Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_EQ(form.Q_Itens->State(), db::DataSetState::Browse);
    });
    EXPECT_EQ(script.Shown().size(), 1);  // the record form only
}
