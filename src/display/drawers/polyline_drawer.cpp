/*
 * Draws a polyline segment by segment, as upright faces or arcs, and then its voids in the same
 * way; one with an arrow attribute goes to the arrow drawer instead. DrawPolylineEnt puts the
 * polyline's matrix before the context's, unless the pipe wants no transformation. The states of a
 * void or segment travel down in overrides on the shared pipe, which end with their scope.
 */
#include "display/drawers/polyline_drawer.h"

#include "base/scoped.h"
#include "display/dispatch/draw_ent.h"
#include "display/drawers/arc_drawers.h"
#include "display/drawers/arrow_drawer.h"
#include "display/drawers/simple_drawers.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/selection/sets.h"

namespace zk {
namespace {

void DrawSegment(const Stylus& stylus, const TEntityRec& polyline, const TPolyvertRec& vertex) {
    // An arc segment whose ends coincide falls through to the upright face.
    if (IsArcSegment(vertex) && vertex.point != vertex.nextPoint) {
        return DrawArc(stylus, SegmentEntity(polyline, vertex).arc);
    }
    // LineWithHeight reads the base from the first point and the top from the second: with baseZ 0
    // and heightZ 300, the face stands from 0 to 300.
    LineWithHeight(stylus, AtZ(vertex.point, polyline.polyline.baseZ), AtZ(vertex.nextPoint, polyline.polyline.heightZ),
                   FarEdge::Drawn);
}

// The owner of the vertices is the polyline itself, or one of its voids.
void DrawPolyVerts(const DrawContext& context, const TEntityRec& polyline, const TEntityRec& owner) {
    DrawPipe& pipe = context.pipe;
    const Stylus stylus(context, polyline);
    for (const TPolyvertRec& vertex : Vertices(owner)) {
        if (pipe.showDefPoints) stylus.Mark(AtZ(vertex.point, polyline.polyline.baseZ));
        // In an open polyline the last vertex starts no segment, but it has had its mark above.
        // Hidden segments drop out of visible output only; other output gets them with hiddenEdge
        // set.
        if ((vertex.last && !polyline.polyline.closed) || (vertex.hidden && pipe.visibleOutput)) continue;
        const Override hidden(pipe.hiddenEdge, vertex.hidden);
        if (pipe.drawGeometry) DrawSegment(stylus, polyline, vertex);
    }
}

void DrawOutlines(const DrawContext& context, const TEntityRec& polyline) {
    DrawPipe& pipe = context.pipe;
    DrawPolyVerts(context, polyline, polyline);
    for (const TEntityRec& hole : Voids(polyline)) {
        if (!pipe.KeepGoing()) return;
        // A void can be highlighted by itself, but a highlight of the whole polyline stays on for
        // it.
        const Override highlight(pipe.highlightStyle, pipe.highlightStyle || ssMember(SelectionSet::Highlight, hole));
        if (pipe.attribsOn) DrawEntityAttribs(context, *hole.drawing, hole.attributes.first);
        DrawPolyVerts(context, polyline, hole);
    }
}

}  // namespace

void DrawPolylineEnt(const DrawContext& context, const TEntityRec& ent) {
    if (const std::optional<TAttribRec> arrow = FindArrowAttrib(ent)) return DrawArrowPolyline(context, ent, *arrow);

    DrawPipe& pipe = context.pipe;
    if (pipe.polylineNoXform) return DrawOutlines(context, ent);
    const Override nested(pipe.nestDepth, pipe.nestDepth + 1);
    // Outside a drag, a depth other than zero makes ShowsHeights say yes, so the segments show
    // both elevations even in plan.
    const Override transformed(pipe.xformDepth, pipe.xformDepth + 1);
    DrawOutlines(context.Under(ent.matrix * context.matrix), ent);
}

}  // namespace zk
