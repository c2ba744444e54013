/*
 * Previews an outline by building one matrix for the cursor position and passing the vertices
 * through it in DrawPolygon. The stored vertices stay as given, so rounding errors do not add up
 * while the cursor moves.
 */
#include "engine/drags/polygon_drags.h"

#include "engine/cursor/rubber_band.h"
#include "engine/drags/insert_matrix.h"
#include "engine/drags/symbol_drag.h"
#include "geometry/plan/rectangle.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

DraggedPolygon BoxPolygon(Point corner, Point opposite) {
    const auto corners = rect_from_corners(corner, opposite);
    return {{corners.begin(), corners.end()}};
}

void MovePolygonDrag::Draw(Point cursor) const {
    DrawPolygon(polygon_.vertices, polygon_.closed, settran(cursor - base_));
}

void RotatePolygonDrag::Draw(Point cursor) const {
    DrawGuide(turning_.pivot, cursor);
    DrawPolygon(polygon_.vertices, polygon_.closed, BuildDragRotation(turning_, cursor));
}

void PlacePolygonDrag::Draw(Point cursor) const {
    const SymbolVars& symbols = CurrentDrawing().Vars().symbols;
    // The base point goes to the origin first, so that scaling, mirroring and turning leave it
    // there until the last step moves it to the cursor. The zero in z flattens the outline.
    Matrix matrix = catscale(settran(-base_), AtZ(symbols.scale, 0));
    if (symbols.mirrorWithKeys) matrix *= MirrorByKeys();
    if (!symbols.autoRotate) matrix *= setrotate(symbols.angle, Axis::Z);
    if (symbols.usePointZ) {
        DrawAxisTripod(cursor);
        // Only the turn of the view is wanted; its shift would take the base point off the cursor.
        matrix *= mat_cleartran(CurrentMatrices(CurrentDrawing()).full);
    }
    DrawPolygon(polygon_.vertices, polygon_.closed, cattran(matrix, cursor));
}

void TurnPlacedPolygonDrag::Draw(Point cursor) const {
    if (CurrentDrawing().Vars().symbols.usePointZ) DrawAxisTripod(cursor);
    DrawGuide(Rubber().anchor, cursor);
    DrawPolygon(polygon_.vertices, polygon_.closed, TurnedPlacementInView(base_, place_, cursor));
}

}  // namespace zk
