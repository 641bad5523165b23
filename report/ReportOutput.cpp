/*
 * Turns laid-out pages into a PDF file or printer output, drawing each page with paintPage.
 * PdfOutput opens its save file, writer and painter only on the first add(), so a report with no
 * pages makes no file. finish() ends the painter and commits the file. Both outputs take a
 * zero-margin page layout in millimetres from the PageSetup.
 */
#include "report/ReportOutput.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

#include "report/PagePainter.h"
#include "report/ReportDocument.h"

namespace report {

namespace {

// FuzzyMatch lets a paper close to a standard size take that standard. The margins are zero
// because placed rectangles are measured from the paper's own corner.
QPageLayout pageLayout(const PageSetup& setup) {
    // The paper's own measures, in portrait, with the orientation on top.
    const QPageSize size(setup.paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size,
                       setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

ReportError cannotWrite(const QString& fileName, const QString& why) {
    return ReportError(
        QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(fileName, why));
}

}  // namespace

PdfOutput::PdfOutput(QString fileName, const PageSetup& setup, QString title)
    : fileName_(std::move(fileName)), setup_(setup), title_(std::move(title)) {}

PdfOutput::~PdfOutput() {
    if (painter_.isActive()) painter_.end();
    // An unfinished QSaveFile is discarded with it.
}

void PdfOutput::add(const LaidOutPage& page) {
    // The first page sets everything up, and later pages only start a new PDF page. The resolution
    // is kLayoutDpi, the one text was measured at, and it is set before painter_.begin so the
    // first page is drawn with it.
    if (!writer_) {
        file_ = std::make_unique<QSaveFile>(fileName_);
        if (!file_->open(QIODevice::WriteOnly)) throw cannotWrite(fileName_, file_->errorString());
        writer_ = std::make_unique<QPdfWriter>(file_.get());
        writer_->setResolution(static_cast<int>(kLayoutDpi));
        writer_->setPageLayout(pageLayout(setup_));
        writer_->setTitle(title_);
        writer_->setCreator(QStringLiteral("KORVA - Sistemas Corporativos"));
        if (!painter_.begin(writer_.get())) throw cannotWrite(fileName_, QStringLiteral("PDF"));
    } else {
        writer_->newPage();
    }
    paintPage(painter_, page);
    ++pages_;
}

int PdfOutput::finish() {
    // If no page was added, nothing was opened, so no file is created and 0 is returned.
    if (!writer_) return 0;
    painter_.end();
    // Only commit() makes the file appear or replace an older one. A failed commit throws and
    // leaves any older file untouched.
    if (!file_->commit()) throw cannotWrite(fileName_, file_->errorString());
    return pages_;
}

int writePdf(Document& document, const QString& fileName) {
    PdfOutput output(fileName, document.pageSetup(), document.title());
    for (int i = 0; i < document.pageCount(); ++i) output.add(document.page(i));
    return output.finish();
}

void preparePrinter(QPrinter& printer, const PageSetup& setup) {
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(setup));
}

int printDocument(Document& document, QPrinter& printer) {
    if (document.pageCount() == 0) return 0;
    preparePrinter(printer, document.pageSetup());
    if (printer.docName().isEmpty()) printer.setDocName(document.title());
    int from = 1;
    int to = document.pageCount();
    // A range is used only when the printer asks for one and gives a start. For example, on a
    // 5-page report, from 3 and to 0 prints pages 3 to 5, and from 3 and to 9 is cut to 3 to 5.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(to, printer.toPage() > 0 ? printer.toPage() : to);
    }
    // A start past the end, such as from 7 on 5 pages, prints nothing and returns 0.
    if (from > to) return 0;
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("Não foi possível iniciar a impressão"));
    for (int n = from; n <= to; ++n) {
        // A new page is started only between pages, so the first page goes on the sheet that
        // begin() opened. Page numbers here start at 1, while page indices start at 0.
        if (n > from) printer.newPage();
        paintPage(painter, document.page(n - 1));
    }
    painter.end();
    return to - from + 1;
}

}  // namespace report
