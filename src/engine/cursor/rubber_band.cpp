/*
 * Sets and clears the current drawing's rubber band. Line and box share one anchor, so setting
 * either moves the other too.
 */
#include "engine/cursor/rubber_band.h"

#include "kernel/vars/drawing_vars.h"

namespace zk {

bool RubberBand::IsCarrying() const {
    using enum DragMode;
    return Mode() == MovePolygon || Mode() == RotatePolygon || Mode() == PlacePolygon || Mode() == PlaceSymbol;
}

void SetRubberLine(Point anchor) {
    Rubber().anchor = anchor;
    Rubber().line = true;
}

void SetRubberBox(Point anchor) {
    Rubber().anchor = anchor;
    Rubber().box = true;
}

void ClearRubberBand() {
    // Spares a drag that is carrying something, hence the reset after it.
    ClearRubberBandKeepDrag();
    Rubber().drag.reset();
}

void ClearRubberBandKeepDrag() {
    RubberBand& band = Rubber();
    band.line = band.box = false;
    band.textCursor.reset();
    // Drags that carry a polygon or symbol survive; others end with the line and box.
    if (!band.IsCarrying()) band.drag.reset();
}

bool IsDistanceDragMode(Drawing& drawing) {
    using enum DragMode;
    const DragMode mode = Rubber(drawing).Mode();
    // Turning a placed polygon counts here, though not as carrying.
    return (mode == PlacePolygon || mode == TurnPlacedPolygon || mode == PlaceSymbol) &&
           drawing.Vars().symbols.mirrorWithKeys;
}

}  // namespace zk
