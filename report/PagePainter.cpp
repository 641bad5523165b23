/*
 * Paints laid-out pages. paintPage scales the painter from layout dots to the device's logical
 * resolution, fills and frames each band, then draws each item by its type. Positions stay in mm
 * until Scaler turns them into layout dots, so text is drawn at the size TextMeasure measured.
 * renderPage paints a page onto a white image at a chosen dpi.
 */
#include "report/PagePainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "report/TextMeasure.h"

namespace report {

namespace {

// Pages are drawn in dots of the layout resolution, scaled to the device by the painter:
// text is drawn at the size it was measured, whatever the output.
class Scaler {
public:
    // This is dots per mm at the layout resolution; x and y use the same factor.
    static constexpr double kPerMm = kLayoutDpi / kMmPerInch;
    double x(double mm) const { return mm * kPerMm; }
    double y(double mm) const { return mm * kPerMm; }
    QRectF rect(const QRectF& mm) const {
        return QRectF(x(mm.left()), y(mm.top()), x(mm.width()), y(mm.height()));
    }
    QPen pen(const QColor& color, double widthMm) const {
        // A pen is never narrower than one dot, and flat caps stop a line from running past its
        // ends.
        QPen pen(color, std::max(1.0, x(widthMm)));
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    }
};

void paintFrame(QPainter& p, const Scaler& s, const QRectF& mm, const Frame& frame) {
    if (!frame.any()) return;
    p.setPen(s.pen(frame.color, frame.width));
    const QRectF r = s.rect(mm);
    if (frame.top) p.drawLine(r.topLeft(), r.topRight());
    if (frame.bottom) p.drawLine(r.bottomLeft(), r.bottomRight());
    if (frame.left) p.drawLine(r.topLeft(), r.bottomLeft());
    if (frame.right) p.drawLine(r.topRight(), r.bottomRight());
}

// An empty text still gets its background and frame.
void paintText(QPainter& p, const Scaler& s, const PlacedItem& item) {
    const QRectF r = s.rect(item.rect);
    if (item.background.isValid()) p.fillRect(r, item.background);
    paintFrame(p, s, item.rect, item.frame);
    if (item.text.isEmpty()) return;
    const QFont font = layoutFont(item.font);
    p.setFont(font);
    p.setPen(item.textColor);
    const Qt::Alignment h = item.alignment & Qt::AlignHorizontal_Mask;
    // Lines as the layout broke them, at the layout's spacing. A line a little wider here
    // (fonts hinted at a low resolution) may pass the sides by half a millimetre.
    const QFontMetricsF fm(font);
    p.save();
    // The clip leaves half a millimetre on each side, 1 mm above and one extra line height below
    // the item.
    p.setClipRect(r.adjusted(-s.x(0.5), -s.y(1), s.x(0.5), s.y(item.lineHeight)),
                  Qt::IntersectClip);
    const QStringList lines = item.textLines();
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const double width = fm.horizontalAdvance(line);
        double x = r.left();
        if (h & Qt::AlignRight)
            x = r.right() - width;
        else if (h & Qt::AlignHCenter)
            x = r.left() + (r.width() - width) / 2;
        const double baseline = item.rect.top() + i * item.lineHeight + item.ascent;
        p.drawText(QPointF(x, s.y(baseline)), line);
    }
    p.restore();
}

// Lines are drawn through the rectangle's middle; a rectangle is filled only for a valid brush
// colour.
void paintShape(QPainter& p, const Scaler& s, const PlacedItem& item) {
    const QRectF r = s.rect(item.rect);
    p.setPen(s.pen(item.penColor, item.penWidth));
    switch (item.shape) {
        case Shape::Kind::HorizontalLine:
            p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            break;
        case Shape::Kind::VerticalLine:
            p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
            break;
        case Shape::Kind::Rectangle:
            p.setBrush(item.brushColor.isValid() ? QBrush(item.brushColor) : QBrush());
            p.drawRect(r);
            p.setBrush(QBrush());
            break;
    }
}

void paintImage(QPainter& p, const Scaler& s, const PlacedItem& item) {
    if (item.picture.isNull()) return;
    const QRectF r = s.rect(item.rect);
    const QSizeF natural = item.picture.size();
    // Stretch fills the rectangle and ignores the aspect ratio. Center keeps the picture's natural
    // size unless that is larger than the rectangle, in which case it shrinks to fit with its
    // aspect kept.
    if (item.stretch) {
        p.drawImage(r, item.picture);
        return;
    }
    if (item.center) {
        QSizeF size = natural;
        if (size.width() > r.width() || size.height() > r.height())
            size.scale(r.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(r.center() - QPointF(size.width() / 2, size.height() / 2), size),
                    item.picture);
        return;
    }
    // Its own size, by the picture's resolution (screen pixels when it has none).
    const double dpmX = item.picture.dotsPerMeterX() > 0 ? item.picture.dotsPerMeterX()
                                                         : kScreenDpi / kMmPerInch * 1000;
    const double dpmY = item.picture.dotsPerMeterY() > 0 ? item.picture.dotsPerMeterY()
                                                         : kScreenDpi / kMmPerInch * 1000;
    // For example, 600 pixels at 11811 dots per metre are about 50.8 mm wide, drawn from the
    // top-left and clipped to the item.
    const QSizeF mm(natural.width() / dpmX * 1000, natural.height() / dpmY * 1000);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.drawImage(QRectF(r.topLeft(), QSizeF(s.x(mm.width()), s.y(mm.height()))), item.picture);
    p.restore();
}

}  // namespace

void paintPage(QPainter& painter, const LaidOutPage& page) {
    const Scaler s;
    painter.save();
    const QPaintDevice* device = painter.device();
    painter.scale(device->logicalDpiX() / kLayoutDpi, device->logicalDpiY() / kLayoutDpi);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Bands go first, so items lie above their band's fill and frame.
    for (const PlacedBand& band : page.bands) {
        if (band.color.isValid()) painter.fillRect(s.rect(band.rect), band.color);
        paintFrame(painter, s, band.rect, band.frame);
    }
    for (const PlacedItem& item : page.items) {
        switch (item.type) {
            case ItemType::Shape:
                paintShape(painter, s, item);
                break;
            case ItemType::Image:
                paintImage(painter, s, item);
                break;
            default:
                paintText(painter, s, item);
                break;
        }
    }
    painter.restore();
}

QImage renderPage(const LaidOutPage& page, int dpi) {
    // For example, at 300 dpi a 210 mm wide page is 2480 pixels wide; the minimum is 1.
    const double perMm = dpi / kMmPerInch;
    QImage image(std::max(1, qRound(page.size.width() * perMm)),
                 std::max(1, qRound(page.size.height() * perMm)), QImage::Format_RGB32);
    // At 300 dpi this stores 11811 dots per metre.
    const int dotsPerMeter = qRound(dpi / kMmPerInch * 1000.0);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page);
    return image;
}

}  // namespace report
