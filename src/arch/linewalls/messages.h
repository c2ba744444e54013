#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg WallLayerLocked{9511, "The layer of the wall is locked. Nothing was cut."};
inline constexpr Msg CutFarFromWall{9510, "That point lies well away from the wall. Cut the opening all the same?"};

}  // namespace zk::msg
