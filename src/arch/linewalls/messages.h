#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg WallLayerLocked{2500, "The layer of the wall is locked. Nothing was cut."};
inline constexpr Msg CutFarFromWall{9510, "That point lies well away from the wall. Cut the opening all the same?"};
inline constexpr Msg CutWallFirst{507, "Click one end of the opening in the wall."};
inline constexpr Msg CutWallSecond{508, "Click the other end of the opening, on the side of the face to follow."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label CutWallTitle{212, "CutWall", "Cut Wall", "Cut an opening into a wall of lines"};
inline constexpr Label FenceTrim{505, "FncTrim", "Fence Trim", "Close the gaps that openings leave, along a fence"};

}  // namespace zk::lbl
