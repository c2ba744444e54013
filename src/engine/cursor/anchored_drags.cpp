/*
 * Draws arrows and boxes between the rubber band's anchor and the cursor, and decides whether a
 * selection box selects by crossing. The box asks the same question when it is drawn and when the
 * cursor moves, so its dashes and the reported words agree.
 */
#include "engine/cursor/anchored_drags.h"

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/figures.h"
#include "engine/cursor/messages.h"
#include "engine/cursor/rubber_band.h"
#include "engine/menu/function_keys.h"
#include "engine/menu/messages.h"
#include "geometry/angles.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

// The remainder lies within an eighth of a turn either way: a cursor angle of 80 degrees gives
// -10.
double GridAngle() { return std::remainder(CursorAngle(CurrentDrawing()), HalfPi); }

bool BoxSelectsByCrossing(Point from, Point to, double angle) {
    // Turning the diagonal back by the box's angle measures leftwards along its own sides, not
    // along the screen.
    const bool leftwards = Turned(to - from, -angle).x < 0;
    return CurrentDrawing().Vars().selection.crossing || (leftwards && Prefs().automaticCrossingSelection);
}

void AxisArrowsDrag::Draw(Point cursor) const {
    const Point anchor = Rubber().anchor;
    DrawArrowLine(anchor, {cursor.x, anchor.y});
    DrawArrowLine(anchor, {anchor.x, cursor.y});
}

void ArrowDrag::Draw(Point cursor) const { DrawArrowLine(Rubber().anchor, cursor); }

void GridBoxDrag::Draw(Point cursor) const { DrawOutline(BoxBetween(Rubber().anchor, cursor, GridAngle())); }

SelectionBoxDrag::SelectionBoxDrag(Sides sides)
    : Drag(sides == Sides::AlongGrid ? DragMode::GridSelectionBox : DragMode::SelectionBox) {}

// The mode chosen in the constructor is the only record of which sides the box has.
double SelectionBoxDrag::Angle() const { return Mode() == DragMode::GridSelectionBox ? GridAngle() : 0; }

bool SelectionBoxDrag::IsCrossing(Point cursor) const { return BoxSelectsByCrossing(Rubber().anchor, cursor, Angle()); }

void SelectionBoxDrag::Draw(Point cursor) const {
    DrawOutline(BoxBetween(Rubber().anchor, cursor, Angle()), Dashed{IsCrossing(cursor)});
}

void SelectionBoxDrag::Follow(Point cursor) {
    const bool crossing = IsCrossing(cursor);
    // Empty until the first move, so that move always counts as a change. Later ones go on only
    // when the box turns from one way of selecting to the other.
    if (std::exchange(announced_, crossing) == crossing) return;
    // Without the preference the direction of the drag decides nothing, so selecting by window is
    // not worth a message.
    if (!crossing && !Prefs().automaticCrossingSelection) return;
    WrtReport(crossing ? msg::SelectingByCrossing : msg::SelectingByWindow);
    lblsetti(1, lbl::Crossing, crossing);
    lblson();
}

}  // namespace zk
