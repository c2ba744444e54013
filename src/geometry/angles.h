// Angles: radians, anticlockwise from the x axis. The routines that normalise take an angle that is not finite as 0.
#pragma once

#include <numbers>

#include "geometry/point.h"
#include "geometry/shapes.h"

namespace zk {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double HalfPi = Pi / 2;
inline constexpr double TwoPi = Pi * 2;

constexpr double degrees(double inRadians) { return inRadians * 180 / Pi; }
constexpr double radians(double inDegrees) { return inDegrees * Pi / 180; }

// The direction of (dx, dy), in -pi..pi. Note the order. A component below 1e-6 counts as 0, and (0, 0) gives 0.
double arctan2(double dx, double dy);
// The vector whose direction arctan2 works out: a component within 1e-6 of 0 counts as 0.
Point SnappedDirection(Point v);
inline double vec_angle(double dx, double dy) { return arctan2(dx, dy); }
inline double vec_angle(Point v) { return arctan2(v.x, v.y); }

// The direction from one point to another in plan, in -pi..pi.
inline double angle(Point from, Point to) { return vec_angle(to - from); }

// Arguments beyond -1..1 count as the limit.
double arcsin(double x);
double arccos(double x);

// The angle at a corner in plan, in 0..pi; 0 when a leg has no length.
double vertex_angle(Point p1, Point corner, Point p2);

// The vector in plan with this length and direction.
inline Point sincos(double length, double direction) {
    return {length * std::cos(direction), length * std::sin(direction)};
}

// The vector turned anticlockwise in plan.
inline Point Turned(Point v, double by) { return AtZ(sincos(v.x, by) + Point{-std::sin(by), std::cos(by)} * v.y, v.z); }

// The point at a distance from p, at p's elevation.
inline Point pnt_polar(Point p, double direction, double distance) { return p + sincos(distance, direction); }

// The same direction in 0..2 pi; a full turn stays a full turn.
[[nodiscard]] double angnormalize(double a);

// The same direction in 0..2 pi; a full turn becomes 0.
[[nodiscard]] double WrapAngle(double a);

// The same arc with 0 <= start < 2 pi and start < end <= start + 2 pi.
[[nodiscard]] Sweep fixangs(Sweep sweep);

// 0..2 pi for equal angles; any other sweep as it is.
[[nodiscard]] Sweep chkangs(Sweep sweep);

// Whether a direction lies on an arc, its ends included. Never true of an angle that is not finite.
bool betweenang(double a, Sweep sweep);

// The same for many directions on one arc, whose ends are brought into a turn once rather than for each.
class SweepDirections {
public:
    explicit SweepDirections(Sweep sweep);
    bool Holds(double a) const;

private:
    bool finite_;
    bool whole_ = false;  // its ends meet
    double start_ = 0, end_ = 0;
};

// Whether text at this angle would read upside down: beyond 91 degrees, up to 271.
bool ang_upsidedown(double a);

}  // namespace zk
