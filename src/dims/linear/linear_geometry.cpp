/*
 * Works out lengths, angles and points for linear dimensions from its arguments alone, keeping no
 * state between calls. Angles are in radians. The two functions for automatic runs belong
 * together: DropCloseAutoPoints thins the list in place, and NextAutoDimPoints then walks it by an
 * index that the caller holds.
 */
#include "dims/linear/linear_geometry.h"

#include <algorithm>
#include <cmath>

#include "dims/parts/box_crossing.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"

namespace zk {
namespace {

constexpr double ReadableSlack = 0.017453292;  // one degree

}  // namespace

double MeasuredLength(Point first, Point second, double lineAngle) {
    // The absolute value makes the order of the points irrelevant. Points (0, 0) and (3, 4) on a
    // line at angle 0 give 5 * 0.6 = 3.
    return std::abs(distance2(first, second) * std::cos(lineAngle - angle(second, first)));
}

double NormalizeTextAngle(double angle) {
    while (angle < 0) angle += TwoPi;
    while (angle >= TwoPi) angle -= TwoPi;
    // In degrees, 180 becomes 360 and then 0, and 270.5 becomes 90.5, while 90 and 272 stay as
    // they are.
    if (angle > HalfPi && angle <= 3 * HalfPi + ReadableSlack) angle += Pi;
    return angle >= TwoPi ? angle - TwoPi : angle;
}

Point FixDimLineDistance(Point first, Point second, Point onLine, const FixedLine& fixed) {
    Point foot;
    switch (fixed.direction) {
    case DimensionDirection::Horizontal: {
        // From the outer of the two points on the side where the line was given.
        const bool above = onLine.y > (first.y + second.y) / 2;
        const double outer = above ? std::max(first.y, second.y) : std::min(first.y, second.y);
        foot = {onLine.x, outer, onLine.z};
        break;
    }
    case DimensionDirection::Vertical: {
        const bool right = onLine.x > (first.x + second.x) / 2;
        const double outer = right ? std::max(first.x, second.x) : std::min(first.x, second.x);
        foot = {outer, onLine.y, onLine.z};
        break;
    }
    case DimensionDirection::Aligned: foot = project(first, second, onLine); break;
    case DimensionDirection::Rotated: foot = project(first, pnt_polar(first, fixed.givenAngle, 1), onLine); break;
    }
    // With points at y 0 and 10, a click at y 12 and a distance of 5, the foot lies at y 10,
    // `away` is 2 long and grows by 2.5, so the line goes to y 15.
    const Point away = onLine - foot;
    const double length = std::hypot(away.x, away.y);
    // A click on the foot itself gives no direction to move in and would divide by zero.
    if (length < Fuzz) return onLine;
    return AtZ(foot + away * (fixed.distance / length), onLine.z);
}

bool LinearTextFits(const LinearTextRoom& r) {
    const double tau = r.textAngle;
    const Point c1 = r.middle + sincos(r.textWidth / 2, tau) + sincos(1.5 * r.textHeight, tau - r.slant + HalfPi);
    const Point c2 = r.middle - sincos(r.textWidth / 2, tau) + sincos(1.5 * r.textHeight, tau - r.slant - HalfPi);

    const auto covered = LineThroughBox(c1, c2, tau, r.middle, r.lineAngle);
    const double extent = covered ? distance2(covered->from, covered->to) : 0;
    // Strictly less: a text covering 4 with terminators taking 1 does not fit a room of 5.
    return r.terminators + extent < r.room;
}

void DropCloseAutoPoints(std::vector<AutoDimPoint>& points, std::size_t first, double minDistance) {
    const double least = minDistance > 0 ? minDistance : 0.001;
    // Starts at 1 at the earliest, as each point needs one before it. After a removal `i` stays,
    // so the next point is compared with the same survivor: 0, 1, 2, 3 with a minimum of 1.5 leave
    // 0 and 2.
    for (std::size_t i = std::max<std::size_t>(first, 1); i < points.size();) {
        if (distance2(points[i].at, points[i - 1].at) < least) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

std::optional<AutoPair> NextAutoDimPoints(const std::vector<AutoDimPoint>& points, std::size_t& next, bool chain) {
    // Index 0 has no point before it, so a run starts with `next` at 1.
    if (next == 0 || next >= points.size()) return std::nullopt;
    const AutoPair pair{chain ? points[next - 1].at : points.front().at, points[next].at};
    ++next;
    return pair;
}

}  // namespace zk
