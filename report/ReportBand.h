#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <functional>

#include "report/ReportItems.h"
#include "report/ReportTypes.h"

namespace report {

class Report;

// A horizontal strip of the page holding items; as wide as the page between its margins.
// Owned by its report (Qt parent).
class Band : public QObject {
    Q_OBJECT

public:
    Band(BandType type, Report* report);

    BandType Type() const { return type_; }
    Report* ParentReport() const;

    // The page's width between its margins (it changes with the orientation).
    double Width() const;
    // Height as designed; a band with stretching items grows to hold them.
    double Height() const { return height_; }
    void SetHeight(double mm) { height_ = mm; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    // Background; invalid for none.
    QColor Color() const { return color_; }
    void SetColor(const QColor& value) { color_ = value; }
    const report::Frame& Frame() const { return frame_; }
    void SetFrame(const report::Frame& value) { frame_ = value; }
    // Group header only: a group starts wherever this field's value changes.
    const QString& GroupField() const { return groupField_; }
    void SetGroupField(const QString& value) { groupField_ = value; }

    // Adds an item of type T named `name`, owned by the band.
    template <class T>
    T* Add(const QString& name = {}) {
        auto* item = new T(this);
        item->setObjectName(name);
        return item;
    }
    // The items in the order they were added.
    QList<Item*> Items() const;
    Item* FindItem(const QString& name) const;

    // Runs each time the band is about to be laid out, with the row's values readable through
    // the report's data; clearing `print` leaves the band out this time. It may run more
    // than once for the same row (counting pages, then drawing them).
    std::function<void(Band&, bool& print)> BeforePrint;

private:
    BandType type_;
    double height_ = 5.0;
    bool enabled_ = true;
    QColor color_;
    report::Frame frame_;
    QString groupField_;
};

}  // namespace report
