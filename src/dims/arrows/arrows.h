// Arrows that point at what a text describes: a polyline that carries its arrowhead, or lines with a head of plain
// entities.
#pragma once

#include <vector>

#include "kernel/records/entity.h"
#include "kernel/vars/text_vars.h"

namespace zk {

// The head of an arrow of lines, for a last segment that ends at `tip`. `back` is the direction from the tip along
// the segment, and `size` the size of the head in the drawing.
struct LineArrowhead {
    std::vector<Segment> lines;
    std::optional<Arc> arc;  // of a half circle
    std::optional<Circle> circle;
    std::optional<std::array<Point, 3>> triangle;  // filled
    std::optional<Point> segmentEnd;               // where the last segment is to end now
};
LineArrowhead LineArrowheadOf(ArrowStyle style, Segment last, double back, double size, double ratio, bool filled);

void RegisterArrows();

}  // namespace zk
