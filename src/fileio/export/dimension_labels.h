// Where a dimension's labels stand as they are drawn: what a DXF file gives as the middle of a dimension's text.
#pragma once

#include <cmath>
#include <optional>

#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

struct GeneratedPart;
struct TextCorners;

// The middle of the box round a dimension's labels as they are drawn, its value and its tolerances together. The box
// is taken along the lines of the first label, so that a turned text is boxed along its own lines and not across the
// plan.
class LabelsMiddle {
public:
    // A part of the dimension's, which counts where it is a label that shows.
    void Add(const GeneratedPart& part);
    // Nothing where no label was drawn.
    std::optional<Point> Middle() const;

private:
    struct Frame {
        Point origin, along, up;
    };
    std::optional<Frame> frame_;
    Point low_{HUGE_VAL, HUGE_VAL, 0};
    Point high_{-HUGE_VAL, -HUGE_VAL, 0};
};

// That of a dimension as the drawing draws it, in world coordinates.
std::optional<Point> DimensionLabelsMiddle(Drawing& drawing, const TEntityRec& dimension);

}  // namespace zk
