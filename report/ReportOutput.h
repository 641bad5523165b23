#pragma once

#include <QPainter>
#include <QString>
#include <memory>

#include "report/ReportLayout.h"

class QPdfWriter;
class QPrinter;
class QSaveFile;

namespace report {

class Document;

// A PDF written page by page. The file only appears, or replaces an older one, once
// finish() has run: a report that fails half-way leaves nothing behind. No page, no file.
class PdfOutput {
public:
    PdfOutput(QString fileName, const PageSetup& setup, QString title);
    ~PdfOutput();
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;

    // Throws ReportError when the file cannot be written.
    void add(const LaidOutPage& page);
    // Gives the number of pages written.
    int finish();

private:
    QString fileName_;
    PageSetup setup_;
    QString title_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;
};

// Writes every page of a prepared report; gives how many.
int writePdf(Document& document, const QString& fileName);
// Sets the printer to the report's paper, orientation and full-page drawing.
void preparePrinter(QPrinter& printer, const PageSetup& setup);
// Prints the pages of the printer's range (all when it has none); gives how many.
int printDocument(Document& document, QPrinter& printer);

}  // namespace report
