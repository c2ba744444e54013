// What must be in place before the first window opens.
#pragma once

namespace zk {

// Fills the profile and loads what the program cannot do without. False after a box that says what is missing.
[[nodiscard]] bool RunStartupChecks();

}  // namespace zk
