/*
 * Works out angles from vectors and side lengths, brings them into one turn and tests them against
 * sweeps. The inverse functions end in arctan2, so its snapping of small components to 0 reaches
 * them too. fixangs and SweepDirections rest on angnormalize, which keeps a full turn apart from
 * 0; WrapAngle folds the two together.
 */
#include "geometry/angles.h"

#include "geometry/plan/distance.h"
#include "geometry/scalar.h"

namespace zk {
namespace {

constexpr double Negligible = 1e-6;

double Snapped(double component) { return std::abs(component) < Negligible ? 0 : component; }

}  // namespace

double arctan2(double dx, double dy) { return std::atan2(Snapped(dy), Snapped(dx)); }

Point SnappedDirection(Point v) { return {Snapped(v.x), Snapped(v.y)}; }

double arcsin(double x) {
    // Rounding can carry the cosine from vertex_angle slightly past 1, where the root below would
    // be of a negative number.
    if (std::abs(x) >= 1) return std::copysign(HalfPi, x);
    return arctan2(std::sqrt(1 - x * x), x);
}

double arccos(double x) { return HalfPi - arcsin(x); }

double vertex_angle(Point p1, Point corner, Point p2) {
    const double leg1 = distance2(corner, p1);
    const double leg2 = distance2(corner, p2);
    const double divisor = 2 * leg1 * leg2;
    if (divisor <= Negligible) return 0;
    return arccos((Square(leg1) + Square(leg2) - dist2sq(p1, p2)) / divisor);
}

double angnormalize(double a) {
    // Most lie within a turn of the range, where the remainder is the angle itself; none and a whole turn, the start
    // and end of a circle, come as they would from the remainder.
    if (a > 0 && a < TwoPi) return a;
    if (a == 0) return 0;
    if (a == TwoPi) return TwoPi;
    if (a < 0 && a > -TwoPi) return a + TwoPi;
    if (!std::isfinite(a)) return 0;
    // The remainder has the sign of a: -5 pi / 2 leaves -pi / 2, which becomes 3 pi / 2.
    const double rest = std::fmod(a, TwoPi);
    if (rest == 0) return a > 0 ? TwoPi : 0;
    return rest < 0 ? rest + TwoPi : rest;
}

double WrapAngle(double a) {
    const double normal = angnormalize(a);
    return normal < TwoPi ? normal : 0;
}

Sweep fixangs(Sweep sweep) {
    const double start = WrapAngle(sweep.start);
    const double end = angnormalize(sweep.end);
    // An end at or before the start moves a turn on: 3 pi / 2 to pi / 2 becomes 3 pi / 2 to 5 pi /
    // 2, and equal angles become a full turn.
    return {start, end > start ? end : end + TwoPi};
}

Sweep chkangs(Sweep sweep) { return std::abs(sweep.start - sweep.end) < Fuzz ? Sweep{0, TwoPi} : sweep; }

bool betweenang(double a, Sweep sweep) { return SweepDirections(sweep).Holds(a); }

SweepDirections::SweepDirections(Sweep sweep) : finite_(std::isfinite(sweep.start) && std::isfinite(sweep.end)) {
    if (!finite_) return;
    start_ = angnormalize(sweep.start);
    end_ = angnormalize(sweep.end);
    whole_ = std::abs(start_ - end_) < 2 * Fuzz;
}

bool SweepDirections::Holds(double a) const {
    if (!std::isfinite(a) || !finite_) return false;
    if (whole_) return true;
    // Directions before the start count a turn later, so an arc from 350 to 10 degrees runs to 370
    // and holds 5 as 365.
    const auto fromStartOn = [this](double direction) { return direction < start_ ? direction + TwoPi : direction; };
    return fromStartOn(angnormalize(a)) <= fromStartOn(end_);
}

bool ang_upsidedown(double a) {
    constexpr double OneDegree = 0.017453292;
    const double direction = WrapAngle(a);
    return direction > HalfPi + OneDegree && direction <= 3 * HalfPi + OneDegree;
}

}  // namespace zk
