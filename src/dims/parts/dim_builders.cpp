/*
 * Builds the loose pieces of a dimension, storing each on the current layer before it is drawn.
 * Lines go through AddStyledLine and filled triangles through AddFilledTriangle, both with a style
 * from PartStyle. HalfWidth sets the scale of ticks and arrowheads; DrawDimTerminator and
 * ArrowLineEnd share it, so that a dimension line stops exactly where its filled arrow begins.
 * Centre marks and centre lines are plain dimension lines.
 */
#include "dims/parts/dim_builders.h"

#include <cmath>

#include "display/draw_entity.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

const DimensionVars& Dims() { return CurrentVars().dims; }

// The line type goes back to that of an empty record, so that a dashed current line type does not
// reach arrows and dimension lines. Without `colour` the current colour stays.
TEntityStyleRec PartStyle(std::optional<int> colour = std::nullopt) {
    TEntityStyleRec style = CurrentVars().style;
    style.lineType = TEntityStyleRec{}.lineType;
    if (colour) style.colour = *colour;
    return style;
}

bool AddPart(TEntityRec& ent, const TEntityStyleRec& style) {
    Drawing& drawing = CurrentDrawing();
    if (!AddEntityToLayer(drawing, ent, style, drawing.Vars().layers.current)) return false;
    ent_draw_dl(ent, DrawMode::Draw);
    return true;
}

void AddStyledLine(Point from, Point to, const TEntityStyleRec& style) {
    const ElevationVars& z = CurrentVars().z;
    TEntityRec line = DbInitEntity(CurrentDrawing(), EntityKind::Line);
    // The base elevation goes into the first point's z and the height into the second's, whatever
    // z the points bring.
    line.line = {AtZ(from, z.base), AtZ(to, z.height)};
    AddPart(line, style);
}

void AddFilledTriangle(Point tip, Point corner1, Point corner2, const TEntityStyleRec& style) {
    Drawing& drawing = CurrentDrawing();
    const double base = drawing.Vars().z.base;
    TEntityRec polygon = DbInitEntity(drawing, EntityKind::Polygon);
    polygon.polygon.count = 3;
    polygon.polygon.vertices[0] = AtZ(tip, base);
    polygon.polygon.vertices[1] = AtZ(corner1, base);
    polygon.polygon.vertices[2] = AtZ(corner2, base);
    if (!AddEntityToLayer(drawing, polygon, style, drawing.Vars().layers.current)) return;
    // Set between storing and drawing: a refused polygon gets no fill, and the drawing that
    // follows finds it in place.
    SetEntityFill(polygon, InitSolidFillAttribute(drawing, style.colour, FillPattern::Solid, style.colour));
    ent_draw_dl(polygon, DrawMode::Draw);
}

// The half-width of an arrowhead, along the direction of the line.
Point HalfWidth(double a) { return sincos(Dims().terminators.size * Dims().text.size / 2, a); }

}  // namespace

void AddDimLine(Point from, Point to) { AddStyledLine(from, to, PartStyle()); }

void AddDimArrowFill(Point tip, Point corner1, Point corner2) { AddFilledTriangle(tip, corner1, corner2, PartStyle()); }

void DrawDimTerminator(Point p, double a) {
    const DimensionTerminatorVars& terminators = Dims().terminators;
    const TEntityStyleRec style = PartStyle(terminators.colour);
    const Point h = HalfWidth(a);
    if (terminators.kind == Terminator::Tick) {
        // A slash through `p` at 45 degrees to the line: with `a` 0 and h (2, 0) it runs from (-2,
        // 2) to (2, -2) about `p`.
        AddStyledLine({p.x - h.x - h.y, p.y - h.y + h.x}, {p.x + h.x + h.y, p.y + h.y - h.x}, style);
        return;
    }
    // With terminator size 1, text size 4 and ratio 3, h is 2 long, the base lies 6 behind the tip
    // and the corners 2 to either side.
    const Point base = p - h * terminators.arrowRatio;
    const Point corner1{base.x - h.y, base.y + h.x};
    const Point corner2{base.x + h.y, base.y - h.x};
    if (terminators.filled) {
        AddFilledTriangle(p, corner1, corner2, style);
        return;
    }
    AddStyledLine(p, corner1, style);
    AddStyledLine(p, corner2, style);
}

Point ArrowLineEnd(Point p, double a) {
    const DimensionTerminatorVars& terminators = Dims().terminators;
    // Ticks and open arrows let the line run to `p` itself. A terminator size of 0 gives `p` too,
    // since the half-width is then 0.
    if (!terminators.filled || terminators.kind == Terminator::Tick) return p;
    return AtZ(p - HalfWidth(a) * terminators.arrowRatio, p.z);
}

void AddCenterMark(Point centre, double radius) {
    const double size = Dims().lines.centreMark;
    if (size == 0) return;
    const double arm = std::abs(size);
    AddDimLine(centre + Point{0, arm}, centre - Point{0, arm});
    AddDimLine(centre + Point{arm, 0}, centre - Point{arm, 0});
    if (size < 0) AddCenterLines(centre, radius);
}

void AddCenterLines(Point centre, double radius) {
    const DimensionLineVars& lines = Dims().lines;
    const double arm = std::abs(lines.centreMark);
    const double from = arm + lines.firstOffset;
    const double to = radius + lines.extension;
    // With a mark of 2, offset 1, radius 10 and extension 2, each line runs from 3 to 12 from the
    // centre. A circle too small to leave any length gets none.
    if (to <= from) return;
    for (const double direction : {0.0, HalfPi, Pi, 3 * HalfPi}) {
        AddDimLine(pnt_polar(centre, direction, from), pnt_polar(centre, direction, to));
    }
}

}  // namespace zk
