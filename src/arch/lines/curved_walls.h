// Walls along an arc or a circle: concentric arcs for walls of lines, or wall objects that bend with it.
#pragma once

#include <vector>

#include "kernel/records/entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

// Which line of a wall of lines an arc is.
enum class WallLine { FirstFace, SecondFace, Inner };

struct WallArc {
    double radius;
    WallLine line;
};

// How the arc that the user drew stands to the wall.
enum class WallArcIs { Centre, Face };

// The arcs of a wall of lines about the drawn arc of radius `radius`, in the order in which they are added: the faces,
// then the centre line or the two inner faces. Radii that are not above 0 are among them.
std::vector<WallArc> WallArcRadii(const WallVars& walls, double radius, WallArcIs drawn, bool outside);

// The style of each wall line: the current one, marked as a wall line, with the side style on the exterior face.
TEntityStyleRec WallArcStyle(const TDrawingVars& vars, WallLine line, bool firstFaceIsExterior);

// Which face is the exterior one for a side point outside the arc or inside it.
bool FirstFaceIsExterior(const WallVars& walls, WallArcIs drawn, bool outside);

// The arcs of a wall of lines on the current layer, as one group. False at the first that is refused.
bool AddWallArcs(const TEntityRec& arc, WallArcIs drawn, bool outside);

// A wall object along the arc, on its inside or outside. A circle becomes two half circles.
bool AddCurvedWallObject(const TEntityRec& arc, bool inside);

}  // namespace zk
