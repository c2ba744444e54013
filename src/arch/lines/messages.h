#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg FirstPointOfLine{546, "Click the first point of a line or wall, or choose a command."};
inline constexpr Msg NextPointOfLine{547, "Click the next point. A right click ends the run."};
inline constexpr Msg ChooseCommand{1548, "Choose a command."};
inline constexpr Msg LinesNeedPlan{1549, "Lines and walls are drawn in plan. Go to the plan view first."};
inline constexpr Msg LineStep{2975, "Line"};
inline constexpr Msg WallStep{5019, "Wall"};
inline constexpr Msg ClickSideOfWall{520, "Click on the side of the line to which the wall is to extend."};
inline constexpr Msg ClickSideOfFirstLine{2437, "Click on the side of the line where the wall's first line is to lie."};

}  // namespace zk::msg
