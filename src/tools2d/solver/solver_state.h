// The command that asks for measures of an arc, in any order, until they settle it.
#pragma once

namespace zk {

void RegisterArcSolver();

}  // namespace zk
