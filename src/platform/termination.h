// Ending in good order when the system asks for it.
#pragma once

#include <functional>

namespace zk {

// After a SIGTERM, the event loop cancels whatever dialogs are open, and calls `tryToEnd` until it answers true.
void CatchTermination(std::function<bool()> tryToEnd);

// From the event loop's first turn on, an exit from within the loop ends the process at once, with a failure and its
// output written, as a crash would end it: Qt exits so when its connection to the display breaks, and the objects
// that live as long as the program were taken apart under the threads that still use them, which hung or corrupted
// the heap. What was open is left for recovery.
void EndAtOnceOnAnExitFromTheLoop();

}  // namespace zk
