/*
 * Breaks lines, markers, cylinders and 3D arcs into straight strokes and marks on a Stylus. For
 * the round ones, BodyOf joins the entity's arc with the switches of the pipe, CircularBody or
 * FlatArcBody enters the body's own space through InSpaceOf, and ForEachChord walks along the
 * sweep. In a plain plan view the upright parts can be left out: ShowsHeights decides this for
 * lines and IsSeenFromAbove for cylinders, both from the view and the depth counters of the pipe.
 */
#include "display/drawers/simple_drawers.h"

#include "geometry/space/matrix_analysis.h"

namespace zk {
namespace {

// In this drag, lines that are exempt from the clip cube show whole.
constexpr int UnclippedDrag = 1000;

// A count or an angle from a damaged file must not hang the program.
constexpr int MostChords = 10'000;

// Calls visit(from, to, isLast) for each chord at z = 0. The last one is what remains up to the end angle.
void ForEachChord(DrawPipe& pipe, const RoundBody& body, const auto& visit) {
    const double step = TwoPi / std::clamp(body.divisions, 1, MostChords);
    // With 36 divisions a step is 10 degrees, and a sweep of 95 degrees gives 9.5, rounded up to
    // 10: nine chords from the loop and a last one of 5 degrees. The small subtraction keeps a
    // rounding error in a sweep of exactly 90 degrees from adding a chord of no length.
    const double steps = std::ceil((body.sweep.end - body.sweep.start) / step - 1e-9);
    Point from = sincos(body.radius, body.sweep.start);
    // When an interruption or MostChords ends the loop early, the last chord still runs from the
    // point reached to the end angle. So visit gets isLast exactly once, even for an empty sweep.
    for (int i = 1; i < steps && i < MostChords && pipe.KeepGoing(); ++i) {
        const Point to = sincos(body.radius, body.sweep.start + i * step);
        visit(from, to, false);
        from = to;
    }
    visit(from, sincos(body.radius, body.sweep.end), true);
}

// Calls draw(stylus, start, end) in the body's own space.
void InSpaceOf(const RoundBody& body, const Stylus& outer, const auto& draw) {
    const Override depth(outer.pipe.xformDepth, outer.pipe.xformDepth + 1);
    // The chords must meet end to end, so lines don't overshoot here.
    const Override overshoot(outer.pipe.fixedExtendOn, false);
    const Matrix matrix = body.matrix * outer.matrix;
    draw(outer.Under(matrix), sincos(body.radius, body.sweep.start), sincos(body.radius, body.sweep.end));
}

RoundBody BodyOf(const DrawPipe& pipe, const TEntityRec& ent, const auto& part) {
    return {
        .matrix = ent.matrix,
        .radius = part.radius,
        .sweep = {part.startAngle, part.endAngle},
        .divisions = pipe.fixedDivisions ? pipe.arcDivisions : part.divisions,
        .closed = part.closed,
        .drawGeometry = pipe.drawGeometry && pipe.show3DSurfaces,
        .markDefPoints = pipe.showDefPoints,
        .markEndPoints = pipe.showEndPoints,
    };
}

bool IsSeenFromAbove(const Stylus& stylus, const RoundBody& body) {
    const DrawPipe& pipe = stylus.pipe;
    return pipe.planShortcuts && pipe.view.IsPlan() && pipe.xformDepth < 1 && !mat_tilted(body.matrix * stylus.matrix);
}

}  // namespace

bool ShowsHeights(const DrawPipe& pipe, const Matrix& matrix) {
    if (!pipe.planShortcuts) return true;
    // A drag makes do with one outline in any view. A tilted matrix counts only inside a nested
    // entity.
    return pipe.dragMode == 0 && (!pipe.view.IsPlan() || pipe.view.clip.on || pipe.xformDepth != 0 ||
                                  (pipe.nestDepth != 0 && mat_tilted(matrix)));
}

void LineWithHeight(const Stylus& stylus, Point from, Point to, FarEdge farEdge) {
    // This one line may slope from the base to the top, which doesn't show from straight above.
    if (!ShowsHeights(stylus)) return stylus.Line(from, to);
    const double base = from.z, top = to.z;
    stylus.Line(from, AtZ(to, base));
    // Without a height, the top would only repeat the base.
    if (std::abs(top - base) <= Fuzz) return;
    stylus.Line(AtZ(from, top), to);
    stylus.Line(from, AtZ(from, top));
    if (farEdge == FarEdge::Drawn) stylus.Line(AtZ(to, base), to);
}

void CircularBody(const Stylus& outer, const RoundBody& body, double height, PlanShortcut shortcut) {
    // This must be asked before InSpaceOf, which raises xformDepth and puts the body's matrix into
    // the stylus. Inside, the depth test would fail and the matrix would be applied twice.
    const bool sides = shortcut == PlanShortcut::Forbidden || !IsSeenFromAbove(outer, body);
    InSpaceOf(body, outer, [&](const Stylus& stylus, Point start, Point end) {
        if (body.markDefPoints) {
            for (const double z : {0.0, height / 2, height}) stylus.Mark({0, 0, z});
        }
        if (body.markEndPoints) {
            for (const Point p : {start, AtZ(start, height), end, AtZ(end, height)}) stylus.Mark(p);
        }
        if (!body.drawGeometry) return;

        const auto edges = [&](Point from, Point to) {
            if (sides) stylus.Line(from, to);
            stylus.Line(AtZ(from, height), AtZ(to, height));
        };
        ForEachChord(stylus.pipe, body, [&](Point from, Point to, bool isLast) {
            edges(from, to);
            // Each chord brings the riser at its start, so only the last one must add the riser at
            // its end.
            if (sides) stylus.Line(from, AtZ(from, height));
            if (sides && isLast) stylus.Line(to, AtZ(to, height));
        });
        // For a half cylinder from 0 to 180 degrees, this draws the straight edges of its flat
        // side.
        if (body.closed) edges(start, end);
    });
}

void FlatArcBody(const Stylus& outer, const RoundBody& body) {
    InSpaceOf(body, outer, [&](const Stylus& stylus, Point start, Point end) {
        if (body.markDefPoints) stylus.Mark({});
        if (body.markEndPoints) {
            for (const Point p : {start, end}) stylus.Mark(p);
        }
        if (!body.drawGeometry) return;
        ForEachChord(stylus.pipe, body, [&](Point from, Point to, bool) { stylus.Line(from, to); });
        if (body.closed) stylus.Line(start, end);
    });
}

void DrawLineEnt(const DrawContext& context, const TEntityRec& ent) {
    bool& clipOn = context.pipe.view.clip.on;
    // The override can turn the clip off but not on, and it ends with this line, so that later
    // entities are clipped as before.
    const Override clipping(clipOn, clipOn && !(ent.clipExempt && context.pipe.dragMode == UnclippedDrag));
    LineWithHeight({context, ent}, ent.line.from, ent.line.to, FarEdge::Drawn);
}

void Draw3DLineEnt(const DrawContext& context, const TEntityRec& ent) {
    Stylus(context, ent).Line(ent.line.from, ent.line.to);
}

void DrawPointEnt(const DrawContext& context, const TEntityRec& ent) {
    if (context.pipe.pointsOn) Stylus(context, ent).Mark(ent.marker.position, ent.marker.style);
}

void DrawCylinderEnt(const DrawContext& context, const TEntityRec& ent) {
    CircularBody({context, ent}, BodyOf(context.pipe, ent, ent.cylinder), ent.cylinder.height, PlanShortcut::Allowed);
}

void Draw3DArcEnt(const DrawContext& context, const TEntityRec& ent) {
    FlatArcBody({context, ent}, BodyOf(context.pipe, ent, ent.arc3d));
}

}  // namespace zk
