/*
 * Tracks two flags: hot_ while the mouse is over the label, and pressed_ from a left press until
 * the release or the leave. After each change, draw restyles the font, cursor and text colour from
 * them. A click runs OnClick only when a left press is released inside the label.
 */
#include "ui/LinkLabel.h"

#include <QMouseEvent>

#include "ui/Modal.h"

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) {}

void TLinkLabel::draw() {
    QFont f = font();
    f.setBold(hot_);
    f.setUnderline(hot_);
    setFont(f);
    setCursor(hot_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QPalette p = palette();
    // When not pressed, the colour comes from the parent, or is black without one, because the
    // label's own palette may still hold the red set earlier.
    p.setColor(QPalette::WindowText, pressed_ ? QColor(Qt::red)
                                     : parentWidget()
                                         ? parentWidget()->palette().color(QPalette::WindowText)
                                         : QColor(Qt::black));
    setPalette(p);
}

void TLinkLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    hot_ = true;
    draw();
}

void TLinkLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    hot_ = false;
    // Leaving clears pressed_, so a press dragged off the label and released elsewhere is not a
    // click.
    pressed_ = false;
    draw();
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
    pressed_ = true;
    draw();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return QLabel::mouseReleaseEvent(event);
    pressed_ = false;
    draw();
    // The release must fall inside the label; an error in OnClick is handled by Guarded.
    if (rect().contains(event->position().toPoint()) && OnClick)
        ui::Guarded(this, [&] { OnClick(this); });
}
