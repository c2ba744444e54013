// The plan lines and the faces of a wall, worked out from its cleaned lines and its openings.
#pragma once

#include <vector>

#include "arch/objects/arch_object.h"
#include "arch/walls/wall_lines.h"

namespace zk {

struct WallOpening {
    OpeningCut cut;
    WallLines lines;  // over its span, the way the wall runs
};

// The wall along one of its edges.
struct WallPiece {
    EdgeShape edge;
    WallLines lines;
    bool covered = false;
    double startGap = 0;  // by how much its plan lines stop short of an opening at either end
    double finishGap = 0;
    std::vector<WallOpening> openings = {};  // those that begin on it
    bool startCovered = false;               // it ends against a wall that runs straight on, as at a tee
    bool finishCovered = false;
};

struct WallSection {
    double bottom = 0;
    double top = 0;
    std::size_t capLine = FirstFace;  // the positions whose looks caps and the sides of openings take
    std::size_t openingLine = FirstFace;
    bool model = true;           // the panels and outlines too, and not only the plan; else only their box
    bool boxBarePanels = false;  // with the model, only the box of the panels that have no voids
};

// `look` is the position, in WallLines, of the line that it is drawn like.
struct WallPlanLine {
    Segment line;
    std::size_t look;
};

struct WallFace {
    std::vector<Point> corners;
    std::size_t look;
    std::vector<std::vector<Point>> voids = {};
};

struct WallShape {
    std::vector<WallPlanLine> plan;
    std::vector<WallFace> panels;    // of four corners
    std::vector<WallFace> outlines;  // the top and the bottom
    Box model;  // without the model, the box of every corner of its panels and outlines; else of the bare panels boxed
};

// There is at least one piece, and all have the same number of lines.
WallShape ShapeWall(std::span<const WallPiece> pieces, const WallSection& section);
// The room of a shape's plan lines, once they are added, for the next shape to take: a drawing's walls take room for
// them once.
void GiveBackPlanRoom(std::vector<WallPlanLine>&& plan);
// Empty but for the room given back last on this thread, if the thread's next shape has not taken it.
std::vector<WallPlanLine> PlanRoom();

}  // namespace zk
