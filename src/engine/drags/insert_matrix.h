// Where a symbol goes, by the current drawing's placement settings.
#pragma once

#include <optional>

#include "geometry/matrix.h"

namespace zk {

// The elevation at which symbols are placed.
double DefaultInsertZ();

// Whether symbols are being placed at a size on paper.
bool PlacesByPlotScale();

// While Ctrl is held it mirrors about the y axis, and while Shift is held about the x axis.
Matrix MirrorByKeys();

// What a symbol stands on.
struct Footing {
    double z = 0;
    Matrix tilt = {};  // turns the plan into its slope, if the drawing says that symbols tilt
};

// The first polygon of the drawing that holds the point in plan.
std::optional<Footing> FindPolygonUnderPoint(Point point);

// A preview looks for no polygon, and is enlarged by the plot scale, which a reference leaves to its drawer.
enum class PlacingFor : bool { Reference, Drag };

// From a symbol's coordinates to the drawing's, so that its base point lands on the insertion point.
Matrix BuildInsertMatrix(Point basePoint, Point insertionPoint, double angle, PlacingFor use = PlacingFor::Reference);

}  // namespace zk
