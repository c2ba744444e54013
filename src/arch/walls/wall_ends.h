// Moving the ends of walls, as the corner and clean-up tools do.
#pragma once

#include <optional>

#include "geometry/shapes.h"
#include "kernel/records/entity.h"

namespace zk {

// A segment at either end of a wall, where the wall may be trimmed or lengthened.
struct WallEndSegment {
    int segment = 0;  // from point `segment` to the next
    Segment line;
};

// The end segment of the wall beside which the point lies; nothing for a middle segment, or away from the wall.
std::optional<WallEndSegment> PickedWallEnd(const TEntityRec& wall, Point pick);

// The point that moves when the wall is trimmed on that segment: the free end of a longer wall, and for a wall of
// one segment the end other than the one that stays.
int WallPointToMove(int pointCount, int segment, bool keepsStart);

// The point at `index` moves to `to` in plan and keeps its height; the wall is stored and drawn again. False, with
// nothing changed, for a wall that is gone or on a locked layer.
bool MoveWallEnd(lgl_addr wall, int index, Point to);

// A copy of the wall from one point to another at its base height, the first segment bent by the bulge, turned over
// when asked, on the current layer and drawn. False when the layer refuses it.
bool AddWallLike(const TEntityRec& model, Point from, Point to, double bulge, bool turnOver,
                 const TEntityStyleRec& style);

}  // namespace zk
