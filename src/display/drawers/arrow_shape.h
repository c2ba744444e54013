// A polyline with an arrowhead, as the plain entities that show it.
#pragma once

#include <optional>
#include <vector>

#include "kernel/model/polylines/arrow.h"
#include "kernel/records/entity.h"
#include "kernel/records/symbol.h"

namespace zk {

// A line, arc, circle, triangle or symbol reference in the coordinates of the polyline. It is not stored.
struct ArrowPart {
    TEntityRec ent;
    bool filled = false;  // in its own colour
};

// The head, and then the segments, of which the one at the head ends where it meets it. The sizes of the head are
// those in the drawing. Hidden segments are left out unless asked for, and a polyline without segments has no parts.
struct ArrowOptions {
    std::optional<TSymbolRec> symbol = {};  // of ArrowStyle::Symbol; without it there is no head
    bool hiddenSegments = false;
};
std::vector<ArrowPart> ArrowParts(const TEntityRec& polyline, const Arrowhead& head, const ArrowOptions& options = {});

}  // namespace zk
