// The commands that know every feature: the root menu, the tools and the quick commands.
#pragma once

namespace zk {

void RegisterCommands();

}  // namespace zk
