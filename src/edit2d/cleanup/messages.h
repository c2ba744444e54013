// The messages and labels of the clean-up tools.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg WeldFirst{771, "Click the first line or wall to weld."};
inline constexpr Msg WeldSecond{772, "Click the line or wall to weld it to."};
inline constexpr Msg WeldNeedsLinkedLines{2246, "Only linked wall lines can be welded while wall lines are linked."};
inline constexpr Msg WeldOtherWall{2247, "Those lines belong to different walls, so they were not welded."};
inline constexpr Msg WeldOtherSide{2248, "Those lines lie on different sides of the wall, so they were not welded."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Weld{324, "Weld", "Weld", "Join two lines or two walls into one"};

}  // namespace zk::lbl
