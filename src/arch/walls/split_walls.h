// Walls of several segments become one wall entity to each segment, as the drawing mode makes them.
#pragma once

#include "kernel/records/address.h"

namespace zk {

enum class EraseFirst : bool { No, Yes };
enum class ReportSplit : bool { No, Yes };

// The new walls follow each other where the old one stood in its layer, with its style, group and material. A wall of
// fewer than three points, or anything else, is left alone. Returns the number of walls that it became.
int SplitWallSegments(lgl_addr wall, EraseFirst erase = EraseFirst::No, ReportSplit report = ReportSplit::No);

}  // namespace zk
