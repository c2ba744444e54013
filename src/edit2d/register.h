// The commands that edit what has been drawn in plan.
#pragma once

namespace zk {

void RegisterEdit2d();

}  // namespace zk
