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

namespace zk::msg {

// The prompt for the n-th corner: "Click the 3rd point of the polygon." With no star in the ordinal switch, it reads
// "Click point 3 of the polygon." The suffixes stand at columns 1, 4, 7 and 10.
inline constexpr Msg OrdinalSuffixes{-292, "th st nd rd", Msg::Data};
inline constexpr Msg BeforeCornerOrdinal{-9310, "Click the "};
inline constexpr Msg AfterCornerOrdinal{-37, " point of the "};
inline constexpr Msg BeforeCornerNumber{-9311, "Click point "};
inline constexpr Msg AfterCornerNumber{-50, " of the "};

inline constexpr Msg CornerRepeats{-42, "That point is already a corner. Click another one."};
inline constexpr Msg EdgeCrosses{-39, "That edge would cross another. Click another point."};
inline constexpr Msg PolygonFull{-43, "That is as many corners as a polygon can have, so it was closed."};
inline constexpr Msg PolygonOfTwo{-338, "The point closes the outline on its first corner: it has two corners."};

}  // namespace zk::msg
