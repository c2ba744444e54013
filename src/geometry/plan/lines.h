// Points, lines and segments tested against each other in plan. Crossings have z = 0 unless stated.
#pragma once

#include <optional>

#include "geometry/point.h"
#include "geometry/shapes.h"

namespace zk {

// Where a point lies along a segment. Macros see the numbers.
enum class Along { BeyondEnd = -2, BeforeStart = -1, Inside = 0, AtStart = 1, AtEnd = 2 };

constexpr bool IsOnSegment(Along place) { return place >= Along::Inside; }

// Where the foot of p lies along a-b; how far p is from the line does not matter.
Along between(Point a, Point b, Point p, double tolerance);

enum class Sides { Opposite = -1, OnLine = 0, Same = 1 };

// How c and d lie against the line a-b.
Sides same_side(Point a, Point b, Point c, Point d);

// The tolerance applies to the cross product of b - a and d - c, so it is an area.
bool lines_parallel(Point a, Point b, Point c, Point d, double tolerance);

// In space, not in plan.
bool pnts_collinear(Point a, Point b, Point c);

// The line a x + b y = c.
struct LineEquation {
    double a = 0;
    double b = 0;
    double c = 0;
};

LineEquation line_coef(Point p1, Point p2);

// The crossing of the endless lines a-b and c-d, unless lines_parallel holds for them.
std::optional<Point> intr_lines_tol(Point a, Point b, Point c, Point d, double tolerance);
inline std::optional<Point> intr_lines(Point a, Point b, Point c, Point d) {
    return intr_lines_tol(a, b, c, d, Fuzz * Fuzz);
}

// The crossing of two lines given by a point and a direction, unless they are within 0.01 radian of parallel.
std::optional<Point> intr_angang(Point p1, Point p2, double direction1, double direction2);

// The crossing of the segments a-b and c-d, their ends included.
std::optional<Point> intr_segs(Point a, Point b, Point c, Point d, double tolerance);
inline std::optional<Point> interb(Point a, Point b, Point c, Point d) { return intr_segs(a, b, c, d, 0); }

// The same crossing, at the elevation that a-b has there.
std::optional<Point> intr_segs_z(Point a, Point b, Point c, Point d);

// a-b lengthened to cover c-d, when the two are parallel and touch.
std::optional<Segment> seg_merge(Point a, Point b, Point c, Point d, double tolerance);

}  // namespace zk
