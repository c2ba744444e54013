// Ending in good order when the system asks for it.
#pragma once

#include <functional>

namespace zk {

// After a SIGTERM, the event loop cancels whatever dialogs are open, and calls `tryToEnd` until it answers true.
void CatchTermination(std::function<bool()> tryToEnd);

}  // namespace zk
