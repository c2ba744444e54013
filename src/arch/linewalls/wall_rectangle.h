// A rectangle of walls drawn as lines: each face, centre and inner line is a rectangle of its own.
#pragma once

#include <array>
#include <vector>

#include "arch/linewalls/wall_faces.h"
#include "geometry/point.h"

namespace zk {

using Corners = std::array<Point, 4>;  // anticlockwise, the inside to the left of each side

// The same rectangle with every side moved inwards by the distance; outwards when it is negative.
Corners InsetRectangle(const Corners& corners, double distance);

// Which line of a wall a rectangle is.
enum class WallRingRole { InnerFace, OuterFace, Centre, InnerLine };

struct WallRing {
    double inset;  // from the drawn rectangle, inwards
    WallRingRole role;
};

// The rectangles of the wall kind about the drawn one. `outside`: the walls lie outside it (when drawn from one face)
// or the face-1 layer lies outside (centred cavity walls).
std::vector<WallRing> WallRectangleRings(const WallVars& walls, bool outside);

// Whether the walls are centred on the rectangle, and whether the side of a rectangle must be asked for.
bool RectangleWallsCentred(const WallVars& walls);
bool RectangleWallsNeedSide(const WallVars& walls);

// Which face takes the side style, from where the side was clicked: true for the outer face.
bool SideStyleOnOuterFace(const WallVars& walls, bool clickedOutside);

// Adds the rectangles as lines on the current layer; false at the first that is refused.
bool AddRectangleLineWalls(const Corners& corners, bool outside, bool sideOnOuter);

}  // namespace zk
