/*
 * Previews a symbol while it is being placed, by building one matrix from symbol to view
 * coordinates and sending the symbol's entities through it. Until a place is given, or when
 * symbols are not turned by a second point, the matrix carries the base point to the cursor.
 * Otherwise the place stays put, the cursor gives the angle, and a rubber line is drawn as well.
 */
#include "engine/drags/symbol_drag.h"

#include "engine/cursor/figures.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/insert_matrix.h"
#include "engine/drags/preview.h"
#include "geometry/angles.h"
#include "geometry/space/vectors.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

const SymbolVars& Settings() { return CurrentDrawing().Vars().symbols; }

const ViewMatrices& Matrices() { return CurrentMatrices(CurrentDrawing()); }

Matrix PlacementInView(Point base, Point place, double angle) {
    return BuildInsertMatrix(base, place, angle, PlacingFor::Drag) * Matrices().full;
}

// The cursor is in view coordinates, so with usePointZ it goes back through the inverse before the
// insertion is built. With autoRotate the angle stays 0 here, since the second point is to give
// it.
Matrix CarriedInView(Point base, Point cursor) {
    const Point place = Settings().usePointZ ? xform_pnt(cursor, Matrices().inverse) : cursor;
    return PlacementInView(base, place, Settings().autoRotate ? 0 : Settings().angle);
}

// A line stands upright, which the drag's pipe would not show when the symbol is seen from the side.
TEntityRec AsPolygon(const TEntityRec& line) {
    TEntityRec face = DbInitEntity(*line.drawing, EntityKind::Polygon);
    CopyEntityStyle(line, face);
    const auto [from, to] = line.line;
    const bool flat = std::abs(from.z - to.z) <= Fuzz;
    // A line from (0,0,0) to (4,0,3) becomes the rectangle (0,0,0), (4,0,0), (4,0,3), (0,0,3). A
    // flat line keeps just the first two vertices, its own ends.
    face.polygon.vertices = {from, AtZ(to, from.z), to, AtZ(from, to.z)};
    face.polygon.count = flat ? 2 : 4;
    return face;
}

}  // namespace

Matrix TurnedPlacementInView(Point base, Point place, Point cursor) {
    // With usePointZ the place is not in view coordinates but the cursor is, so the place is
    // transformed before the angle between them is taken.
    const Point pivot = Settings().usePointZ ? xform_pnt(place, Matrices().full) : place;
    return PlacementInView(base, place, angle(pivot, cursor));
}

void SymbolDrag::Draw(Point cursor) const {
    if (Settings().usePointZ) DrawAxisTripod(cursor);
    if (!place_ || !Settings().autoRotate) return DrawContents(CarriedInView(base_, cursor), cursor);

    DrawContents(TurnedPlacementInView(base_, *place_, cursor), cursor);
    dragRubLine(Rubber().anchor, cursor);
}

void SymbolDrag::DrawContents(const Matrix& matrix, Point cursor) const {
    Drawing& drawing = CurrentDrawing();
    DrawPipe pipe = DragPipe(Mode());
    pipe.refsAsBoxes = false;
    pipe.nestDepth = 1;
    if (PlacesByPlotScale()) {
        pipe.hatchScaleOn = pipe.inSymbol = true;
        pipe.hatchScale = setpoint(ScaleByDrawingScale(drawing, 1));
        pipe.hatchOrigin = cursor;
    }

    // The loop works on copies, so the flags set below do not reach symbol_.
    for (TEntityRec ent : SymbolEntities(symbol_)) {
        if (!EntLayerShown(drawing, ent, SeenThrough(drawing.Vars().view.projection))) continue;
        ent.keepReadable = drawing.Vars().edit.keepTextReadable;
        ent.fixedText = Settings().inheritTextFlag && !Settings().placedByMacro;
        DrawPreview(pipe, ent.kind == EntityKind::Line ? AsPolygon(ent) : ent, matrix);
    }
}

}  // namespace zk
