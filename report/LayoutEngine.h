#pragma once

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "report/ReportLayout.h"
#include "report/TextMeasure.h"

namespace report {

class Band;
class DataProvider;
class Report;
class TextItem;

// A field of one row as the report prints it.
struct Cell {
    QVariant value;
    QString text;
};
using RowValues = QHash<QString, Cell>;  // upper-case field name -> cell

// Where the layout stands between two pages: enough to lay out the following page again
// without the pages before it.
struct FlowState {
    enum class Stage { Title, GroupHeader, Detail, GroupFooter, Summary, Done };
    Stage stage = Stage::Title;
    qint64 row = -1;     // the provider's row `current` was read from
    bool ended = false;  // there is no row after `current`
    double offset = 0;   // mm of the current band already printed on earlier pages
    RowValues current;
    RowValues previous;  // the row before: what a group footer prints
};

// Lays the bands of a report out page by page, reading the rows as it goes.
class LayoutEngine {
public:
    LayoutEngine(Report& report, DataProvider* provider, const QDateTime& printed);

    // Reads the first row; false when the report has no page at all (no row and not
    // PrintIfEmpty). Throws ReportError for a field the data does not have.
    bool begin(FlowState& state);
    // Puts the data back on the row `state` was taken at.
    void restore(const FlowState& state);
    // Lays out page `number` from `state` and leaves `state` where the next page starts;
    // Stage::Done after the last page. `count` 0 while the page count is unknown.
    LaidOutPage layoutPage(FlowState& state, int number, int count);

    const PageSetup& setup() const { return setup_; }

private:
    struct Entry {
        PlacedItem item;  // rect: x on the page, y from the band's top
        QStringList lines;
        bool breakable = false;
    };
    struct Measured {
        Band* band = nullptr;
        double height = 0;
        bool breakable = false;
        std::vector<Entry> entries;
    };
    struct PageContext {
        int number = 0;
        int count = 0;
        qint64 row = -1;
    };

    Band* enabledBand(BandType type) const;
    Band* bandFor(FlowState::Stage stage) const;
    bool grouping() const;
    RowValues snapshot() const;
    void advance(FlowState& state);
    void nextRow(FlowState& state);
    FlowState::Stage dataStage(const FlowState& state) const;

    std::optional<Measured> measure(Band& band, const RowValues& values, const PageContext& ctx);
    QString textOf(const TextItem& item, const RowValues& values, const PageContext& ctx) const;
    void place(LaidOutPage& page, const Measured& band, double from, double to, double y) const;
    double placeWhole(LaidOutPage& page, Band* band, const RowValues& values,
                      const PageContext& ctx, double y);
    double bestCut(const Measured& band, double from, double limit) const;
    static bool cutAllowed(const Measured& band, double y);

    Report& report_;
    DataProvider* provider_;
    QDateTime printed_;
    PageSetup setup_;
    QStringList fields_;  // every field an item reads, upper case
    double freshRoom_ = 0;
    TextMeasure measure_;
};

}  // namespace report
