/*
 * Turns entities into boundary loops and lays the line families of a pattern across them. An
 * associative request only stores a definition on each entity, whose segments TraceEntityHatch
 * later generates from the named pattern; a plain request sweeps all the entities as one boundary
 * and adds each segment to the drawing as a line. Both ways of generating segments meet in
 * LayPattern, which asks a callback whether to go on and reports why it stopped.
 */
#include "kernel/model/hatching/engine.h"

#include <algorithm>

#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatches/messages.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

// Keeps the lines of a pattern off the edges and corners of a boundary drawn on round coordinates.
Point FudgeFactor() {
    return {Read_Ini_aFloat("HatchPatterns", "AddOriginX", 0.00017),
            Read_Ini_aFloat("HatchPatterns", "AddOriginY", 0.00011)};
}

HatchEnd PollUser() {
    const Break request = BreakRequested();
    if (request == Break::None) return HatchEnd::Complete;
    return request == Break::EndKey ? HatchEnd::EndKey : HatchEnd::Interrupted;
}

// `mayGoOn` answers Complete for as long as nothing is in the way.
HatchEnd LayPattern(const HatchBoundary& boundary, std::span<const THatchLineRec> lines, const HatchRun& run,
                    SegmentSink emit, FunctionRef<HatchEnd()> mayGoOn, HatchSweepRoom& room) {
    // Only this copy is shifted; a stored definition keeps the origin that was asked for.
    HatchPlacement placement = run.placement;
    placement.origin += FudgeFactor();

    HatchEnd end = HatchEnd::Complete;
    // The sweep learns only whether to go on, while the reason for stopping stays in `end` for the
    // caller.
    const auto goOn = [&] { return (end = mayGoOn()) == HatchEnd::Complete; };
    const auto emitAtZ = [&](Point from, Point to) { emit(AtZ(from, run.z), AtZ(to, run.z)); };
    for (const PlacedHatchLine& family : PlacePattern(lines, placement, room)) {
        // A stop in one family also skips the families after it.
        if (!GenerateHatchLines(boundary, family, run.islandRule, emitAtZ, goOn, room)) break;
    }
    return end;
}

// Style 12 gives island rule 2 and kind 4, and style 2 gives rule 2 and kind 2. A plain hatch
// always has its boundary marked visible. nameLength is left for StoreHatchDefinition to fill in.
THatchDefRec DefinitionOf(const HatchRequest& request) {
    const bool associative = IsAssociativeStyle(request.style);
    const IslandRule rule = IslandRuleOf(request.style);
    return {.islandRule = rule,
            .kind = associative ? THatchDefRec::Associative : static_cast<std::uint8_t>(rule),
            .boundaryVisible = !associative || request.boundaryVisible,
            .angle = request.placement.angle,
            .scale = request.placement.scale,
            .origin = request.placement.origin,
            .pattern = request.pattern};
}

// An earlier definition goes first. If the new one cannot be stored, the earlier one is not
// brought back.
bool Define(TEntityRec& ent, const HatchRequest& request) {
    return RemoveHatchDefinition(ent) &&
           StoreHatchDefinition(ent, DefinitionOf(request), ent.drawing->Vars().hatch.options);
}

HatchEnd HatchAssociatively(const TModeRec& mode, const HatchRequest& request) {
    HatchEnd end = HatchEnd::Complete;
    // The addresses are walked and each entity is read afresh, so the record that is changed and
    // written back is the stored one.
    for (const lgl_addr address : Entities(mode).Addresses()) {
        TEntityRec ent = DbGetEntityOrFail(*mode.drawing, address);
        EraseFromScreen(ent, request.redraw);
        bool done = Define(ent, request);
        // A boundary on a layer outside the drawing's chain moves to the requested layer, but only
        // once its definition is stored.
        if (done && !EntityOnDrawingLayer(ent)) {
            ent.layer = request.layer;
            done = ent_update(ent);
        }
        // Drawn again even after a failure, since it was erased above. A refusal does not keep the
        // remaining entities from being hatched.
        DrawOnScreen(ent, request.redraw);
        if (!done) end = HatchEnd::Refused;
    }
    return end;
}

