#include "widgets/fitting_scroll.h"

#include <QScrollBar>
#include <algorithm>

namespace zk {

FittingScroll::FittingScroll(QWidget* content, int shortest) : shortest_(shortest) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);  // Tab goes from the controls before it straight into what it holds
    setWidget(content);
}

void FittingScroll::SetRoom(QSize room) {
    room_ = room;
    updateGeometry();
}

QSize FittingScroll::sizeHint() const { return Fitted(widget()->sizeHint()); }

QSize FittingScroll::minimumSizeHint() const {
    const QSize least = widget()->minimumSizeHint();
    if (least.height() <= shortest_) return Fitted(least);
    // Shorter than what it holds, it needs its vertical scroll bar.
    const QSize shrunk{least.width() + verticalScrollBar()->sizeHint().width(), shortest_};
    return shrunk.boundedTo(room_);
}

// A scroll bar takes room from the other direction.
QSize FittingScroll::Fitted(QSize wanted) const {
    QSize fitted = wanted.boundedTo(room_);
    if (wanted.height() > room_.height())
        fitted.rwidth() = std::min(wanted.width() + verticalScrollBar()->sizeHint().width(), room_.width());
    if (wanted.width() > room_.width())
        fitted.rheight() = std::min(wanted.height() + horizontalScrollBar()->sizeHint().height(), room_.height());
    return fitted;
}

}  // namespace zk
