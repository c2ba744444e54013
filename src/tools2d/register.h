// The tools that draw figures in plan.
#pragma once

namespace zk {

void RegisterTools2d();

}  // namespace zk
