/*
 * Builds points from typed numbers by chaining questions: each answer is captured by the next, and
 * the last one hands an offset to an action made by From. That action turns the offset by the
 * input angle, adds the origin and calls the caller's continuation. Helpers therefore work in
 * turned axes and need not know what the offset counts from.
 */
#include "engine/prompts/typed_point.h"

#include "engine/cursor/heading.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/messages.h"
#include "geometry/angles.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Takes an offset along the turned axes, and answers with the point that it leads to.
Action<Point> From(Point origin, Action<Point> then) {
    // Origin and angle are fixed when the question is put, so a later change of either does not
    // affect the answer.
    return [origin, then, turn = InputAngle(CurrentDrawing())](Point by) { return then(origin + Turned(by, turn)); };
}

Next AskAlong(double direction, Action<Point> offset) {
    return AskDistance(msg::RelativeDistance, 0,
                       [=](double distance) { return offset(Heading(direction) * distance); });
}

Next AskPolar(Msg distancePrompt, Msg anglePrompt, Action<Point> offset) {
    return AskDistance(distancePrompt, 0, [=](double distance) {
        return AskAngle(anglePrompt, 0, [=](double direction) { return offset(Heading(direction) * distance); });
    });
}

Next AskCartesian(Msg xPrompt, Msg yPrompt, Action<Point> offset) {
    return AskDistance(xPrompt, 0, [=](double x) {
        return AskDistance(yPrompt, 0, [=](double y) { return offset({x, y}); });
    });
}

// Further from the anchor than the snapped point is along an axis.
Next AskBeyond(Point axis, Point snapped, Action<Point> offset) {
    // The typed distance keeps the sign of the snapped side. With the X axis, a snapped offset of
    // (-5, 2) and distance 3, reach is -5 and the offset becomes (-8, 0).
    return AskDistance(msg::RelativeDistance, 0, [=, reach = vec_dot(snapped, axis)](double distance) {
        return offset(axis * (reach >= 0 ? reach + distance : reach - distance));
    });
}

}  // namespace

Next AskTypedPoint(Action<Point> then) {
    const InputVars& input = CurrentDrawing().Vars().input;
    const Action<Point> relative = From(Cursor().lastPoint, then);
    const Action<Point> absolute = From(input.origin, then);
    switch (input.style) {
    case InputStyle::AbsolutePolar: return AskPolar(msg::AbsoluteDistance, msg::AbsoluteAngle, absolute);
    case InputStyle::RelativeCartesian: return AskCartesian(msg::RelativeX, msg::RelativeY, relative);
    case InputStyle::AbsoluteCartesian: return AskCartesian(msg::AbsoluteX, msg::AbsoluteY, absolute);
    case InputStyle::DirectionDistance: return AskAlong(Cursor().direction, relative);
    case InputStyle::RelativePolar: break;
    }
    return AskPolar(msg::RelativeDistance, msg::RelativeAngle, relative);
}

std::optional<Next> AskLockedPoint(PointLock lock, Point anchor, Point snapped, Action<Point> then) {
    const Action<Point> offset = From(AtZ(anchor, snapped.z), then);
    // Undoes the turn that offset applies again. With a turn of 90 degrees, a difference of (3, 4)
    // is seen as (4, -3); lock X keeps (4, 0), which turns back to (0, 4).
    const Point seen = Turned(snapped - anchor, -InputAngle(CurrentDrawing()));
    switch (lock) {
    case PointLock::X: return offset({seen.x, 0});
    case PointLock::Y: return offset({0, seen.y});
    case PointLock::Direction: return AskAlong(vec_angle(seen), offset);
    case PointLock::XDistance: return AskBeyond({1, 0}, seen, offset);
    case PointLock::YDistance: return AskBeyond({0, 1}, seen, offset);
    case PointLock::AngleOffset:
        // The typed turn is added to the snapped direction: 30 degrees seen and 90 typed give 120,
        // along which the distance is then asked.
        return AskTurn(msg::AbsoluteAngle, HalfPi, [=](double by) { return AskAlong(vec_angle(seen) + by, offset); });
    case PointLock::None: break;
    }
    return then(snapped);
}

}  // namespace zk
