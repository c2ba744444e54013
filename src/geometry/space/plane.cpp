/*
 * Fits planes to points and intersects lines with them. A plane holds a normal, not brought to
 * unit length, and an offset such that normal * p + offset is 0 on it. Picking runs through these
 * steps in turn: fit the plane, carry the line of sight into the world, intersect.
 */
#include "geometry/space/plane.h"

#include "geometry/plan/distance.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

// Each result has a dot product of 0 with n. For a unit normal, the tests keep it from being
// nearly zero and the last divisor at 0.12 or more.
Point AnyPerpendicular(Point n) {
    constexpr double Small = 0.12;
    if (std::abs(n.x) < Small) return {0, -n.z, n.y};
    if (std::abs(n.y) < Small) return {-n.z, 0, n.x};
    if (std::abs(n.z) < Small) return {-n.y, n.x, 0};
    return {1, 1, -(n.x + n.y) / n.z};
}

}  // namespace

Plane calcplane(Point p1, Point p2, Point p3) {
    const Point normal = vec_cross(p2 - p1, p3 - p1);
    return {normal, -vec_dot(normal, p1)};
}

std::array<Point, 3> plane_frame(Point normal, Point p) {
    const Point across = AnyPerpendicular(normal);
    return {p, p + across, p + vec_cross(normal, across)};
}

Point poly_normal(std::span<const Point> vertices) {
    Point sum;
    // A fan of triangles from the first vertex. Fewer than three vertices give a zero normal.
    for (std::size_t i = 2; i < vertices.size(); ++i) sum += crossprod(vertices[0], vertices[i - 1], vertices[i]);
    return sum / 64;
}

Plane poly_planefit(std::span<const Point> vertices) {
    if (vertices.empty()) return {};
    const Point normal = poly_normal(vertices);
    double sum = 0;
    for (const Point vertex : vertices) sum += vec_dot(normal, vertex);
    // The mean offset puts the plane through the average of the vertices when they aren't quite
    // coplanar.
    return {normal, -sum / vertices.size()};
}

Point poly_plane(Point p, std::span<const Point> vertices) {
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Plane plane = calcplane(vertices[i], vertices[(i + 1) % count], vertices[(i + 2) % count]);
        // Solves the plane equation for z, so vertical or collinear corners are passed over.
        // Normal (0,0,2) with offset -10 gives z = 5.
        if (std::abs(plane.normal.z) > Fuzz) return AtZ(p, -plane.ValueAt(AtZ(p, 0)) / plane.normal.z);
    }
    return vertices.empty() ? p : AtZ(p, vertices.front().z);
}

std::optional<Point> ClosestApproach(Point a1, Point a2, Point b1, Point b2) {
    constexpr double Epsilon = 1.11022e-16;
    const Point first = a2 - a1;
    const Point second = b2 - b1;
    const Point across = vec_cross(first, second);
    const double skewness = vec_dot(across, across);
    // Parallel lines and lines of no length have a cross product near zero, which can't serve as
    // divisor.
    if (skewness < Epsilon || vec_dot(second, second) < Epsilon) return std::nullopt;
    // The lines (0,0,0)-(2,0,0) and (1,-1,3)-(1,1,3) give 8 / 16, hence the point (1,0,0) on the
    // first.
    return Lerp(a1, a2, det3(b1 - a1, second, across) / skewness);
}

std::optional<Point> intr_lines3d(Point a1, Point a2, Point b1, Point b2) {
    const auto nearest = ClosestApproach(a1, a2, b1, b2);
    if (!nearest) return std::nullopt;
    const Point onSecond = Lerp(b1, b2, vec_dot(*nearest - b1, b2 - b1) / linelen3(b1, b2));
    return linelen3(*nearest, onSecond) < Fuzz ? nearest : std::nullopt;
}

std::optional<Point> intr_lineplane(Point p1, Point p2, const Plane& plane, double tolerance) {
    constexpr double SmallestSine = 0.0001;
    if (samepnt3(p1, p2, tolerance)) return std::nullopt;
    const double rise = vec_dot(plane.normal, p2 - p1);
    // Compares the sine of the angle between line and plane without dividing, so a zero normal
    // also ends here.
    if (std::abs(rise) <= vec_len(plane.normal) * distance3(p1, p2) * SmallestSine) return std::nullopt;
    return Lerp(p1, p2, -plane.ValueAt(p1) / rise);
}

std::optional<Point> pick_on_plane(Point viewPoint, const Plane& plane, const Matrix& view) {
    constexpr Point LineOfSight{0, 0, 1000};
    const auto toWorld = matinvert(view);
    if (!toWorld) return std::nullopt;
    return intr_lineplane(xform_pnt(viewPoint, *toWorld), xform_pnt(viewPoint + LineOfSight, *toWorld), plane, Fuzz);
}

// Fewer than three vertices fit a plane with a zero normal, for which intr_lineplane finds
// nothing.
std::optional<Point> pick_on_poly(Point viewPoint, std::span<const Point> vertices, const Matrix& view) {
    return pick_on_plane(viewPoint, poly_planefit(vertices), view);
}

}  // namespace zk
