// One filter on the application for all that must see events before their targets do. Each listener names the kinds
// of event that it wants and sees only those, so that the many events of other kinds pass with one look. The
// listener that came last sees an event first, as with Qt's own filters, and one that uses an event up (returns true)
// keeps it from the others and from its target.
#pragma once

#include <QEvent>
#include <functional>
#include <initializer_list>

#include "base/signal.h"

namespace zk {

using ApplicationEventListener = std::function<bool(QObject* target, QEvent* event)>;

// For the life of the application, or until the subscription is dropped.
[[nodiscard]] Subscription ListenToApplicationEvents(std::initializer_list<QEvent::Type> types,
                                                     ApplicationEventListener listener);

}  // namespace zk
