// The simple dialog and filter bases: Esc, the Enter rules, OK and Cancela.

#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <stdexcept>

#include "framework/Filter.h"
#include "framework/Filter5.h"
#include "framework/Global_Form.h"
#include "framework/Global_Form5.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "FormsFixture.h"
#include "ui/Modal.h"

namespace {

// A dialog of one base with a memo and two edits in its client area.
struct Dialog {
    // Owns the form. The memo and both edits are children of its client area, so they are
    // destroyed with it, and the raw pointers are valid only while form lives.
    std::unique_ptr<TForm> form;
    TMemo* memo;
    TEdit* first;
    TEdit* second;
};

// Stacks memo, first and second in that order in a vertical layout, so focus moving on with Enter
// goes memo, then first, then second.
template <class Base>
Dialog Make() {
    auto form = std::make_unique<Base>();
    auto* column = new QVBoxLayout(form->ClientArea);
    // form is left null here and moved in at the end, because the children are created from
    // form->ClientArea while the local unique_ptr still holds the form.
    Dialog d{nullptr, new TMemo(form->ClientArea), new TEdit(form->ClientArea),
             new TEdit(form->ClientArea)};
    d.memo->setObjectName(QStringLiteral("Memo"));
    d.first->setObjectName(QStringLiteral("First"));
    d.second->setObjectName(QStringLiteral("Second"));
    column->addWidget(d.memo);
    column->addWidget(d.first);
    column->addWidget(d.second);
    d.form = std::move(form);
    return d;
}

// enterBreaksMemoLine says whether Enter in the memo inserts a newline (true) or moves focus on to
// first (false).
struct Base {
    const char* name;
    std::function<Dialog()> make;
    bool enterBreaksMemoLine;
    bool refusalReported;  // a value refused while Enter moves on is reported
};

// Drives the loop tests. TFilter5 is the only base whose refused value goes unreported.
const Base kBases[] = {
    {"TF_Single_Form", Make<TF_Single_Form>, false, true},
    {"TF_Single_Form5", Make<TF_Single_Form5>, true, true},
    {"TFilter", Make<TFilter>, true, true},
    {"TFilter5", Make<TFilter5>, false, false},
};

}  // namespace

TEST(DialogBasesTest, EscClosesTheSingleForms) {
    // Only the first two entries, the two single-form bases, are checked for Esc.
    for (const Base& base : {kBases[0], kBases[1]}) {
        SCOPED_TRACE(base.name);
        Dialog d = base.make();
        // ScriptedModals runs the OnForm callback while ShowModal is showing the form, so the
        // checks happen inside ShowModal. It returns mrCancel only after Esc has hidden the form.
        ui::ScriptedModals script;
        script.OnForm([&](QWidget& f) {
            Activate(&f);
            d.first->setFocus();
            Press(Qt::Key_Escape);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(d.form->ShowModal(), ui::mrCancel);
    }
}

TEST(DialogBasesTest, EnterMovesOnOrBreaksTheMemoLine) {
    for (const Base& base : kBases) {
        SCOPED_TRACE(base.name);
        Dialog d = base.make();
        Activate(d.form.get());
        Type(d.memo, QStringLiteral("a"));
        // Worked case: the memo holds "a". TF_Single_Form moves focus to first and keeps "a";
        // TF_Single_Form5 keeps focus and the text becomes "a\n".
        Press(Qt::Key_Return);
        if (base.enterBreaksMemoLine) {
            EXPECT_EQ(QApplication::focusWidget(), d.memo);
            EXPECT_EQ(d.memo->Text(), QStringLiteral("a\n"));
        } else {
            EXPECT_EQ(QApplication::focusWidget(), d.first);
            EXPECT_EQ(d.memo->Text(), QStringLiteral("a"));
        }
        d.first->setFocus();
        // The keypad Enter key must also move an edit on, from first to second, in every base.
        Press(Qt::Key_Enter);
        EXPECT_EQ(QApplication::focusWidget(), d.second);
        // Hidden so the next iteration activates only its own form.
        d.form->hide();
    }
}

TEST_F(FormsTest, EnterInADataGridMovesToTheNextColumnAndWraps) {
    Exec(QStringLiteral(
        "INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO, ATIVO) VALUES (1, 'A', 1)"));
    Exec(QStringLiteral(
        "INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO, ATIVO) VALUES (2, 'B', 0)"));
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SetSQL({QStringLiteral("SELECT CODIGO, DESCRICAO, ATIVO FROM KORVA_MAT.EXEMPLO ORDER BY 1")});
    q.Open();
    db::DataSource source;
    source.SetDataSet(&q);
    TF_Single_Form form;
    auto* grid = new TDBGrid(form.ClientArea);
    (new QVBoxLayout(form.ClientArea))->addWidget(grid);
    grid->SetDataSource(&source);
    Activate(&form);
    grid->setFocus();
    // Record 2 is current with column 1 selected. The three presses must select columns 2, 0 and
    // 1, wrapping after the last column. The record stays 2 and focus stays on the grid.
    q.Next();
    grid->SetSelectedIndex(1);
    const int expected[] = {2, 0, 1};
    for (int column : expected) {
        Press(Qt::Key_Return);
        EXPECT_EQ(grid->SelectedIndex(), column);
        EXPECT_EQ(q.RecNo(), 2);
        EXPECT_EQ(QApplication::focusWidget(), grid);
    }
}

TEST(DialogBasesTest, AValueRefusedOnTheWayIsReportedExceptInTFilter5) {
    for (const Base& base : kBases) {
        SCOPED_TRACE(base.name);
        Dialog d = base.make();
        // The exit handler throws, so leaving first is refused. Focus must stay on first, and one
        // message must appear except for TFilter5.
        d.first->OnExit = [](QWidget*) { throw std::runtime_error("Valor recusado"); };
        ui::ScriptedModals script;
        Activate(d.form.get());
        d.first->setFocus();
        Press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d.first);
        EXPECT_EQ(script.Messages().size(), base.refusalReported ? 1 : 0);
        d.form->hide();
    }
}

TEST(DialogBasesTest, Filter5OkLeavesTheControlFirst) {
    Dialog d = Make<TFilter5>();
    auto& filter = static_cast<TFilter5&>(*d.form);
    bool refuse = true;
    d.first->OnExit = [&](QWidget*) {
        if (refuse) throw std::runtime_error("Valor recusado");
    };
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        d.first->setFocus();
        // While OnExit throws, clicking SpeedButton2 keeps the dialog open and shows the refusal.
        // Once refuse is cleared, the same click closes it and ShowModal returns mrOk.
        QTest::mouseClick(filter.SpeedButton2, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("Valor recusado")});
        refuse = false;
        QTest::mouseClick(filter.SpeedButton2, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(filter.ShowModal(), ui::mrOk);
}

// The same TFilter is shown twice, closed once with B_OK and once with B_Cancela, and both
// ShowModal results must be equal.
TEST(DialogBasesTest, FilterOkAndCancelaGiveTheSameResult) {
    TFilter filter;
    int results[2] = {};
    for (int i = 0; i < 2; ++i) {
        ui::ScriptedModals script;
        script.OnForm([&](QWidget& f) {
            Activate(&f);
            QTest::mouseClick(i == 0 ? filter.B_OK : filter.B_Cancela, Qt::LeftButton);
            EXPECT_FALSE(f.isVisible());
        });
        results[i] = filter.ShowModal();
    }
    EXPECT_EQ(results[0], results[1]);
}
