/*
 * Builds the tool strip as a white frame that stacks a top strip, a horizontal button bar and a
 * sunken line. Buttons and separators are inserted into the bar's layout, always before a closing
 * stretch. TSpeedButton is a flat, bold, navy tool button. When it is tied to an action it takes
 * the action's state through setDefaultAction but restores its own caption, icon and tooltip.
 * Glyphs come from ui::Glyph, a cache for the whole process keyed by theme name, which is filled
 * from the icon theme with a picture of the style as fallback.
 */
#include "ui/ToolStrip.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QColor kNavy(0, 0, 128);

void paintWhite(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    // Without auto-fill, the palette's Window colour would not be painted behind the frame.
    w->setAutoFillBackground(true);
}

// Pictures of the style for the usual glyphs, when the theme has none.
QStyle::StandardPixmap fallbackOf(const QString& name) {
    if (name == QLatin1String("document-new")) return QStyle::SP_FileIcon;
    if (name == QLatin1String("document-save")) return QStyle::SP_DialogSaveButton;
    if (name == QLatin1String("application-exit")) return QStyle::SP_DialogCloseButton;
    if (name == QLatin1String("dialog-ok")) return QStyle::SP_DialogOkButton;
    if (name == QLatin1String("dialog-cancel")) return QStyle::SP_DialogCancelButton;
    if (name == QLatin1String("edit-find")) return QStyle::SP_FileDialogContentsView;
    if (name == QLatin1String("edit-delete")) return QStyle::SP_TrashIcon;
    if (name == QLatin1String("document-print")) return QStyle::SP_DesktopIcon;
    // Any name not listed above gets the detailed-view picture.
    return QStyle::SP_FileDialogDetailedView;
}

}  // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setCursor(Qt::PointingHandCursor);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QPalette p = palette();
    // Only the Active and Inactive groups turn navy, so a disabled button keeps the style's
    // disabled text colour.
    p.setColor(QPalette::Active, QPalette::ButtonText, kNavy);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, kNavy);
    setPalette(p);
}

namespace {

// Glyphs are looked up once per application: the style's pictures are decoded from their
// files on every request, and every form builds its tool strip. The cache empties with the
// application, or when the module is unloaded before it.
struct GlyphCache {
    QHash<QString, QIcon> icons;
    QMetaObject::Connection emptied;
    ~GlyphCache() { QObject::disconnect(emptied); }
};

}  // namespace

const QIcon& ui::Glyph(const QString& themeName, const QStyle* style) {
    static GlyphCache cache;
    // The connection is made on the first call that finds an application. Calls made before one
    // exists keep trying, and the destructor disconnects so the lambda never reaches a destroyed
    // cache.
    if (!cache.emptied && qApp)
        cache.emptied = QObject::connect(qApp, &QObject::destroyed, [] { cache.icons.clear(); });
    auto it = cache.icons.constFind(themeName);
    // The key is the name alone: the fallback is computed only on a miss, and the style passed on
    // later calls for that name is not used.
    if (it == cache.icons.cend())
        it = cache.icons.insert(
            themeName, QIcon::fromTheme(themeName, style->standardIcon(fallbackOf(themeName))));
    return *it;
}

void TSpeedButton::SetGlyph(const QString& themeName) {
    setIcon(ui::Glyph(themeName, style()));
}

void TSpeedButton::SetAction(QAction* action) {
    follow(action);
}

void TSpeedButton::actionEvent(QActionEvent* event) {
    // A change to the default action goes to follow instead of the base handler, which would copy
    // the action's text, icon and tooltip onto the button.
    if (event->type() == QEvent::ActionChanged && event->action() == defaultAction()) {
        follow(event->action());
        return;
    }
    QToolButton::actionEvent(event);
}

void TSpeedButton::follow(QAction* action) {
    // setDefaultAction takes the action's text, icon and tooltip, so the button's own values are
    // saved first and put back afterwards, including those that Traduz set.
    const QString caption = text();
    const QIcon picture = icon();
    const QString hint = toolTip();
    setDefaultAction(action);
    setText(caption);
    setIcon(picture);
    setToolTip(hint);
}

TToolStrip::TToolStrip(QWidget* parent, QSize buttonSize)
    : QFrame(parent), buttonSize_(buttonSize) {
    setObjectName(QStringLiteral("Panel_ToolBar"));
    // 5 + 29 + 3 = 37: with zero margins and spacing, the three children fill the strip exactly.
    setFixedHeight(37);
    setFrameShape(QFrame::NoFrame);
    paintWhite(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel_TopToolBar = new QFrame(this);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(5);
    paintWhite(Panel_TopToolBar);
    column->addWidget(Panel_TopToolBar);

    ToolBar1 = new QFrame(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(29);
    paintWhite(ToolBar1);
    buttons_ = new QHBoxLayout(ToolBar1);
    buttons_->setContentsMargins(2, 0, 2, 0);
    buttons_->setSpacing(0);
    // This stretch is added before any item and stays last, since every insertion goes in front of
    // it.
    buttons_->addStretch();
    column->addWidget(ToolBar1);

    Bevel_Panel = new QFrame(this);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(3);
    column->addWidget(Bevel_Panel);
}

TSpeedButton* TToolStrip::AddButton(const QString& name, const TTexto& caption, const TTexto& hint,
                                    const QString& glyph, int at) {
    auto* b = new TSpeedButton(ToolBar1);
    b->setObjectName(name);
    ui::Traduz(b, caption);
    if (!hint.isEmpty()) ui::Traduz(b, "toolTip", hint);
    if (!glyph.isEmpty()) b->SetGlyph(glyph);
    // The designed size, wider when a caption needs it.
    b->setFixedHeight(buttonSize_.height());
    b->setMinimumWidth(buttonSize_.width());
    buttons_->insertWidget(place(at), b);
    return b;
}

TSpeedButton* TToolStrip::AddButton(QAction* action, const QString& name, const TTexto& caption,
                                    const TTexto& hint, const QString& glyph, int at) {
    // Captions and glyph are set first, so SetAction restores them after attaching the action.
    TSpeedButton* b = AddButton(name, caption, hint, glyph, at);
    b->SetAction(action);
    return b;
}

int TToolStrip::place(int at) const {
    // With three buttons, count is 4 and end is 3: at = -1 or 7 gives 3, which appends before the
    // stretch, while at = 1 gives 1.
    const int end = buttons_->count() - 1;  // the closing stretch stays last
    return at < 0 || at > end ? end : at;
}

QFrame* TToolStrip::AddSeparator(const QString& name, int at) {
    auto* line = new QFrame(ToolBar1);
    line->setObjectName(name);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    // The divider is 4 pixels shorter than a button, so a height of 26 gives 22.
    line->setFixedSize(8, buttonSize_.height() - 4);
    buttons_->insertWidget(place(at), line);
    return line;
}

void TToolStrip::AddStretch() {
    // The new stretch goes just before the closing one, so items appended later land between the
    // two stretches.
    buttons_->insertStretch(buttons_->count() - 1);
}
