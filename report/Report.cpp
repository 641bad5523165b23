/*
 * Holds a report's bands, data source and settings, and turns them into output through Document.
 * Prepare runs BeforePrint and builds a document whose pages are counted first; Print and Preview
 * use it. ForEachPage lays pages out in a single pass when no item shows the page count.
 * takeProvider gives each document either a new QueryDataProvider over the data set or the
 * report's own provider. During layout active_ points at the provider in use.
 */
#include "report/Report.h"

#include <QPrinter>

#include "db/Query.h"
#include "report/QueryDataProvider.h"
#include "report/ReportDocument.h"
#include "report/ReportOutput.h"
#include "report/ReportPreview.h"

namespace report {

Report::Report(QObject* parent) : QObject(parent), font_(QStringLiteral("Arial")) {
    font_.setPointSizeF(10);
}

Report::~Report() = default;

Band* Report::AddBand(BandType type, double height, const QString& name) {
    // Duplicate types throw. The band is a Qt child of the report, which is how Bands() finds it.
    if (FindBand(type))
        throw ReportError(QStringLiteral("The report already has a band of that type"));
    auto* band = new Band(type, this);
    band->setObjectName(name);
    band->SetHeight(height);
    return band;
}

Band* Report::FindBand(BandType type) const {
    for (Band* band : Bands())
        if (band->Type() == type) return band;
    return nullptr;
}

QList<Band*> Report::Bands() const {
    // Only direct children, so objects further down the tree are not taken for bands.
    return findChildren<Band*>(QString(), Qt::FindDirectChildrenOnly);
}

void Report::SetDataProvider(std::unique_ptr<DataProvider> provider) {
    provider_ = std::move(provider);
    // A provider and a data set exclude each other; setting one clears the other.
    dataSet_ = nullptr;
}

void Report::SetDataSet(db::Query* query) {
    provider_.reset();
    dataSet_ = query;
}

db::Query* Report::DataSet() const {
    return dataSet_.data();
}

DataProvider* Report::Provider() const {
    // active_ is set by a Document while it lays pages out; otherwise the report's own provider is
    // given.
    return active_ ? active_ : provider_.get();
}

std::pair<std::unique_ptr<DataProvider>, DataProvider*> Report::takeProvider() {
    // Each document gets a new provider over the query, owned by the document, its mode chosen
    // from the query's state at that moment. Otherwise the report keeps ownership and the document
    // only borrows.
    if (dataSet_) {
        auto provider =
            std::make_unique<QueryDataProvider>(*dataSet_, QueryDataProvider::modeFor(*dataSet_));
        DataProvider* p = provider.get();
        return {std::move(provider), p};
    }
    return {nullptr, provider_.get()};
}

bool Report::UsesPageCount() const {
    for (Band* band : Bands()) {
        // Disabled bands and disabled items are skipped, so they never force a counting pass.
        if (!band->Enabled()) continue;
        for (Item* item : band->Items()) {
            auto* sys = qobject_cast<SysData*>(item);
            if (sys && sys->Enabled() &&
                (sys->Kind() == SysData::Data::PageCount ||
                 sys->Kind() == SysData::Data::PageNumberOfCount))
                return true;
        }
    }
    return false;
}

bool Report::runBeforePrint() {
    bool print = true;
    if (BeforePrint) BeforePrint(*this, print);
    return print;
}

std::unique_ptr<Document> Report::Prepare() {
    const bool print = runBeforePrint();
    // When printing is refused, the document gets the Empty pass and has zero pages.
    return std::make_unique<Document>(*this, print ? Document::Pass::Count : Document::Pass::Empty);
}

std::vector<LaidOutPage> Report::LayOut() {
    std::unique_ptr<Document> document = Prepare();
    std::vector<LaidOutPage> pages;
    for (int i = 0; i < document->pageCount(); ++i) pages.push_back(document->page(i));
    return pages;
}

void Report::ForEachPage(const std::function<void(const LaidOutPage&)>& visit) {
    // The count must be known before any page is drawn, so two passes are needed. Otherwise one
    // pass suffices, and BeforePrint runs exactly once either way.
    if (UsesPageCount()) {
        std::unique_ptr<Document> document = Prepare();
        for (int i = 0; i < document->pageCount(); ++i) visit(document->page(i));
        return;
    }
    if (!runBeforePrint()) return;
    Document document(*this, Document::Pass::None);
    document.run(visit);
}

int Report::ExportToPdf(const QString& fileName) {
    PdfOutput output(fileName, page_, title_);
    ForEachPage([&](const LaidOutPage& page) { output.add(page); });
    return output.finish();
}

int Report::Print(QPrinter& printer) {
    std::unique_ptr<Document> document = Prepare();
    return printDocument(*document, printer);
}

void Report::Preview(QWidget* parent) {
    std::unique_ptr<Document> document = Prepare();
    PreviewDialog dialog(*document, parent);
    runPreview(dialog);
}

}  // namespace report
