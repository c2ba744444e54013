#include "geometry/regions/wall_fences.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/plan/lines.h"
#include "geometry/regions/polygons.h"

namespace zk {
namespace {

// Two outline points closer than this, squared in plan, are one.
constexpr double MergeDistanceSquared = 10.0;
constexpr double ParallelTolerance = 1e-24;
// Each arc of a round wall is cut into this many chords; their inner ends join the outline.
constexpr int ArcSteps = 16;

double PlanLengthSquared(Point v) { return v.x * v.x + v.y * v.y; }

bool Close(Point a, Point b) { return PlanLengthSquared(b - a) < MergeDistanceSquared; }

// The direction of travel from a to b, scaled by its length in plan, and its left normal.
struct Edge {
    Point direction;
    Point left;
};

std::optional<Edge> EdgeFrom(Point a, Point b) {
    const double length = std::sqrt(PlanLengthSquared(b - a));
    if (length == 0) return std::nullopt;
    const Point d = (b - a) / length;
    return Edge{d, {-d.y, d.x, d.z}};
}

Point OnArc(const Circle& circle, double angle, double baseHeight) {
    return {circle.centre.x + circle.radius * std::cos(angle), circle.centre.y + circle.radius * std::sin(angle),
            baseHeight};
}

}  // namespace

FenceOutline MakeFence(std::span<const Point> points, double distance) {
    std::vector<Point> ring(points.begin(), points.end());
    FenceOutline fence;
    if (ring.empty()) return fence;
    poly_fix(ring);
    const std::size_t n = ring.size();
    fence.points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = ring[(i + n - 1) % n];
        const Point r = ring[i];
        const Point b = ring[(i + 1) % n];
        const auto in = EdgeFrom(a, r);
        const auto out = EdgeFrom(r, b);
        std::optional<Point> corner;
        if (in && out) {
            const Point shiftIn = in->left * distance;
            const Point shiftOut = out->left * distance;
            corner = intr_lines_tol(a - shiftIn, r - shiftIn, r - shiftOut, b - shiftOut, ParallelTolerance);
        }
        fence.points.push_back(corner.value_or(r));
        fence.lastCornerCrossed = corner.has_value();
    }
    return fence;
}

std::vector<Point> MergeClosePoints(std::vector<Point> outline) {
    std::size_t i = 1;
    while (i < outline.size()) {
        if (Close(outline[i - 1], outline[i])) {
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i - 1));
        } else {
            ++i;
        }
    }
    if (outline.size() > 1 && Close(outline.front(), outline.back())) outline.pop_back();
    return outline;
}

FenceOutline Plane_Wall_Fence(const WallOutline& outline) {
    return MakeFence(MergeClosePoints({outline.begin(), outline.end()}), WallClearance);
}

FenceOutline Round_Wall_Fence(const WallOutline& outline, const Arc& first, const Arc& second, double baseHeight) {
    std::vector<Point> points;
    points.reserve(FencePoints);
    points.push_back(outline[0]);
    const Sweep sweep1 = fixangs(first.sweep);
    const double step1 = (sweep1.end - sweep1.start) / ArcSteps;
    for (int i = 1; i < ArcSteps; ++i) points.push_back(OnArc(first.circle, sweep1.start + i * step1, baseHeight));
    points.insert(points.end(), {outline[1], outline[2], outline[3]});
    const Sweep sweep2 = fixangs(second.sweep);
    const double step2 = (sweep2.start - sweep2.end) / ArcSteps;
    for (int i = 1; i < ArcSteps; ++i) points.push_back(OnArc(second.circle, sweep2.end + i * step2, baseHeight));
    points.insert(points.end(), {outline[4], outline[5]});
    // The chords of the second arc cut into the wall by their sagitta, which the clearance must clear as well.
    const double distance = (1 - std::abs(std::cos(step2 / 2))) * second.circle.radius + WallClearance;
    return MakeFence(MergeClosePoints(std::move(points)), distance);
}

}  // namespace zk
