// Cuts a segment into the pieces of a line type.
#pragma once

#include "base/function_ref.h"
#include "geometry/shapes.h"
#include "kernel/model/linetypes/line_desc.h"

namespace zk {

// A line with more periods than `most` is patterned only for that many around the place nearest to `focus`, and is
// solid before and after.
struct DashLimit {
    int most;
    Point focus;
};

// The segment must have a length in plan, and the spacing must be positive. A dot is a piece without length.
// `keepGoing` is asked after each period.
void CutIntoDashes(Segment segment, const line_desc& type, double spacing, const DashLimit& limit,
                   FunctionRef<void(Segment)> take, FunctionRef<bool()> keepGoing);

}  // namespace zk
