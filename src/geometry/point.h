// A point or vector in space, and its arithmetic.
#pragma once

#include <cmath>

namespace zk {

// Lengths below this count as zero where a routine is given no tolerance.
inline constexpr double Fuzz = 1e-12;

#pragma pack(push, 1)  // points lie inside file records
struct Point {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr bool operator==(const Point&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(Point) == 24 && alignof(Point) == 1);

using TPointRec = Point;

// A point in homogeneous coordinates.
struct WeightedPoint {
    Point point;
    double weight = 1;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Point operator-(Point v) { return {-v.x, -v.y, -v.z}; }
constexpr Point operator*(Point v, double factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
constexpr Point operator*(double factor, Point v) { return v * factor; }
constexpr Point operator/(Point v, double divisor) { return {v.x / divisor, v.y / divisor, v.z / divisor}; }
constexpr Point& operator+=(Point& a, Point b) { return a = a + b; }
constexpr Point& operator-=(Point& a, Point b) { return a = a - b; }

// The same place in plan, at another elevation.
constexpr Point AtZ(Point p, double z) { return {p.x, p.y, z}; }

constexpr Point pnt_mean(Point a, Point b) { return (a + b) * 0.5; }

constexpr double vec_dot(Point a, Point b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Point vec_cross(Point a, Point b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double vec_len(Point v) { return std::sqrt(vec_dot(v, v)); }

}  // namespace zk
