#pragma once

// A label that reads as a link: bold and underlined under a hand cursor while the mouse is
// over it, red while pressed; a click (press and release on it) runs OnClick.

#include <QLabel>
#include <functional>

class TLinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLinkLabel(QWidget* parent = nullptr);

    bool Hot() const { return hot_; }
    bool Pressed() const { return pressed_; }

    std::function<void(QWidget* Sender)> OnClick;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void draw();

    bool hot_ = false;
    bool pressed_ = false;
};
