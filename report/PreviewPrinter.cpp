/*
 * Prints the document a ReportViewer shows: the printer gets the document's paper and name,
 * AskPrinter lets the user accept or cancel, and only then does the viewer print.
 */
#include "report/PreviewPrinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "report/ReportDocument.h"
#include "report/ReportOutput.h"
#include "report/ReportViewer.h"

namespace report {

PreviewPrinter::PreviewPrinter() {
    AskPrinter = [this](QWidget* parent, QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        // The range is read when the dialog opens, so it uses the page count printViewed stored
        // just before calling AskPrinter.
        dialog.setMinMax(1, pages_);
        return dialog.exec() == QDialog::Accepted;
    };
}

bool PreviewPrinter::printViewed(ReportViewer& viewer, const QString& title, QWidget* parent) {
    Document* document = viewer.document();
    if (!document) return false;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, document->pageSetup());
    printer.setDocName(document->title().isEmpty() ? title : document->title());
    // At least 1, so the dialog's range stays 1..1 for a document without pages.
    pages_ = std::max(1, document->pageCount());
    if (!AskPrinter || !AskPrinter(parent, printer)) return false;
    viewer.print(printer);
    return true;
}

}  // namespace report
