// The preview window driven through its page box, zoom list and commands.

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include "framework/Listagem.h"
#include "framework/Preview.h"
#include "Exemplo.h"
#include "FormsFixture.h"
#include "ui/Modal.h"
#include "ui/NumEdit.h"
#include "report/ReportViewer.h"

using report::ReportViewer;

namespace {

// Builds a report from a grid with two columns over 200 rows of the example list, titled "Listagem
// Exemplos". The preview tests show this report.
class PreviewTest : public FormsTest {
protected:
    PreviewTest() {
        // The first test requires at least three pages from these rows.
        Rows(1, 200);
        grid.SetDataSource(lista.DS_Exemplo);
        lista.Q_Exemplo->Open();
        grid.SetColumns(
            {{QStringLiteral("CODIGO"), {}, 60}, {QStringLiteral("DESCRICAO"), {}, 200}});
        listing.CriaRelatorio(&grid);
        listing.QRLabel1->SetCaption(QStringLiteral("Listagem Exemplos"));
    }

    // Inserts every code from `from` to `to`, inclusive, each described as "Item n". The single
    // arg fills both %1 markers.
    void Rows(int from, int to) {
        for (int i = from; i <= to; ++i)
            Exec(QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO) "
                                "VALUES (%1, 'Item %1')")
                     .arg(i));
    }

    TExemplo lista;
    TDBGrid grid;
    TF_Listagem listing;
};

// Activates the form the script hands over and casts it unchecked, so it must be given a preview
// form.
TF_Preview& Shown(QWidget& form) {
    Activate(&form);
    return static_cast<TF_Preview&>(form);
}

}  // namespace

TEST_F(PreviewTest, PageKeysCrossPageEdgesAndEnterJumps) {
    // The order of these names indexes the expected[] array below, so the two must stay aligned.
    enum Place { Top, Bottom, TenDown, TenUpFromBottom, OneDown };
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int page;  // 0: the last one
        Place place;
    } steps[] = {
        {Qt::Key_PageDown, {}, 1, TenDown},
        {Qt::Key_End, {}, 1, Bottom},
        {Qt::Key_PageDown, {}, 2, Top},   // at the bottom: the next page's top
        {Qt::Key_PageUp, {}, 1, Bottom},  // at the top: the prior page's bottom
        {Qt::Key_PageUp, {}, 1, TenUpFromBottom},
        {Qt::Key_Home, {}, 1, Top},
        {Qt::Key_PageUp, {}, 1, Top},  // nothing before the first page
        {Qt::Key_Down, {}, 1, OneDown},
        {Qt::Key_Up, {}, 1, Top},
        {Qt::Key_End, Qt::ControlModifier, 0, Top},
        {Qt::Key_End, {}, 0, Bottom},
        {Qt::Key_PageDown, {}, 0, Bottom},  // nothing after the last page
        {Qt::Key_Home, Qt::ControlModifier, 1, Top},
    };
    bool driven = false;
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& form) {
        driven = true;
        TF_Preview& f = Shown(form);
        // F_Preview points at the open preview while it is shown, and is nullptr again once it
        // closes.
        EXPECT_EQ(F_Preview, &f);
        ReportViewer* viewer = f.ppViewer1;
        QScrollBar* v = viewer->verticalScrollBar();
        const int last = viewer->pageCount();
        ASSERT_GE(last, 3);
        EXPECT_EQ(QApplication::focusWidget(), f.NumEdit1);
        EXPECT_EQ(f.L_Status->text(), QStringLiteral("Página 1 de %1").arg(last));
        // Pages taller than two ten-step scrolls, whatever the screen.
        viewer->setZoomPercentage(150);
        // At 150% the page must scroll further than twenty single steps, so TenDown and
        // TenUpFromBottom differ from Top, Bottom and each other.
        ASSERT_GT(v->maximum(), 20 * v->singleStep());

        for (const auto& s : steps) {
            SCOPED_TRACE(QTest::toString(QKeySequence(s.key | s.modifiers)));
            QTest::keyClick(f.NumEdit1, static_cast<Qt::Key>(s.key), s.modifiers);
            // A page of 0 in the table stands for the last page.
            const int page = s.page ? s.page : last;
            EXPECT_EQ(viewer->absolutePageNo(), page);
            EXPECT_EQ(f.NumEdit1->Value(), page);
            // Worked case: with a singleStep of 20 and a maximum of 900, the expected positions
            // are Top 0, Bottom 900, TenDown 200, TenUpFromBottom 700 and OneDown 20.
            const int step = 10 * v->singleStep();
            const int expected[] = {0, v->maximum(), step, v->maximum() - step, v->singleStep()};
            EXPECT_EQ(v->value(), expected[s.place]);
        }

        // A typed page number followed by Return jumps to that page. 999 lies past the end and
        // lands on the last page, and the status label follows.
        const struct {
            const char* typed;
            int page;  // 0: the last one
        } jumps[] = {{"2", 2}, {"3", 3}, {"999", 0}, {"1", 1}};
        for (const auto& j : jumps) {
            // Selecting first makes the typed digits replace the number shown instead of joining
            // it.
            f.NumEdit1->selectAll();
            QTest::keyClicks(f.NumEdit1, QLatin1String(j.typed));
            QTest::keyClick(f.NumEdit1, Qt::Key_Return);
            const int page = j.page ? j.page : last;
            EXPECT_EQ(viewer->absolutePageNo(), page) << j.typed;
            EXPECT_EQ(f.NumEdit1->Value(), page) << j.typed;
            EXPECT_EQ(f.L_Status->text(), QStringLiteral("Página %1 de %2").arg(page).arg(last));
        }
    });
    // Shows the preview modally; the script's handler drives it until it closes.
    VisualizaRelatorio(&listing);
    EXPECT_TRUE(driven);
    EXPECT_EQ(F_Preview, nullptr);
}

