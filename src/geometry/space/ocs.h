// Object coordinate systems: DXF and DWG place a planar entity in a frame that follows from its extrusion direction.
#pragma once

#include "geometry/matrix.h"

namespace zk {

struct OcsAxes {
    Point x;
    Point y;
    Point z;
};

// The frame that the arbitrary axis rule gives a normal. Its z axis is the normal as it stands.
OcsAxes ArbitraryAxis(Point normal);

// From object to world coordinates.
Matrix OcsMatrixFromAxes(const OcsAxes& axes);

enum class ExtrusionClass { Plan = 0, PlanFromBelow = 1, General = 2 };

// An extrusion of no length counts as Plan.
ExtrusionClass ClassifyExtrusion(Point extrusion);

// From object to world coordinates; exact for the two plan classes.
Matrix OcsToWcsMatrix(Point extrusion);

// A transformation taken apart: scale, then turn about z, then move to the insertion point, then OcsToWcsMatrix.
struct OcsPlacement {
    Point normal;
    Point insertion;  // in object coordinates
    double rotation = 0;
    Point scales;  // z is negative when the transformation mirrors
};

OcsPlacement MatrixToOcs(const Matrix& m);

// The same for a block reference: one that mirrors keeps the normal of its z axis and takes a negative x scale, as
// readers of DXF expect a mirrored insert to be written.
OcsPlacement MatrixToInsert(const Matrix& m);

struct TextFrame {
    Point origin;
    Point scales;
    double angle = 0;  // 0 for text that is not parallel to the xy plane
};

TextFrame CalcTextFrame(const Matrix& textMatrix);

}  // namespace zk
