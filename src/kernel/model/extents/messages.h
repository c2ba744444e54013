/*
 * Pairs the number of each message about measuring extents with its English text, as compile-time
 * constants.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg MeasuringExtents{74, "Measuring the extents of the drawing..."};
inline constexpr Msg NoExtentsInPerspective{3804,
                                            "The extents cannot be measured in a perspective. Go to another view."};

}  // namespace zk::msg
