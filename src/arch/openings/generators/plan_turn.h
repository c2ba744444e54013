// Turns in the plan that keep whole right angles exact.
#pragma once

#include "geometry/matrix.h"
#include "geometry/point.h"

namespace zk {

// A turn about z by the angle, in radians, as setrotate gives it, but that a whole number of right angles, within a
// rounding of the angle, turns x and y onto each other to the bit: what it places from points on a grid then lies on
// that grid, as a door or window in a wall along y, or a leaf opened square, must for a move of it to be what a build
// where it went gives.
Matrix PlanTurn(double angle);
// The same about a point.
Matrix PlanTurnAbout(Point centre, double angle);

}  // namespace zk
