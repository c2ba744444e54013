// The maths that pulls the cursor onto a ratio and onto a direction. Both work on its offset from the anchor.
#pragma once

#include "geometry/point.h"

namespace zk {

// Changes the width or the height so that width = ratio * height.
Point LockRatio(Point offset, double ratio);

struct AngleSnap {
    double start = 0;
    int divisions = 4;
    double spacing = 0;  // of the distances along a direction that is not the plain ortho's; 0 for any distance
};

Point SnapToAngle(Point offset, const AngleSnap& snap);

}  // namespace zk
