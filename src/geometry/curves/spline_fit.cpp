// Cubic interpolation in B-spline form.
#include <algorithm>

#include "geometry/curves/spline.h"
#include "geometry/plan/distance.h"
#include "geometry/scalar.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

// One equation in three neighbouring control points: before * d[i - 1] + at * d[i] + after * d[i + 1] = value.
struct Equation {
    double before;
    double at;
    double after;
    Point value;
};

Equation FixedAt(Point p) { return {0, 1, 0, p}; }

// The Thomas algorithm.
std::vector<Point> SolveTridiagonal(std::vector<Equation> rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double factor = rows[i].before / rows[i - 1].at;
        rows[i].at -= factor * rows[i - 1].after;
        rows[i].value -= factor * rows[i - 1].value;
    }
    std::vector<Point> solution(rows.size());
    Point next;
    for (std::size_t i = rows.size(); i-- > 0;)
        solution[i] = next = (rows[i].value - rows[i].after * next) / rows[i].at;
    return solution;
}

double KnotStep(Point a, Point b) { return std::sqrt(distance3(a, b)); }

// The first and the last parameter stand four times.
std::vector<double> CentripetalKnots(std::span<const Point> points) {
    std::vector<double> knots(4, 0.0);
    for (std::size_t i = 1; i < points.size(); ++i) knots.push_back(knots.back() + KnotStep(points[i - 1], points[i]));
    knots.insert(knots.end(), 3, knots.back());
    return knots;
}

// Says that the curve passes through p at the middle one of five consecutive knots.
Equation PassesThrough(Point p, std::span<const double> u) {
    const double width = u[3] - u[1];
    const double before = Square(u[3] - u[2]) / (u[3] - u[0]) / width;
    const double after = Square(u[2] - u[1]) / (u[4] - u[1]) / width;
    return {before, 1 - before - after, after, p};
}

// Bessel's end condition: the control point next to an end, from the parabola through the three points there.
Point BesselControl(Point end, Point second, Point third) {
    const double s = KnotStep(second, third) / (KnotStep(end, second) + KnotStep(second, third));
    const Point apex = (second - Square(s) * end - Square(1 - s) * third) / (2 * s * (1 - s));
    return Lerp(end, Lerp(apex, end, s), 2.0 / 3);
}

}  // namespace

TSplineDesc InterpolateFitPoints(std::span<const Point> fitPoints) {
    std::vector<Point> p;
    std::ranges::unique_copy(fitPoints, std::back_inserter(p), [](Point a, Point b) { return samepnt3(a, b, Fuzz); });
    if (p.size() < 2) return {};

    const std::vector<double> knots = CentripetalKnots(p);
    const std::size_t last = p.size() - 1;
    if (last == 1) {
        return {.controlPoints = {p[0], Lerp(p[0], p[1], 1.0 / 3), Lerp(p[0], p[1], 2.0 / 3), p[1]}, .knots = knots};
    }

    std::vector<Equation> rows{FixedAt(p[0]), FixedAt(BesselControl(p[0], p[1], p[2]))};
    for (std::size_t i = 1; i < last; ++i) rows.push_back(PassesThrough(p[i], std::span(knots).subspan(i + 1, 5)));
    rows.push_back(FixedAt(BesselControl(p[last], p[last - 1], p[last - 2])));
    rows.push_back(FixedAt(p[last]));
    return {.controlPoints = SolveTridiagonal(std::move(rows)), .knots = knots};
}

}  // namespace zk
