// Connects open drawings to the rest of the program.
#pragma once

#include <functional>

namespace zk {

// The logs, the editing clocks, the autosave timers and the kernel's working copies.
void RegisterFileIo();

// From now on SIGTERM abandons all drawings, as soon as no command is half done, and then calls `quit`; an exit from
// within the event loop, which Qt makes when the display goes away, ends the process at once and leaves the drawings
// for recovery. It needs the event loop.
void AbandonDrawingsOnTermination(std::function<void()> quit);

}  // namespace zk
