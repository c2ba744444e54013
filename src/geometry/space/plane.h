// Planes, and lines in space.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "geometry/matrix.h"
#include "geometry/point.h"

namespace zk {

// The points p with normal . p + offset = 0. The normal may have any length.
struct Plane {
    Point normal;
    double offset = 0;

    // Positive on the side that the normal points to: the distance of p times the normal's length.
    constexpr double ValueAt(Point p) const { return vec_dot(normal, p) + offset; }
};

// Seen from the tip of the normal, the three points run anticlockwise.
Plane calcplane(Point p1, Point p2, Point p3);

// Three points that span the plane through p with this normal: p, and two more at right angles about it.
std::array<Point, 3> plane_frame(Point normal, Point p);

// The normal by the right-hand rule. Its length is 1/32 of the polygon's area.
Point poly_normal(std::span<const Point> vertices);

// The plane with that normal through the mean of the vertices.
Plane poly_planefit(std::span<const Point> vertices);

// p moved vertically onto the plane of the polygon, or to the elevation of the first vertex if that stands upright.
[[nodiscard]] Point poly_plane(Point p, std::span<const Point> vertices);

// Where the endless lines a1-a2 and b1-b2 meet, if they pass within 1e-6 of each other.
std::optional<Point> intr_lines3d(Point a1, Point a2, Point b1, Point b2);

// The point of the line a1-a2 that is nearest to the line b1-b2, unless they are parallel.
std::optional<Point> ClosestApproach(Point a1, Point a2, Point b1, Point b2);

// Where the endless line p1-p2 meets the plane. The points must differ by the tolerance.
std::optional<Point> intr_lineplane(Point p1, Point p2, const Plane& plane, double tolerance);

// The point of the plane, in world coordinates, that the view shows at viewPoint.
std::optional<Point> pick_on_plane(Point viewPoint, const Plane& plane, const Matrix& view);
std::optional<Point> pick_on_poly(Point viewPoint, std::span<const Point> vertices, const Matrix& view);

}  // namespace zk
