// From picked points to a dimension record. It takes a copy of every setting, so later changes leave it alone.
#pragma once

#include <optional>
#include <string>

#include "geometry/shapes.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/vars/dimension_vars.h"

namespace zk {

// A dimension between two points, whose line passes through the third. It is not stored.
TEntityRec BuildDimensionRecord(Drawing& drawing, Point first, Point second, Point onLine);
inline TEntityRec calcdim(Point first, Point second, Point onLine) {
    return BuildDimensionRecord(CurrentDrawing(), first, second, onLine);
}

// The lines of a dimension, as the linear dimension command shows them.
struct LinearDimensionLines {
    Segment line;               // from the foot of the first point to that of the second
    double lineAngle = 0;       // of that segment
    double extensionAngle = 0;  // from the second point to its foot
    Segment firstExtension;
    Segment secondExtension;
};

struct LinearDimensionRequest {
    Point first;
    Point second;
    Point onLine;
    double lineAngle = 0;
    std::optional<DimensionRun> run;  // that the dimension continues
    Point basePoint;                  // of the run; a chain without an increment counts from it
    std::int32_t tag = 0;             // becomes dmrefval
};

struct LinearDimension {
    TEntityRec ent;
    LinearDimensionLines lines;
};

// Also switches the drawing's `keepCurrentStyle` on, until the dimension menu is left.
LinearDimension ComputeLinearDimensionGeometry(Drawing& drawing, const LinearDimensionRequest& request);

struct LinearDimensionValue {
    LinearDimensionLines lines;
    double distance = 0;   // between the two points, along the dimension line
    double fromFirst = 0;  // likewise from the point picked first; the lower limit while limits are shown
    std::string text;      // of `fromFirst`
};

// Also keeps the distance from the point picked first in the record.
LinearDimensionValue ComputeLinearDimensionValue(TEntityRec& ent);

}  // namespace zk
