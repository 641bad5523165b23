// The preview window and its page viewer.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>

#include "report/ReportDocument.h"
#include "ReportFixture.h"
#include "report/ReportPreview.h"
#include "report/ReportViewer.h"

using namespace report;
using korva::test::codeAndDescription;
using korva::test::makeListing;
using korva::test::numberedRows;

namespace {

// The preview is run by the test for as long as the object lives.
class ScriptedPreview {
public:
    // The runner is installed for the object's lifetime and replaced by an empty one in the
    // destructor. A lambda holding references to a test's locals is therefore not left behind for
    // later tests.
    explicit ScriptedPreview(PreviewRunner runner) { setPreviewRunner(std::move(runner)); }
    ~ScriptedPreview() { setPreviewRunner({}); }
};

void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    // sendEvent delivers the key synchronously, so the viewer's page and scroll bar can be checked
    // right after the call.
    QApplication::sendEvent(widget, &event);
}

class ReportPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from a 150-row listing, which makes 3 pages.
        report = makeListing(QStringLiteral("Listagem Materiais"), codeAndDescription());
        report->SetDataProvider(numberedRows(150));
    }
    std::unique_ptr<Report> report;
};

}  // namespace

TEST_F(ReportPreviewTest, OpensMaximisedWithTheWholePageAndSavingFirst) {
    bool shown = false;
    // The runner only records into shown and checks the dialog. Testing shown after Preview()
    // proves the runner was actually called with the dialog.
    ScriptedPreview script([&](PreviewDialog& dialog) {
        shown = true;
        EXPECT_TRUE(dialog.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Listagem Materiais"));
        ReportViewer* viewer = dialog.viewer();
        EXPECT_EQ(viewer->zoomSetting(), ReportViewer::ZoomSetting::WholePage);
        EXPECT_EQ(viewer->pageCount(), 3);
        EXPECT_EQ(viewer->absolutePageNo(), 1);
        // QRSysData2 holds the page's printed number: "1" here, and "2" after stepping back from
        // page 3 in the next test.
        EXPECT_EQ(viewer->currentPage()->find(QStringLiteral("QRSysData2"))->text,
                  QStringLiteral("1"));
        const auto* bar = dialog.findChild<QToolBar*>(QStringLiteral("ToolBar"));
        ASSERT_NE(bar, nullptr);
        // Saving as PDF must be the first action on the toolbar named "ToolBar".
        EXPECT_EQ(bar->actions().first()->objectName(), QStringLiteral("A_SalvarPdf"));
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("CB_Zoom"))->currentText(),
                  QStringLiteral("Página Inteira"));
    });
    report->Preview();
    EXPECT_TRUE(shown);
}

TEST_F(ReportPreviewTest, PagingThroughButtonsPageBoxAndZoom) {
    std::unique_ptr<Document> document = report->Prepare();
    // The dialog is built straight from a prepared Document, with no runner installed, and is
    // driven through child widgets found by object name.
    PreviewDialog dialog(*document);
    ReportViewer* viewer = dialog.viewer();
    auto* pageBox = dialog.findChild<QSpinBox*>(QStringLiteral("E_Pagina"));
    auto* status = dialog.findChild<QLabel*>(QStringLiteral("L_Status"));
    auto action = [&](const char* name) {
        // Triggering the action has the same effect as clicking its toolbar button.
        dialog.findChild<QAction*>(QLatin1String(name))->trigger();
    };

    action("A_Ultima");
    EXPECT_EQ(viewer->absolutePageNo(), 3);
    EXPECT_EQ(pageBox->value(), 3);
    EXPECT_EQ(status->text(), QStringLiteral("Página 3 de 3"));
    action("A_Proxima");
    // "Next" on the last page is a no-op.
    EXPECT_EQ(viewer->absolutePageNo(), 3) << "no page after the last";
    action("A_Anterior");
    EXPECT_EQ(viewer->currentPage()->find(QStringLiteral("QRSysData2"))->text, QStringLiteral("2"));
    action("A_Primeira");
    EXPECT_EQ(pageBox->value(), 1);
    // Setting the spin box moves the viewer, the reverse of the sync checked after "A_Ultima".
    pageBox->setValue(2);
    EXPECT_EQ(viewer->absolutePageNo(), 2);

    auto* zoom = dialog.findChild<QComboBox*>(QStringLiteral("CB_Zoom"));
    zoom->setCurrentText(QStringLiteral("Largura da Página"));
    EXPECT_EQ(viewer->zoomSetting(), ReportViewer::ZoomSetting::PageWidth);
    // "Tamanho Normal" is a 100% zoom setting, not a separate mode.
    zoom->setCurrentText(QStringLiteral("Tamanho Normal"));
    EXPECT_EQ(viewer->zoomSetting(), ReportViewer::ZoomSetting::Percentage);
    EXPECT_EQ(viewer->zoomPercentage(), 100);
}

