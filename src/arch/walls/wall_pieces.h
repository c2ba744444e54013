// A wall object cut at points of one of its segments: split in two there, or with a piece of the segment taken out.
// A curved segment keeps its circle on both sides of a cut.
#pragma once

#include <optional>

#include "kernel/records/entity.h"

namespace zk {

// The wall keeps its points up to the segment and ends at `at`; a new wall, right behind it in its layer, runs from
// there over the rest. Both join others at `at`. False when the new wall could not be added: then nothing changed.
bool SplitWallAt(TEntityRec& wall, int segment, Point at);

// Takes out the part of the segment from `from` to `to`, the first the nearer to its start; either may be an end of the
// segment. What is left on each side stays a wall when it has a length: the wall keeps the part before, and the part
// after becomes a new wall right behind it, which is returned. With nothing left, the wall is deleted. The points keep
// the elevation of the segment. Both are drawn again.
std::optional<TEntityRec> RemoveWallPiece(TEntityRec& wall, int segment, Point from, Point to);

}  // namespace zk
