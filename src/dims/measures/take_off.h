// The take-off: the total length of the lines, arcs, circles and polylines that pass a filter, and the area that
// their heights give them.
#pragma once

#include <optional>

#include "kernel/records/entity.h"
#include "kernel/records/style.h"

namespace zk {

struct TakeOffPiece {
    double length = 0;  // in plan
    double height = 0;  // between its two elevations
};

// Nothing for the kinds that the take-off does not count.
std::optional<TakeOffPiece> TakeOffPieceOf(const TEntityRec& ent);

// Which entities count: those of the current layer or of all, and of the colour, pen line type and weight asked for.
struct TakeOffFilter {
    bool byColour = false;
    bool byLineType = false;
    bool byWeight = false;
    bool allLayers = false;
    int colour = 1;
    int lineType = 1;
    int weight = 1;

    bool Passes(const TEntityStyleRec& style) const {
        return (!byColour || style.colour == colour) && (!byLineType || style.lineType == lineType) &&
               (!byWeight || (style.weight & 0xFF) == weight);
    }
};

struct TakeOffTotals {
    double length = 0;
    double area = 0;       // each length times its height
    bool counted = false;  // whether any entity passed
};

// Over the current drawing. A break stops the sum where it stands.
TakeOffTotals SumTakeOff(const TakeOffFilter& filter);

void RegisterTakeOff();

}  // namespace zk
