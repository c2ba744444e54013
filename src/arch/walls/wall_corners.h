// Trims the lines of a wall against the walls that meet it: corners are mitred, and tees and crossings opened.
#pragma once

#include "arch/network/edge.h"
#include "arch/walls/wall_lines.h"

namespace zk {

// The lines along an edge of a wall, cleaned at both ends. One that lies wholly inside a junction has no length.
WallLines CleanedLines(const TArchEdge& edge);

}  // namespace zk