TEntityRec HatchLineEntity(Drawing& drawing, const HatchRequest& request, Point from, Point to) {
    const std::optional<Matrix>& matrix = request.into3d;
    TEntityRec line = DbInitEntity(drawing, matrix ? EntityKind::Line3d : EntityKind::Line);
    line.line = matrix ? LinePart{xform_pnt(from, *matrix), xform_pnt(to, *matrix)} : LinePart{from, to};
    return line;
}

HatchEnd HatchPlainly(const TModeRec& mode, const HatchRequest& request, std::span<const THatchLineRec> lines,
                      OutlineTracer trace) {
    HatchBoundary boundary;
    // All the loops must be collected before the sweep, because the island rule works on the
    // boundary as a whole. A break here ends the hatch before a line has been added.
    for (const TEntityRec& ent : Entities(mode)) {
        CollectHatchEdges(ent, trace, boundary);
        if (const HatchEnd end = PollUser(); end != HatchEnd::Complete) return end;
    }

    // `lines` must not be empty; HatchModeBoundaries sees to that.
    bool definitionDue = lines.front().isFirstLine;
    bool refused = false;
    const auto addLine = [&](Point from, Point to) {
        // The sweep may emit more segments before it next asks whether to go on; after a refusal
        // these are dropped.
        if (refused) return;
        TEntityRec line = HatchLineEntity(*mode.drawing, request, from, to);
        refused = !AddEntityToLayer(*mode.drawing, line, request.lineStyle, request.layer);
        if (refused) return;
        // The exchange clears the flag at the first line that was added, so no later line gets a
        // definition. If storing it fails, the line itself stays and is still drawn.
        if (std::exchange(definitionDue, false)) refused = !Define(line, request);
        DrawOnScreen(line, request.redraw);
    };
    const HatchRun run{request.placement, IslandRuleOf(request.style), request.z};
    HatchSweepRoom room;
    const HatchEnd end = LayPattern(
        boundary, lines, run, addLine, [&] { return refused ? HatchEnd::Refused : PollUser(); }, room);
    // The last segment may be refused after the last question was answered, so `refused` outweighs
    // an end that says Complete.
    return refused ? HatchEnd::Refused : end;
}

}  // namespace

std::vector<PlacedOutline> WallFloorOutlines(const TEntityRec& wall) {
    std::vector<PlacedOutline> outlines;
    DrawPipe pipe;
    ForEachWithTransform(wall, pipe, Representation::Only3d, {}, [&](TEntityRec& generated, const TWalkContext& at) {
        if (generated.kind == EntityKind::Polyline && generated.polyline.closed && generated.polyline.surface)
            outlines.push_back({generated, at.matrix});
    });
    // The minimum below needs at least one outline.
    if (outlines.empty()) return outlines;
    const double floor = std::ranges::min(outlines, {}, [](const PlacedOutline& o) {
                             return o.face.polyline.baseZ;
                         }).face.polyline.baseZ;
    // With faces at base heights 0, 0 and 3, the two at 0 remain. Heights are compared as the
    // faces hold them, before their matrices are applied.
    std::erase_if(outlines, [&](const PlacedOutline& o) { return std::abs(o.face.polyline.baseZ - floor) > Fuzz; });
    return outlines;
}

namespace {

void CollectWallOutlines(const TEntityRec& wall, OutlineTracer trace, HatchBoundary& boundary) {
    for (const PlacedOutline& outline : WallFloorOutlines(wall)) {
        // The face and its voids each start a loop and share the face's matrix, so that the
        // openings stay in place within it.
        const auto addLoop = [&](const TEntityRec& loop) {
            boundary.StartLoop();
            trace(loop, [&](Point from, Point to) {
                boundary.AddHatchEdge(xform_pnt(from, outline.placement), xform_pnt(to, outline.placement));
            });
        };
        addLoop(outline.face);
        for (const TEntityRec& hole : Voids(outline.face)) addLoop(hole);
    }
}

}  // namespace

