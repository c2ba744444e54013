// Where an opening cuts the parallel lines of a wall drawn as lines: the pieces that stay, the jambs across the wall,
// and the pocket of a pocket door. Pure plan geometry; the lines come ordered across the wall.
#pragma once

#include <optional>
#include <vector>

#include "geometry/point.h"
#include "geometry/shapes.h"

namespace zk {

struct WallCutInput {
    std::vector<Segment> lines;  // face A, the inner lines, face B; all running the same way
    Point point1, point2, side;  // the ends of the opening, and a point on its near side
    double width = 0;            // of the wall, for the doubt test
    double widening = 0;         // at both ends; 0 widens nothing
    bool pocket = false;         // a pocket for a door that slides into the wall at point 1's end
    double jambWidth = 0;        // and what shapes the pocket
    bool jambsInside = false;
    double leafThickness = 0;
    bool cavityOpen = false;  // the jambs of a four-line wall stop at the cavity
};

struct WallCutPlan {
    std::vector<Segment> kept;     // of each line, the piece that keeps its start
    std::vector<Segment> added;    // of each line, the piece that runs on to its end
    Segment jamb1, jamb2;          // across the wall at the ends of the kept and of the added pieces
    std::vector<Segment> extra;    // pocket lines and the second jambs of an open cavity
    bool keptEndsAtPoint1 = true;  // the kept pieces end at point 1's end of the opening
    bool nearIsB = false;          // face B is nearer the side point
    bool doubtful = false;         // point 1 lies far from the wall
    Point near1, near2, far1, far2;
};

WallCutPlan PlanWallCut(const WallCutInput& cut);

// How far the first pick may lie from a face, in wall widths, before the cut is doubted.
inline constexpr double DoubtWidths = 1.5;

}  // namespace zk
