/*
 * Items find their band and report through Qt parents, and text items take the report's font when
 * they have none of their own.
 */
#include "report/ReportItems.h"

#include "report/Report.h"
#include "report/ReportBand.h"

namespace report {

Item::Item(Band* band) : QObject(band) {}

Band* Item::ParentBand() const {
    return qobject_cast<Band*>(parent());
}

Report* Item::ParentReport() const {
    Band* band = ParentBand();
    return band ? band->ParentReport() : nullptr;
}

QFont TextItem::Font() const {
    if (font_) return *font_;
    const Report* report = ParentReport();
    // An item outside any report falls back to a default QFont.
    return report ? report->Font() : QFont();
}

}  // namespace report
