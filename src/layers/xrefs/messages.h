// What the commands of external references and clip boundaries say.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Clip boundaries
inline constexpr Msg ClickXRefToClip{3794, "Click the reference whose clip boundary is to change."};
inline constexpr Msg XRefClipOptions{3795, "Choose what to change of its boundary, or click another reference."};
inline constexpr Msg ClickSymbolToClip{4746, "Click the symbol whose clip boundary is to change."};
inline constexpr Msg SymbolClipOptions{4747, "Choose what to change of its boundary, or click another symbol."};
inline constexpr Msg ClickBoundaryPoint{161, "Click the next point of the boundary. Exit closes it."};
inline constexpr Msg ClickBoundaryEntity{4745,
                                         "Click the polyline, arc, circle or ellipse that is to be the boundary."};
inline constexpr Msg EnterClipBottom{-165, "Enter the height below which nothing is shown:"};
inline constexpr Msg EnterClipTop{-166, "Enter the height above which nothing is shown:"};
inline constexpr Msg ClipEnclosesNothing{410, "That boundary encloses nothing. The boundary stays as it was."};
inline constexpr Msg BoundaryTooShort{5671, "Insufficients points for closed boundary. Clip boundary not set."};
inline constexpr Msg BoundaryCrosses{5672, "Clip boundary is self crossing. Cannot set as new boundary"};
inline constexpr Msg PointWouldCross{5673, "Cannot cross over itself. Point discarded"};
inline constexpr Msg BoundaryHasVoids{5674, "A polyline with holes cannot be a boundary. Nothing was changed."};
inline constexpr Msg BoundaryNotLevel{
    5525, "That polyline does not lie in plan, so it cannot be a boundary. Nothing was changed."};

}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint

inline constexpr Label ClipBoundary{5671, "Clip", "Clip Boundary", "Limit what a reference shows to a boundary"};
inline constexpr Label SymbolClipBoundary{5672, "SymClip", "Symbol Clipping",
                                          "Limit what a symbol shows to a boundary"};
inline constexpr Label XClipOn{-167, "ClipOn", "Clipping On", "Show only what lies within the boundary"};
inline constexpr Label NewBoundary{-251, "NewBound", "New Boundary", "Enter a new boundary point by point"};
inline constexpr Label BoundaryFromEntity{1401, "FromEnt", "From Entity",
                                          "Take a polyline, arc, circle or ellipse as the boundary"};
inline constexpr Label XClipBottom{-168, "Bottom", "Clip Bottom", "Enter the height below which nothing is shown"};
inline constexpr Label XClipTop{-169, "Top", "Clip Top", "Enter the height above which nothing is shown"};
inline constexpr Label ClipIgnoresHeights{-509, "AllZ", "All Heights", "Show what lies at any height"};
inline constexpr Label BoundaryAsPolygon{1330, "Polygon", "Polygon",
                                         "Enter the corners one by one instead of two opposite ones"};
inline constexpr Label ClipHeights{-140, "Heights", "Clip Heights", "Limit what is shown by height"};

}  // namespace zk::lbl
