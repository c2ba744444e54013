// The angular dimension command.
#pragma once

namespace zk {

void RegisterAngularDimension();

}  // namespace zk
