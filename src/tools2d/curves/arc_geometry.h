// The ways of defining an arc or a circle in plan. Angles are left as they come out, and equal ones mean a circle.
#pragma once

#include <optional>

#include "geometry/shapes.h"

namespace zk {

// Whether the angles are the same direction, but for rounding.
bool EndsMeet(Sweep sweep);

// Round a centre, from a start point. A negative sweep or length runs clockwise. None has no radius.
Arc ArcTowards(Point centre, Point start, Point towards, bool clockwise);
std::optional<Arc> ArcBySweep(Point centre, Point start, double sweep);
std::optional<Arc> ArcByLength(Point centre, Point start, double length);
// Always anticlockwise: a negative chord gives the longer of its two arcs.
std::optional<Arc> ArcByChord(Point centre, Point start, double chord);

// Between two ends.
std::optional<Arc> ArcFrom3Points(Point first, Point second, Point through);
// Anticlockwise: a negative radius gives the longer of its two arcs.
std::optional<Arc> ArcByEndsAndRadius(Point start, Point end, double radius);
std::optional<Arc> ArcByEndsAndSweep(Point start, Point end, double sweep);
// It leaves the start in the direction of the third point.
std::optional<Arc> ArcByEndsAndTangent(Point start, Point end, Point towards);

// Nothing where the points coincide, or all three lie on a line.
std::optional<Arc> CircleByRadius(Point centre, Point on);
std::optional<Arc> CircleByDiameter(Point first, Point second);
std::optional<Arc> CircleThrough(Point first, Point second, Point third);

}  // namespace zk
