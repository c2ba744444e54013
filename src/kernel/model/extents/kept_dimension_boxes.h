// The boxes that the window tests have worked out of dimensions, kept so that the next window need not read a
// dimension whole and lay out its text again.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "base/scoped.h"
#include "base/signal.h"
#include "geometry/box.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

// A dimension's boxes as the window tests of a plain plan judge it: the box of its points, and its plain extents,
// which lay out its text and are measured only for a window that holds its points.
struct DimensionBoxes {
    Box points;
    std::optional<Box> extents;
};

// Kept by address, each until its dimension is changed or deleted, and all of them until anything changes that the
// layout of a dimension's text reads: the drawing's variables, the scale that a text is shown at, the preferences and
// the font table. The store announces every change of an entity, as the display list, which keeps the dimensions'
// strokes, also relies on.
class KeptDimensionBoxes : Pinned {
public:
    explicit KeptDimensionBoxes(Drawing& drawing);

    // Forgets every box where what they were worked out with has changed since the last call. A walk that changes
    // nothing calls it before it finds or keeps any.
    void Check();
    std::optional<DimensionBoxes> Find(lgl_addr dimension) const;
    void Keep(lgl_addr dimension, const DimensionBoxes& boxes) { boxes_[dimension] = boxes; }

private:
    // What a dimension's text is laid out with, beside its record.
    struct Circumstances {
        std::uint64_t store = 0;  // the store's serial
        int profile = 0;          // its switches: the preferences and the font table go with the profile
        int fontTable = 0;        // its restarts
        bool leadingZero = false;
        double shownScale = 0;  // of a text that is sized for the plot
        TDrawingVars vars;

        bool operator==(const Circumstances&) const = default;
    };

    Circumstances Now() const;

    Drawing& drawing_;
    std::optional<Circumstances> circumstances_;
    std::unordered_map<lgl_addr, DimensionBoxes> boxes_;
    Subscription edits_;
};

}  // namespace zk
