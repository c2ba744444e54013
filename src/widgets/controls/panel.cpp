/*
 * Each handler lets QFrame do its own part first and then calls the owner's hook, if one is set,
 * so what the owner paints lies over the frame.
 */
#include "widgets/controls/panel.h"

#include <QPainter>

namespace zk {

TZKPanel::TZKPanel() {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
}

void TZKPanel::enterEvent(QEnterEvent* event) {
    QFrame::enterEvent(event);
    if (onMouseEnter) onMouseEnter();
}

void TZKPanel::leaveEvent(QEvent* event) {
    QFrame::leaveEvent(event);
    if (onMouseLeave) onMouseLeave();
}

void TZKPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!onPaint) return;
    QPainter painter(this);
    onPaint(painter);
}

}  // namespace zk
