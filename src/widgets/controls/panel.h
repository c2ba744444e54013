// A panel that its owner paints on, and that says when the mouse comes and goes: the ground of the previews.
#pragma once

#include <QFrame>
#include <functional>

namespace zk {

class TZKPanel : public QFrame {
public:
    TZKPanel();

    std::function<void()> onMouseEnter;
    std::function<void()> onMouseLeave;
    std::function<void(QPainter&)> onPaint;  // after the panel's own painting

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zk
