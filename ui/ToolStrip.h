#pragma once

// The tool strip every base form carries: a white panel (Panel_ToolBar) with a thin top
// strip (Panel_TopToolBar), the button bar (ToolBar1) and a line under it (Bevel_Panel).
// Its buttons are flat, never take the focus, and show bold navy captions beside a glyph
// from the desktop's icon theme.

#include <QFrame>
#include <QSize>
#include <QString>
#include <QToolButton>

#include "ui/Texto.h"

class QStyle;

class QAction;
class QActionEvent;
class QHBoxLayout;

class TSpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    // A glyph by its name in the icon theme ("document-save"); the style's own picture
    // stands in when the theme has none. The disabled look comes with the icon.
    void SetGlyph(const QString& themeName);
    void Click() { click(); }
    // Makes the button the face of a command: a click triggers `action`, and the button is
    // enabled exactly when the action is. Its caption, hint and glyph stay its own, since a
    // button and its menu item may read differently ("&Visualiza", "&Salir").
    void SetAction(QAction* action);

protected:
    void actionEvent(QActionEvent* event) override;

private:
    // The action changed: take its state, keep the button's own look.
    void follow(QAction* action);
};

class TToolStrip : public QFrame {
    Q_OBJECT

public:
    explicit TToolStrip(QWidget* parent, QSize buttonSize = QSize(70, 26));

    // A button at the end of the bar, or at position `at` among the bar's items.
    TSpeedButton* AddButton(const QString& name, const TTexto& caption, const TTexto& hint,
                            const QString& glyph, int at = -1);
    // A button for the command `action` (TSpeedButton::SetAction).
    TSpeedButton* AddButton(QAction* action, const QString& name, const TTexto& caption,
                            const TTexto& hint, const QString& glyph, int at = -1);
    // A divider between groups of buttons.
    QFrame* AddSeparator(const QString& name, int at = -1);
    // Keeps what follows at the right end.
    void AddStretch();
    QSize ButtonSize() const { return buttonSize_; }

    QFrame* Panel_TopToolBar;
    QFrame* ToolBar1;
    QFrame* Bevel_Panel;

private:
    int place(int at) const;

    QHBoxLayout* buttons_;
    QSize buttonSize_;
};

namespace ui {
// A picture by its name in the icon theme ("edit-find"), the style's own where the theme has
// none; looked up once per application (the style decodes its pictures on every request).
const QIcon& Glyph(const QString& themeName, const QStyle* style);
}  // namespace ui
