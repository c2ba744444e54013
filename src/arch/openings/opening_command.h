#pragma once

namespace zk {

// The door and the window command.
void RegisterOpeningCommands();

}  // namespace zk
