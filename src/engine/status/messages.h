/*
 * Pairs numbers with the texts that report the current layer and the chosen input style.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {
// The text ends in a blank because the name is appended directly.
inline constexpr Msg CurrentLayerIs{9600, "The current layer is "};  // then the layer's name and a full stop

// The numbers do not follow the styles in steps of one, so a report is found by its place in the
// tables of input_style.cpp, not by adding to a number.
inline constexpr Msg StyleRelativePolar{978, "Points are typed as a distance and an angle from the last point."};
inline constexpr Msg StyleAbsolutePolar{979, "Points are typed as a distance and an angle from the origin."};
inline constexpr Msg StyleRelativeCartesian{980, "Points are typed as X and Y from the last point."};
inline constexpr Msg StyleAbsoluteCartesian{981, "Points are typed as X and Y from the origin."};
inline constexpr Msg StyleDirectionDistance{3125, "Points are typed as a distance in the direction of the cursor."};

// The 3D styles come in pairs, relative before absolute, the same order as in their table.
inline constexpr Msg Style3dRelativeCartesian{640, "Points are typed as X, Y and Z from the last point."};
inline constexpr Msg Style3dAbsoluteCartesian{641, "Points are typed as X, Y and Z from the origin."};
inline constexpr Msg Style3dRelativeCylindrical{9601, "Points are typed as a distance, an angle and Z from the last."};
inline constexpr Msg Style3dAbsoluteCylindrical{9604,
                                                "Points are typed as a distance, an angle and Z from the origin."};
inline constexpr Msg Style3dRelativeSpherical{9602, "Points are typed as a distance and two angles from the last."};
inline constexpr Msg Style3dAbsoluteSpherical{9603, "Points are typed as a distance and two angles from the origin."};
}  // namespace zk::msg
