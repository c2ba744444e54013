// The texts of the questions for points in space and for polygons.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg RelativeZ{-646, "Z distance from the last point:"};
inline constexpr Msg AbsoluteZ{-647, "Z distance from the origin:"};
inline constexpr Msg RelativeCylinderRadius{-648, "Distance in plan from the last point:"};
inline constexpr Msg RelativeCylinderAngle{-649, "Angle in plan from the last point:"};
inline constexpr Msg RelativeCylinderZ{-650, "Height above the last point:"};
inline constexpr Msg AbsoluteCylinderRadius{-651, "Distance in plan from the origin:"};
inline constexpr Msg AbsoluteCylinderAngle{-652, "Angle in plan from the origin:"};
inline constexpr Msg AbsoluteCylinderZ{-653, "Height above the origin:"};
inline constexpr Msg RelativeSphereRadius{-654, "Distance from the last point:"};
inline constexpr Msg RelativeSphereAngle{-655, "Angle in plan from the last point:"};
inline constexpr Msg RelativeSphereElevation{-656, "Angle above the plan, from the last point:"};
inline constexpr Msg AbsoluteSphereRadius{-657, "Distance from the origin:"};
inline constexpr Msg AbsoluteSphereAngle{-658, "Angle in plan from the origin:"};
inline constexpr Msg AbsoluteSphereElevation{-659, "Angle above the plan, from the origin:"};

// The coordinate display's headings, in columns: a name to column 10, then the headings of the three values at
// columns 11, 25 and 46 (counting from 1), each followed by blanks up to the next.
inline constexpr Msg Columns3dRelativeCartesian{-660, "Rel. XYZ  dX            dY                   dZ", Msg::Data};
inline constexpr Msg Columns3dAbsoluteCartesian{-661, "Abs. XYZ  X             Y                    Z", Msg::Data};
inline constexpr Msg Columns3dRelativeCylindrical{-662, "Rel. cyl. dR            Angle                dZ", Msg::Data};
inline constexpr Msg Columns3dAbsoluteCylindrical{-663, "Abs. cyl. R             Angle                Z", Msg::Data};
inline constexpr Msg Columns3dRelativeSpherical{-664, "Rel. sph. dR            Angle                Up", Msg::Data};
inline constexpr Msg Columns3dAbsoluteSpherical{-665, "Abs. sph. R             Angle                Up", Msg::Data};

}  // namespace zk::msg
