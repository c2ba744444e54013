// The command that draws doors and their swings into walls of lines.
#pragma once

namespace zk {

void RegisterLineDoors();

}  // namespace zk
