#pragma once

#include "base/message.h"

namespace zk::msg {

// These follow a number, and come before the raised 2 or 3 or after one of the last two.
inline constexpr Msg AreaFeet{89, " ft"};
inline constexpr Msg AreaInches{90, " in"};
inline constexpr Msg AreaMetres{1331, " m"};
inline constexpr Msg AreaCentimetres{1332, " cm"};
inline constexpr Msg AreaMillimetres{1333, " mm"};
inline constexpr Msg VolumeFeet{4359, " ft"};
inline constexpr Msg VolumeInches{4360, " in"};
inline constexpr Msg VolumeMetres{1517, " m"};
inline constexpr Msg VolumeCentimetres{1518, " cm"};
inline constexpr Msg VolumeMillimetres{1519, " mm"};
inline constexpr Msg SquareUnits{4611, " sq"};
inline constexpr Msg CubicUnits{4612, " cu"};

inline constexpr Msg Acres{1097, " acres"};  // after an area

// Each is followed by a value.
inline constexpr Msg NetAreaValue{480, "Area: "};
inline constexpr Msg PerimeterValue{483, "Perimeter: "};
inline constexpr Msg VolumeValue{1514, "Volume: "};

// The character codes of the raised 2 and 3: on the screen, in vector fonts and in TrueType fonts.
inline constexpr Msg SquaredCode{4499, "178", Msg::Data};
inline constexpr Msg CubedCode{4500, "179", Msg::Data};
inline constexpr Msg VectorSquaredCode{4495, "178", Msg::Data};
inline constexpr Msg VectorCubedCode{4497, "179", Msg::Data};
inline constexpr Msg TrueTypeSquaredCode{4496, "178", Msg::Data};
inline constexpr Msg TrueTypeCubedCode{4498, "179", Msg::Data};

}  // namespace zk::msg
