#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "report/LayoutEngine.h"
#include "report/ReportLayout.h"

namespace report {

class DataProvider;
class Report;

// A prepared report: how many pages it has and where each one starts. Pages are laid out
// again on demand, one at a time; asked in order, each goes on from the one before. Lives no
// longer than its report.
class Document {
public:
    enum class Pass {
        Count,  // counts the pages first
        None,   // no counting: run() only
        Empty   // a report that printing was refused for
    };

    Document(Report& report, Pass pass);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    int pageCount() const { return static_cast<int>(starts_.size()); }
    const PageSetup& pageSetup() const { return engine_->setup(); }
    QString title() const;
    Report* report() const;

    // Page `index`, from 0.
    LaidOutPage page(int index);
    // Lays the pages out in order without counting them first (page count unknown).
    void run(const std::function<void(const LaidOutPage&)>& visit);

private:
    // The first pass: lays every page out and keeps where each one starts.
    void count();

    QPointer<Report> report_;
    std::unique_ptr<DataProvider> owned_;
    DataProvider* provider_ = nullptr;
    std::unique_ptr<LayoutEngine> engine_;
    std::vector<FlowState> starts_;
    FlowState state_;  // where page `next_` starts
    int next_ = -1;
};

}  // namespace report
