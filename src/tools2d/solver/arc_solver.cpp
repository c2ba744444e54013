/*
 * Completes the measures of an arc from those that are known. Rules are applied in rounds, filling
 * empty measures from others already there, until a round adds nothing or a division by almost
 * zero makes the whole attempt fail. The arc runs clockwise from start to end, so the end angle is
 * the start angle less the sweep. A finished record yields an arc only when its points, angles and
 * sizes are all present.
 */
#include "tools2d/solver/arc_solver.h"

#include <utility>

#include "geometry/angles.h"
#include "geometry/plan/distance.h"

namespace zk {
namespace {

// The tangent has no limit at a quarter turn, which is half the sweep of a half circle; 1e20
// stands in for it there.
double tan_guarded(double a) {
    constexpr double Upright = 1e-10;
    constexpr double Endless = 1e20;
    return std::abs(std::cos(a)) < Upright ? Endless : std::tan(a);
}

// Where two rules give the same measure, the earlier one decides.
class Propagation : private ArcSolverRec {
public:
    explicit Propagation(const ArcSolverRec& known) : ArcSolverRec(known) {}

    // What one round finds may feed any rule in the next. The loop ends because a measure is set
    // only while it is empty, so the number of changes is limited.
    std::optional<ArcSolverRec> Run() {
        do {
            DeriveSizes();
            DerivePoints();
            DeriveDirections();
            DeriveFromCentre();
        } while (std::exchange(changed_, false) && !failed_);
        if (failed_) return std::nullopt;
        return static_cast<const ArcSolverRec&>(*this);
    }

private:
    // With radius 10 and sweep pi/2, one round gives length 15.71, tangent length 10 and chord
    // 14.14.
    void DeriveSizes() {
        Derive(sweep, length, radius, [this](double l, double r) { return Quotient(l, r); });
        Derive(length, sweep, radius, [](double a, double r) { return a * r; });
        Derive(radius, length, sweep, [this](double l, double a) { return Quotient(l, a); });
        Derive(tangentLength, radius, sweep, [](double r, double a) { return r * tan_guarded(a / 2); });
        Derive(radius, tangentLength, sweep, [this](double t, double a) { return Quotient(t, tan_guarded(a / 2)); });
        Derive(sweep, tangentLength, radius, [this](double t, double r) { return 2 * std::atan(Quotient(t, r)); });
        Derive(chord, radius, sweep, [](double r, double a) { return 2 * r * std::sin(a / 2); });
        Derive(radius, chord, sweep, [this](double c, double a) { return Quotient(c / 2, std::sin(a / 2)); });
        Derive(sweep, chord, radius, [this](double c, double r) { return 2 * arcsin(Quotient(c / 2, r)); });
    }

    void DerivePoints() {
        // The tangent point lies on the bisector of the sweep, so the ends are half a sweep to
        // either side. With the centre at (0,0), radius 5, sweep 120 degrees and tangent point
        // (10,0), start lies at 60 degrees and end at -60.
        if (centre && tangentPoint && sweep && radius && !start && !end) {
            const double middle = angle(*centre, *tangentPoint);
            Set(start, pnt_polar(*centre, middle + *sweep / 2, *radius));
            Set(end, pnt_polar(*centre, middle - *sweep / 2, *radius));
        }
        Derive(startAngle, centre, start, angle);
        Advance(start, centre, startAngle, radius, Sense::Along);
        Advance(end, centre, endAngle, radius, Sense::Along);
        Advance(centre, start, startAngle, radius, Sense::Against);
        Advance(centre, end, endAngle, radius, Sense::Against);
    }

    void DeriveDirections() {
        LinkAtRightAngles(startAngle, startDirection);
        LinkAtRightAngles(endAngle, endDirection);
        Advance(tangentPoint, start, startDirection, tangentLength, Sense::Along);
        // The tangent point lies ahead of the start but behind the end, so this direction is
        // followed backwards.
        Advance(tangentPoint, end, endDirection, tangentLength, Sense::Against);
    }

    void DeriveFromCentre() {
        Derive(endAngle, centre, end, angle);
        Derive(startAngle, centre, start, angle);
        Derive(endAngle, startAngle, sweep, std::minus());
        Derive(startAngle, endAngle, sweep, std::plus());
        Derive(sweep, startAngle, endAngle, std::minus());
        Derive(radius, centre, start, distance2);
        Derive(radius, centre, end, distance2);
    }

    template <class T, class Rule>
    void Derive(std::optional<double>& unknown, std::optional<T> first, std::optional<T> second, Rule rule) {
        if (!unknown && first && second) Set(unknown, rule(*first, *second));
    }

    enum class Sense : bool { Along, Against };
    void Advance(std::optional<Point>& unknown, const std::optional<Point>& from,
                 const std::optional<double>& direction, const std::optional<double>& distance, Sense sense) {
        if (unknown || !from || !direction || !distance) return;
        Set(unknown, pnt_polar(*from, *direction, sense == Sense::Along ? *distance : -*distance));
    }

    // Going clockwise, the direction of travel is a quarter turn less than the angle from the
    // centre: at 90 degrees, the top of the circle, it is 0.
    void LinkAtRightAngles(std::optional<double>& outward, std::optional<double>& travel) {
        if (travel && !outward) Set(outward, *travel + HalfPi);
        if (outward && !travel) Set(travel, *outward - HalfPi);
    }

    template <class T>
    void Set(std::optional<T>& unknown, T value) {
        unknown = value;
        changed_ = true;
    }

    double Quotient(double dividend, double divisor) {
        // A failure sticks. The 0 returned may still enter other measures in that round, but Run
        // then gives back no record at all.
        failed_ = failed_ || std::abs(divisor) < Fuzz;
        return failed_ ? 0 : dividend / divisor;
    }

    bool changed_ = false;
    bool failed_ = false;
};

}  // namespace

std::optional<Arc> ArcSolverRec::Solution() const {
    const bool placed = centre && start && end && tangentPoint && startAngle && endAngle;
    const bool sized = sweep && radius && tangentLength && chord && length;
    if (!placed || !sized) return std::nullopt;
    // The end angle goes first: from there to the start angle the same arc runs anticlockwise.
    return Arc{{*centre, *radius}, {*endAngle, *startAngle}};
}

std::optional<ArcSolverRec> ArcSolverPropagate(const ArcSolverRec& known) { return Propagation(known).Run(); }

}  // namespace zk
