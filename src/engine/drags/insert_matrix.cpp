/*
 * Builds the matrix that places a symbol, reading the current drawing's settings afresh on each
 * call. BuildInsertMatrix first settles the height, from DefaultInsertZ or from a polygon under
 * the point. It then multiplies the steps in the order in which they act on the symbol: base point
 * to the origin, scale, mirror, turn, tilt, move.
 */
#include "engine/drags/insert_matrix.h"

#include "base/settings/preferences.h"
#include "engine/input/feed.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/plane.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

Footing FootingOn(std::span<const Point> polygon, Point point) {
    const auto heightAt = [polygon](Point p) { return poly_plane(p, polygon).z; };
    const double z = heightAt(point);
    if (!CurrentVars().symbols.tiltWithPolygon) return {z};

    // Probes one unit away in x and in y give the slopes. The turn about x acts first and the one
    // about y then steepens it, hence the cosine: slopes of 1 and 1 give -45 degrees about y and
    // 35.3 about x.
    const double aboutY = -std::atan(heightAt(point + UnitX) - z);
    const double aboutX = std::atan((heightAt(point + UnitY) - z) * std::cos(aboutY));
    return {z, setrotate(aboutX, Axis::X) * setrotate(aboutY, Axis::Y)};
}

}  // namespace

double DefaultInsertZ() {
    const TDrawingVars& vars = CurrentVars();
    if (vars.symbols.heightOffInPlan && vars.view.projection == ProjectionKind::Plan) return 0;
    switch (vars.symbols.height) {
    case PlacementHeight::First: return vars.model.firstHeight;
    case PlacementHeight::Second: return vars.model.secondHeight;
    case PlacementHeight::Top: return vars.z.height;
    case PlacementHeight::Fixed: return vars.symbols.fixedHeight;
    case PlacementHeight::Base: return vars.z.base;
    }
    return vars.z.base;  // a drawing may hold a value that no case names
}

bool PlacesByPlotScale() {
    return CurrentVars().symbols.followPlotScale && CurrentVars().symbols.scaleByPlotScale &&
           Prefs().lockScaleForSymbols;
}

Matrix MirrorByKeys() {
    const Modifiers held = SwitchKeys();
    // Both keys together scale by -1 and -1, which is a half turn.
    return setscale({held.ctrl ? -1.0 : 1.0, held.shift ? -1.0 : 1.0, 1});
}

std::optional<Footing> FindPolygonUnderPoint(Point point) {
    TModeRec polygons = mode_init();
    mode_lyr(polygons, Scan::AllLayers);
    mode_enttype(polygons, EntityKind::Polygon);
    for (const TEntityRec& ent : Entities(polygons)) {
        const std::span<const Point> vertices = ent.polygon.Vertices();
        // The first hit in the scan wins, even where polygons overlap, and whatever is not Outside
        // counts as a hit.
        if (pnt_in_poly(point, vertices) != Containment::Outside) return FootingOn(vertices, point);
    }
    return std::nullopt;
}

Matrix BuildInsertMatrix(Point basePoint, Point insertionPoint, double angle, PlacingFor use) {
    const SymbolVars& symbols = CurrentVars().symbols;
    const ProjectionKind projection = CurrentVars().view.projection;

    Footing footing{DefaultInsertZ()};
    if (symbols.onPolygon && use == PlacingFor::Reference) {
        footing = FindPolygonUnderPoint(insertionPoint - basePoint).value_or(footing);
        // The symbol's own zero height, not that of its base point, now stands on the footing,
        // even if no polygon was found.
        basePoint.z = 0;
    }
    if (!symbols.usePointZ || projection == ProjectionKind::Plan) insertionPoint.z = footing.z;

    Matrix matrix = settran(-basePoint);
    if (use == PlacingFor::Drag && PlacesByPlotScale()) {
        matrix *= setscale(setpoint(ScaleByDrawingScale(CurrentDrawing(), 1)));
    }
    matrix *= setscale(symbols.scale);
    if (symbols.mirrorWithKeys && (symbols.explode || !symbols.placedByMacro)) matrix *= MirrorByKeys();
    // The tilt comes after the turn, so the slope keeps its direction in the drawing whatever the
    // angle.
    matrix *= setrotate(angle, Axis::Z) * footing.tilt * settran(insertionPoint);
    // Up to here the matrix leads to the coordinates of the view; the inverse takes it on to the
    // drawing's.
    if (IsParallelViewKind(projection) && !symbols.usePointZ) matrix *= CurrentMatrices(CurrentDrawing()).inverse;
    return matrix;
}

}  // namespace zk
