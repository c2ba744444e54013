#pragma once

namespace zk {

// Doors, windows, their styles and the commands that place them.
void RegisterOpenings();

}  // namespace zk
