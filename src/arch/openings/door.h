// The door object: an opening in a wall, built from a door style.
#pragma once

#include <vector>

#include "arch/openings/messages.h"
#include "arch/openings/opening_body.h"
#include "arch/openings/styles/door_style_rec.h"
#include "geometry/plan/distance.h"

namespace zk {

class TDoorStyleObj;
struct OpeningFrame;

// What a door has that a window has not: leaves on hinges, a knob, and a swing.
struct DoorKind {
    using Style = TDoorStyleRec;
    using StyleObject = TDoorStyleObj;

    static Style Defaults(const Drawing& drawing);
    // Its pieces, in the room that the last build of a door or window on this thread kept.
    static Pieces Generate(const Style& style, const OpeningFrame& frame);
    static Point SizeAround(const Style& style, Point leaf);
    // How much narrower than the fixed width its span is: an overhead door whose leaf is a symbol overlaps its jambs.
    static double JambOverlap(const Style& style);
    // A door is as wide as its span in space.
    static double SpanWidth(Point start, Point end) { return distance3(start, end); }
    static constexpr bool PlanSymbolLeavesWallLines = false;
    // A knob whose symbol cannot be found is built as if the style asked for none.
    static void DropMissingSymbols(Drawing& drawing, Style& style);
    // In degrees: only hinged doors open further than square.
    static int WidestOpen(const Style& style);
    // Doors stored before their opening was kept with them stand open as their style says.
    static bool KeepsItsOpening(int storedVersion);
    static std::vector<const PartSymbol*> PartSymbols(const Style& style) {
        return {&style.symbol3d, &style.symbol2d, &style.knob.symbol};
    }
    static constexpr OpeningRows Rows{msg::DoorStyleRow, msg::DoorOpenPlanRow, msg::DoorOpen3dRow, true};
};

extern template class TZKOpeningBody<DoorKind>;
using TZKDoor = TZKOpeningBody<DoorKind>;

inline std::optional<Point> DoorSymbolSize(std::string_view name, const TDoorStyleRec& style, Drawing& drawing) {
    return OpeningSymbolSize<DoorKind>(name, style, drawing);
}

}  // namespace zk
