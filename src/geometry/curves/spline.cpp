/*
 * Turns a spline description into straight segments by evaluating it at even steps within each
 * knot span. SplineToSegments first replaces a description that has only fit points by an
 * interpolated one, and ControlledSegments then refuses what cannot be evaluated. CurveOf fills in
 * weights and knots, and IsSound must pass before BSplineSegments runs, because DeBoorValue
 * indexes and divides without checks.
 */
#include "geometry/curves/spline.h"

#include <algorithm>
#include <array>

#include "geometry/space/vectors.h"

namespace zk {
namespace {

constexpr int StepsPerSpan = 10;
constexpr int MaxDegree = 25;

// A spline ready to evaluate. Its control points are multiplied by their weights, which makes every spline polynomial.
struct Curve {
    int degree;
    std::vector<WeightedPoint> controls;
    std::vector<double> knots;
};

// Gives controlCount + degree + 1 knots. Five controls of degree 3 have two spans and the knots 0
// 0 0 0 0.5 1 1 1 1.
std::vector<double> UniformKnots(int controlCount, int degree) {
    const double spans = controlCount - degree;
    std::vector<double> knots;
    for (int i = -degree; i <= controlCount; ++i) knots.push_back(std::clamp(i / spans, 0.0, 1.0));
    return knots;
}

Curve CurveOf(const TSplineDesc& spline) {
    Curve curve{spline.degree, {}, spline.knots};
    for (std::size_t i = 0; i < spline.controlPoints.size(); ++i) {
        const double weight = spline.rational && i < spline.weights.size() ? spline.weights[i] : 1;
        curve.controls.push_back({spline.controlPoints[i] * weight, weight});
    }
    if (curve.knots.empty()) {
        const int count = std::ssize(curve.controls);
        // Only uniform knots let the degree drop to fit the points: three controls of degree 3
        // become a parabola. Knots that were given belong to their degree.
        curve.degree = std::min(curve.degree, count - 1);
        curve.knots = UniformKnots(count, curve.degree);
    }
    return curve;
}

bool IsSound(const Curve& curve) {
    // With this count, every knot and control that DeBoorValue reaches exists.
    return curve.knots.size() == curve.controls.size() + curve.degree + 1 && std::ranges::is_sorted(curve.knots) &&
           std::ranges::all_of(curve.knots, [](double knot) { return std::isfinite(knot); }) &&
           std::ranges::all_of(curve.controls, [](WeightedPoint c) { return c.weight > 0 && IsFinite(c.point); });
}

// De Boor's algorithm. The parameter t lies between the knots at span and span + 1.
Point DeBoorValue(const Curve& curve, int span, double t) {
    const int degree = curve.degree;
    const int first = span - degree;
    std::array<WeightedPoint, MaxDegree + 1> blend;
    // The array holds degree + 1 points because ControlledSegments has refused degrees above
    // MaxDegree.
    std::copy_n(curve.controls.begin() + first, degree + 1, blend.begin());
    for (int level = 1; level <= degree; ++level) {
        for (int j = degree; j >= level; --j) {
            const double low = curve.knots[first + j];
            // `low` is at most the knot at span and the other knot at least the one at span + 1,
            // so the divisor is positive as long as those two differ.
            const double share = (t - low) / (curve.knots[span + j + 1 - level] - low);
            blend[j] = {blend[j - 1].point * (1 - share) + blend[j].point * share,
                        std::lerp(blend[j - 1].weight, blend[j].weight, share)};
        }
    }
    // Undoes the weighting. Positive weights blended with shares from 0 to 1 stay positive, so
    // this does not divide by 0.
    return blend[degree].point / blend[degree].weight;
}

std::vector<Segment> BSplineSegments(const Curve& curve) {
    std::vector<Segment> segments;
    for (int span = curve.degree; span < std::ssize(curve.controls); ++span) {
        const double start = curve.knots[span];
        const double end = curve.knots[span + 1];
        // A repeated knot makes a span of no length, which would divide 0 by 0 in DeBoorValue.
        if (start == end) continue;
        Point from = DeBoorValue(curve, span, start);
        for (int step = 1; step <= StepsPerSpan; ++step) {
            const Point to = DeBoorValue(curve, span, std::lerp(start, end, double(step) / StepsPerSpan));
            segments.push_back({from, to});
            from = to;
        }
    }
    return segments;
}

std::vector<Segment> PolylineSegments(std::span<const Point> points) {
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < points.size(); ++i) segments.push_back({points[i - 1], points[i]});
    return segments;
}

std::vector<Segment> ControlledSegments(const TSplineDesc& spline) {
    const auto& points = spline.controlPoints;
    if (points.size() < 2 || spline.degree < 1 || spline.degree > MaxDegree) return {};
    if (!std::ranges::all_of(points, IsFinite)) return {};
    // The control polygon is the curve itself here, so knots and weights are not looked at.
    if (spline.degree == 1) return PolylineSegments(points);
    const Curve curve = CurveOf(spline);
    if (!IsSound(curve)) return {};
    return BSplineSegments(curve);
}

}  // namespace

std::vector<Segment> SplineToSegments(const TSplineDesc& spline) {
    const bool hasOnlyFitPoints = spline.controlPoints.empty() && spline.knots.empty();
    // Fewer than two distinct fit points interpolate to an empty description, which then yields no
    // segments.
    return hasOnlyFitPoints ? ControlledSegments(InterpolateFitPoints(spline.fitPoints)) : ControlledSegments(spline);
}

}  // namespace zk
