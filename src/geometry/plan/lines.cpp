/*
 * Classifies points against lines in plan by the signs of dot and cross products, and builds
 * crossings and merges on those tests. A segment crossing is first found on the endless lines and
 * then accepted only if it lies along both segments. Merging uses the same position test to decide
 * which end has to move.
 */
#include "geometry/plan/lines.h"

#include <algorithm>

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/scalar.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

// Interpolates along whichever plan axis the segment covers more of, which keeps the divisor
// large. From (0, 0, 0) to (10, 2, 5), a point at x = 4 gets 4 / 10 * 5 = 2. A segment that is
// vertical or has no length in plan has no such fraction and gives the mean elevation.
double ElevationAt(Point a, Point b, Point p) {
    const Point run = b - a;
    if (std::abs(run.x) > std::max(Fuzz, std::abs(run.y))) return a.z + (p.x - a.x) / run.x * run.z;
    if (std::abs(run.y) > Fuzz) return a.z + (p.y - a.y) / run.y * run.z;
    return mean(a.z, b.z);
}

}  // namespace

// On a segment from x = 0 to 10, x = 4 gives 40 and -60, whose opposite signs mean inside; x = 12
// gives 120 and 20, beyond the end. The start is tested first, so a segment without length reports
// AtStart.
Along between(Point a, Point b, Point p, double tolerance) {
    const double pastStart = dotprod(a, b, p);
    const double pastEnd = -dotprod(b, a, p);
    if (std::abs(pastStart) <= tolerance) return Along::AtStart;
    if (std::abs(pastEnd) <= tolerance) return Along::AtEnd;
    if (pastStart * pastEnd <= 0 || std::sqrt(dis_from_seg(a, b, p)) < tolerance) return Along::Inside;
    return pastStart > 0 ? Along::BeyondEnd : Along::BeforeStart;
}

Sides same_side(Point a, Point b, Point c, Point d) {
    const double product = vec_cross(b - a, c - a).z * vec_cross(b - a, d - b).z;
    if (std::abs(product) < Square(Fuzz)) return Sides::OnLine;
    return product > 0 ? Sides::Same : Sides::Opposite;
}

bool lines_parallel(Point a, Point b, Point c, Point d, double tolerance) {
    return std::abs(vec_cross(b - a, d - c).z) < tolerance;
}

bool pnts_collinear(Point a, Point b, Point c) { return samepnt3(crossprod(a, b, c), {}, Fuzz); }

LineEquation line_coef(Point p1, Point p2) { return {p1.y - p2.y, p2.x - p1.x, p1.y * p2.x - p1.x * p2.y}; }

// Cramer's rule. The determinant equals the cross product that lines_parallel measures, and the
// separate test for zero prevents a division by zero when the tolerance is 0.
std::optional<Point> intr_lines_tol(Point a, Point b, Point c, Point d, double tolerance) {
    const LineEquation first = line_coef(a, b);
    const LineEquation second = line_coef(c, d);
    const double determinant = first.a * second.b - first.b * second.a;
    if (determinant == 0 || std::abs(determinant) < tolerance) return std::nullopt;
    return Point{first.c * second.b - first.b * second.c, first.a * second.c - first.c * second.a} / determinant;
}

std::optional<Point> intr_angang(Point p1, Point p2, double direction1, double direction2) {
    constexpr double SmallestSine = 0.01;
    const Point along1 = sincos(1, direction1);
    const Point along2 = sincos(1, direction2);
    const double sine = vec_cross(along1, along2).z;
    if (std::abs(sine) < SmallestSine) return std::nullopt;
    return AtZ(p1 + along1 * (vec_cross(p2 - p1, along2).z / sine), 0);
}

// The crossing must be tested before reaches runs, because reaches dereferences it. Parallel
// segments give nothing, even where they overlap.
std::optional<Point> intr_segs(Point a, Point b, Point c, Point d, double tolerance) {
    const auto crossing = intr_lines(a, b, c, d);
    const auto reaches = [&](Point from, Point to) { return IsOnSegment(between(from, to, *crossing, tolerance)); };
    return crossing && reaches(a, b) && reaches(c, d) ? crossing : std::nullopt;
}

std::optional<Point> intr_segs_z(Point a, Point b, Point c, Point d) {
    const auto crossing = interb(a, b, c, d);
    if (!crossing) return std::nullopt;
    return AtZ(*crossing, ElevationAt(a, b, *crossing));
}

std::optional<Segment> seg_merge(Point a, Point b, Point c, Point d, double tolerance) {
    if (!lines_parallel(a, b, c, d, tolerance)) return std::nullopt;
    const double gapSquared =
        std::min({dis_from_seg(a, b, c), dis_from_seg(a, b, d), dis_from_seg(c, d, a), dis_from_seg(c, d, b)});
    if (gapSquared > Square(tolerance)) return std::nullopt;

    // Each end is compared with the segment as grown so far, so c-d may run either way. Merging
    // 0..10 with 15..5 moves the end to 15 and then finds 5 inside. The result keeps the direction
    // of a-b.
    Segment merged{a, b};
    for (const Point end : {c, d}) {
        const Along place = between(merged.from, merged.to, end, 0);
        if (place == Along::BeforeStart) merged.from = end;
        if (place == Along::BeyondEnd) merged.to = end;
    }
    return merged;
}

}  // namespace zk
