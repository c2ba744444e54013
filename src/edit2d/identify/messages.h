// The messages and labels of the identify tool, its information lines and the surface area tool.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The surface area tool
inline constexpr Msg SelectToMeasureSurface{-986, "measure the true surface area of; only 3D polygons count"};
inline constexpr Msg ChooseAreaUnits{1781, "Choose the units in which areas are written, or press Exit."};
inline constexpr Msg AreaDecimalsAre{4313, "Areas are written with "};
inline constexpr Msg AreaDecimalsFree{4314, "Areas are written with the decimals that they need."};
inline constexpr Msg EnterAreaDecimals{1615, "Enter the number of decimals for areas, from 0 to 12: "};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label SurfaceArea{-384, "Surface", "Surface Area", "Measure the true area of 3D polygons"};
inline constexpr Label AreaDecimalPlaces{992, "Decimals", "Area Decimals", "Set the number of decimals of areas"};

}  // namespace zk::lbl
