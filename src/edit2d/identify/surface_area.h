// The true area of 3D polygons, each measured in its own plane, less their voids.
#pragma once

#include "kernel/model/search/mode.h"

namespace zk {

struct AreaSum {
    double area = 0;       // of the triangles found
    bool complete = true;  // false when a polygon or one of its voids could not be cut into triangles
};

// Over the 3D polygons of at least three vertices that the search finds. A polygon that cannot be cut up is drawn in
// colour 14 with all its edges, as a warning; the stored entity stays as it is.
AreaSum SumPolygonAreas(TModeRec search);

// Writes the area on the error line, in the drawing's units for areas; an area of exactly 0 is not written.
void ShowAreaSum(double area);

}  // namespace zk
