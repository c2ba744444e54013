// Trims the lines of a wall against the walls that meet it: corners are mitred, and tees and crossings opened.
#pragma once

#include "arch/network/edge.h"
#include "arch/walls/wall_lines.h"

namespace zk {

// The lines along an edge of a wall, cleaned at both ends. One that lies wholly inside a junction has no length.
WallLines CleanedLines(const TArchEdge& edge);

// Whether the end meets one wall that runs straight on past it, as at a tee, and nothing else, so that the body of that
// wall covers the end.
bool EndsAgainstStraightWall(const TArchEdge& edge, End end);

}  // namespace zk
