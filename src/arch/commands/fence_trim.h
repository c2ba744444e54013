// The fence trim: the lines of walls that end inside a small fence are joined in collinear pairs, closing the gap
// between them, and the two walls whose ends lie inside it are welded.
#pragma once

#include <optional>

#include "geometry/shapes.h"

namespace zk {

// The record of StateId::FenceTrim.
struct FenceTrimArgs {
    bool eraseInside = false;  // what lies wholly inside the fence goes, once the lines are joined
    bool wallsToo = true;      // wall objects are welded too; then nothing is erased
};

// Of two collinear lines, the one that is kept, stretched over the other: its end nearest to the other takes the
// other's far end. Only x and y change.
Segment ExtendOver(Segment kept, const Segment& absorbed);

void RegisterFenceTrim();

}  // namespace zk
