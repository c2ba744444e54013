// Distances and nearest points. Those named 2 and those from a figure are measured in plan.
#pragma once

#include "geometry/point.h"
#include "geometry/shapes.h"

namespace zk {

// Squared distances.
constexpr double linelen3(Point a, Point b) { return vec_dot(a - b, a - b); }
constexpr double dist2sq(Point a, Point b) { return linelen3(AtZ(a, 0), AtZ(b, 0)); }

inline double distance2(Point a, Point b) { return std::sqrt(dist2sq(a, b)); }
inline double distance3(Point a, Point b) { return std::sqrt(linelen3(a, b)); }

// Whether each coordinate differs by less than the tolerance.
inline bool samepnt2(Point a, Point b, double tolerance) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}
inline bool samepnt3(Point a, Point b, double tolerance) {
    return samepnt2(a, b, tolerance) && std::abs(a.z - b.z) < tolerance;
}

// Squared distances of p from the segment a-b, from the endless line through a and b, and from an arc.
double dis_from_seg(Point a, Point b, Point p);
double dis_from_line(Point a, Point b, Point p);
double dis_from_arc(const Arc& arc, Point p);

// The foot of the perpendicular from p on the line a-b, at p's elevation; a itself when the line has no length.
[[nodiscard]] Point project(Point a, Point b, Point p);

// The same foot at a's elevation. Note the order.
inline Point perp_foot(Point p, Point a, Point b) { return AtZ(project(a, b, p), a.z); }

// The point at a distance from a towards b in space; a itself when the two are closer than 1e-6.
Point proj_pnt(Point a, Point b, double distance);

}  // namespace zk
