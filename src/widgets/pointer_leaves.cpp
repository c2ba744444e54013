#include "widgets/pointer_leaves.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "widgets/application_events.h"

namespace zk {
namespace {

bool PointerHasLeft(const QWidget& widget, QPoint global) {
    return widget.underMouse() && !widget.rect().contains(widget.mapFromGlobal(global));
}

}  // namespace

Subscription LeaveWhatThePointerHasLeft() {
    auto entered = std::make_shared<QPointer<QWidget>>();  // the last widget that the pointer came to
    return ListenToApplicationEvents({QEvent::Enter, QEvent::MouseMove}, [entered](QObject* target, QEvent* event) {
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget) return false;
        const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event);
        const QPoint global = pointer ? pointer->globalPosition().toPoint() : QCursor::pos();
        for (QWidget* left = *entered; left && left != widget && !left->isAncestorOf(widget);
             left = left->parentWidget()) {
            if (!PointerHasLeft(*left, global)) break;
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(left, &leave);
        }
        if (event->type() == QEvent::Enter) *entered = widget;
        return false;
    });
}

}  // namespace zk