TEST_F(ReportPreviewTest, SavingAsPdf) {
    QTemporaryDir dir;
    std::unique_ptr<Document> document = report->Prepare();
    PreviewDialog dialog(*document);
    QString error;
    // ShowError and AskFileName replace the real message and file dialogs, so the test needs no
    // user input and can read what would have been shown.
    dialog.ShowError = [&](QWidget*, const QString& message) { error = message; };

    QString suggested;
    dialog.AskFileName = [&](QWidget*, const QString& s) {
        suggested = s;
        // The name is returned without an extension, yet the file appears as saida.pdf, so savePdf
        // adds ".pdf".
        return dir.filePath(QStringLiteral("saida"));
    };
    EXPECT_TRUE(dialog.savePdf());
    // The suggestion is the report title plus ".pdf" inside some folder.
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("/Listagem Materiais.pdf")));
    QFile saved(dir.filePath(QStringLiteral("saida.pdf")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // "%PDF-" is the header every PDF file starts with.
    EXPECT_TRUE(saved.read(5) == "%PDF-");

    // An empty name means the user cancelled: savePdf returns false and shows no error.
    dialog.AskFileName = [](QWidget*, const QString&) { return QString(); };
    EXPECT_FALSE(dialog.savePdf()) << "cancelled";
    EXPECT_TRUE(error.isEmpty());

    const QString unwritable = dir.filePath(QStringLiteral("nao/existe.pdf"));
    dialog.AskFileName = [&](QWidget*, const QString&) { return unwritable; };
    EXPECT_FALSE(dialog.savePdf());
    // A failed write is reported through ShowError, and the message names the path.
    EXPECT_TRUE(error.contains(unwritable));
}

TEST_F(ReportPreviewTest, PrintingFromThePreview) {
    QTemporaryDir dir;
    std::unique_ptr<Document> document = report->Prepare();
    PreviewDialog dialog(*document);
    dialog.AskPrinter = [&](QWidget*, QPrinter& printer) {
        // The printer reaches AskPrinter already set to the report's portrait A4 layout.
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("impresso.pdf")));
        return true;
    };
    EXPECT_TRUE(dialog.print());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("impresso.pdf"))));

    // AskPrinter returning false cancels printing, and print returns false.
    dialog.AskPrinter = [](QWidget*, QPrinter&) { return false; };
    EXPECT_FALSE(dialog.print()) << "cancelled";
}

TEST_F(ReportPreviewTest, PageKeysRunFromOnePageIntoTheNext) {
    std::unique_ptr<Document> document = report->Prepare();
    ReportViewer viewer;
    // At page-width zoom a page in a 500×400 viewer is taller than the view, so the vertical bar
    // has room to scroll.
    viewer.resize(500, 400);
    viewer.setDocument(document.get());
    viewer.setZoomSetting(ReportViewer::ZoomSetting::PageWidth);
    viewer.show();
    QScrollBar* bar = viewer.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    // The loop is capped at 100 presses in case the bar never reaches its maximum; when it ends,
    // the view sits at the bottom of page 1.
    for (int i = 0; i < 100 && bar->value() < bar->maximum(); ++i) press(&viewer, Qt::Key_PageDown);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    // One more PageDown at the bottom crosses to the next page and resets the bar to its top.
    press(&viewer, Qt::Key_PageDown);
    EXPECT_EQ(viewer.absolutePageNo(), 2);
    EXPECT_EQ(bar->value(), 0) << "top of the next page";
    // PageUp at the top of a page goes back to the bottom of the page before it.
    press(&viewer, Qt::Key_PageUp);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    EXPECT_EQ(bar->value(), bar->maximum()) << "bottom of the prior page";
    // Ctrl+End and Ctrl+Home jump to the last and first pages; Home also returns the bar to the
    // top.
    press(&viewer, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(viewer.absolutePageNo(), 3);
    press(&viewer, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    EXPECT_EQ(bar->value(), 0);
}

TEST(ReportPreview, FileNamesFromTitles) {
    // A "/" becomes "_". "../.." yields "_..", which has no slash, and a title made only of blanks
    // falls back to "relatorio".
    EXPECT_EQ(fileNameFromTitle(QStringLiteral("Listagem Grupos/Famílias")),
              QStringLiteral("Listagem Grupos_Famílias"));
    EXPECT_EQ(fileNameFromTitle(QStringLiteral("../..")), QStringLiteral("_.."));
    EXPECT_EQ(fileNameFromTitle(QStringLiteral("  ")), QStringLiteral("relatorio"));
}
