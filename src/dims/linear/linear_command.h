// The linear dimension command.
#pragma once

namespace zk {

void RegisterLinearDimension();

}  // namespace zk
