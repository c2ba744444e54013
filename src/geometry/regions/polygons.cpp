/*
 * Answers questions about a vertex loop in plan, measures it, and brings it into a standard order.
 * Containment counts the edges that a ray to the right crosses, after ruling out the border. The
 * standard order builds on the corner count of poly_convex: it decides whether to reverse, and
 * only then is the starting vertex looked for.
 */
#include "geometry/regions/polygons.h"

#include <algorithm>
#include <utility>

#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

// An edge owns its lower end only, so a ray through a vertex counts once or not at all, as the neighbours lie.
bool CrossesRayToTheRight(const Segment& edge, Point p) {
    const auto [a, b] = edge;
    // The first test fails for a level edge, so the division never meets b.y equal to a.y.
    return (a.y > p.y) != (b.y > p.y) && a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y) >= p.x;
}

}  // namespace

Containment pnt_in_poly(Point p, std::span<const Point> vertices, const Box& bounds) {
    if (!bounds.Inflated(Fuzz).ContainsInPlan(p)) return Containment::Outside;
    bool inside = false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Segment edge = EdgeOf(vertices, i);
        // The border is tested before the edge is counted, because a point this close could fall
        // to either side by rounding.
        if (dis_from_seg(edge.from, edge.to, p) < Fuzz) return Containment::OnBorder;
        inside ^= CrossesRayToTheRight(edge, p);
    }
    return inside ? Containment::Inside : Containment::Outside;
}

// A segment wholly inside meets no edge and gives false.
bool seg_x_fence(const Segment& segment, std::span<const Point> vertices) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Segment edge = EdgeOf(vertices, i);
        if (intr_segs(segment.from, segment.to, edge.from, edge.to, Fuzz)) return true;
    }
    return false;
}

Convexity poly_convex(std::span<const Point> vertices) {
    int lefts = 0;
    int rights = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto [corner, next] = EdgeOf(vertices, (i + 1) % vertices.size());
        // A corner counts only when its turn exceeds Fuzz either way. An L-shape has five left
        // turns and one right, so it is not convex but still anticlockwise.
        const double turn = crossz(vertices[i], corner, next);
        lefts += turn > Fuzz;
        rights += turn < -Fuzz;
    }
    if (lefts + rights == 0) return {};
    return {lefts == 0 || rights == 0, lefts >= rights ? Orientation::Anticlockwise : Orientation::Clockwise};
}

Box poly_minmax2d(std::span<const Point> vertices) {
    Box box;
    for (const Point p : vertices) box.Grow(AtZ(p, vertices.front().z));
    return box;
}

void poly_reverse(std::span<Point> vertices, std::span<bool> edgeFlags) {
    std::ranges::reverse(vertices);
    // The last flag stays put: vertices 3, 2, 1, 0 leave along old edges 2, 1, 0 and then 3, which
    // joins the ends as before.
    if (!edgeFlags.empty()) std::ranges::reverse(edgeFlags.first(edgeFlags.size() - 1));
}

Box poly_canon(std::span<Point> vertices, std::span<bool> edgeFlags) {
    if (poly_convex(vertices).orientation == Orientation::Clockwise) poly_reverse(vertices, edgeFlags);

    const auto start = std::ranges::min_element(vertices, {}, [](Point p) { return std::pair(+p.y, +p.x); });
    if (!edgeFlags.empty()) std::ranges::rotate(edgeFlags, edgeFlags.begin() + (start - vertices.begin()));
    std::ranges::rotate(vertices, start);
    return poly_minmax2d(vertices);
}

Point AreaVector(std::span<const Point> vertices) {
    Point sum;
    for (std::size_t i = 2; i < vertices.size(); ++i) {
        // Triangles fan out from vertex 0 and are signed, so those outside a concave outline
        // cancel. A 2 by 1 rectangle sums 2 + 2, halved to 2.
        sum += vec_cross(vertices[i - 1] - vertices[0], vertices[i] - vertices[0]);
    }
    return sum / 2;
}

double Perimeter(std::span<const Point> vertices) {
    double sum = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto [from, to] = EdgeOf(vertices, i);
        sum += distance3(from, to);
    }
    return sum;
}

}  // namespace zk
