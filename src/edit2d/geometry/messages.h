// The messages and labels of the geometry menu and its commands.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ChooseGeometryCommand{1368, "Choose what to construct."};

// Divide
inline constexpr Msg DivideInto{510, "Parts: "};                           // before their number
// Follows "Parts: " in place of a number, so it starts in lower case and has no full stop.
inline constexpr Msg AtGoldenSection{1887, "one, at the golden section"};  // after "Parts: "
inline constexpr Msg DivideDirection{1753, "Click a point in the direction to place the markers."};
inline constexpr Msg DivideEntityParts{1752, "Click the line, arc, circle or polyline to divide."};
// Only straight sides are named here, while DivideEntityParts also takes arcs and circles, because
// a golden section is marked on a straight length.
inline constexpr Msg DivideEntityGolden{1889, "Click the line or polyline side to divide at the golden section."};
inline constexpr Msg EnterDivisions{509, "Enter the number of parts: "};
inline constexpr Msg EnterDivisionSpacing{1754, "Enter the distance between markers: "};
inline constexpr Msg NoGoldenSectionOfArcs{1888, "An arc or circle has no golden section. Switch it off to divide it."};

// Intersect
inline constexpr Msg LinesDoNotIntersect{5604, "Lines do not intersect."};

// Offset
inline constexpr Msg OffsetFirst{1414, "Click the first point of the offset distance."};
inline constexpr Msg OffsetSecond{1415, "Click the second point of the offset distance."};
inline constexpr Msg SelectToOffset{1416, "Click the entity to offset."};
inline constexpr Msg OffsetSide{1417, "Click the side to offset to."};
// The kinds named here have to agree with OffsetKinds in offset.cpp, where the word "line" covers
// both Line and Line3d.
inline constexpr Msg CannotOffsetKind{1418,
                                      "Only a line, an arc, a circle, an ellipse, a polyline or a wall can be offset."};
// Shown when an inward offset would use up the radius: a circle of radius 5 takes 4.9 but refuses
// 5.
inline constexpr Msg OffsetPastCentre{
    1419, "That offset would reach the centre, so nothing was drawn. Use a smaller distance."};
// A minus sign has no effect on the answer, because the side is clicked afterwards at OffsetSide.
inline constexpr Msg EnterOffset{1421, "Enter the offset distance: "};
// Ends in a space because the formatted distance is joined straight on to it.
inline constexpr Msg OffsetIs{4519, "Offset distance: "};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Geometry{616, "Geometry", "Geometry", "Divide, offset, intersect and draw tangents"};
inline constexpr Label Divide{67, "Divide", "Divide", "Mark the points that divide a line, an arc or a circle"};
inline constexpr Label Intersect{69, "Intersct", "Intersect", "Mark where two lines cross"};
inline constexpr Label Offset{583, "Offset", "Offset", "Draw a parallel to an entity"};
inline constexpr Label DivisionCount{62, "Parts", "Parts", "Give the number of parts"};
inline constexpr Label DivideBySpacing{496, "Spacing", "Spacing", "Place markers at a fixed distance apart"};
// Heads the menus inside the offset command and reads the same as Offset, so new wording belongs
// in both.
inline constexpr Label OffsetTitle{308, "Offset", "Offset", "Draw a parallel to an entity"};
// The F2 switch of the offset command, left out while copies are drawn through a point.
inline constexpr Label TypedOffset{563, "Typed", "Typed Distance", "Type the distance instead of showing it"};
inline constexpr Label GoldenSection{704, "Golden", "Golden Section", "Mark the golden section instead of parts"};

}  // namespace zk::lbl
