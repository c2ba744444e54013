// Texts that the dimension commands share: their names, and the keys that reach the dimension settings.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg NoRoomForText{757, "The text does not fit between the extension lines. Click where it goes."};
}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint
inline constexpr Label LinearDim{55, "Linear", "Linear", "Dimension the distance between two points"};
inline constexpr Label AngularDim{56, "Angular", "Angular", "Dimension the angle between two lines"};
inline constexpr Label DiameterDim{57, "Diameter", "Diameter", "Dimension the diameter of an arc or circle"};
inline constexpr Label RadiusDim{288, "Radius", "Radius", "Dimension the radius of an arc or circle"};

inline constexpr Label DimTextSettings{369, "Text", "Text Settings", "Set the size, font and place of the text"};
inline constexpr Label DimLineSettings{370, "Lines", "Line Settings", "Set the extension and dimension lines"};
inline constexpr Label DimTerminators{371, "Ends", "Terminators", "Set the arrows, ticks or dots at the ends"};
}  // namespace zk::lbl
