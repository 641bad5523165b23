#pragma once

#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <stdexcept>

namespace report {

// Geometry is kept in millimetres, as report layouts are designed.
inline constexpr double kMmPerInch = 25.4;
// Grid column widths and layout offsets given in "pixels" are screen pixels at this density.
inline constexpr double kScreenDpi = 96.0;
// Text is measured at the resolution the PDF is written with, so what the layout decides is
// what the PDF shows.
inline constexpr double kLayoutDpi = 1200.0;

constexpr double mmFromPixels(double pixels, double dpi = kScreenDpi) {
    return pixels * kMmPerInch / dpi;
}
constexpr double pixelsFromMm(double mm, double dpi = kScreenDpi) {
    return mm * dpi / kMmPerInch;
}

// A report that cannot be built or written (unknown field, file that cannot be created).
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

enum class Orientation { Portrait, Landscape };

// The paper and where the bands go on it. Defaults: A4 portrait, 10 mm margins.
struct PageSetup {
    QSizeF paper{210.0, 297.0};  // portrait measures
    Orientation orientation = Orientation::Portrait;
    QMarginsF margins{10.0, 10.0, 10.0, 10.0};

    QSizeF size() const {
        return orientation == Orientation::Portrait ? paper : paper.transposed();
    }
    // The bands' width: the paper between the side margins.
    double contentWidth() const { return size().width() - margins.left() - margins.right(); }
    QRectF contentRect() const { return QRectF(QPointF(0, 0), size()).marginsRemoved(margins); }
};

// Lines drawn along the sides of a band or a text.
struct Frame {
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
    double width = 0.26;  // mm: one screen pixel
    QColor color = Qt::black;

    bool any() const { return top || bottom || left || right; }
    static Frame topLine() {
        Frame f;
        f.top = true;
        return f;
    }
};

// Bands in the order they are printed on a page. Only the detail band and its group bands
// repeat per row; the title and summary are printed once.
enum class BandType {
    PageHeader,
    Title,
    ColumnHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    PageFooter
};

}  // namespace report
