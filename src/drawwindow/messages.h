/*
 * Pairs a number with a text under a compile-time name for each message, so that callers name the
 * message instead of repeating its number or wording.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

// The snap pop-up menu
inline constexpr Msg GetX{3126, "Get X"};
inline constexpr Msg GetY{3127, "Get Y"};
inline constexpr Msg GetAngle{3128, "Get Angle"};
inline constexpr Msg GetXDistance{3129, "Get X and a Distance"};
inline constexpr Msg GetYDistance{3130, "Get Y and a Distance"};
inline constexpr Msg GetAngleAngle{3131, "Get Angle and a Turn"};

inline constexpr Msg NoImageFormat{9524, "The picture was not saved. End its name with .png, .jpg or .bmp."};

}  // namespace zk::msg
