#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "report/ReportItems.h"
#include "report/ReportTypes.h"

namespace report {

// One item as it lands on a page. Rectangles are in millimetres from the paper's top-left
// corner. The style is copied, so a page drawn later looks as it was laid out even when a
// band's BeforePrint changes the items row by row.
struct PlacedItem {
    QString name;  // the item's object name
    ItemType type = ItemType::Label;
    BandType band = BandType::Detail;
    QRectF rect;
    // Text items: the lines shown ('\n' between them), as the layout broke them; they are
    // drawn `lineHeight` apart from the top of `rect`, whatever the output's resolution.
    QString text;
    double lineHeight = 0;  // mm
    double ascent = 0;      // mm
    // Style.
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor textColor = Qt::black;
    QColor background;  // invalid: transparent
    Frame frame;
    Shape::Kind shape = Shape::Kind::HorizontalLine;
    double penWidth = 0;  // mm
    QColor penColor;
    QColor brushColor;
    QImage picture;
    bool stretch = false;
    bool center = false;

    QStringList textLines() const { return text.split(QLatin1Char('\n')); }
};

// The part of a band that lands on a page.
struct PlacedBand {
    BandType type = BandType::Detail;
    QString name;
    QRectF rect;
    QColor color;
    Frame frame;
};

// One laid-out page: what is drawn on it and where, without pixels.
struct LaidOutPage {
    int number = 0;  // from 1
    int count = 0;   // pages of the report; 0 while unknown
    QSizeF size;     // mm, as printed (after the orientation)
    std::vector<PlacedBand> bands;
    std::vector<PlacedItem> items;

    // The first item with that name, or null. Pointers into the page: not on a temporary.
    const PlacedItem* find(const QString& name) const&;
    QList<const PlacedItem*> findAll(const QString& name) const&;
    QList<const PlacedBand*> bandsOf(BandType type) const&;
    const PlacedItem* find(const QString& name) const&& = delete;
    QList<const PlacedItem*> findAll(const QString& name) const&& = delete;
    QList<const PlacedBand*> bandsOf(BandType type) const&& = delete;
    // Texts of the items on bands of a type, in the order they were placed.
    QStringList texts(BandType type) const;
};

}  // namespace report
