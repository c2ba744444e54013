/*
 * Cuts a polygon into triangles by removing one corner at a time, and sums triangle areas for
 * polygons in space. The winding is found once and passed to each ear test, so both directions
 * work. When a full sweep finds no ear, the next, looser tolerance takes over with the points
 * still left. Area measurement first rotates the points into the frame, because the ear tests see
 * only x and y.
 */
#include "geometry/regions/ear_clipping.h"

#include <cmath>

#include "geometry/plan/distance.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/ocs.h"

namespace zk {
namespace {

// A distance, squared where it is compared because dis_from_seg returns squares.
constexpr double RemainderStraightness = 0.1;

// How far a corner may turn the wrong way, as the sine of its angle, and how far inside its triangle another point
// may lie, in each pass. At first a point on the triangle's border keeps it too.
constexpr double PassTolerances[] = {-1e-9, 0, 1e-9, 1e-6, 1e-4, 1e-2};

// Twice the signed area of o-a-b, positive when the three run anticlockwise.
double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double SignedPlanArea(const std::vector<Point>& points) {
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i], b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Whether p lies inside the triangle a-b-c that runs anticlockwise, by more than the tolerance.
bool Inside(Point p, Point a, Point b, Point c, double tolerance) {
    // Distance of p to the left of the edge. An edge without length gives 0, which counts as
    // inside only under the negative tolerance of the first pass.
    const auto side = [&](Point from, Point to) {
        const double length = std::sqrt(dist2sq(from, to));
        return length == 0 ? 0 : Cross(from, to, p) / length;
    };
    return side(a, b) > tolerance && side(b, c) > tolerance && side(c, a) > tolerance;
}

// Cross(a, b, c) is the product of both edge lengths and the sine of the turn, hence the scaling
// by lengths. With edges of 10 and a tolerance of 1e-2, a wrong turn down to -1 still passes.
bool IsEar(const std::vector<Point>& points, std::size_t i, double sense, double tolerance) {
    const std::size_t n = points.size();
    const Point a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
    const double lengths = std::sqrt(dist2sq(a, b) * dist2sq(b, c));
    const double turn = sense * Cross(a, b, c);
    if (tolerance <= 0 ? turn <= 0 : turn < -tolerance * lengths) return false;
    // Inside expects an anticlockwise triangle, so the outer corners swap for a clockwise polygon.
    const Point p = sense > 0 ? a : c, r = sense > 0 ? c : a;
    for (std::size_t j = 0; j < n; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        // Another vertex at the same place as a corner, as where an outline touches itself, would
        // otherwise block the ear in the first pass.
        if (points[j] == a || points[j] == b || points[j] == c) continue;
        if (Inside(points[j], p, b, r, tolerance)) return false;
    }
    return true;
}

std::vector<Point> WithoutStraightPoints(std::vector<Point> points) {
    // After an erase the next point moves into slot i, so i advances only when a point is kept.
    for (std::size_t i = 0; points.size() > 3 && i < points.size();) {
        const std::size_t n = points.size();
        const Point a = points[(i + n - 1) % n], c = points[(i + 1) % n];
        if (dis_from_seg(a, c, points[i]) <= RemainderStraightness * RemainderStraightness) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return points;
}

}  // namespace

std::vector<PolygonPiece> TriangulatePolygonList(std::vector<Point> points) {
    std::vector<PolygonPiece> pieces;
    if (points.size() < 3) return pieces;
    const double sense = SignedPlanArea(points) < 0 ? -1 : 1;
    for (const double tolerance : PassTolerances) {
        bool cut = true;
        while (points.size() > 3 && cut) {
            // The sweep restarts at the first point after every cut, since removing a corner
            // changes its neighbours. Six points that cut up fully give three ears and the last
            // triangle, four pieces in all.
            cut = false;
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (!IsEar(points, i, sense, tolerance)) continue;
                const std::size_t n = points.size();
                pieces.push_back({points[(i + n - 1) % n], points[i], points[(i + 1) % n]});
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
                break;
            }
        }
        if (points.size() <= 3) break;
    }
    pieces.push_back(points.size() == 3 ? std::move(points) : WithoutStraightPoints(std::move(points)));
    return pieces;
}

PlaneFrame PlaneToXY(Point normal) {
    // A normal without length cannot be normalised, so it is taken as the z axis.
    const OcsAxes axes = ArbitraryAxis(vec_len(normal) == 0 ? Point{0, 0, 1} : normal / vec_len(normal));
    return {axes.x, axes.y, axes.z};
}

SurfaceArea TriangulatedArea(std::span<const Point> vertices, const PlaneFrame& frame) {
    std::vector<Point> laid;
    laid.reserve(vertices.size());
    for (const Point p : vertices) laid.push_back(frame.ToPlane(p));
    SurfaceArea result;
    for (const PolygonPiece& piece : TriangulatePolygonList(std::move(laid))) {
        // A larger remainder adds nothing to the area, so when complete is false the sum covers
        // only the triangles. Fewer than three vertices give area 0 with complete still true.
        if (piece.size() != 3) {
            result.complete = false;
            continue;
        }
        result.area += vec_len(vec_cross(piece[1] - piece[0], piece[2] - piece[0])) / 2;
    }
    return result;
}

}  // namespace zk
