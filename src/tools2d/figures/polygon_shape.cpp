/*
 * Turns two points, a side count and the polygon switches into corners, which PointInPolygon then
 * uses to test a click, so both follow the same outline.
 */
#include "tools2d/figures/polygon_shape.h"

#include <algorithm>
#include <cmath>

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/regions/polygons.h"

namespace zk {

Point PolygonCentre(Point centre, Point second, const PolygonVars& shape) {
    return shape.byDiameter ? AtZ(pnt_mean(centre, second), centre.z) : centre;
}

std::vector<Point> PolygonVertices(Point centre, Point second, int sides, const PolygonVars& shape) {
    if (sides < 3) return {};
    const double step = TwoPi / sides;
    double radius = distance2(centre, second);
    if (shape.byDiameter) radius /= 2;
    // The distance runs to the middle of a side here, and the corners lie further out: with 4
    // sides, 10 / cos(45°) is about 14.14.
    if (!shape.inscribed) radius /= std::cos(step / 2);
    const Point middle = PolygonCentre(centre, second, shape);
    double direction = vec_angle(second - centre);
    if (!shape.byVertex) direction += step / 2;

    std::vector<Point> vertices;
    // Four sides with byVertex and inscribed set, centre (0, 0) and second point (10, 0), give
    // (-10, 0), (0, -10), (10, 0), (0, 10).
    for (int i = 0; i < sides; ++i, direction += step) vertices.push_back(middle - sincos(radius, direction));
    return vertices;
}

bool PointInPolygon(Point centre, Point second, int sides, const PolygonVars& shape, Point pick) {
    const std::vector<Point> vertices = PolygonVertices(centre, second, std::min(sides, 100), shape);
    return !vertices.empty() && pnt_in_poly(pick, vertices) != Containment::Outside;
}

}  // namespace zk
