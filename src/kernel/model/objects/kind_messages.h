// The names of the entity kinds.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg KindLine{1062, "Line"};
inline constexpr Msg KindCircle{1063, "Circle"};
inline constexpr Msg KindBezier{1434, "Bezier curve"};
inline constexpr Msg KindArc{1064, "Arc"};
inline constexpr Msg KindMarker{1431, "Point"};
inline constexpr Msg KindEllipse{1065, "Ellipse"};
inline constexpr Msg KindText{1435, "Text"};
inline constexpr Msg KindLine3d{1071, "3D line"};
inline constexpr Msg KindBSpline{1433, "B-spline"};
inline constexpr Msg KindDimension{1432, "Dimension"};
inline constexpr Msg KindSymbolRef{1066, "Symbol"};
inline constexpr Msg KindXRef{3102, "Reference"};
inline constexpr Msg KindArc3d{1067, "3D arc"};
inline constexpr Msg KindPolygon{1069, "Polygon"};
inline constexpr Msg KindAttribText{-1296, "Attribute text"};
inline constexpr Msg KindCylinder{1073, "Cylinder"};
inline constexpr Msg KindCone{1074, "Cone"};
inline constexpr Msg KindContour{1430, "Contour"};
inline constexpr Msg KindTorus{1077, "Torus"};
inline constexpr Msg KindDome{1075, "Dome"};
inline constexpr Msg KindMeshSurface{1072, "Mesh surface"};
inline constexpr Msg KindBlock{1070, "Block"};
inline constexpr Msg KindSlab{1068, "Slab"};
inline constexpr Msg KindTruncatedCone{1076, "Truncated cone"};
inline constexpr Msg KindPolyline{1078, "Polyline"};
inline constexpr Msg KindRevSurface{1611, "Surface of revolution"};
inline constexpr Msg KindVoid{1079, "Void"};
inline constexpr Msg KindArrow{5427, "Arrow"};
inline constexpr Msg KindUnknown{642, "Unknown entity"};

}  // namespace zk::msg
