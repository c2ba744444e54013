// Walking through a perspective: moving the eye and the target of the drawing's perspective by the steps that its
// settings hold. Each movement changes the settings only; the walk command shows the new perspective afterwards.
#pragma once

#include "engine/navigation/pan_zoom.h"
#include "geometry/point.h"
#include "kernel/vars/view_vars.h"

namespace zk {

class Drawing;

// Forward or back by the step, in plan: the heights stay. Unless the target is kept, it moves along.
void WalkForward(PerspectiveVars& perspective, const WalkVars& walk, bool forward);

// The target turns about the eye, to the right or to the left, by the turn step.
void WalkTurn(PerspectiveVars& perspective, const WalkVars& walk, bool right);

// Up, down and to either side. `vertical` and `sideways` are how far; a kept target stays, an orbited one is circled.
enum WalkDirection { WalkUp = 1, WalkDown = 2, WalkRight = 4, WalkLeft = 8 };
void WalkShift(PerspectiveVars& perspective, int directions, double vertical, double sideways);
void WalkShiftStep(PerspectiveVars& perspective, const WalkVars& walk, int directions);

// The eye on the sphere about the target: up or down, or round it, by an arc of `amount`.
enum class OrbitBy { Elevation, Azimuth };
Point WalkOrbit(OrbitBy by, bool positive, Point eye, double amount, Point target);

// The target tilts up or down about the eye by the tilt step.
void WalkTilt(PerspectiveVars& perspective, const WalkVars& walk, bool up);

// One step by the drawing's walk settings, and the perspective shown from there.
void Walk(Drawing& drawing, WalkStep step);

// Shows the drawing's perspective from its eye and target anew.
void SetPerspFromEyeTarget(Drawing& drawing);

// Turns the view so that the plane through the points faces the eye with P1 to P2 running across. False, with the view
// as it was, when the points lie on one line.
bool SetPlaneView(Drawing& drawing, Point p1, Point p2, Point p3, bool swapped = true);

// The plan view at its own scale and window, without any turn.
void ResetPlanView(Drawing& drawing);

void RegisterWalk();

}  // namespace zk
