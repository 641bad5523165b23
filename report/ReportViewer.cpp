/*
 * Shows one laid-out page of a Document in a scroll area. The page is rendered to an image at a
 * resolution worked out from the zoom, and that image is kept until the page or the resolution
 * changes. gotoPage fetches the page and calls changed(), which repaints and emits pageChanged and
 * statusChanged. updateGeometry refits the scroll ranges whenever the zoom, dead space, widget
 * size or page changes. Keys scroll within a page and move on to the next or previous page at its
 * edges.
 */
#include "report/ReportViewer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "report/PagePainter.h"
#include "report/ReportDocument.h"
#include "report/ReportOutput.h"

namespace report {

ReportViewer::ReportViewer(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void ReportViewer::setDocument(Document* document) {
    document_ = document;
    // Resetting index_ and page_ makes gotoPage(1) load the page even when the old document was
    // also on page 1.
    index_ = -1;
    page_.reset();
    gotoPage(1);
    // gotoPage returns at once when there are no pages, so changed() is called here to repaint and
    // report that there is no page.
    if (!document_ || document_->pageCount() == 0) changed();
}

int ReportViewer::pageCount() const {
    return document_ ? document_->pageCount() : 0;
}

int ReportViewer::absolutePageNo() const {
    return index_ + 1;
}

void ReportViewer::gotoPage(int number) {
    if (pageCount() == 0) return;
    // Out-of-range numbers are clamped. On 5 pages, 0 goes to page 1 and 9 goes to page 5.
    const int index = std::clamp(number, 1, pageCount()) - 1;
    // If the page is already loaded, nothing happens, so priorPage on page 1 emits no signal.
    if (index == index_ && page_) return;
    page_ = document_->page(index);
    index_ = index;
    // Dropping the image makes the next paint render the new page. updateGeometry then fits the
    // scroll ranges to the new page's size.
    image_ = QImage();
    updateGeometry();
    verticalScrollBar()->setValue(0);
    changed();
}

void ReportViewer::changed() {
    viewport()->update();
    emit pageChanged(absolutePageNo());
    emit statusChanged(status());
}

QString ReportViewer::status() const {
    if (pageCount() == 0) return tr("Nenhuma página");
    return tr("Página %1 de %2").arg(absolutePageNo()).arg(pageCount());
}

void ReportViewer::setZoomSetting(ZoomSetting setting) {
    zoom_ = setting;
    updateGeometry();
}

void ReportViewer::setZoomPercentage(int percent) {
    // The percentage is kept between 5 and 800, so 1000 becomes 800.
    percent_ = std::clamp(percent, 5, 800);
    zoom_ = ZoomSetting::Percentage;
    updateGeometry();
}

void ReportViewer::setZoom(const ZoomChoice& choice) {
    if (choice.setting == ZoomSetting::Percentage)
        setZoomPercentage(choice.percent);
    else
        setZoomSetting(choice.setting);
}

int ReportViewer::zoomPercentage() const {
    // The zoom is given relative to the screen's logical DPI. For example, drawing at 48 dpi on a
    // 96 dpi screen gives 50.
    return qRound(dpi() * 100.0 / logicalDpiX());
}

void ReportViewer::setDeadSpace(int pixels) {
    deadSpace_ = std::max(0, pixels);
    updateGeometry();
}

int ReportViewer::dpi() const {
    // The paper size falls back to the document's setup and then to A4 portrait, so a zoom can be
    // worked out before any page is loaded.
    const QSizeF paper = page_       ? page_->size
                         : document_ ? document_->pageSetup().size()
                                     : QSizeF(210, 297);
    const double screen = logicalDpiX();
    double perMm = screen / kMmPerInch * percent_ / 100.0;
    // Fitting is measured without scroll bars, keeping room for the vertical one when the
    // page is fitted by its width, so that a scroll bar showing up does not change the zoom.
    const QSize room = maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const double width =
        std::max(1, room.width() - 2 * deadSpace_ - (zoom_ == ZoomSetting::PageWidth ? bar : 0));
    const double height = std::max(1, room.height() - 2 * deadSpace_);
    // For example, with PageWidth, a viewport 860 wide, 30 px of dead space on each side and a 20
    // px bar: 780 px over 210 mm is 3.714 px per mm, which gives 94 dpi.
    if (zoom_ == ZoomSetting::PageWidth) perMm = width / paper.width();
    if (zoom_ == ZoomSetting::WholePage)
        perMm = std::min(width / paper.width(), height / paper.height());
    // The result is truncated to a whole dpi of at least 1, and that value is what the image cache
    // compares.
    return std::max(1, static_cast<int>(perMm * kMmPerInch));
}

void ReportViewer::updateGeometry() {
    const int d = dpi();
    if (d != imageDpi_) image_ = QImage();
    const QSizeF paper = page_ ? page_->size : QSizeF();
    // The content size is the page in pixels plus dead space on both sides. The scroll range is
    // the part that exceeds the viewport, or 0 when the page fits.
    const int w = qRound(paper.width() * d / kMmPerInch) + 2 * deadSpace_;
    const int h = qRound(paper.height() * d / kMmPerInch) + 2 * deadSpace_;
    horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    viewport()->update();
}

void ReportViewer::resizeEvent(QResizeEvent* event) {
    // Fitting zooms depend on the viewport size, so the geometry is recomputed after every resize.
    QAbstractScrollArea::resizeEvent(event);
    updateGeometry();
}

void ReportViewer::paintEvent(QPaintEvent*) {
    if (!page_) return;
    const int d = dpi();
    // The page is rendered only on the first paint after the page or the dpi changes.
    if (image_.isNull() || d != imageDpi_) {
        image_ = renderPage(*page_, d);
        imageDpi_ = d;
    }
    QPainter painter(viewport());
    int x = deadSpace_ - horizontalScrollBar()->value();
    // A page narrower than the viewport is centred horizontally, but vertically it stays at the
    // top.
    const int spare = viewport()->width() - image_.width() - 2 * deadSpace_;
    if (spare > 0) x += spare / 2;
    const int y = deadSpace_ - verticalScrollBar()->value();
    // The shadow sits 3 px down and right of the page and is drawn first, so the page covers most
    // of it.
    painter.fillRect(QRect(x + 3, y + 3, image_.width(), image_.height()), palette().shadow());
    painter.drawImage(x, y, image_);
}

void ReportViewer::keyPressEvent(QKeyEvent* event) {
    // Keys that scrollByKey does not handle are passed on to the base class.
    if (!scrollByKey(event->key(), event->modifiers(), verticalScrollBar()->pageStep()))
        QAbstractScrollArea::keyPressEvent(event);
}

bool ReportViewer::scrollByKey(int key, Qt::KeyboardModifiers modifiers, int pageStep) {
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
        case Qt::Key_PageUp:
            if (v->value() != 0) {
                v->setValue(v->value() - pageStep);
            } else if (absolutePageNo() > 1) {
                priorPage();
                v->setValue(v->maximum());
            }
            return true;
        case Qt::Key_PageDown:
            if (v->value() != v->maximum()) {
                v->setValue(v->value() + pageStep);
            } else if (absolutePageNo() < pageCount()) {
                nextPage();
                v->setValue(0);
            }
            return true;
        case Qt::Key_End:
            if (ctrl)
                lastPage();
            else
                v->setValue(v->maximum());
            return true;
        case Qt::Key_Home:
            if (ctrl)
                firstPage();
            else
                v->setValue(0);
            return true;
        case Qt::Key_Left:
            h->setValue(h->value() - h->singleStep());
            return true;
        case Qt::Key_Right:
            h->setValue(h->value() + h->singleStep());
            return true;
        case Qt::Key_Up:
            v->setValue(v->value() - v->singleStep());
            return true;
        case Qt::Key_Down:
            v->setValue(v->value() + v->singleStep());
            return true;
        default:
            return false;
    }
}

// With no document, nothing is printed and 0 is returned.
int ReportViewer::print(QPrinter& printer) {
    return document_ ? printDocument(*document_, printer) : 0;
}

}  // namespace report
