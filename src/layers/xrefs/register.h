// The commands that place, clip and keep external references.
#pragma once

namespace zk {

void RegisterXRefCommands();

}  // namespace zk
