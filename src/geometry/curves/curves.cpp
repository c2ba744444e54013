/*
 * Cuts arcs, B-splines, Bezier patches and contours into the points of their chords. Arcs go
 * through the step visitors of the header, either as directions or as unit vectors that ChordEnds
 * keeps between calls. Bezier curves are B-splines of full order, and a patch is Bezier curves
 * taken first down its columns and then along the rows that result. A contour is first split into
 * spans by SpansOf, whose inner points give the tangents for a Hermite cubic on each span.
 */
#include "geometry/curves/curves.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

constexpr int MostChords = 10'000;  // counts come from files

// At least one chord, since the count is used as a divisor.
int Usable(int chords) { return std::clamp(chords, 1, MostChords); }

// De Boor's algorithm; t runs from 0 to 1.
Point BSplinePoint(std::span<const Point> controls, int order, double t) {
    const int spans = static_cast<int>(controls.size()) - order + 1;
    // Clamping repeats the end knots, so that the curve starts and ends on its outer controls.
    // Four controls of order 4 make one span, with knots 0 0 0 0 1 1 1 1.
    const auto knot = [&](int i) { return std::clamp(i - order + 1, 0, spans); };
    const double u = t * spans;
    // The cap keeps the controls taken below within the row even if u reaches the last knot.
    const int first = std::min(static_cast<int>(u), spans - 1);

    std::vector<Point> points(controls.begin() + first, controls.begin() + first + order);
    for (int level = 1; level < order; ++level) {
        // Downwards, because each point needs its left neighbour as the previous level left it.
        for (int j = order - 1; j >= level; --j) {
            const int from = knot(first + j);
            // The upper knot is at least first + 1 and `from` at most first, so the divisor is
            // never 0.
            points[j] = Lerp(points[j - 1], points[j], (u - from) / (knot(first + j + order - level) - from));
        }
    }
    return points.back();
}

// One span of a contour, with the points that lie a third and two thirds along the cubic through its neighbours.
struct Span {
    Point from;
    Point early;
    Point late;
    Point to;
};

// The value at x of the polynomial through up to four points, of which the one with index `first` lies at x = first.
Point lagrange_pt(std::span<const Point> points, int first, double x) {
    const int count = static_cast<int>(points.size());
    const int end = first + std::min(count, 4);
    Point sum;
    for (int i = first; i < end; ++i) {
        double weight = 1;
        for (int other = first; other < end; ++other) {
            // The product is 1 at the point's own index and 0 at the others, so the curve meets
            // each point.
            if (other != i) weight *= (x - other) / (i - other);
        }
        // A closed contour may start at index -1 or run past the end; both wrap round.
        sum += weight * points[(i + count) % count];
    }
    return sum;
}

std::vector<Span> SpansOf(std::span<const Point> points, bool closed) {
    const int count = static_cast<int>(points.size());
    std::vector<Span> spans;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // The window of four starts one point before the span. An open curve shifts it inwards at
        // its ends: with six points, the last span (i = 4) uses points 2 to 5. A closed curve of
        // two points has no separate neighbour and uses just the pair.
        const int first = closed ? i - (count > 2) : std::clamp(i - 1, 0, std::max(count - 4, 0));
        spans.push_back({points[i], lagrange_pt(points, first, i + 1.0 / 3), lagrange_pt(points, first, i + 2.0 / 3),
                         points[(i + 1) % count]});
    }
    return spans;
}

// At the point that two spans share, for the span that `side` lies on.
Point TangentAtJoint(const Span& before, const Span& after, Point side) {
    // Both spans at a joint get the same direction, so the curve has no corner there, but each
    // gets its own length, larger the nearer its side point is. For points 3 apart on a line,
    // across is 2 and reach 1, which gives a tangent of length 4.
    const Point across = after.early - before.late;
    const double reach = distance3(after.from, side);
    return reach > Fuzz ? across * (vec_len(across) / reach) : Point{};
}

// The weights give span.from at t = 0 and span.to at t = 1, with the tangents as the derivatives
// there.
Point hermite_pt(const Span& span, const EndTangents& tangents, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return Lerp(span.from, span.to, 3 * t2 - 2 * t3) + (t3 - 2 * t2 + t) * tangents.start + (t3 - t2) * tangents.end;
}

// Later assignments win: the ends first follow the span's own points, then the given tangents, and
// at each joint the shared direction replaces either. Given tangents therefore last only at the
// two outer ends of an open curve.
EndTangents contour_tangents(std::span<const Span> spans, std::size_t i, const ContourShape& shape) {
    const Span& span = spans[i];
    EndTangents tangents{span.early - span.from, span.to - span.late};
    if (shape.tangents) tangents = {shape.tension * shape.tangents->start, shape.tension * shape.tangents->end};
    if (shape.closed || i > 0) {
        tangents.start = shape.tension * TangentAtJoint(spans[(i + spans.size() - 1) % spans.size()], span, span.early);
    }
    if (shape.closed || i + 1 < spans.size()) {
        tangents.end = shape.tension * TangentAtJoint(span, spans[(i + 1) % spans.size()], span.late);
    }
    return tangents;
}

