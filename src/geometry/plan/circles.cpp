/*
 * Intersects figures in plan by reducing them to two cases, a circle with an endless line and a
 * circle with a circle. Segments and arcs are handled by filtering the points of those cases, and
 * an ellipse by stretching the plane until it is a circle. Both cases find the middle of the
 * common chord and step half a chord to either side, or give a single point when the figures touch
 * within a tolerance.
 */
#include "geometry/plan/circles.h"

#include <algorithm>

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/scalar.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

double PickTolerance(double pixelSize) { return std::min(pixelSize, 1.0); }

// Grows with the radius, as rounding errors do: at a radius of 2,000,000 it is about 2, however
// small the pixel.
double TouchTolerance(double radius, double pixelSize) {
    return std::max((std::abs(radius) + Fuzz) / 1e6, PickTolerance(pixelSize));
}

Crossings Touching(Point p) {
    Crossings points;
    points.Add(p);
    return points;
}

Crossings ChordEnds(Point middle, Point halfChord) {
    Crossings points;
    points.Add(AtZ(middle + halfChord, 0));
    points.Add(AtZ(middle - halfChord, 0));
    return points;
}

// Keeps the order of the points, on which the promises about which point comes first depend.
template <class Predicate>
Crossings Filtered(const Crossings& points, Predicate keep) {
    Crossings kept;
    for (const Point p : points) {
        if (keep(p)) kept.Add(p);
    }
    return kept;
}

Crossings MeetEndlessLine(const Circle& circle, const Segment& line, double pixelSize) {
    const double tolerance = TouchTolerance(circle.radius, pixelSize);
    const double length = distance2(line.from, line.to);
    const Point foot = project(line.from, line.to, circle.centre);
    const double distance = distance2(circle.centre, foot);
    // Gives up on a line that passes too far away, a circle too small to tell from a dot, and a
    // line too short to have a direction. The last also guards the division by length below.
    if (circle.radius + tolerance < distance || circle.radius < tolerance || length <= PickTolerance(pixelSize))
        return {};
    if (circle.radius - distance <= tolerance) return Touching(foot);

    // The distance is below the radius here, so the root is real. Radius 5 and distance 3 give
    // half a chord of 4.
    const double halfChord = std::sqrt(Square(circle.radius) - Square(distance));
    return ChordEnds(foot, (line.to - line.from) / length * halfChord);
}

}  // namespace

Crossings intr_lincrc(const Circle& circle, const Segment& line, Reach reach, double pixelSize) {
    return Filtered(MeetEndlessLine(circle, line, pixelSize),
                    [&](Point p) { return reach == Reach::Endless || IsOnSegment(between(line.from, line.to, p, 0)); });
}

Crossings intr_linarc(const Arc& arc, const Segment& line, Reach reach, double pixelSize) {
    return intr_arcfilter(intr_lincrc(arc.circle, line, reach, pixelSize), arc.circle.centre, arc.sweep);
}

Crossings intr_linell(const EllipticArc& ellipse, const Segment& line, Reach reach, double pixelSize) {
    constexpr double ShortestSemiAxis = 0.001;
    const auto& [centre, semiAxisX, semiAxisY, sweep, rotation] = ellipse;
    if (std::min(std::abs(semiAxisX), std::abs(semiAxisY)) < ShortestSemiAxis) return {};

    // Turns the ellipse upright first, then stretches y. Semi-axes 4 and 2 double y and give a
    // circle of radius 4, on which the sweep's angles hold as they are. The way back undoes the
    // steps in reverse order.
    const Matrix toCircle =
        setrot_about(centre, Axis::Z, -rotation) * setscale_about(centre, {1, semiAxisX / semiAxisY, 1});
    const Matrix toEllipse =
        setscale_about(centre, {1, semiAxisY / semiAxisX, 1}) * setrot_about(centre, Axis::Z, rotation);
    const Segment stretched{xform_pnt(line.from, toCircle), xform_pnt(line.to, toCircle)};

    Crossings points;
    for (const Point p : intr_linarc({{centre, semiAxisX}, sweep}, stretched, reach, pixelSize)) {
        points.Add(xform_pnt(p, toEllipse));
    }
    return points;
}