void CollectHatchEdges(const TEntityRec& ent, OutlineTracer trace, HatchBoundary& boundary) {
    using enum EntityKind;
    if (ent.kind == Wall) return CollectWallOutlines(ent, trace, boundary);
    const auto addLoop = [&](const TEntityRec& outline) {
        // Polygons and texts hand over their corners whole; the other kinds start a loop and fill
        // it edge by edge. A kind that matches nothing leaves its loop empty.
        if (IsPolygonKind(outline.kind)) return boundary.AddLoop(outline.polygon.Vertices());
        if (IsTextKind(outline.kind)) return boundary.AddLoop(txt_corners(outline).Ring());
        boundary.StartLoop();
        if (IsLineKind(outline.kind)) {
            boundary.AddHatchEdge(outline.line.from, outline.line.to);
        } else if (IsOneOf(outline.kind, Circle, Arc, Ellipse, Bezier, BSpline, Polyline)) {
            trace(outline, [&](Point from, Point to) { boundary.AddHatchEdge(from, to); });
        }
    };
    addLoop(ent);
    // The tracer gives a polyline without its voids, so they are added here as loops of their own.
    for (const TEntityRec& hole : Voids(ent)) addLoop(hole);
}

HatchEnd HatchWithinBoundary(const HatchBoundary& boundary, std::span<const THatchLineRec> lines, const HatchRun& run,
                             SegmentSink emit) {
    HatchSweepRoom room;
    return HatchWithinBoundary(boundary, lines, run, emit, room);
}

HatchEnd HatchWithinBoundary(const HatchBoundary& boundary, std::span<const THatchLineRec> lines, const HatchRun& run,
                             SegmentSink emit, HatchSweepRoom& room) {
    // Counted over all the families of the pattern together, not for each one anew.
    long steps = 0;
    const HatchEnd end = LayPattern(
        boundary, lines, run, emit,
        [&] { return run.mostSteps && ++steps > *run.mostSteps ? HatchEnd::TooDense : PollUser(); }, room);
    if (end == HatchEnd::TooDense) wrterri(msg::HatchTooDense);
    return end;
}

HatchEnd TraceEntityHatch(const TEntityRec& ent, const THatchDefRec& hatch, double z, std::optional<long> mostSteps,
                          OutlineTracer trace, SegmentSink emit) {
    HatchWork work;
    return TraceEntityHatch(ent, hatch, z, mostSteps, trace, emit, work);
}

HatchEnd TraceEntityHatch(const TEntityRec& ent, const THatchDefRec& hatch, double z, std::optional<long> mostSteps,
                          OutlineTracer trace, SegmentSink emit, HatchWork& work) {
    // The shared pointer keeps the lines alive through the whole sweep, whatever becomes of the
    // kept copy.
    const PatternLines lines = FindHatchPatternLines(*ent.drawing, hatch.pattern);
    if (!lines) return HatchEnd::Complete;
    // The boundary still holds the loops of the previous entity, which would otherwise be hatched
    // along with this one.
    work.boundary.Clear();
    CollectHatchEdges(ent, trace, work.boundary);
    return HatchWithinBoundary(work.boundary, *lines, {hatch.Placement(), hatch.islandRule, z, mostSteps}, emit,
                               work.room);
}

IslandRule IslandRuleOf(int style) {
    // 3 and 13 both give rule 3. 17 leaves 7, and -2 stays -2, so both fall back to Alternate.
    const int rule = style % 10;
    return rule >= 1 && rule <= 4 ? static_cast<IslandRule>(rule) : IslandRule::Alternate;
}

HatchEnd HatchModeBoundaries(const TModeRec& mode, const HatchRequest& request, std::span<const THatchLineRec> lines,
                             OutlineTracer trace) {
    if (lines.empty()) return HatchEnd::Complete;
    if (!IsAssociativeStyle(request.style)) return HatchPlainly(mode, request, lines, trace);
    // Lines that start further into the pattern add nothing to an associative hatch, whose
    // definition names the whole pattern.
    return lines.front().isFirstLine ? HatchAssociatively(mode, request) : HatchEnd::Complete;
}

bool EntityOnDrawingLayer(const TEntityRec& ent) {
    const std::optional<TLayerRec> layer = DbGetLayer(*ent.drawing, ent.layer);
    // A layer with a neighbour is in the chain. A drawing's only layer has none, and is recognised
    // by being the first.
    return layer && (layer->prev || layer->next || layer->addr == LyrFirstAddr(*ent.drawing));
}

}  // namespace zk
