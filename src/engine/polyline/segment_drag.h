// The next segment of a polyline, as it follows the cursor.
#pragma once

#include <functional>

#include "engine/drags/preview.h"
#include "kernel/model/polylines/segments.h"

namespace zk {

class SegmentDrag final : public FigureDrag {
public:
    static constexpr DragMode CentreArc{60}, ThreePointArc{61}, TangentArc{62}, Closing{63};

    using SegmentAt = std::function<std::optional<BulgeSegment>(Point cursor)>;
    struct Guides {
        std::optional<Point> first;   // of a closed outline: a line leads back there from the end of the segment
        std::optional<Point> centre;  // and one there
    };

    SegmentDrag(DragMode mode, SegmentAt segmentAt, Guides guides)
        : FigureDrag(mode, {.ortho = Ortho{mode != TangentArc}}), segmentAt_(std::move(segmentAt)), guides_(guides) {}

    void Draw(Point cursor) const override {
        const auto segment = segmentAt_(cursor);
        if (!segment) return;
        const auto [from, to, bulge] = *segment;
        bulge == 0 ? DrawLine(from, to) : DrawDragArc(PvertBulgeToArc(from, to, bulge).ToArc());
        if (guides_.first) DrawLine(*guides_.first, to);
        if (guides_.centre) DrawLine(*guides_.centre, to);
    }

private:
    SegmentAt segmentAt_;
    Guides guides_;
};

}  // namespace zk
