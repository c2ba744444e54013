// The two grids of the current layer, and snapping to a grid.
#pragma once

#include "geometry/box.h"
#include "geometry/matrix.h"
#include "kernel/model/pipe/draw_mode.h"
#include "kernel/records/drawing.h"

namespace zk {

struct GridFrame {
    Matrix matrix;  // from the grid to the view
    Matrix inverse;
};

GridFrame gridCalc(Point origin, double angle);

// The nearest point of the grid, at the same elevation. An axis without a spacing is left free.
[[nodiscard]] Point gridsnapto(Point p, Point spacing, const GridFrame& frame);

// The grid starts at `base`; in a parallel view, at the view's centre point.
[[nodiscard]] Point GridSnapPoint(Drawing& drawing, Point p, Point spacing, Point base, double angle);

enum class GridKind { Dots, Crosses };

// Both grids, and the mark at absolute zero if the user wants it.
void DrawGrid(Drawing& drawing, DrawMode mode);
// True when the user interrupted it. The error line tells when the dots are too close to be shown.
bool DrawOneGrid(Drawing& drawing, DrawMode mode, GridKind kind);
void DrawGridOrigin(Drawing& drawing, DrawMode mode);

// What DrawGrid puts into a part of the view, without a word and without interruption.
void RepairGrid(Drawing& drawing, const Box& area);

}  // namespace zk
