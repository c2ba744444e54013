/*
 * Measures along lines and arcs by distance from their start, and finds where two of them meet.
 * PlaceOf and At convert between points and places, and Covers and the crossing tests build on
 * them. EdgeCrossings sorts the pairs: two lines meet within the tolerance distance, while pairs
 * with an arc are solved exactly, or loosely when gaps are bridged. The loose tests first
 * intersect whole circles and endless lines, then keep the points that both edges nearly reach.
 */
#include "engine/polyline/trace_edge.h"

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/scalar.h"

namespace zk {
namespace {

constexpr double LooseGap = 10;
constexpr double LooseGapPerRadius = 1e-6;
constexpr double LooseReach = 100;  // beyond the ends of a line
constexpr double LooseOvershoot = radians(2);
constexpr double WholeCircleSweep = radians(1);  // ends that are nearer than this count as joined

// The gap is 10 up to a radius of ten million and grows beyond that: a radius of 20,000,000 gives
// 20.
double LooseGapAt(double radius) { return std::max(radius * LooseGapPerRadius, LooseGap); }

Crossings EitherSide(Point middle, double direction, double distance) {
    Crossings points;
    points.Add(pnt_polar(middle, direction, distance));
    // A distance of 0 means that the two touch, and the one point must not be listed twice.
    if (distance > 0) points.Add(pnt_polar(middle, direction, -distance));
    return points;
}

Crossings LineCircleTolIntersect(const TraceEdge& line, const Circle& circle) {
    const Point foot = line.At(line.PlaceOf(circle.centre));
    const double gap = LooseGapAt(circle.radius);
    const double away = distance2(foot, circle.centre);
    if (away > circle.radius + gap || circle.radius < gap || line.Length() <= LooseGap) return {};

    const bool touches = std::abs(away - circle.radius) <= gap;
    return EitherSide(foot, line.Direction(0, 1), touches ? 0 : std::sqrt(Square(circle.radius) - Square(away)));
}

Crossings CircleCircleTolIntersect(const Circle& a, const Circle& b) {
    const double gap = LooseGapAt(mean(a.radius, b.radius));
    const double apart = distance2(a.centre, b.centre);
    const double outside = apart - (a.radius + b.radius), inside = std::abs(a.radius - b.radius) - apart;
    // Circles with nearly the same centre leave here, before the division by the distance between
    // the centres.
    if (apart < gap || outside > gap || inside > gap || std::min(a.radius, b.radius) < gap) return {};

    // The distance from a's centre to the chord that the crossings share. Two circles of radius
    // 100 that are 120 apart give 60 along and 80 across.
    const double along = (Square(apart) + Square(a.radius) - Square(b.radius)) / (2 * apart);
    const double across = std::max(outside, inside) >= -gap ? 0 : std::sqrt(std::abs(Square(a.radius) - Square(along)));
    const double direction = angle(a.centre, b.centre);
    return EitherSide(pnt_polar(a.centre, direction, along), direction + HalfPi, across);
}

bool ReachesLoosely(const TraceEdge& edge, Point p) {
    const auto& arc = edge.AsArc();
    if (arc && arc->sweep.end - arc->sweep.start > TwoPi - WholeCircleSweep) return true;
    // Two degrees at radius 1000 are about 35 units.
    const double reach = arc ? LooseOvershoot * arc->circle.radius : LooseReach;
    const double place = edge.PlaceOf(p);
    return place >= -reach && place <= edge.Length() + reach;
}

// The second is an arc.
Crossings LooseCrossings(const TraceEdge& a, const TraceEdge& b) {
    const Circle& circle = b.AsArc()->circle;
    Crossings kept;
    for (const Point p :
         a.AsArc() ? CircleCircleTolIntersect(a.AsArc()->circle, circle) : LineCircleTolIntersect(a, circle)) {
        if (ReachesLoosely(a, p) && ReachesLoosely(b, p)) kept.Add(p);
    }
    return kept;
}

Crossings LineCrossing(const TraceEdge& a, const TraceEdge& b, const TraceTolerance& tolerance) {
    const auto p = intr_lines_tol(a.Ends().from, a.Ends().to, b.Ends().from, b.Ends().to, Square(tolerance.pixelSize));
    Crossings points;
    // The crossing may lie beyond the ends: at a distance of 5, one that is 4 past the end of a
    // line still counts.
    if (p && a.Covers(*p, tolerance.distance) && b.Covers(*p, tolerance.distance)) points.Add(*p);
    return points;
}

}  // namespace

// The ends must differ in plan, because PlaceOf and At divide by the length.
TraceEdge::TraceEdge(const Segment& line)
    : ends_{AtZ(line.from, 0), AtZ(line.to, 0)}, length_(distance2(line.from, line.to)) {}

TraceEdge::TraceEdge(const Arc& arc) : arc_({{AtZ(arc.circle.centre, 0), arc.circle.radius}, fixangs(arc.sweep)}) {
    length_ = arc.circle.radius * (arc_->sweep.end - arc_->sweep.start);
    // At needs the arc, and the far end needs the length, so the ends are worked out last.
    ends_ = {At(0), At(length_)};
}

double TraceEdge::PlaceOf(Point p) const {
    if (!arc_) return vec_dot(p - ends_.from, ends_.to - ends_.from) / length_;
    const auto& [circle, sweep] = *arc_;
    // Measured from the middle of the arc, so that points off either end get the nearer place. On
    // an arc from 0 to 90 degrees with radius 100, a point at 350 degrees lies at about -17, not
    // far beyond the end.
    return length_ / 2 + circle.radius * std::remainder(angle(circle.centre, p) - mean(sweep.start, sweep.end), TwoPi);
}

Point TraceEdge::At(double place) const {
    if (!arc_) return ends_.from + (ends_.to - ends_.from) * (place / length_);
    return pnt_polar(arc_->circle.centre, arc_->sweep.start + place / arc_->circle.radius, arc_->circle.radius);
}

bool TraceEdge::Covers(Point p, double tolerance) const {
    return samepnt2(At(std::clamp(PlaceOf(p), 0.0, length_)), p, tolerance);
}

double TraceEdge::Direction(double place, double step) const {
    const double onward =
        arc_ ? arc_->sweep.start + (place + step / 2) / arc_->circle.radius + HalfPi : angle(ends_.from, ends_.to);
    return step < 0 ? onward + Pi : onward;
}

Crossings EdgeCrossings(const TraceEdge& a, const TraceEdge& b, const TraceTolerance& tolerance) {
    // Swaps a mixed pair so that the arc comes second, which the code below and LooseCrossings
    // rely on.
    if (!b.AsArc()) return a.AsArc() ? EdgeCrossings(b, a, tolerance) : LineCrossing(a, b, tolerance);
    if (tolerance.bridgesGaps) return LooseCrossings(a, b);
    if (a.AsArc()) return intr_arcarc(*a.AsArc(), *b.AsArc(), tolerance.pixelSize);
    return intr_linarc(*b.AsArc(), a.Ends(), Reach::Segment, tolerance.pixelSize);
}

}  // namespace zk
