// Reflecting entities across a line in plan.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

struct MirrorLine {
    Point first;
    Point second;  // differs from the first in plan
};

// What one reflection needs, worked out once for a whole selection.
struct MirrorSetup {
    MirrorLine line;
    Matrix matrix;              // entries that come out below 1e-6 are 0, so that an axis maps onto an axis
    bool keepReadable = false;  // texts are laid out anew, so that they read forwards
};

MirrorSetup SetupMirror(MirrorLine line, bool keepReadable);

// Across the line, in x and y; z stays.
Point MirrorPointXY(Point p, const MirrorLine& line);

// Changes the caller's record, which the caller writes back; its vertices, voids, hatch and attributes change in the
// store at once. The entity's mirror flag becomes the setup's `keepReadable`.
void MirrorEntity(TEntityRec& ent, const MirrorSetup& setup);

}  // namespace zk
