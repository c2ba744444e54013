/*
 * Turns points, lengths and angles into arcs and circles in plan. A Sweep is read anticlockwise
 * from start to end, so a clockwise arc is expressed by swapping its two angles. The constructors
 * return nothing for input that fixes no arc, mostly tested before a division, root or arcsine
 * that would fail on it; ArcTowards makes no such test. Angles are not brought into one turn, so
 * callers that need this normalise them.
 */
#include "tools2d/curves/arc_geometry.h"

#include "geometry/angles.h"
#include "geometry/plan/circles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/scalar.h"

namespace zk {
namespace {

// Clockwise from 0 to 90 degrees covers the same curve as anticlockwise from 90 to 0, which is 270
// degrees.
Arc Reversed(const Arc& arc) { return {arc.circle, {arc.sweep.end, arc.sweep.start}}; }

Arc Anticlockwise(Point centre, Point start, Point towards) {
    return {{centre, distance2(centre, start)}, {angle(centre, start), angle(centre, towards)}};
}

// None about a centre that is its start. A sweep of whole turns, as 360 and 0 read, is a circle.
std::optional<Arc> TurnedOn(Point centre, Point start, double sweep) {
    if (samepnt2(centre, start, Fuzz)) return std::nullopt;
    const double from = angle(centre, start);
    return Arc{{centre, distance2(centre, start)}, {from, from + sweep}};
}

}  // namespace

// remainder gives the distance to the nearest whole turn, so differences of 0, 360 and -360
// degrees all come out near 0, as does one a rounding error short of a turn.
bool EndsMeet(Sweep sweep) { return std::abs(std::remainder(sweep.end - sweep.start, TwoPi)) < Fuzz; }

Arc ArcTowards(Point centre, Point start, Point towards, bool clockwise) {
    const Arc arc = Anticlockwise(centre, start, towards);
    return clockwise ? Reversed(arc) : arc;
}

std::optional<Arc> ArcBySweep(Point centre, Point start, double sweep) {
    const auto arc = TurnedOn(centre, start, sweep);
    if (!arc) return std::nullopt;
    // A sweep of -90 degrees from 0 gives the angles 0 and -90; swapped, they read as the quarter
    // from -90 up to 0.
    return sweep < 0 ? Reversed(*arc) : *arc;
}

std::optional<Arc> ArcByLength(Point centre, Point start, double length) {
    // The first test keeps the radius from being a zero divisor. A zero length would give equal
    // angles, which mean a full circle, so it is refused.
    if (samepnt2(centre, start, Fuzz) || length == 0) return std::nullopt;
    return ArcBySweep(centre, start, length / distance2(centre, start));
}

std::optional<Arc> ArcByChord(Point centre, Point start, double chord) {
    const double diameter = 2 * distance2(centre, start);
    if (diameter == 0 || chord == 0 || std::abs(chord) > diameter) return std::nullopt;
    // Half the sweep has the sine chord / diameter. With radius 10 a chord of 10 gives 60 degrees;
    // -10 gives -60, which is not swapped and so reads anticlockwise as 300. The test above keeps
    // the quotient within the range of arcsine.
    return TurnedOn(centre, start, 2 * arcsin(chord / diameter));
}

std::optional<Arc> ArcFrom3Points(Point first, Point second, Point through) {
    const auto circle = circ3pt(first, second, through);
    if (!circle) return std::nullopt;

    const Arc arc = Anticlockwise(circle->centre, first, second);
    const double via = angle(circle->centre, through);
    if (EndsMeet({arc.sweep.start, via}) || EndsMeet({via, arc.sweep.end})) return std::nullopt;
    // The arc runs anticlockwise from first to second if that passes the third point, otherwise
    // the other way round. With ends at 0 and 90 degrees and the point at 200, it becomes 90 to 0.
    return betweenang(via, arc.sweep) ? arc : Reversed(arc);
}

std::optional<Arc> ArcByEndsAndRadius(Point start, Point end, double radius) {
    const double halfChord = distance2(start, end) / 2;
    if (halfChord < Fuzz || halfChord > std::abs(radius)) return std::nullopt;

    const double rise = std::copysign(std::sqrt(Square(radius) - Square(halfChord)), radius);
    // From (0, 0) to (10, 0) with radius 13 the half chord is 5 and the rise 12, so the centre is
    // (5, 12) and the arc is the short one. Radius -13 puts the centre at (5, -12), and the same
    // anticlockwise reading gives the long one.
    const Point centre = pnt_polar(pnt_mean(start, end), angle(end, start) - HalfPi, rise);
    return Arc{{centre, std::abs(radius)}, {angle(centre, start), angle(centre, end)}};
}

// Ends apart are never joined by no angle, or by whole turns.
std::optional<Arc> ArcByEndsAndSweep(Point start, Point end, double sweep) {
    constexpr double FlatSine = 1e-5;
    const double chord = distance2(start, end);
    if (chord < Fuzz || std::abs(std::remainder(sweep, TwoPi)) < Fuzz) return std::nullopt;
    const double atChord = HalfPi - std::abs(sweep) / 2;  // the angle between the chord and a radius to its end
    const double sine = std::sin(std::abs(sweep));
    // At a half turn both sines vanish and the quotient would be 0 / 0, so the radius is taken as
    // half the chord. For 90 degrees and a chord of 10, atChord is 45 degrees and the radius 7.07.
    const double radius = std::abs(sine) <= FlatSine ? chord / 2 : chord * std::sin(atChord) / sine;

    const double from = angle(end, start) + (sweep > 0 ? atChord : -atChord);
    const Arc arc{{pnt_polar(start, from, -radius), radius}, {from, from + sweep}};
    return sweep < 0 ? Reversed(arc) : arc;
}

std::optional<Arc> ArcByEndsAndTangent(Point start, Point end, Point towards) {
    if (samepnt2(start, end, Fuzz) || samepnt2(start, towards, Fuzz)) return std::nullopt;
    const double tangent = angle(start, towards);
    // The centre lies where the normal to the tangent at the start meets the perpendicular
    // bisector of the chord. If the tangent runs along the chord these are parallel, and there is
    // no arc.
    const auto centre = intr_angang(start, pnt_mean(start, end), tangent + HalfPi, angle(end, start) + HalfPi);
    if (!centre) return std::nullopt;
    // The arc is clockwise when the end lies to the right of the tangent. Heading 90 degrees with
    // the end at 0, the difference wraps to 270, which is more than a half turn.
    return ArcTowards(*centre, start, end, WrapAngle(angle(start, end) - tangent) > Pi);
}

std::optional<Arc> CircleByRadius(Point centre, Point on) {
    const double radius = distance2(centre, on);
    if (radius == 0) return std::nullopt;
    return Arc{{centre, radius}, {}};
}

std::optional<Arc> CircleByDiameter(Point first, Point second) {
    return CircleByRadius(pnt_mean(first, second), second);
}

std::optional<Arc> CircleThrough(Point first, Point second, Point third) {
    const auto circle = circ3pt(first, second, third);
    if (!circle) return std::nullopt;
    return Arc{*circle, {}};
}

}  // namespace zk
