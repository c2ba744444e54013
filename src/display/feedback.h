// The cursor, the rubber band and the drag: painted afresh at each move, and never erased.
//
//     const Feedback feedback(drawing);
//     DrawLineSeg(colour, 1, DrawMode::Drag, anchor, cursor);
//
// Any change to the picture takes the feedback away, so paint it again before waiting for input.
#pragma once

#include "display/output/canvas_output.h"
#include "kernel/journal/journal.h"

namespace zk {

// Removes the last feedback. While it lives, lines and new pipes of the drawing paint the next, and are not journalled.
class [[nodiscard]] Feedback {
public:
    explicit Feedback(Drawing& drawing);

    // For what is measured in pixels.
    Canvas& Pixels() const { return canvas_; }

private:
    Canvas& canvas_;
    CanvasOutput output_;
    Redirection redirection_;
    Unrecorded pause_;
};

inline void RemoveFeedback(Drawing& drawing) { const Feedback none(drawing); }

}  // namespace zk
