// Wall objects joined where they meet: one ending against another as a T, two meeting at a corner, two crossing.
// Every point that a join moves is marked to join its neighbours, so that the faces are cleaned where they meet.
#pragma once

#include <span>
#include <vector>

#include "kernel/records/entity.h"

namespace zk {

// The stem's point at `end`, its first or its last, goes onto the line of the wall nearest to `pick`, which is split
// there when the point falls inside the segment clicked.
void WallTIntersection(const TEntityRec& stem, int end, Point pick);

// Each wall is given once for every one of its points inside the fence. The two wall ends inside it move to where the
// lines of their end segments cross; one wall with both ends inside is closed so.
void WallLIntersection(const std::vector<TEntityRec>& walls, std::span<const Point> fence);

struct WallSegment {
    TEntityRec wall;
    int segment = 0;  // from point `segment` to the next
};

// Each wall is split where the two segments cross, unless that is already one of its points.
void WallXIntersection(const WallSegment& first, const WallSegment& second);

}  // namespace zk
