/*
 * Gathers the plan edges of the entities that a search yields and has the tracer walk the outline
 * around a point. AddEdges breaks entities into lines and arcs through AddSegment, and
 * AddXRefEdges does the same for external references, multiplying their matrices on the way in.
 * The two lists stay apart: the first is walked, while the second only helps to find a starting
 * edge, and only in the tries that bridge gaps.
 */
#include "engine/polyline/boundary.h"

#include "base/text/lines.h"
#include "engine/polyline/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/vectors.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/outlines/edges.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/view.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// The tries go 5, 10 and so on up to 50, ten at most. These values add up exactly in a double, so
// the last one is not lost to rounding.
constexpr double GapStep = 5;
constexpr double WidestGap = 50;
constexpr double FullCircleTolerance = 1e-5;

using Edges = std::vector<TraceEdge>;

void AddSegment(Edges& edges, const BulgeSegment& segment, const Matrix& matrix) {
    const Point from = xform_pnt(segment.from, matrix), to = xform_pnt(segment.to, matrix);
    // Drops what has no length in plan, such as a vertical line, because TraceEdge divides by the
    // length.
    if (samepnt2(from, to, Fuzz)) return;
    if (segment.bulge == 0) {
        edges.emplace_back(Segment{from, to});
    } else {
        // A mirroring matrix turns an anticlockwise arc into a clockwise one, so the bulge changes
        // sign. With X sent to (-1, 0) and Y kept, the cross product is -1 and a bulge of 1
        // becomes -1.
        const bool mirrors = vec_cross(TransformVector(UnitX, matrix), TransformVector(UnitY, matrix)).z < 0;
        edges.emplace_back(PvertBulgeToArc(from, to, mirrors ? -segment.bulge : segment.bulge).ToArc());
    }
}

void AddArc(Edges& edges, const TEntityRec& ent, const Matrix& matrix) {
    const Circle circle{ent.arc.centre, ent.arc.radius};
    const Sweep sweep = fixangs({ent.arc.startAngle, ent.arc.endAngle});
    // A full circle starts where it ends, so AddSegment would drop it as a single segment. Circles
    // and almost closed arcs therefore go in as two halves.
    if (ent.kind == EntityKind::Arc && sweep.end - sweep.start < TwoPi - FullCircleTolerance)
        return AddSegment(edges, ArcToPvertBulge({circle, sweep}), matrix);
    for (const Sweep half : {Sweep{0, Pi}, Sweep{Pi, TwoPi}})
        AddSegment(edges, ArcToPvertBulge({circle, half}), matrix);
}

void AddEdges(Edges& edges, const TEntityRec& ent, const Matrix& matrix) {
    using enum EntityKind;
    if (IsOneOf(ent.kind, Arc, Circle)) {
        AddArc(edges, ent, matrix);
    } else if (IsOneOf(ent.kind, Line, Line3d, Polygon, Slab)) {
        ForEachStraightEdge(ent, [&](const ExtrudedEdge& e) { AddSegment(edges, {e.base.from, e.base.to}, matrix); });
    } else if (ent.kind == Polyline) {
        ForEachPolylineSegment(ent, [&](const TPolyvertRec& v) {
            // The polyline's own matrix stands on the left, so it applies before the outer one.
            AddSegment(edges, {v.point, v.nextPoint, IsArcSegment(v) ? v.bulge : 0}, ent.matrix * matrix);
        });
    }
}

void AddXRefEdges(Edges& edges, const TEntityRec& xref, const Matrix& outer, int depth) {
    Drawing* drawing = GetEntityDrawing(xref);
    // The depth limit ends the recursion even where drawings refer to one another in a ring.
    if (!drawing || depth > MaxNesting) return;
    const Matrix matrix = xref.matrix * outer;
    for (const TLayerRec& layer : Layers(*drawing)) {
        if (!FindXRefLayerAttr(xref, layer)) continue;
        for (const TEntityRec& ent : Entities(layer)) {
            AddEdges(edges, ent, matrix);
            const bool nested = IsEntityDrawingLoaded(ent) && ShowsNestedXRefs(xref) && !IsSelfXRef(ent);
            if (nested) AddXRefEdges(edges, ent, matrix, depth + 1);
        }
    }
}

bool WiderGapMayHelp(TraceFailure failure) {
    return failure != TraceFailure::NothingFound && failure != TraceFailure::Interrupted;
}

void Report(TraceFailure failure) {
    switch (failure) {
    case TraceFailure::NothingFound: return wrterri(msg::NothingAroundPoint);
    case TraceFailure::NotClosed: return wrterri(msg::BoundaryNotClosed);
    case TraceFailure::NoVertices: return wrterri(msg::BoundaryWithoutVertices);
    case TraceFailure::Interrupted: return wrterri(msg::BoundaryInterrupted);
    case TraceFailure::StartOffEdge: return;
    }
}

}  // namespace

Result<VertexList, TraceFailure> TraceBoundary(Point inside, const TModeRec& search) {
    wrtmsgi(msg::TracingBoundary, Repaint::Now);
    Edges edges, referenced;
    for (const TEntityRec& ent : Entities(search)) {
        AddEdges(edges, ent, Matrix{});
        AddXRefEdges(referenced, ent, Matrix{}, 0);
    }

    const double pixelSize = CurrentView(CurrentDrawing()).pixelSize;
    auto traced = TraceBoundary(inside, edges, TraceTolerance::Exact(pixelSize));
    // Each try replaces the last result, so the failure returned is that of the last gap tried.
    for (double gap = GapStep; gap <= WidestGap && !traced && WiderGapMayHelp(traced.error()); gap += GapStep)
        traced = TraceBoundary(inside, edges, TraceTolerance::Gaps(gap, pixelSize), referenced);

    if (traced) {
        // The edges are flattened to height 0 for tracing, so the outline gets its elevation only
        // here.
        for (PolylineVertex& vertex : *traced) vertex.point.z = CurrentDrawing().Vars().z.base;
    }
    return traced;
}

std::optional<VertexList> FindBoundaryAround(Point inside) {
    using enum EntityKind;
    const BusyCursor busy;
    TModeRec search = mode_init1();
    mode_enttype(search, Line, Line3d, Arc, Circle, Polyline, Polygon, Slab);
    auto traced = TraceBoundary(inside, search);
    if (traced) return *std::move(traced);
    Report(traced.error());
    return std::nullopt;
}

}  // namespace zk
