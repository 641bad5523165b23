/*
 * Band lookups go through the Qt object tree: its parent is its report and its Item children are
 * its items.
 */
#include "report/ReportBand.h"

#include "report/Report.h"

namespace report {

Band::Band(BandType type, Report* report) : QObject(report), type_(type) {}

Report* Band::ParentReport() const {
    return qobject_cast<Report*>(parent());
}

double Band::Width() const {
    const Report* report = ParentReport();
    // A band outside a report has zero width.
    return report ? report->Page().contentWidth() : 0;
}

QList<Item*> Band::Items() const {
    QList<Item*> items;
    // children() keeps insertion order, which gives the order in which items were added. Non-Item
    // children are skipped.
    for (QObject* child : children())
        if (auto* item = qobject_cast<Item*>(child)) items.append(item);
    return items;
}

Item* Band::FindItem(const QString& name) const {
    for (Item* item : Items())
        if (item->objectName() == name) return item;
    return nullptr;
}

}  // namespace report
