#pragma once

#include <QImage>

#include "report/ReportLayout.h"

class QPainter;

namespace report {

// Draws a laid-out page with the painter's origin at the paper's top-left corner, at the
// resolution of the painter's device (its fonts are sized by the same resolution).
void paintPage(QPainter& painter, const LaidOutPage& page);

// The page as a picture at `dpi` dots per inch, on white.
QImage renderPage(const LaidOutPage& page, int dpi);

}  // namespace report
