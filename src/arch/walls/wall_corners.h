// Trims the lines of a wall against the walls that meet it: corners are mitred, and tees and crossings opened.
#pragma once

#include "arch/network/edge.h"
#include "arch/walls/wall_lines.h"

namespace zk {

// The lines along an edge of a wall, cleaned at both ends, and whether each end meets one wall that runs straight on
// past it, as at a tee, and nothing else, so that the body of that wall covers the end.
struct CleanedEdge {
    WallLines lines;  // one that lies wholly inside a junction has no length
    bool startCovered = false;
    bool finishCovered = false;
};
CleanedEdge CleanEdge(const TArchEdge& edge);

// Its lines alone.
WallLines CleanedLines(const TArchEdge& edge);

}  // namespace zk
