/*
 * Builds a report's pages with a LayoutEngine. The constructor takes the data provider and, for
 * the Count pass, runs a first pass that stores each page's starting FlowState. page() restores a
 * stored state to lay out any page, or goes straight on when the next page in order is asked for.
 * run lays pages out in order and stores none of them.
 */
#include "report/ReportDocument.h"

#include "report/DataProvider.h"
#include "report/Report.h"

namespace report {

Document::Document(Report& report, Pass pass) : report_(&report) {
    // owned_ stays null when the report's own provider is used; provider_ is set either way.
    std::tie(owned_, provider_) = report.takeProvider();
    // Handlers read the rows through the report while this document lays them out.
    report.active_ = provider_;
    try {
        const QDateTime printed = report.PrintDateTime().isValid() ? report.PrintDateTime()
                                                                   : QDateTime::currentDateTime();
        engine_ = std::make_unique<LayoutEngine>(report, provider_, printed);
        if (pass == Pass::Count) count();
    } catch (...) {
        // The document is not finished, so the report must not go on pointing at its provider.
        report.active_ = nullptr;
        throw;
    }
}

void Document::count() {
    FlowState state;
    if (!engine_->begin(state)) return;
    int number = 0;
    do {
        // The state is stored before the page is laid out, so starts_[i] is where page i+1 begins.
        // When begin fails, there are zero pages.
        starts_.push_back(state);
        // The total is passed as 0 because it is not known while counting.
        engine_->layoutPage(state, ++number, 0);
    } while (state.stage != FlowState::Stage::Done);
}

Document::~Document() {
    // The pointer is cleared only if it still names this document's provider, since a later
    // document may have set its own.
    if (report_ && report_->active_ == provider_) report_->active_ = nullptr;
}

Report* Document::report() const {
    return report_.data();
}

QString Document::title() const {
    return report_ ? report_->ReportTitle() : QString();
}

LaidOutPage Document::page(int index) {
    if (!report_) throw ReportError(QStringLiteral("The report of this document no longer exists"));
    if (index < 0 || index >= pageCount())
        throw ReportError(QStringLiteral("No page %1").arg(index + 1));
    // After page(2), next_ is 3, so page(3) goes straight on from state_, while page(0) restores
    // starts_[0]. next_ starts at -1, so the first call always restores.
    if (index != next_) {
        state_ = starts_[static_cast<size_t>(index)];
        engine_->restore(state_);
    }
    LaidOutPage page = engine_->layoutPage(state_, index + 1, pageCount());
    next_ = index + 1;
    return page;
}

void Document::run(const std::function<void(const LaidOutPage&)>& visit) {
    FlowState state;
    if (!engine_->begin(state)) return;
    int number = 0;
    do {
        visit(engine_->layoutPage(state, ++number, 0));
    } while (state.stage != FlowState::Stage::Done);
}

}  // namespace report
