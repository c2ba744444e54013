// Products of three points, and vectors of a given length.
#pragma once

#include <optional>

#include "geometry/point.h"

namespace zk {

inline constexpr Point UnitX{1, 0, 0};
inline constexpr Point UnitY{0, 1, 0};
inline constexpr Point UnitZ{0, 0, 1};

constexpr Point setpoint(double value) { return {value, value, value}; }

// The point that lies the fraction t of the way from a to b.
constexpr Point Lerp(Point a, Point b, double t) { return a + (b - a) * t; }

// (p1 - p0) . (p2 - p0) in plan.
constexpr double dotprod(Point p0, Point p1, Point p2) { return vec_dot(AtZ(p1 - p0, 0), AtZ(p2 - p0, 0)); }

// (p2 - p1) x (p3 - p2).
constexpr Point crossprod(Point p1, Point p2, Point p3) { return vec_cross(p2 - p1, p3 - p2); }

// Positive when the path through the three points turns anticlockwise in plan.
constexpr double crossz(Point p1, Point p2, Point p3) { return crossprod(p1, p2, p3).z; }

// The determinant with these rows.
constexpr double det3(Point a, Point b, Point c) { return vec_dot(a, vec_cross(b, c)); }

// Nothing for a vector too short to have a direction.
std::optional<Point> unitvec(Point v);

// A vector too short to have a direction stays as it is.
[[nodiscard]] inline Point vec_normalize(Point v) { return unitvec(v).value_or(v); }
[[nodiscard]] inline Point vec_setlen(Point v, double length) { return vec_normalize(v) * length; }

// v turned a quarter anticlockwise in plan.
[[nodiscard]] constexpr Point vec_perp(Point v) { return {-v.y, v.x, v.z}; }

inline bool IsFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Whether real_valid holds for each coordinate.
bool pnt_valid(Point p);

}  // namespace zk
