/*
 * Cuts a line with the two pairs of parallel sides of a turned box and returns the shorter of the
 * two stretches.
 */
#include "dims/parts/box_crossing.h"

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"

namespace zk {

std::optional<Segment> LineThroughBox(Point corner1, Point corner2, double boxAngle, Point on, double direction) {
    std::optional<Segment> nearer;
    for (const double side : {boxAngle, boxAngle + HalfPi}) {
        const auto a = intr_angang(corner1, on, side, direction);
        const auto b = intr_angang(corner2, on, side, direction);
        // A pair without both crossings is passed over; if neither has them, the result is empty.
        if (!a || !b) continue;
        if (!nearer || dist2sq(*a, *b) < dist2sq(nearer->from, nearer->to)) nearer = Segment{*a, *b};
    }
    return nearer;
}

}  // namespace zk