// Bit for bit, so that an angle of -0 is not taken for one of 0, whose sine has the other sign.
bool SameBits(Sweep a, Sweep b) {
    using Bits = std::array<std::uint64_t, 2>;
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

}  // namespace

std::span<const Point> ChordEnds::UnitsOf(Sweep sweep, double step) {
    // The check for empty keeps the first call from matching the default sweep_, for which no
    // units exist yet.
    const bool sameSweep = !units_.empty() && SameBits(sweep, sweep_);
    if (sameSweep && step == step_) return units_;
    if (!sameSweep) {
        startUnit_ = sincos(1, sweep.start);
        endUnit_ = sincos(1, sweep.end);
    }
    // Counted first, so that each unit is written into its place rather than added with a call for each.
    std::size_t count = 2;
    // This must visit the same directions as the pass that writes, or the writing would miss the
    // end of the row.
    ForEachInnerStepDirection(sweep, step, [&](double) { ++count; });
    units_.resize(count);
    Point* unit = units_.data();
    *unit++ = startUnit_;
    ForEachInnerStepDirection(sweep, step, [&](double direction) { *unit++ = sincos(1, direction); });
    *unit = endUnit_;
    sweep_ = sweep;
    step_ = step;
    return units_;
}

std::vector<double> ChordDirections(Sweep sweep, int divisions) {
    // fixangs puts the end after the start, as StepDirections requires. A sweep of 0 to pi / 2
    // with 8 divisions gives 0, pi / 4 and pi / 2.
    return StepDirections(fixangs(sweep), TwoPi / Usable(divisions));
}

std::span<const Point> ChordEnds::UnitsOfChords(Sweep sweep, int divisions) {
    return UnitsOf(fixangs(sweep), TwoPi / Usable(divisions));
}

std::vector<double> StepDirections(Sweep sweep, double step) {
    std::vector<double> directions;
    ForEachStepDirection(sweep, step, [&](double direction) { directions.push_back(direction); });
    return directions;
}

std::vector<Point> BezierPoints(std::span<const Point> controls, int chords) {
    // With the order equal to the number of controls there is a single span, and the B-spline is
    // the Bezier curve.
    return BSplinePoints(controls, static_cast<int>(controls.size()), chords);
}

std::vector<Point> BSplinePoints(std::span<const Point> controls, int order, int chords) {
    if (controls.size() < 3) return {controls.begin(), controls.end()};
    order = std::clamp(order, 1, static_cast<int>(controls.size()));
    chords = Usable(chords);

    std::vector<Point> points;
    for (int i = 0; i < chords; ++i) points.push_back(BSplinePoint(controls, order, static_cast<double>(i) / chords));
    // The loop stops short of t = 1, and the last control is added as it is, free of rounding. The
    // result has chords + 1 points.
    points.push_back(controls.back());
    return points;
}

PointGrid PatchNet(PatchControls controls) {
    PointGrid rows;
    for (auto row = controls.begin(); row != controls.end(); row += 4) rows.emplace_back(row, row + 4);
    return rows;
}

PointGrid PatchPoints(PatchControls controls, int uChords, int vChords) {
    // Limits a patch to 256 points each way, as the two counts multiply.
    constexpr int MostAcross = 255;
    PointGrid columns;
    for (int c = 0; c < 4; ++c) {
        const std::array column{controls[c], controls[c + 4], controls[c + 8], controls[c + 12]};
        columns.push_back(BezierPoints(column, std::min(uChords, MostAcross)));
    }
    PointGrid rows;
    for (std::size_t r = 0; r < columns[0].size(); ++r) {
        // One point from each column at the same u forms the four controls of a curve along v.
        const std::array row{columns[0][r], columns[1][r], columns[2][r], columns[3][r]};
        rows.push_back(BezierPoints(row, std::min(vChords, MostAcross)));
    }
    return rows;
}

std::vector<Point> ContourPoints(std::span<const Point> points, const ContourShape& shape) {
    const int chords = Usable(shape.chordsPerSpan);
    return ContourPoints(points, shape, [chords](SpanCurve) { return chords; });
}

std::vector<Point> ContourPoints(std::span<const Point> points, const ContourShape& shape,
                                 FunctionRef<int(SpanCurve)> chordsOf) {
    if (points.size() < 2) return {points.begin(), points.end()};
    const std::vector<Span> spans = SpansOf(points, shape.closed);

    std::vector<Point> path{points.front()};
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const EndTangents tangents = contour_tangents(spans, i, shape);
        const auto at = [&](double t) { return hermite_pt(spans[i], tangents, t); };
        // `at` refers to locals of this loop, so chordsOf may use it only during the call.
        const int chords = Usable(chordsOf(at));
        for (int step = 1; step < chords; ++step) {
            path.push_back(hermite_pt(spans[i], tangents, static_cast<double>(step) / chords));
        }
        // The given point itself, not one computed at t = 1, so the path meets it exactly. In a
        // closed contour the last of these is the first point again.
        path.push_back(spans[i].to);
    }
    return path;
}

}  // namespace zk