TEST_F(PreviewTest, ZoomListSetsTheViewerAndGivesTheFocusBack) {
    const struct {
        const char* caption;
        ReportViewer::ZoomSetting setting;
        int percent;  // 0: fitted
    } items[] = {
        {"Largura da Página", ReportViewer::ZoomSetting::PageWidth, 0},
        {"Página Inteira", ReportViewer::ZoomSetting::WholePage, 0},
        {"Tamanho Normal", ReportViewer::ZoomSetting::Percentage, 100},
        {"10%", ReportViewer::ZoomSetting::Percentage, 10},
        {"25%", ReportViewer::ZoomSetting::Percentage, 25},
        {"50%", ReportViewer::ZoomSetting::Percentage, 50},
        {"75%", ReportViewer::ZoomSetting::Percentage, 75},
        {"100%", ReportViewer::ZoomSetting::Percentage, 100},
        {"150%", ReportViewer::ZoomSetting::Percentage, 150},
    };
    TF_Preview preview;
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& form) {
        TF_Preview& f = Shown(form);
        QComboBox* zoom = f.AdrockComboBox1;
        // The list must hold exactly these nine captions in this order, because index i is checked
        // against items[i].
        ASSERT_EQ(zoom->count(), static_cast<int>(std::size(items)));
        EXPECT_EQ(zoom->currentIndex(), 0);
        EXPECT_EQ(f.ppViewer1->zoomSetting(), ReportViewer::ZoomSetting::PageWidth);
        for (int i = 0; i < zoom->count(); ++i) {
            SCOPED_TRACE(items[i].caption);
            EXPECT_EQ(zoom->itemText(i), QString::fromUtf8(items[i].caption));
            // Ctrl+Z, the Zoom1 shortcut, moves the focus to the zoom list. Choosing an item there
            // must set the viewer and return the focus to the page box.
            QTest::keyClick(f.NumEdit1, Qt::Key_Z, Qt::ControlModifier);  // Zoom1
            EXPECT_EQ(QApplication::focusWidget(), zoom);
            zoom->setCurrentIndex(i);
            // setCurrentIndex does not emit QComboBox::activated, which Qt sends only for user
            // choices, so the signal is emitted by hand.
            emit zoom->activated(i);
            EXPECT_EQ(f.ppViewer1->zoomSetting(), items[i].setting);
            if (items[i].percent) {
                // One point of tolerance for rounding in the viewer's percentage.
                EXPECT_NEAR(f.ppViewer1->zoomPercentage(), items[i].percent, 1);
            }
            EXPECT_EQ(QApplication::focusWidget(), f.NumEdit1);
        }
    });
    preview.Execute(&listing);
}

// Each Execute produces the report again from the current rows. After 400 more rows, the second
// showing must count more pages than the first.
TEST_F(PreviewTest, EveryShowingProducesTheReportAgain) {
    TF_Preview preview;
    QList<int> pages;
    ui::ScriptedModals script;
    const auto look = [&](QWidget& form) {
        TF_Preview& f = Shown(form);
        EXPECT_TRUE(f.ReportExecuted());
        pages << f.ppViewer1->pageCount();
        EXPECT_EQ(f.L_Status->text(), QStringLiteral("Página 1 de %1").arg(pages.last()));
    };
    // Two handlers are queued, one used by each Execute, in order.
    script.OnForm(look).OnForm(look);
    preview.Execute(&listing);
    Rows(201, 600);
    preview.Execute(&listing);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_GT(pages[1], pages[0]);
}

TEST_F(PreviewTest, PrintsThroughTheViewerAndEscCloses) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("impresso.pdf"));
    int asked = 0;
    bool closed = false;
    TF_Preview preview;
    // Stands in for the printer dialog: it sends the output to a PDF in the temporary directory
    // and returns true so printing goes on.
    preview.AskPrinter = [&](QWidget*, QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
    ui::ScriptedModals script;
    script.OnForm([&](QWidget& form) {
        TF_Preview& f = Shown(form);
        QTest::keyClick(f.NumEdit1, Qt::Key_P, Qt::ControlModifier);  // Imprime1
        EXPECT_EQ(asked, 1);
        QTest::keyClick(f.NumEdit1, Qt::Key_Escape);  // Sair1
        closed = !f.isVisible();
    });
    preview.Execute(&listing);
    EXPECT_TRUE(closed);

    QProcess pdftotext;
    // With "-" pdftotext writes the text to standard output. The last row "Item 200" being there
    // shows every page was printed, not only the one on screen.
    pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Listagem Exemplos")));
    EXPECT_TRUE(text.contains(QStringLiteral("Item 200")));
}
