// Showing what a command is building, before any of it is in the drawing.
#pragma once

#include <vector>

#include "base/scoped.h"
#include "kernel/records/entity.h"

namespace zk {

// A member of a state: what it shows leaves the screen however the state ends. A redraw wipes it out, so show it at
// every prompt. Coordinates are those of the view, and nothing is journalled.
class TemporaryFigure : Pinned {
public:
    TemporaryFigure() = default;
    ~TemporaryFigure() { Clear(); }

    // In place of what it showed before.
    void Show(std::vector<TEntityRec> parts);
    // Beside what it shows, for a figure that grows a part at a time.
    void Add(TEntityRec part);
    void Clear();

private:
    std::vector<TEntityRec> parts_;
};

}  // namespace zk
