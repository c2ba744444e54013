// Endless lines that a command shows across the view while it works along them. They are painted with the feedback,
// so that no redraw can leave them behind or wipe them out.
#pragma once

#include <vector>

#include "geometry/shapes.h"
#include "kernel/records/drawing.h"

namespace zk {

// A drawing's slot: the lines through two points each, in plan.
struct ConstructionLines {
    std::vector<Segment> lines;
};

// Shows one line while it lives, or none.
class [[nodiscard]] ShownConstructionLine : Pinned {
public:
    ShownConstructionLine() = default;
    ~ShownConstructionLine() { Hide(); }

    void Show(Point a, Point b);
    void Hide();
    bool IsShown() const { return drawing_ != nullptr; }

private:
    Drawing* drawing_ = nullptr;
    Segment line_;
};

// Grey and dashed, as far as the view reaches.
void DrawConstructionLines(Drawing& drawing);

}  // namespace zk
