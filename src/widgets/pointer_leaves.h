// Leaves that the toolkit does not send.
#pragma once

#include "base/signal.h"

namespace zk {

// The toolkit sends a widget its leave only when it knows it as the widget that the pointer was last over. One that the
// pointer was handed to without a move, as a closing pull-down menu hands it to the button or key beneath its item,
// would stay "under the mouse": raised, lit, and with its hint on the coordinate line while the pointer is elsewhere.
// While this lasts, a widget whose pointer is seen elsewhere gets its leave then, and so do its ancestors that the
// pointer has left.
[[nodiscard]] Subscription LeaveWhatThePointerHasLeft();

}  // namespace zk
