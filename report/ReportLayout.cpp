/*
 * Looks up items and bands on a laid-out page by scanning them in the order they were placed. The
 * returned pointers point into the page's own vectors, so they last only as long as the page and
 * its vectors do.
 */
#include "report/ReportLayout.h"

namespace report {

// Only the first match is returned, because duplicate names are possible; findAll gives every
// match.
const PlacedItem* LaidOutPage::find(const QString& name) const& {
    for (const PlacedItem& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

QList<const PlacedItem*> LaidOutPage::findAll(const QString& name) const& {
    QList<const PlacedItem*> found;
    for (const PlacedItem& item : items)
        if (item.name == name) found.append(&item);
    return found;
}

QList<const PlacedBand*> LaidOutPage::bandsOf(BandType type) const& {
    QList<const PlacedBand*> found;
    for (const PlacedBand& band : bands)
        if (band.type == type) found.append(&band);
    return found;
}

// Shapes and images are left out. Every other item type adds its text, even when that text is
// empty.
QStringList LaidOutPage::texts(BandType type) const {
    QStringList found;
    for (const PlacedItem& item : items)
        if (item.band == type && item.type != ItemType::Shape && item.type != ItemType::Image)
            found.append(item.text);
    return found;
}

}  // namespace report
