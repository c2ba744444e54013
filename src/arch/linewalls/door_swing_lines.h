// The plan of a door drawn into a wall of lines: its leaves or panels, its swing, and the outline of an overhead door.
// Pure plan geometry; the command gives each piece its style and elevations by its part.
#pragma once

#include <variant>
#include <vector>

#include "geometry/point.h"
#include "geometry/shapes.h"
#include "kernel/vars/wall_vars.h"

namespace zk {

struct DoorSettings {
    DoorSwingType type = DoorSwingType::Single;
    double swingAngle = 0;  // radians; of sliding and pocket doors, 90 degrees is fully open
    double leafThickness = 0;
    double height = 0;  // how far the outline of an overhead door reaches beyond it
    SwingMark swingMark = SwingMark::Arc;
    bool wallCut = true;
};

// What a piece is: a leaf or panel (from the base to the door height), the swing (flat), or the outline of a raised
// overhead door (flat and dashed).
enum class DoorPart { Leaf, Swing, Raised };

struct DoorPiece {
    std::variant<Segment, Arc> shape;
    DoorPart part;
};

// The door of the opening point1-point2 (the hinge at point 1) whose far face runs far1-far2. The side point gives the
// swing of hinged and folding doors; the last pick chooses the face of an overhead door.
std::vector<DoorPiece> PlanDoor(const DoorSettings& door, Point point1, Point point2, Point far1, Point far2,
                                Point side, Point lastPick);

}  // namespace zk
