// What follows the cursor while a point is asked for. A command sets it up in Prompt, before the question; the answer
// clears it.
#pragma once

#include <memory>

#include "engine/cursor/drag.h"
#include "kernel/records/drawing.h"

namespace zk {

// A drawing's slot.
struct RubberBand {
    Point anchor;  // follows the last point entered
    bool line = false;
    bool box = false;
    std::optional<int> colour;  // of the line; the current colour otherwise
    std::shared_ptr<Drag> drag;
    std::shared_ptr<Drag> textCursor;  // shown in place of the cross hairs

    DragMode Mode() const { return drag ? drag->Mode() : DragMode::None; }
    bool IsActive() const { return line || box || drag; }

    // Something is being carried around, as opposed to being stretched from the anchor.
    bool IsCarrying() const;
};

inline RubberBand& Rubber(Drawing& drawing = CurrentDrawing()) { return drawing.Get<RubberBand>(); }

void SetRubberLine(Point anchor);
void SetRubberBox(Point anchor);

template <std::derived_from<Drag> D, class... Args>
void SetDrag(Args&&... args) {
    Rubber().drag = std::make_shared<D>(std::forward<Args>(args)...);
}

// The anchor stays. The second also leaves what is being carried.
void ClearRubberBand();
void ClearRubberBandKeepDrag();

// Whether Shift and Ctrl mirror what is being dragged, and so mean nothing to a click.
bool IsDistanceDragMode(Drawing& drawing);

}  // namespace zk
