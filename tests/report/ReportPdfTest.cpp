// Reports written to PDF and printed, checked through the text a PDF reader extracts.

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "report/ReportDocument.h"
#include "ReportFixture.h"

using namespace report;
using korva::test::codeAndDescription;
using korva::test::makeListing;
using korva::test::numberedRows;

namespace {

// Output of a poppler tool, or null when it is not installed.
std::optional<QString> poppler(const QString& tool, const QStringList& args) {
    // findExecutable searches the PATH, so an empty result means the tool is absent. That case is
    // the only one reported as nullopt, which lets callers tell "not installed" apart from "ran
    // but failed".
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(program, args);
    // A run longer than 60 seconds, or a non-zero exit, gives an empty string rather than nullopt.
    // An unreadable PDF therefore shows up as missing text in the assertions instead of looking
    // like a missing tool.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::optional<QString> pdfText(const QString& file) {
    // -layout keeps the page's columns, so a row's code and description stay on one line. "-" as
    // the output file sends the text to standard output, where poppler() reads it.
    return poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// "Pages:" and "Page size:" of pdfinfo.
std::optional<QString> pdfInfo(const QString& file, const QString& key) {
    const std::optional<QString> info = poppler(QStringLiteral("pdfinfo"), {file});
    if (!info) return std::nullopt;
    // The key goes into the pattern unescaped, and MultilineOption lets ^ and $ match at each line
    // of pdfinfo's output. For example, key "Pages" needs the colon straight after it, so it skips
    // "Page size:" and captures only the page count.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    // A key missing from the output gives an empty captured(1), so the result is an empty string,
    // not nullopt.
    return line.match(*info).captured(1).trimmed();
}

// The page numbers printed after "Página:", in order.
QList<int> pageNumbers(const QString& text) {
    QList<int> found;
    const QRegularExpression number(QStringLiteral("Página:\\s+(\\d+)"));
    // globalMatch walks the text left to right, so the list follows page order as pdftotext wrote
    // it: "Página: 1 … Página: 2" gives {1, 2}.
    for (auto it = number.globalMatch(text); it.hasNext();) found << it.next().captured(1).toInt();
    return found;
}

// oneTo(3) gives {1, 2, 3}; zero or a negative n gives an empty list.
QList<int> oneTo(int n) {
    QList<int> list;
    for (int i = 1; i <= n; ++i) list << i;
    return list;
}

// Rows until `failAt`, then the database goes away.
class FailingRows : public MemoryDataProvider {
public:
    FailingRows(int rows, int failAt)
        : MemoryDataProvider({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")}),
          failAt_(failAt) {
        // Row i has code i and description "MATERIAL i", matching the "MATERIAL \d+" patterns the
        // tests count.
        for (int i = 1; i <= rows; ++i) append({i, QStringLiteral("MATERIAL %1").arg(i)});
    }

protected:
    bool doNext() override {
        // The throw comes before the base class advances. With failAt_ 200 it fires when row() is
        // 198, so the rows read before it are the only ones ever laid out.
        if (row() + 2 == failAt_) throw ReportError(QStringLiteral("conexão perdida"));
        return MemoryDataProvider::doNext();
    }
    bool randomAccess() const override { return false; }

private:
    int failAt_;
};

class ReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test here reads its result through both tools. GTEST_SKIP in SetUp skips the test
        // body instead of failing it.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "poppler-utils is not installed";
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    // Each test gets a fresh temporary directory that goes away with the fixture, so names like
    // "lista.pdf" can repeat between tests.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(ReportPdfTest, ListingSavedAsPdfShowsTitleRowsAndPageNumbers) {
    auto r = makeListing(QStringLiteral("Listagem Materiais"), codeAndDescription());
    r->SetDataProvider(numberedRows(150));
    // ExportToPdf returns the number of pages written; with the fixture's layout, 150 rows fill 3
    // pages.
    const int pages = r->ExportToPdf(file(QStringLiteral("lista.pdf")));

    ASSERT_EQ(pages, 3);
    EXPECT_EQ(pdfInfo(file(QStringLiteral("lista.pdf")), QStringLiteral("Pages")),
              QStringLiteral("3"));
    EXPECT_EQ(pdfInfo(file(QStringLiteral("lista.pdf")), QStringLiteral("Title")),
              QStringLiteral("Listagem Materiais"));
    const QString text = pdfText(file(QStringLiteral("lista.pdf"))).value_or(QString());
    // The title is counted in the page text, not the metadata, so 3 matches means one per page
    // header.
    EXPECT_EQ(text.count(QStringLiteral("Listagem Materiais")), 3);
    // With -layout, "MATERIAL 1" is followed either by a line end or by padding spaces. Both forms
    // rule out "MATERIAL 10" to "MATERIAL 150".
    EXPECT_TRUE(text.contains(QStringLiteral("MATERIAL 1\n")) ||
                text.contains(QStringLiteral("MATERIAL 1 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("MATERIAL 150")));
    // Exactly 150 matches means no row was lost or repeated at the two page breaks.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("MATERIAL \\d+"))), 150);
    EXPECT_EQ(pageNumbers(text), oneTo(3));
    // "de 3" is the total page count, which must already be known when page 1 is drawn.
    EXPECT_TRUE(text.contains(QStringLiteral("de 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Emissão:")));
    EXPECT_EQ(text.count(QStringLiteral("KORVA")), 3);
}

TEST_F(ReportPdfTest, ListingWithoutPageCountIsWrittenInOnePass) {
    auto r = makeListing(QStringLiteral("Listagem Materiais"), codeAndDescription());
    r->FindBand(BandType::PageFooter)->FindItem(QStringLiteral("TotalPaginas"))->SetEnabled(false);
    auto rows = numberedRows(150);
    r->SetDataProvider(std::move(rows));
    // Disabling the total-pages item in the footer is what turns UsesPageCount off; this is
    // checked before exporting.
    ASSERT_FALSE(r->UsesPageCount());
    ASSERT_EQ(r->ExportToPdf(file(QStringLiteral("lista.pdf"))), 3);
    const QString text = pdfText(file(QStringLiteral("lista.pdf"))).value_or(QString());
    EXPECT_EQ(pageNumbers(text), oneTo(3));
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("MATERIAL \\d+"))), 150);
}

TEST_F(ReportPdfTest, LandscapeReportGivesLandscapePages) {
    auto r = makeListing(QStringLiteral("Paisagem"), codeAndDescription());
    r->SetDataProvider(numberedRows(10));
    r->SetOrientation(Orientation::Landscape);
    ASSERT_EQ(r->ExportToPdf(file(QStringLiteral("largo.pdf"))), 1);
    const QString size =
        pdfInfo(file(QStringLiteral("largo.pdf")), QStringLiteral("Page size")).value_or(QString());
    const QRegularExpressionMatch points =
        QRegularExpression(QStringLiteral("^([\\d.]+) x ([\\d.]+)")).match(size);
    ASSERT_TRUE(points.hasMatch()) << size.toStdString();
    // A4 turned on its side measures 841.89 × 595.28 points, width first; half a point of
    // tolerance covers pdfinfo's rounding.
    EXPECT_NEAR(points.captured(1).toDouble(), 841.89, 0.5);
    EXPECT_NEAR(points.captured(2).toDouble(), 595.28, 0.5);
}

TEST_F(ReportPdfTest, PrintingGoesThroughThePrinterAndItsPageRange) {
    auto r = makeListing(QStringLiteral("Impressão"), codeAndDescription());
    r->SetDataProvider(numberedRows(150));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file(QStringLiteral("impresso.pdf")));
    printer.setPrintRange(QPrinter::PageRange);
    // Only page 2 is printed, so Print returns 1 and the single PDF page still carries the number
    // 2.
    printer.setFromTo(2, 2);

    EXPECT_EQ(r->Print(printer), 1);

    EXPECT_EQ(pdfInfo(file(QStringLiteral("impresso.pdf")), QStringLiteral("Pages")),
              QStringLiteral("1"));
    const QString text = pdfText(file(QStringLiteral("impresso.pdf"))).value_or(QString());
    EXPECT_EQ(pageNumbers(text), QList<int>{2});
    EXPECT_TRUE(text.contains(QStringLiteral("Impressão")));
    // \b keeps "MATERIAL 10" to "MATERIAL 19" from matching, so this checks only that row 1, which
    // sits on page 1, was left out.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("MATERIAL 1\\b"))));
}

TEST_F(ReportPdfTest, AFileThatCannotBeWrittenIsAnError) {
    auto r = makeListing(QStringLiteral("Erro"), codeAndDescription());
    r->SetDataProvider(numberedRows(5));
    // The folders nao/existe are never created, so the file cannot be opened.
    const QString target = file(QStringLiteral("nao/existe/lista.pdf"));
    EXPECT_THROW(r->ExportToPdf(target), ReportError);
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(ReportPdfTest, AReportThatFailsHalfWayLeavesTheOldFileAlone) {
    const QString target = file(QStringLiteral("lista.pdf"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("anterior");
    }
    auto r = makeListing(QStringLiteral("Erro"), codeAndDescription());
    r->FindBand(BandType::PageFooter)->FindItem(QStringLiteral("TotalPaginas"))->SetEnabled(false);
    // The failure comes at about row 200 of 300, past the 150 rows that fill three pages, so
    // output is well under way when it throws.
    r->SetDataProvider(std::make_unique<FailingRows>(300, 200));
    EXPECT_THROW(r->ExportToPdf(target), ReportError);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The old bytes must survive, so the export may not truncate the target before the report has
    // finished.
    EXPECT_EQ(kept.readAll(), QByteArray("anterior"));
}

TEST_F(ReportPdfTest, AReportWithoutPagesWritesNoFile) {
    auto r = makeListing(QStringLiteral("Vazio"), codeAndDescription());
    r->SetDataProvider(numberedRows(0));
    // Zero rows give zero pages, and in that case no file is created at all.
    EXPECT_EQ(r->ExportToPdf(file(QStringLiteral("vazio.pdf"))), 0);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("vazio.pdf"))));
}
