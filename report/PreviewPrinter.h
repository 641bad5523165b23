#pragma once

#include <QPrinter>
#include <QString>
#include <functional>

class QWidget;

namespace report {

class ReportViewer;

// How every preview window prints what it shows: the printer is set to the document's paper
// and named after it, the user is asked through AskPrinter, and the viewer prints. A preview
// window is one of these, so that its print hook is set the same way on any of them.
class PreviewPrinter {
public:
    PreviewPrinter(const PreviewPrinter&) = delete;
    PreviewPrinter& operator=(const PreviewPrinter&) = delete;

    // Lets the user set up the printer; false cancels. By default the print dialog, its
    // page range that of the document. Tests print to a file instead.
    std::function<bool(QWidget* parent, QPrinter& printer)> AskPrinter;

protected:
    PreviewPrinter();
    ~PreviewPrinter() = default;

    // Prints the viewer's document under its title, or `title` when it has none. False when
    // there is nothing to print or the user cancelled; errors of printing go on.
    bool printViewed(ReportViewer& viewer, const QString& title, QWidget* parent);

private:
    int pages_ = 1;  // of the document being printed, for the dialog's range
};

}  // namespace report
