#pragma once

#include <QDialog>
#include <functional>

#include "report/PreviewPrinter.h"

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QSpinBox;

namespace report {

class Document;
class ReportViewer;

// The standard preview window of a report: opens maximised with the whole page in view;
// saving as PDF comes first on its tool bar, then printing, paging and zoom.
class PreviewDialog : public QDialog, public PreviewPrinter {
    Q_OBJECT

public:
    explicit PreviewDialog(Document& document, QWidget* parent = nullptr);

    ReportViewer* viewer() const { return viewer_; }

    // Where to save; empty cancels. By default a file dialog offering PDF.
    std::function<QString(QWidget* parent, const QString& suggested)> AskFileName;
    // Tells why saving or printing failed. By default a warning box.
    std::function<void(QWidget* parent, const QString& message)> ShowError;

    // Saves the report as a PDF file; false when cancelled or failed.
    bool savePdf();
    // Prints the report; false when cancelled or failed.
    bool print();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showPageCount();
    void zoomChosen(int index);
    void pageShown(int number);

    Document& document_;
    ReportViewer* viewer_;
    QSpinBox* pageBox_;
    QComboBox* zoomBox_;
    QLabel* status_;
};

// How the standard preview is run; by default exec(). Tests put their own.
using PreviewRunner = std::function<void(PreviewDialog&)>;
void setPreviewRunner(PreviewRunner runner);
void runPreview(PreviewDialog& dialog);

// A file name made of a report title: no path separators or characters file systems refuse.
QString fileNameFromTitle(const QString& title);

}  // namespace report
