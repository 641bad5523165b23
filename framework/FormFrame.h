#pragma once

// The shape every base form shares: the tool strip on top and the client area, where the
// derived form puts its controls, below it.

#include <QSize>
#include <QWidget>

#include "ui/ToolStrip.h"

struct TFormFrame {
    TToolStrip* ToolStrip;
    QWidget* ClientArea;
};

TFormFrame MakeFormFrame(QWidget* form, QSize buttonSize);
