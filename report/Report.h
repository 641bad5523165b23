#pragma once

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "report/DataProvider.h"
#include "report/ReportBand.h"
#include "report/ReportLayout.h"
#include "report/ReportTypes.h"

class QPrinter;
class QWidget;

namespace db {
class Query;
}

namespace report {

class Document;

// A band report: the page, its bands and their items, the rows it runs over. It is a
// description; Prepare lays it out into pages, which are drawn one at a time to a PDF, a
// printer or the preview window.
//
// Pages are produced in two passes when an item shows the page count: the first lays every
// page out and keeps only where each one starts (the row, how much of a split row was
// printed, the row values the page begins with); the second lays each page out again from
// there and draws it. Rows are read one at a time in both, so memory does not grow with the
// number of rows. The preview goes to any page the same way.
class Report : public QObject {
    Q_OBJECT

public:
    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    PageSetup& Page() { return page_; }
    const PageSetup& Page() const { return page_; }
    Orientation PageOrientation() const { return page_.orientation; }
    void SetOrientation(Orientation value) { page_.orientation = value; }

    // The font of every text item that has none of its own.
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& value) { font_ = value; }
    const QString& ReportTitle() const { return title_; }
    void SetReportTitle(const QString& value) { title_ = value; }
    // With data that has no row: print the pages anyway (else there are none).
    bool PrintIfEmpty() const { return printIfEmpty_; }
    void SetPrintIfEmpty(bool value) { printIfEmpty_ = value; }
    bool FirstPageHeader() const { return firstPageHeader_; }
    void SetFirstPageHeader(bool value) { firstPageHeader_ = value; }
    bool LastPageFooter() const { return lastPageFooter_; }
    void SetLastPageFooter(bool value) { lastPageFooter_ = value; }
    // The time printed by date and time items; invalid (the default) for the time the
    // report is prepared.
    const QDateTime& PrintDateTime() const { return printDateTime_; }
    void SetPrintDateTime(const QDateTime& value) { printDateTime_ = value; }

    // One band of each type; a second one is refused.
    Band* AddBand(BandType type, double height, const QString& name = {});
    Band* FindBand(BandType type) const;
    QList<Band*> Bands() const;

    // The rows of the detail band. Without data the detail band is printed once.
    void SetDataProvider(std::unique_ptr<DataProvider> provider);
    // The rows of a query (see QueryDataProvider::modeFor); replaces any provider.
    void SetDataSet(db::Query* query);
    db::Query* DataSet() const;
    // The data being read: during layout the rows of the document being made.
    DataProvider* Provider() const;

    // Runs once each time the report is prepared or printed; clearing `print` gives a
    // report without pages.
    std::function<void(Report&, bool& print)> BeforePrint;

    // An item shows the page count, so the pages are counted before any is drawn.
    bool UsesPageCount() const;

    // Counts the pages; the document draws them on demand.
    std::unique_ptr<Document> Prepare();
    // Every page laid out, for checking a layout (it keeps them all).
    std::vector<LaidOutPage> LayOut();
    // Lays the pages out in order, one at a time, in one pass when the page count is not
    // shown.
    void ForEachPage(const std::function<void(const LaidOutPage&)>& visit);
    // Writes the report to a PDF file; gives the pages written (none: no file).
    int ExportToPdf(const QString& fileName);
    // Prints every page (or the printer's page range) on `printer`; gives the pages printed.
    int Print(QPrinter& printer);
    // Shows the pages in the preview window; returns when it is closed.
    void Preview(QWidget* parent = nullptr);

private:
    friend class Document;
    // The provider for one document: the query's own, or the one given.
    std::pair<std::unique_ptr<DataProvider>, DataProvider*> takeProvider();
    bool runBeforePrint();

    PageSetup page_;
    QFont font_;
    QString title_;
    bool printIfEmpty_ = false;
    bool firstPageHeader_ = true;
    bool lastPageFooter_ = true;
    QDateTime printDateTime_;
    std::unique_ptr<DataProvider> provider_;
    QPointer<db::Query> dataSet_;
    DataProvider* active_ = nullptr;
};

}  // namespace report
