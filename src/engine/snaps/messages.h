#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg NothingToSnapTo{1057, "There is nothing near the cursor to snap to."};
inline constexpr Msg NoSnapPoint{1220, "Nothing near the cursor has a point of the kinds chosen under Snap Points."};
inline constexpr Msg NoSnapModeOn{1221, "Every kind of snap point is switched off. Choose some under Snap Points."};

inline constexpr Msg SnapHintNearest{4893, "Nearest"};
inline constexpr Msg SnapHintEnd{4894, "End point"};
inline constexpr Msg SnapHintMiddle{4895, "Midpoint"};
inline constexpr Msg SnapHintCentre{4896, "Centre"};
inline constexpr Msg SnapHintQuadrant{4897, "Quadrant"};
inline constexpr Msg SnapHintIntersection{4898, "Intersection"};
inline constexpr Msg SnapHintPerpendicular{4899, "Perpendicular"};
inline constexpr Msg SnapHintTangent{4900, "Tangent"};
inline constexpr Msg SnapHintOffset{4991, "Offset "};  // then the distance, SnapHintFrom and the snap's hint
inline constexpr Msg SnapHintFrom{4995, " from "};     // between the offset and the snap's hint

inline constexpr Msg LinksToView{4902, "View: "};     // then the view's name
inline constexpr Msg LinksToWeb{4903, "Web page: "};  // then the address
inline constexpr Msg LinksToFile{4904, "File: "};     // then the file's name

inline constexpr Msg SnapToControlPoints{484, "3D curves and meshes offer their control points."};
inline constexpr Msg SnapToSurfacePoints{485, "3D curves and meshes offer the points that lie on them."};
}  // namespace zk::msg
