// The messages and labels of polyline input, some of which the arc tools share.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Before what the caller calls its outline.
inline constexpr Msg FirstPointOf{1550, "Click the first point of "};
// The name of the outline follows directly, so the space at the end has to stay.
inline constexpr Msg NextPointOf{1551, "Click the next point of "};

inline constexpr Msg RectangleFirstCorner{444, "Click a corner of the rectangle."};
inline constexpr Msg RectangleSecondCorner{445, "Click the opposite corner of the rectangle."};
inline constexpr Msg FlatRectangle{9547, "That rectangle has no width or no height. Click another corner."};
inline constexpr Msg NoRoomForMore{41, "The drawing has no room for more."};

// Asks for another click, whereas the next two report that the input ended with nothing drawn.
inline constexpr Msg PointsCoincide{442, "The points coincide, so there is nothing to draw. Click another point."};
inline constexpr Msg OnePointDrawsNothing{9545, "One point is not enough to draw anything. Nothing was drawn."};
inline constexpr Msg NoSuchArc{739, "No arc fits those points and sizes. Nothing was drawn."};
inline constexpr Msg CentreOfArc{454, "Click the centre of the arc."};
inline constexpr Msg EndAboutCentre{456, "Click in the direction in which the arc ends."};
inline constexpr Msg SecondEndOfArc{458, "Click the other end of the arc."};
inline constexpr Msg PointOnArc{459, "Click a point that the arc passes through."};
inline constexpr Msg ArcEndPoint{734, "Click where the arc ends."};
inline constexpr Msg PolylinesClosed{1553, "New polylines are closed."};
inline constexpr Msg PolylinesOpen{1554, "New polylines are open."};
inline constexpr Msg PolylinesCovered{3702, "Closed polylines are covered with a surface."};
inline constexpr Msg PolylinesUncovered{3703, "Closed polylines are only an outline."};

inline constexpr Msg ClickInsideBoundary{3633, "Click inside the area whose outline you want."};
// Shown at once, before the edges are gathered. The stop that it offers takes effect in the walk,
// which polls for a break at each step.
inline constexpr Msg TracingBoundary{13158, "Looking for the outline. Press End to stop."};
// Also the answer when the walk does not come round within its limit of steps, or when what it
// encloses is no more than a sliver of ten square pixels.
inline constexpr Msg BoundaryNotClosed{3634, "The lines around that point do not enclose an area. Look for a gap."};
// The rays from the point reach 2000 pixels, so lines farther away count as not found. Zooming out
// lengthens the rays in drawing units.
inline constexpr Msg NothingAroundPoint{3635, "No lines were found around that point."};
// An interruption also ends the tries with wider gaps, so one stop is enough.
inline constexpr Msg BoundaryInterrupted{3636, "The search for the outline was stopped."};
// Reported when fewer than two vertices are left once the spikes are out. Two are enough, since
// two half circles make an outline.
inline constexpr Msg BoundaryWithoutVertices{5061, "The outline around that point has too few corners to be used."};

// The click has to pick only the polyline; the nearest of its segments is then flipped.
inline constexpr Msg ClickSegmentToFlip{-1794, "Click the segment of a polyline to hide or show."};
// Serves both Hide All and Show All, so the wording has to fit either.
inline constexpr Msg SelectToHideOrShow{-1793, "have all its segments hidden or shown"};  // "Select the entity to ..."

}  // namespace zk::msg

namespace zk::lbl {

// Label numbers are separate from message numbers: 41 is also NoRoomForMore above. The short forms
// in this list have at most eight characters, which is why Clockwise and Rectangle appear cut.
inline constexpr Label Arc2Point{41, "2 Pt Arc", "2 Point Arc",
                                 "Draw an arc about a centre, from one point to another"};
inline constexpr Label Arc3Point{42, "3 Pt Arc", "3 Point Arc", "Draw an arc by its ends and a point on it"};
inline constexpr Label ArcTangent{318, "TanArc", "Tangent Arc", "Continue a line or an arc smoothly with arcs"};
inline constexpr Label ArcClockwise{-272, "Clockwis", "Clockwise", "Draw the arc clockwise from its start"};
inline constexpr Label Closed{269, "Closed", "Closed", "Join the end of the polyline to its start"};
inline constexpr Label Covered{1088, "Covered", "Covered", "Cover a closed polyline with a surface"};
inline constexpr Label Rectangle{33, "Rectangl", "Rectangle", "Draw a rectangle by two opposite corners"};
inline constexpr Label CurvesAsPolylines{1135, "Curves", "Curves", "Draw arcs and circles as polylines"};
inline constexpr Label BoundarySearch{-368, "Boundary", "Boundary", "Find the outline from a point inside it"};
inline constexpr Label EditPolyline{1058, "PlnEdit", "Edit Polyline", "Change the vertices and sides of polylines"};
inline constexpr Label PolylineVoids{1136, "Voids", "Voids", "Cut holes into closed polylines"};
inline constexpr Label HiddenSegments{-529, "HideSegs", "Hide Segments", "Hide or show segments of polylines"};
// Also brings back segments that were hidden one at a time, since both ways set the same flag.
inline constexpr Label ShowAllSegments{-526, "ShowAll", "Show All",
                                       "Show every segment of the polylines that you select"};
inline constexpr Label HideAllSegments{-527, "HideAll", "Hide All",
                                       "Hide every segment of the polylines that you select"};
// A second click on the same segment undoes the first.
inline constexpr Label FlipOneSegment{-528, "OneSeg", "One Segment", "Hide or show the segment that you click"};

}  // namespace zk::lbl
