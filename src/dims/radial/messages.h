// Texts of the radius and diameter dimensions.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg ClickArcToDimension{7280, "Click the arc or circle to dimension."};
// The pick step stays current after this, so the user can click again.
inline constexpr Msg NotAnArcOrCircle{731, "That is neither an arc nor a circle. Click an arc or a circle."};
inline constexpr Msg RadiusText{745, "Text of the radius:"};
inline constexpr Msg DiameterText{7290, "Text of the diameter:"};
// Asked when the text does not fit inside, or when automatic placing is off.
inline constexpr Msg ClickTextOutsideArc{730, "Click where the text goes, outside the arc or circle."};
}  // namespace zk::msg
