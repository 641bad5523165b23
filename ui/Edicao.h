#pragma once

// Editors switched between editable and read-only, and focus that reaches a control on a
// page not shown.

#include <QColor>

class QWidget;

namespace ui {
// The background of a read-only editor: the menu's colour.
QColor CorSomenteLeitura();
void PintaFundo(QWidget* w, const QColor& cor);
// A multi-line text editor.
bool isMemo(const QWidget* w);
}  // namespace ui

// Switches an edit, memo, date, number or combo control between editable and read-only.
void HabilitaEdicao(QWidget* control, bool editavel);
// Focuses a control, first activating the pages that hold it.
void FocaControle(QWidget* control);
