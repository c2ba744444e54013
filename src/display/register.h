#pragma once

namespace zk {

// Connects the display to the kernel's hooks and events. Calling it again changes nothing.
void RegisterDisplay();

}  // namespace zk
