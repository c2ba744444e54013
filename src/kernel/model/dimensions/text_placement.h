// Where the text of a dimension goes: in or above its line, off it when there is no room, or at the end of a leader.
#pragma once

#include <optional>

#include "kernel/model/dimensions/dimension_frame.h"
#include "kernel/model/dimensions/value_text.h"

namespace zk {

struct LabelPlace {
    Point start;  // of the value's base line
    double angle = 0;
    double lineGap = 0;               // the length left out of the middle of the dimension line
    bool aboveLine = false;           // and so to be read above it, whichever way up the dimension is seen
    std::optional<Segment> shoulder;  // from the last point of a leader
};

LabelPlace PlaceDimText(const DimensionFrame& frame, const ValueText& text);

}  // namespace zk
