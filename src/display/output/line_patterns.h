// Pen line types in the form that a canvas wants.
#pragma once

#include <set>
#include <vector>

#include "kernel/model/linetypes/line_desc.h"
#include "platform/canvas/canvas.h"

namespace zk {

struct LinePattern {
    LineCap cap = LineCap::Round;
    std::vector<int> dashes;

    auto operator<=>(const LinePattern&) const = default;
};

// The type's proportions, stretched to a period of so many device units.
LinePattern ScaledPattern(const TWinLineDesc& type, int period);

// Keeps each pattern once, for as long as the list lives.
class TWinLineList {
public:
    const LinePattern* AddUnique(LinePattern pattern) { return &*patterns_.insert(std::move(pattern)).first; }

private:
    std::set<LinePattern> patterns_;
};

}  // namespace zk
