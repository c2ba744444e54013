// Texts that the dimension commands share: their names, and the keys that reach the dimension settings.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg NoRoomForText{757, "The text does not fit between the extension lines. Click where it goes."};
inline constexpr Msg TextAngleGiven{853, "The text now stands at an angle of your choice to the dimension line."};
}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint
inline constexpr Label LinearDim{55, "Linear", "Linear", "Dimension the distance between two points"};
inline constexpr Label AngularDim{56, "Angular", "Angular", "Dimension the angle between two lines"};
inline constexpr Label DiameterDim{57, "Diameter", "Diameter", "Dimension the diameter of an arc or circle"};
inline constexpr Label RadiusDim{288, "Radius", "Radius", "Dimension the radius of an arc or circle"};

// Each also names the menu that it opens.
inline constexpr Label DimTextSettings{369, "Text", "Dimension Text", "Set the size, font and place of dimension text"};
inline constexpr Label DimLineSettings{370, "Lines", "Dimension Lines", "Set the dimension and extension lines"};
inline constexpr Label DimTerminators{371, "Ends", "Terminators", "Set the arrows, ticks or dots at the ends"};
inline constexpr Label AutoDimSettings{452, "AutoSet", "Auto Settings", "Set how automatic dimensions find points"};

inline constexpr Label Baseline{294, "Baseline", "Baseline", "Measure further points from the first point"};
inline constexpr Label Chain{295, "Chain", "Chain", "Measure each further point from the one before"};
}  // namespace zk::lbl
