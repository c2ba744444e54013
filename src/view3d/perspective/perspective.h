// The perspective from an eye and a target, and the command that sets it.
#pragma once

#include "geometry/point.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/view_vars.h"

namespace zk {

// The three view options as the drawing stores them: 2 keeps the target, 4 orbits it, 1 lets the keys pan. Without
// either of the first two the target is kept.
int PerspectiveOptionByte(const PerspectiveVars& perspective);
void SetPerspectiveOptionByte(PerspectiveVars& perspective, int byte);

// Option A, as the byte reads it.
inline bool KeepsTarget(const PerspectiveVars& perspective) {
    return perspective.keepTarget || !perspective.orbitTarget;
}

// The keys of the options: each changes the byte as the perspective command and the walk do.
enum class ViewOption { KeepTarget, OrbitTarget, KeysPan };
void ToggleViewOption(PerspectiveVars& perspective, ViewOption option);

// Makes the perspective from the eye to the target the current view, by the viewing angle or by the distance of the
// eye as the drawing says, and counts the perspective as set up.
void persp_from_points(Drawing& drawing, Point target, Point eye);

void RegisterPerspective();

}  // namespace zk
