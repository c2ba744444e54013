/*
 * Turns mouse positions into the point that a click enters. RefreshSnapSettings gathers grid,
 * directions and angle snap into a slot, and SnapCursor applies them to the last mouse position.
 * MoveCursor does so for each move that changes the grid point, then informs the drag and the
 * coordinate bar. The slot goes stale when the layer, working plane, rubber band or ortho changes,
 * until it is refreshed.
 */
#include "engine/cursor/cursor.h"

#include "base/settings/preferences.h"
#include "display/grid.h"
#include "display/output/device_mapping.h"
#include "display/screen.h"
#include "engine/command_flags.h"
#include "engine/cursor/feedback.h"
#include "engine/cursor/rubber_band.h"
#include "engine/cursor/snapping.h"
#include "engine/status/coordinates.h"
#include "geometry/angles.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// A drawing's slot, so that a mouse move need not read the layer.
struct SnapSettings {
    std::optional<Point> gridSpacing;
    GridFrame grid;
    double gridAngle = 0;  // the layer's
    AngleSnap directions;
    bool snapsAngle = false;
};

// Zero or negative divisions count as unset.
int DivisionsOr4(int divisions) { return divisions > 0 ? divisions : 4; }

bool InsideWindow(Drawing& drawing, Point p) {
    const Box window = CurrentView(drawing).window;
    return p.x >= window.min.x && p.x <= window.max.x && p.y >= window.min.y && p.y <= window.max.y;
}

bool InSecondPane(Drawing& drawing, Point p) {
    const Screen* screen = drawing.Find<Screen>();
    const auto pane = screen ? screen->TemplateArea() : std::nullopt;
    return pane && screen->Mapping().WorldToDevice(p).x > pane->left;
}

// Returns the point untouched when the grid is off, when picking suppresses it, outside the window
// and in the second pane.
Point OnGrid(Drawing& drawing, Point p) {
    const SnapSettings& snap = drawing.Get<SnapSettings>();
    const bool suppressed = Flags(drawing).pickInputActive && Prefs().noGridInSelect;
    if (!snap.gridSpacing || suppressed || !InsideWindow(drawing, p) || InSecondPane(drawing, p)) return p;
    return gridsnapto(p, *snap.gridSpacing, snap.grid);
}

}  // namespace

void RefreshSnapSettings(Drawing& drawing) {
    // Starts from defaults, so nothing of the former layer or drag survives; a drawing without
    // layers then snaps to nothing.
    SnapSettings& snap = drawing.Get<SnapSettings>() = {};
    if (numlayer(drawing) == 0) return;

    const TLayerRec layer = CurrentLayerRec(drawing);
    const Point spacing = layer.grid.snapSpacing;
    // Both spacings must differ from zero, or the grid stays off.
    if (layer.grid.snapOn && std::abs(spacing.x) > Fuzz && std::abs(spacing.y) > Fuzz) snap.gridSpacing = spacing;
    snap.gridAngle = layer.grid.angle;
    Point origin = layer.gridOrigin;

    const RubberBand& band = Rubber(drawing);
    const WorkingPlane& plane = drawing.Get<WorkingPlane>();
    const auto rail = band.drag ? band.drag->Rail() : std::nullopt;
    if (rail) {
        // Two divisions leave the rail's direction and its opposite. A rail comes before the
        // working plane, and that before the layer.
        snap.directions = {*rail, 2};
    } else if (plane.on) {
        snap.directions = {plane.angle, DivisionsOr4(plane.angleDivisions)};
    } else {
        snap.directions = {layer.grid.angle, DivisionsOr4(layer.grid.angleDivisions)};
        const View view = CurrentView(drawing);
        if (IsParallelViewKind(view.projection)) origin = xform_pnt(origin, view.matrices.full);
    }
    snap.grid = gridCalc(origin, snap.directions.start);
    // Must follow the branches above, since each assigns directions as a whole.
    if (snap.gridSpacing) snap.directions.spacing = spacing.x;
    // A rail does the work of the ortho switch, but the cursor is still bound only while there is
    // a rubber line or a drag that snaps to angles.
    snap.snapsAngle = (rail || drawing.Vars().input.ortho) && (band.line || (band.drag && band.drag->SnapsAngle()));
}

void SnapCursor(Drawing& drawing) {
    CursorState& cursor = Cursor(drawing);
    if (!cursor.mouse) return;
    cursor.insideWindow = InsideWindow(drawing, *cursor.mouse);
    cursor.inSecondPane = InSecondPane(drawing, *cursor.mouse);
    // raw keeps the grid point, while the steps below move only point.
    cursor.point = cursor.raw = OnGrid(drawing, *cursor.mouse);

    const SnapSettings& snap = drawing.Get<SnapSettings>();
    const Point anchor = AtZ(Rubber(drawing).anchor, 0);
    if (cursor.ratio) cursor.point = anchor + LockRatio(cursor.point - anchor, *cursor.ratio);
    // Angle snap comes after the ratio and works on its result, so it has the last word.
    if (snap.snapsAngle && cursor.insideWindow && !cursor.inSecondPane) {
        cursor.point = anchor + SnapToAngle(cursor.point - anchor, snap.directions);
    }
}

bool MoveCursor(Drawing& drawing, Point mouse) {
    CursorState& cursor = Cursor(drawing);
    const auto before = std::exchange(cursor.mouse, AtZ(mouse, 0));
    const bool wasShown = std::exchange(cursor.shown, true);
    // Compares grid points, so small moves around one of them cost no repaint. A cursor that was
    // hidden goes on even if it returns to the same place.
    if (wasShown && before && OnGrid(drawing, *before) == OnGrid(drawing, *cursor.mouse)) return false;

    SnapCursor(drawing);
    drawing.Get<PointerHint>() = {};
    // Drags read the current drawing in Follow, so this one has to be current first.
    const ScopedDrawing current(drawing);
    if (const auto& drag = Rubber(drawing).drag) drag->Follow(cursor.point);
    if (cursor.coordDisplayOn) ShowCursorCoordinates(drawing, cursor.point);
    return true;
}

void HideScreenCursor(Drawing& drawing) {
    // Repeated calls do nothing. The mouse position is kept, so SnapCursor still works while the
    // cursor is hidden.
    if (!std::exchange(Cursor(drawing).shown, false)) return;
    drawing.Get<PointerHint>() = {};
    ClearCoordFields();
}

// Follows a rail or working plane, as the directions do; InputAngle ignores the rail.
double CursorAngle(Drawing& drawing) { return drawing.Get<SnapSettings>().directions.start; }

double InputAngle(Drawing& drawing) {
    if (const WorkingPlane& plane = drawing.Get<WorkingPlane>(); plane.on) return plane.angle;
    return drawing.Vars().input.followGridAngle ? drawing.Get<SnapSettings>().gridAngle : 0;
}

void SetLastPoint(Drawing& drawing, Point point) { Cursor(drawing).lastPoint = Cursor(drawing).previousPoint = point; }

}  // namespace zk
