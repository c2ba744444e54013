// The window object: an opening in a wall, built from a window style.
#pragma once

#include <vector>

#include "arch/openings/messages.h"
#include "arch/openings/opening_body.h"
#include "arch/openings/styles/window_style_rec.h"
#include "geometry/plan/distance.h"

namespace zk {

class TWindowStyleObj;
struct OpeningFrame;

// What a window has that a door has not: sashes, muntins and glass, and units side by side.
struct WindowKind {
    using Style = TWindowStyleRec;
    using StyleObject = TWindowStyleObj;

    static Style Defaults(const Drawing&) { return {}; }
    // Its pieces, in the room that the last build of a door or window on this thread kept.
    static Pieces Generate(const Style& style, const OpeningFrame& frame);
    static Point SizeAround(const Style& style, Point sash);
    static double JambOverlap(const Style&) { return 0; }
    // A window is as wide as its span in plan.
    static double SpanWidth(Point start, Point end) { return distance2(start, end); }
    // A window drawn in plan by a symbol leaves the wall's lines at its end.
    static constexpr bool PlanSymbolLeavesWallLines = true;
    static void DropMissingSymbols(Drawing&, Style&) {}
    // In per cent.
    static int WidestOpen(const Style&) { return 255; }
    // A window stands as open as its style says.
    static bool KeepsItsOpening(int /*storedVersion*/) { return false; }
    static std::vector<const PartSymbol*> PartSymbols(const Style& style) { return {&style.symbol3d, &style.symbol2d}; }
    static constexpr OpeningRows Rows{msg::WindowStyleRow, msg::WindowOpenPlanRow, msg::WindowOpen3dRow, false};
};

extern template class TZKOpeningBody<WindowKind>;
using TZKWindow = TZKOpeningBody<WindowKind>;

inline std::optional<Point> WindowSymbolSize(std::string_view name, const TWindowStyleRec& style, Drawing& drawing) {
    return OpeningSymbolSize<WindowKind>(name, style, drawing);
}

}  // namespace zk