Crossings intr_crccrc(const Circle& first, const Circle& second, double pixelSize) {
    const double r1 = first.radius;
    const double r2 = second.radius;
    const double tolerance = TouchTolerance(mean(r1, r2), pixelSize);
    const double distance = distance2(first.centre, second.centre);
    // Positive when the circles lie apart; the next is positive when one lies inside the other.
    // Radii 5 and 3 give an outside gap of 2 at distance 10, and an inside gap of 1 at distance 1.
    // Both are negative where the circles cross.
    const double gapOutside = distance - (r1 + r2);
    const double gapInside = std::abs(r1 - r2) - distance;
    if (std::min({distance, r1, r2}) < tolerance || std::max(gapOutside, gapInside) > tolerance) return {};

    const Point towardsSecond = (second.centre - first.centre) / distance;
    if (std::max(gapOutside, gapInside) >= -tolerance) {
        // The touching point lies away from the second centre only when the first circle is the
        // smaller and sits inside the second. With radii 3 and 5 at distance 2 it is 3 units
        // behind the first centre.
        const bool facesSecond = gapOutside > -2 * tolerance || r1 > r2;
        return Touching(AtZ(first.centre + towardsSecond * (facesSecond ? r1 : -r1), 0));
    }
    // Radii 3 and 4 at distance 5 give (16 - 9 + 25) / 10 = 3.2, and half a chord of 2.4. It is
    // negative when the chord lies beyond the second centre.
    const double secondToChord = (Square(r2) - Square(r1) + Square(distance)) / (2 * distance);
    const double halfChord = std::sqrt(std::abs(Square(r2) - Square(secondToChord)));
    return ChordEnds(second.centre - towardsSecond * secondToChord, vec_perp(towardsSecond) * halfChord);
}

Crossings intr_crcarc(const Circle& circle, const Arc& arc, double pixelSize) {
    return intr_arcfilter(intr_crccrc(circle, arc.circle, pixelSize), arc.circle.centre, arc.sweep);
}

Crossings intr_arcarc(const Arc& first, const Arc& second, double pixelSize) {
    return intr_arcfilter(intr_crcarc(first.circle, second, pixelSize), first.circle.centre, first.sweep);
}

Crossings intr_arcfilter(const Crossings& points, Point centre, Sweep sweep) {
    constexpr double EndSlack = 0.001;
    return Filtered(points, [&](Point p) {
        const double direction = angle(centre, p);
        // The remainder measures across the jump at a full turn, so directions just above 0 and
        // just below 2 pi count as near.
        const auto isNear = [&](double end) { return std::abs(std::remainder(direction - end, TwoPi)) <= EndSlack; };
        return isNear(sweep.start) || isNear(sweep.end) || betweenang(direction, sweep);
    });
}

std::optional<Circle> circ3pt(Point p1, Point p2, Point p3) {
    const Point b = AtZ(p2 - p1, 0);
    const Point c = AtZ(p3 - p1, 0);
    const double twiceArea = vec_cross(b, c).z;
    if (std::abs(twiceArea) < Fuzz) return std::nullopt;
    // Works relative to p1, which keeps the squares small. With b = (2, 0) and c = (0, 2) the
    // doubled area is 4, the difference (8, -8), its perpendicular (8, 8), and the centre lies at
    // (1, 1) from p1.
    const Point toCentre = vec_perp(b * vec_dot(c, c) - c * vec_dot(b, b)) / (2 * twiceArea);
    return Circle{AtZ(p1 + toCentre, 0), vec_len(toCentre)};
}

}  // namespace zk
