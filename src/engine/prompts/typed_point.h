// The questions that turn typed distances and angles into a point. All of them count along the turned axes.
#pragma once

#include "engine/command.h"
#include "engine/cursor/cursor.h"

namespace zk {

// In the drawing's input style.
Next AskTypedPoint(Action<Point> then);

// Takes from a snapped point what the lock says, and the rest from the anchor or from the keyboard.
std::optional<Next> AskLockedPoint(PointLock lock, Point anchor, Point snapped, Action<Point> then);

}  // namespace zk
