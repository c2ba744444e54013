/*
 * Condenses a line's fields into flag bits, so it has to run after those fields are set; changing
 * one later leaves the flags stale.
 */
#include "kernel/model/search/line_in_place.h"

#include <cmath>

#include "base/bits.h"
#include "kernel/model/linetypes/line_desc.h"
#include "kernel/records/set_number.h"
#include "kernel/records/style.h"

namespace zk {

void Summarize(LineInPlace& line) {
    const auto isFinite = [](const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    line.finiteInPlan = isFinite(line.line.from) && isFinite(line.line.to);
    line.thinPen = line.weight <= 1;
    line.solidPen = line.lineType == SolidLineType && line.penStyle == SolidWinLineType;
    line.drawnAlone = line.tag != HatchLineTag && !line.hasAttributes &&
                      !bittest(line.selectionBits, static_cast<int>(SelectionSet::Highlight));
    // finiteInPlan stays out of this, so a line with a NaN end can still be plain.
    line.plainPen = line.thinPen && line.solidPen && line.drawnAlone;
}

}  // namespace zk
