#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <optional>

#include "report/ReportLayout.h"

class QPrinter;

namespace report {

class Document;

// Shows one page of a prepared report at a time, with zoom and page navigation. Scrolling
// uses the widget's own scroll bars, so a window around it can drive them.
class ReportViewer : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };
    // One entry of a preview's zoom list.
    struct ZoomChoice {
        const char* caption;
        ZoomSetting setting;
        int percent = 0;  // for Percentage
    };

    explicit ReportViewer(QWidget* parent = nullptr);

    // Not owned; null shows nothing. Goes to the first page.
    void setDocument(Document* document);
    Document* document() const { return document_; }

    int pageCount() const;
    // The page shown, from 1; 0 when there is none.
    int absolutePageNo() const;
    void gotoPage(int number);  // kept within the pages there are
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(absolutePageNo() - 1); }
    void nextPage() { gotoPage(absolutePageNo() + 1); }
    void lastPage() { gotoPage(pageCount()); }
    // The laid-out page shown; null when there is none.
    const LaidOutPage* currentPage() const { return page_ ? &*page_ : nullptr; }

    ZoomSetting zoomSetting() const { return zoom_; }
    void setZoomSetting(ZoomSetting setting);
    // The zoom in effect, in percent of the paper's real size.
    int zoomPercentage() const;
    void setZoomPercentage(int percent);  // the setting becomes Percentage
    void setZoom(const ZoomChoice& choice);
    // Space around the page, in pixels.
    int deadSpace() const { return deadSpace_; }
    void setDeadSpace(int pixels);

    // The page keys of every preview: Page Up/Down scroll by `pageStep` and, at the top or
    // bottom of a page, go on to the bottom of the page before or the top of the page after;
    // Home/End scroll to the top/bottom, with Ctrl go to the first/last page; the arrows
    // scroll by one step. False for any other key.
    bool scrollByKey(int key, Qt::KeyboardModifiers modifiers, int pageStep);

    QString status() const;
    // Prints the document on `printer`; gives the pages printed.
    int print(QPrinter& printer);

signals:
    void pageChanged(int number);
    void statusChanged(const QString& status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int dpi() const;  // the resolution the page is drawn at on screen
    void updateGeometry();
    void changed();

    Document* document_ = nullptr;
    int index_ = -1;
    std::optional<LaidOutPage> page_;
    QImage image_;
    int imageDpi_ = 0;
    ZoomSetting zoom_ = ZoomSetting::WholePage;
    int percent_ = 100;
    int deadSpace_ = 30;
};

}  // namespace report
