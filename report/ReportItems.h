#pragma once

#include <QFont>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <optional>

#include "report/ReportTypes.h"

namespace report {

class Band;
class Report;

enum class ItemType { Label, DataText, SysData, Shape, Image };

// Something printed on a band, placed in millimetres from the band's top-left corner. Items
// are owned by their band (Qt parent); the object name is the component's name.
class Item : public QObject {
    Q_OBJECT

public:
    explicit Item(Band* band);

    virtual ItemType Type() const = 0;
    Band* ParentBand() const;
    Report* ParentReport() const;

    double Left() const { return geometry_.left(); }
    double Top() const { return geometry_.top(); }
    double Width() const { return geometry_.width(); }
    double Height() const { return geometry_.height(); }
    void SetLeft(double mm) { geometry_.moveLeft(mm); }
    void SetTop(double mm) { geometry_.moveTop(mm); }
    void SetWidth(double mm) { geometry_.setWidth(mm); }
    void SetHeight(double mm) { geometry_.setHeight(mm); }
    void SetGeometry(double left, double top, double width, double height) {
        geometry_ = QRectF(left, top, width, height);
    }
    const QRectF& Geometry() const { return geometry_; }

    // A disabled item is not printed.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }

private:
    QRectF geometry_{0, 0, 20, 4.5};
    bool enabled_ = true;
    int tag_ = 0;
};

// The settings shared by everything that prints text.
class TextItem : public Item {
    Q_OBJECT

public:
    using Item::Item;

    // Its own font, else the report's.
    QFont Font() const;
    void SetFont(const QFont& font) { font_ = font; }
    bool ParentFont() const { return !font_.has_value(); }
    void SetParentFont() { font_.reset(); }

    // Horizontal alignment of the text inside the item.
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment value) { alignment_ = value & Qt::AlignHorizontal_Mask; }
    // The item sticks to the band's edge on the side of its alignment.
    bool AlignToBand() const { return alignToBand_; }
    void SetAlignToBand(bool value) { alignToBand_ = value; }
    // The width follows the text; the edge of the alignment side stays where it is. On by
    // default: a text shows whole unless its width is fixed on purpose (a listing's columns).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value) { autoSize_ = value; }
    // The height grows with the text (a memo); such an item may be split across pages
    // between two of its lines.
    bool AutoStretch() const { return autoStretch_; }
    void SetAutoStretch(bool value) { autoStretch_ = value; }
    // Breaks the text between words when it is wider than the item; lines below the item's
    // height are not shown unless it stretches.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value) { wordWrap_ = value; }

    QColor TextColor() const { return textColor_; }
    void SetTextColor(const QColor& value) { textColor_ = value; }
    // Background colour, painted when the item is not transparent.
    QColor Color() const { return color_; }
    void SetColor(const QColor& value) { color_ = value; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value) { transparent_ = value; }
    const report::Frame& Frame() const { return frame_; }
    void SetFrame(const report::Frame& value) { frame_ = value; }

private:
    std::optional<QFont> font_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool alignToBand_ = false;
    bool autoSize_ = true;
    bool autoStretch_ = false;
    bool wordWrap_ = true;
    QColor textColor_ = Qt::black;
    QColor color_ = Qt::white;
    bool transparent_ = true;
    report::Frame frame_;
};

// Fixed text.
class Label : public TextItem {
    Q_OBJECT

public:
    using TextItem::TextItem;
    ItemType Type() const override { return ItemType::Label; }
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& value) { caption_ = value; }

private:
    QString caption_;
};

// The value of a field of the report's data, read for each row.
class DataText : public TextItem {
    Q_OBJECT

public:
    using TextItem::TextItem;
    ItemType Type() const override { return ItemType::DataText; }
    const QString& DataField() const { return dataField_; }
    void SetDataField(const QString& value) { dataField_ = value; }
    // A number pattern ("#,##0.00") or a date pattern ("dd/MM/yyyy"); empty: the text the
    // data gives.
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& value) { displayFormat_ = value; }

private:
    QString dataField_;
    QString displayFormat_;
};

// Data the report itself knows: the time it was printed, page numbers, its title.
class SysData : public TextItem {
    Q_OBJECT

public:
    enum class Data {
        DateTime,           // "dd/mm/yyyy hh:nn:ss"
        Date,               // "dd/mm/yyyy"
        Time,               // "hh:nn:ss"
        PageNumber,         // "3"
        PageCount,          // "12"
        PageNumberOfCount,  // "3/12"
        ReportTitle,
        DetailNo  // number of the current row, from 1
    };

    using TextItem::TextItem;
    ItemType Type() const override { return ItemType::SysData; }
    Data Kind() const { return data_; }
    void SetKind(Data value) { data_ = value; }
    // Printed before the data ("Página: ").
    const QString& Text() const { return text_; }
    void SetText(const QString& value) { text_ = value; }

private:
    Data data_ = Data::DateTime;
    QString text_;
};

// A line or a rectangle.
class Shape : public Item {
    Q_OBJECT

public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle };

    using Item::Item;
    ItemType Type() const override { return ItemType::Shape; }
    Kind ShapeKind() const { return kind_; }
    void SetShapeKind(Kind value) { kind_ = value; }
    double PenWidth() const { return penWidth_; }  // mm
    void SetPenWidth(double mm) { penWidth_ = mm; }
    QColor PenColor() const { return penColor_; }
    void SetPenColor(const QColor& value) { penColor_ = value; }
    // Fill of a rectangle; invalid for none.
    QColor BrushColor() const { return brushColor_; }
    void SetBrushColor(const QColor& value) { brushColor_ = value; }

private:
    Kind kind_ = Kind::HorizontalLine;
    double penWidth_ = 0.26;
    QColor penColor_ = Qt::black;
    QColor brushColor_;
};

// A picture.
class Image : public Item {
    Q_OBJECT

public:
    using Item::Item;
    ItemType Type() const override { return ItemType::Image; }
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& value) { picture_ = value; }
    // Fills the item, proportions ignored.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value) { stretch_ = value; }
    // Without stretch: scaled down to fit (proportions kept) and centred.
    bool Center() const { return center_; }
    void SetCenter(bool value) { center_ = value; }

private:
    QImage picture_;
    bool stretch_ = false;
    bool center_ = false;
};

}  // namespace report
