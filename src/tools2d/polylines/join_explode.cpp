/*
 * Builds a polyline by walking from one line or arc to the next that touches its free end, and
 * breaks a polyline back into separate lines and arcs. JoinIntoPolyline adds an empty polyline
 * first, then repeats a search with NextCandidate, a write with AppendSegment and a removal with
 * Consume until nothing fits or the chain closes. The set of used addresses keeps the walk from
 * taking an entity twice. AppendSegment reads its source from the drawing, so Consume has to come
 * after it.
 */
#include "tools2d/polylines/join_explode.h"

#include <set>

#include "base/text/lines.h"
#include "display/list/display_list.h"
#include "display/picking/list_pick.h"
#include "display/picking/pick.h"
#include "engine/polyline/messages.h"
#include "engine/selection/editing.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"
#include "tools2d/polylines/messages.h"

namespace zk {
namespace {

// It settles which end of a segment is meant. Whether two entities touch at all is decided by the
// view's pixel size in JoinIntoPolyline.
constexpr double OrientReach = 1;  // squared, in drawing units

// The ends of a line, or of an arc in its anticlockwise order.
Segment EndPoints(const TEntityRec& ent) {
    if (ent.kind == EntityKind::Line) return {ent.line.from, ent.line.to};
    // Going through the bulge form gives the same end points that Leaving later hands over for the
    // vertices.
    const BulgeSegment arc =
        ArcToPvertBulge({{ent.arc.centre, ent.arc.radius}, {ent.arc.startAngle, ent.arc.endAngle}});
    return {arc.from, arc.to};
}

// The segment as it runs when it leaves `from`.
BulgeSegment Leaving(const TEntityRec& ent, bool reversed) {
    if (ent.kind == EntityKind::Line) {
        return reversed ? BulgeSegment{ent.line.to, ent.line.from} : BulgeSegment{ent.line.from, ent.line.to};
    }
    const BulgeSegment arc =
        ArcToPvertBulge({{ent.arc.centre, ent.arc.radius}, {ent.arc.startAngle, ent.arc.endAngle}});
    // Running an arc backwards swaps its ends and flips the sign of its bulge: a quarter circle of
    // 0.414 becomes -0.414 and follows the same curve. Swapping the ends alone would mirror the
    // arc across its chord.
    return reversed ? BulgeSegment{arc.to, arc.from, -arc.bulge} : arc;
}

std::optional<TEntityRec> NextCandidate(Point chainEnd, double tolerance, const std::set<lgl_addr>& used) {
    TModeRec search = mode_init(CurrentDrawing());
    mode_lyr(search, Scan::AllLayers);
    mode_enttype(search, EntityKind::Line, EntityKind::Arc);
    const auto fits = [&](const TEntityRec& ent) {
        // Kept sources stay in the drawing, so without the `used` test the walk would find the
        // segment it has just left.
        if (used.contains(ent.addr) || !LayerUnlocked(ent.layer)) return false;
        const Segment ends = EndPoints(ent);
        return dist2sq(ends.from, chainEnd) < tolerance || dist2sq(ends.to, chainEnd) < tolerance;
    };
    // The tolerance is a squared distance, the searches need a length: 0.25 gives a reach of 0.5
    // and a display search of 1 plus Fuzz. The exact test is left to `fits`.
    const double reach = std::sqrt(tolerance);
    // Where the screen shows the chain end, its index finds what lies there without a walk through the drawing.
    if (DispListCanPick(search) && CurrentView(CurrentDrawing()).window.ContainsInPlan(chainEnd)) {
        std::optional<TEntityRec> found;
        DispListNearEntities(search, chainEnd, 2 * reach + Fuzz, [&](const TEntityRec& ent) {
            // `found` is tested before `fits`, so a later call cannot replace the first fit.
            if (!found && fits(ent)) found = ent;
            return found ? MaxNearItems + 1 : 0;
        });
        // An empty result is final here. The box search below runs only when the display list
        // cannot serve the search or the chain end is outside the window.
        return found;
    }
    mode_box_pt(search, chainEnd - Point{reach, reach, 0}, chainEnd + Point{reach, reach, 0});
    // A long line may have just one end in the small box, so entities that are partly inside have
    // to count.
    ModeSetCrossing(search);
    for (const TEntityRec& ent : Entities(search)) {
        if (fits(ent)) return ent;
    }
    return std::nullopt;
}

void Consume(const TEntityRec& source, bool keep, std::set<lgl_addr>& used) {
    // Marked before `keep` is looked at, because a source that stays in the drawing is the one
    // that could be found again.
    used.insert(source.addr);
    if (keep) return;
    TEntityRec doomed = GetEntityOrFail(source.addr);
    EraseFromScreen(doomed, Redraw::Yes);
    ent_del(doomed);
}

}  // namespace

std::optional<TEntityRec> PickJoinSeed(Point at) {
    TModeRec search = mode_init(CurrentDrawing());
    mode_lyr(search, Scan::LayersOn);
    // Polylines are searched too, so that one lying nearest is refused by name instead of a line
    // farther off being taken.
    mode_enttype(search, EntityKind::Line, EntityKind::Arc, EntityKind::Polyline);
    const auto seed = ent_near_pnt(at, search);
    if (!seed) {
        wrterri(msg::NoLineToJoin);
        return std::nullopt;
    }
    if (seed->kind == EntityKind::Polyline) {
        wrterri(msg::JoinSeedIsPolyline);
        return std::nullopt;
    }
    if (!LayerUnlocked(seed->layer)) {
        wrterri(msg::LayerLocked);
        return std::nullopt;
    }
    return seed;
}

// A vertex holds the bulge and kind of the side that leaves it, and the last vertex has no side
// yet. `chainEnd` is where the new piece finishes. A line (0,0) to (10,0) with chainEnd (10,0)
// gives two vertices; an arc on to (10,10) then rewrites the second with its bulge and adds a
// third.
bool AppendSegment(TEntityRec& polyline, const TEntityRec& stored, Point chainEnd) {
    if (polyline.kind != EntityKind::Polyline || !IsOneOf(stored.kind, EntityKind::Line, EntityKind::Arc)) return false;
    const TEntityRec segment = GetEntityOrFail(stored.addr);
    const Segment ends = EndPoints(segment);
    const bool fromEnd = dist2sq(ends.from, chainEnd) < OrientReach;
    if (!fromEnd && dist2sq(ends.to, chainEnd) >= OrientReach) return false;
    // It must arrive at the chain end, so one that starts there is turned round.
    const BulgeSegment piece = Leaving(segment, fromEnd);

    Drawing& drawing = *polyline.drawing;
    ChainEnds& chain = polyline.polyline.vertices;
    const SegmentKind kind = piece.bulge == 0 ? SegmentKind::Straight : SegmentKind::Arc;
    if (chain.last) {
        TPolyvertRec last = DbPolyvertGetOrFail(drawing, chain.last, chain.first);
        // The old end moves onto the start of the new piece, which closes a gap smaller than the
        // join tolerance.
        last.point = AtZ(piece.from, 0);
        last.bulge = piece.bulge;
        last.segment = kind;
        polyvert_update(last);
    } else {
        TPolyvertRec first = polyvert_init(drawing);
        first.point = AtZ(piece.from, 0);
        first.bulge = piece.bulge;
        first.segment = kind;
        if (!polyvert_add(first, chain)) return false;
    }
    TPolyvertRec end = polyvert_init(drawing);
    end.point = AtZ(piece.to, 0);
    if (!polyvert_add(end, chain)) return false;
    // `chain` refers into this record, so the chain ends are stored along with it.
    return ent_update(polyline);
}

std::optional<lgl_addr> JoinIntoPolyline(const TEntityRec& stored, Point pick, JoinOptions options) {
    const TEntityRec seed = GetEntityOrFail(stored.addr);
    if (!LayerUnlocked(seed.layer)) {
        wrterri(msg::LayerLocked);
        return std::nullopt;
    }
    // Squared size of a pixel, so which ends count as touching depends on how far the current view
    // is zoomed in.
    const double tolerance = CurrentView(CurrentDrawing()).pixsize_sq();
    const Segment ends = EndPoints(seed);
    // The end nearer the pick stays fixed and the chain grows from the other one only. A line from
    // (0,0) to (10,0) picked at (2,0) compares 4 with 64, so it starts at (0,0) and grows from
    // (10,0). A tie starts at `from`.
    const bool startNearer = dist2sq(ends.from, pick) <= dist2sq(ends.to, pick);
    const Point chainStart = startNearer ? ends.from : ends.to;
    Point chainEnd = startNearer ? ends.to : ends.from;

    const TDrawingVars& vars = CurrentVars();
    TEntityRec polyline = InitEntity(EntityKind::Polyline);
    polyline.polyline.baseZ = vars.z.base;
    polyline.polyline.heightZ = vars.z.height;
    // The polyline is added before any source is touched, so a failure here leaves the seed in
    // place.
    if (!AddEntityToLayer(polyline, options.currentStyle ? vars.style : GetEntityStyle(seed), seed.layer)) {
        wrterri(msg::NoRoomForMore);
        return std::nullopt;
    }

    std::set<lgl_addr> used;
    if (AppendSegment(polyline, seed, chainEnd)) Consume(seed, options.keepSources, used);
    // Also covers a seed that could not be appended, which Consume did not mark.
    used.insert(seed.addr);
    polyline = GetEntityOrFail(polyline.addr);
    // Each round takes one entity out of the candidates, so the walk ends.
    while (const auto next = NextCandidate(chainEnd, tolerance, used)) {
        used.insert(next->addr);
        const Segment nextEnds = EndPoints(*next);
        const bool startsHere = dist2sq(nextEnds.from, chainEnd) < tolerance;
        const Point farEnd = startsHere ? nextEnds.to : nextEnds.from;
        const bool closes =
            dist2sq(nextEnds.from, chainStart) < tolerance || dist2sq(nextEnds.to, chainStart) < tolerance;
        // A candidate that cannot be appended stays in the drawing, and being marked already it is
        // not offered again.
        if (!AppendSegment(polyline, *next, farEnd)) continue;
        Consume(*next, options.keepSources, used);
        chainEnd = farEnd;
        polyline = GetEntityOrFail(polyline.addr);
        if (closes) {
            ChainEnds& chain = polyline.polyline.vertices;
            // The last vertex repeats the first one when the chain comes back. Four lines of a
            // square give five vertices; the fifth goes and `closed` makes the fourth side run to
            // the first vertex.
            polyvert_del(DbPolyvertGetOrFail(*polyline.drawing, chain.last, chain.first), chain);
            polyline.polyline.closed = true;
            ent_update(polyline);
            break;
        }
    }
    ShowEntity(GetEntityOrFail(polyline.addr));
    return polyline.addr;
}

int CountVoids(const TEntityRec& polyline) { return void_count(polyline); }

ExplodeCounts ExplodePolyline(const TEntityRec& stored) {
    TEntityRec polyline = GetEntityOrFail(stored.addr);
    EraseFromScreen(polyline, Redraw::Yes);
    const TEntityStyleRec style = GetEntityStyle(polyline);
    const PolylinePart& shape = polyline.polyline;

    ExplodeCounts counts;
    // The outline comes first, then the voids. Only the first vertex and the closed flag are
    // noted, so the chains must exist until the loop below is done.
    std::vector<std::pair<lgl_addr, bool>> contours{{shape.vertices.first, shape.closed}};
    for (const TEntityRec& hole : Voids(polyline))
        contours.emplace_back(hole.polyline.vertices.first, hole.polyline.closed);
    for (const auto& [first, closed] : contours) {
        ++counts.contours;
        for (const TPolyvertRec& vertex : Vertices(*polyline.drawing, first)) {
            // The last vertex of an open contour has no side leaving it: four vertices give three
            // pieces when open and four when closed.
            if (vertex.last && !closed) break;
            TEntityRec piece = polyvert2ent(vertex);
            // The vertices are in the polyline's own coordinates, so each piece needs the
            // polyline's matrix to land in the same place.
            piece.matrix = polyline.matrix;
            if (piece.kind == EntityKind::Arc) {
                piece.arc.baseZ = shape.baseZ;
                piece.arc.heightZ = shape.heightZ;
                ++counts.arcs;
            } else {
                // A line takes the base in the z of its first end and the height in the z of its
                // second, where an arc has fields for both.
                piece.line.from.z = shape.baseZ;
                piece.line.to.z = shape.heightZ;
                ++counts.lines;
            }
            if (AddEntityToLayer(piece, style, polyline.layer)) ShowEntity(piece);
        }
    }
    ent_del(polyline);
    return counts;
}

}  // namespace zk
