// The ruled-surface tool.
#pragma once

namespace zk {

void RegisterRuledSurface();

}  // namespace zk
