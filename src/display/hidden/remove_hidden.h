// Hidden-line removal: each edge of the store is cut where faces in front of it cover it. What is left is drawn as 2D
// lines, and an edge that two faces share, or that lies exactly behind another, comes out once.
#pragma once

#include <vector>

#include "display/hidden/hide_store.h"

namespace zk {

// In the coordinates of the window, with z 0. `source` is the store's.
struct VisibleLine {
    int source = 0;
    Point from;
    Point to;
};

// With a window, the lines are cut to it.
std::vector<VisibleLine> RemoveHiddenLines(const HideStore& store, const std::optional<Box>& window);

}  // namespace zk
