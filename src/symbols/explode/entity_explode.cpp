/*
 * Breaks entities into simpler ones: polygons, 3D lines or points through the drawing pipe, and
 * texts and polylines through outlines and tessellation. Both entry points take addresses, read
 * each entity anew, and add its pieces by way of an ExplodeTarget that carries the source's layer
 * and style. An ExplodeRun shared by all steps holds the counts and the `aborted` flag, which is
 * set when a piece cannot be added and stops the work that follows. A source broken into pieces is
 * deleted only after its pieces have gone in without a failure.
 */
#include "symbols/explode/entity_explode.h"

#include <algorithm>
#include <cmath>

#include "base/text/lines.h"
#include "display/output/collecting_sink.h"
#include "geometry/point.h"
#include "kernel/derived/faces/entity_tessellation.h"
#include "kernel/derived/faces/polygon_walk.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/texts/explode_text.h"
#include "platform/break_poll.h"
#include "symbols/explode/messages.h"

namespace zk {

namespace {

constexpr double PointMergeSquared = 1e-6;  // points closer than 0.001 are one

double DistanceSquared(Point a, Point b) { return vec_dot(a - b, a - b); }

// What the entities made of one source are added as: its layer and style.
struct ExplodeTarget {
    Drawing& drawing;
    lgl_addr layer;
    TEntityStyleRec style;
    ExplodeRun& run;
};

// A failure stops the run, and keeps the source whose entities found no room.
bool AddExplodedEntity(TEntityRec& ent, ExplodeTarget& target) {
    ExplodeRun& run = target.run;
    // The pipe and the tessellation may go on delivering pieces after a failure, and this turns
    // them away. Callers can ignore the result, since the flag in the run tells them the same.
    if (run.aborted) return false;
    if (!AddEntityToLayer(target.drawing, ent, target.style, target.layer)) {
        run.aborted = true;
        return false;
    }
    ++run.added;
    DrawOnScreen(ent, Redraw{DbLayerIsOn(target.drawing, target.layer)});
    return true;
}

// A face of a text's outline or of a fill keeps the layer and style that the tessellation gave it.
void AddTessellatedEntity(const TEntityRec& face, ExplodeTarget& target) {
    TEntityRec copy = face;
    (void)AddExplodedEntity(copy, target);
}

// One drawn segment as a 3D line, or as the end points that the entity has not given yet.
void ExplodeSegmentCallback(Point from, Point to, bool points, std::vector<Point>& emitted, ExplodeTarget& target) {
    if (target.run.aborted) return;
    if (!points) {
        // The limit is on the squared length, so segments shorter than 0.000001 give no line.
        if (DistanceSquared(from, to) < 1e-12) return;
        TEntityRec line = InitEntity(EntityKind::Line3d);
        line.line = {from, to};
        (void)AddExplodedEntity(line, target);
        return;
    }
    for (const Point at : {from, to}) {
        // `emitted` belongs to one source. The four segments of a square deliver eight end points
        // and leave four markers, but a corner shared by two entities gets a marker from each.
        const bool near =
            std::ranges::any_of(emitted, [at](Point seen) { return DistanceSquared(seen, at) <= PointMergeSquared; });
        if (near) continue;
        emitted.push_back(at);
        TEntityRec marker = InitEntity(EntityKind::Marker);
        marker.marker.position = at;
        (void)AddExplodedEntity(marker, target);
    }
}

// One polygon that the entity is drawn as, with its corners in the drawing's coordinates.
void ExplodePolygonCallback(const GeneratedPolygon& generated, ExplodeTarget& target) {
    if (target.run.aborted) return;
    const TEntityRec& from = generated.polygon;
    TEntityRec polygon = InitEntity(EntityKind::Polygon);
    // Bounds the loop below, so that corners beyond the most that a polygon record holds are
    // dropped instead of written past its end.
    const int count = std::min<int>(from.polygon.count, MaxPolygonVertices);
    polygon.polygon.count = count;
    for (int i = 0; i < count; ++i) {
        polygon.polygon.vertices[i] = xform_pnt(from.polygon.vertices[i], generated.matrix);
        polygon.polygon.edgeVisible[i] = from.polygon.edgeVisible[i];
    }
    (void)AddExplodedEntity(polygon, target);
}

void CountAndDelete(TEntityRec& source, ExplodeRun& run) {
    ++run.exploded;
    run.lastKind = GetEntTypeName(source);
    // The record is read again because `source` was taken before the pieces were added, and the
    // stored one may have changed since. Its kind is noted first, while the entity still exists.
    if (std::optional<TEntityRec> fresh = DbGetEntity(*source.drawing, source.addr)) (void)ent_del(*fresh);
}

// Hands the polygons of the pipe on to ExplodePolygonCallback, together with the target of the
// source being exploded.
class PolygonsOf final : public PolygonConsumer {
public:
    explicit PolygonsOf(ExplodeTarget& target) : target_(target) {}

    void AddPolygon(DrawPipe&, const GeneratedPolygon& generated) override {
        ExplodePolygonCallback(generated, target_);
    }

private:
    ExplodeTarget& target_;
};

// The distance is taken without its sign, so an entity drawn downwards from its base counts as
// having height too.
bool Rises(double base, double top) { return std::abs(top - base) > Fuzz; }

}  // namespace

// Decides what polygon mode touches. Flat curves are refused because they have no height to make
// faces of: a line from z 0 to z 3 qualifies, one that stays at z 0 does not. A polygon of up to
// four corners without voids is refused as well, being simple already.
bool IsExplodableTo3D(const TEntityRec& ent) {
    using enum EntityKind;
    switch (ent.kind) {
    case Line: return Rises(ent.line.from.z, ent.line.to.z);
    case Arc:
    case Circle: return Rises(ent.arc.baseZ, ent.arc.heightZ);
    case Bezier:
    case BSpline: return Rises(ent.curve.baseZ, ent.curve.heightZ);
    case Ellipse: return Rises(ent.ellipse.baseZ, ent.ellipse.heightZ);
    case Arc3d: return ent.arc3d.closed;
    case Polygon: return ent.polygon.count > 4 || static_cast<bool>(ent.polygon.voids.first);
    case Cylinder:
    case Cone:
    case Torus:
    case Dome:
    case MeshSurface:
    case Block:
    case Slab:
    case TruncatedCone:
    case RevSurface: return true;
    default: return false;
    }
}

void ExplodeThroughPipe(ExplodeMode mode, const std::vector<lgl_addr>& entities, ExplodeRun& run) {
    if (entities.empty()) return;
    Drawing& drawing = CurrentDrawing();
    DrawPipe pipe = InitExplodePipe(drawing);
    const bool points = mode == ExplodeMode::Points;
    for (lgl_addr address : entities) {
        if (run.aborted) break;
        // Asked between entities only, so a break leaves each source either fully exploded or
        // untouched, and what was done before it stays.
        if (BreakRequested() != Break::None) break;
        std::optional<TEntityRec> ent = DbGetEntity(drawing, address);
        if (!ent) continue;
        // The layer is copied into the target, so it is still at hand for closing the group after
        // the source has been deleted.
        ExplodeTarget target{drawing, ent->layer, GetEntityStyle(*ent), run};
        const bool referenceOnly = ent->kind == EntityKind::SymbolRef && SymbolOf(*ent) &&
                                   SymbolOf(*ent)->extState == SymbolMode::ReferenceOnly;
        // Xrefs and symbols that may only be referenced are named for the line and point modes
        // alone; in polygon mode IsExplodableTo3D already refuses both kinds.
        const bool leftAlone =
            mode == ExplodeMode::Polygons ? !IsExplodableTo3D(*ent) : ent->kind == EntityKind::XRef || referenceOnly;
        if (!leftAlone) {
            // Erased before the pieces are drawn, as erasing afterwards could wipe out pieces that
            // lie where the source was.
            EraseFromScreen(*ent, Redraw{DbLayerIsOn(drawing, ent->layer)});
            if (mode == ExplodeMode::Polygons) {
                PolygonsOf consumer(target);
                const Matrix identity;
                poly3_ent(pipe, *ent, identity, consumer);
            } else {
                std::vector<Point> emitted;
                CollectingSink sink(
                    [&](Point from, Point to) { ExplodeSegmentCallback(from, to, points, emitted, target); });
                CollectSegments(pipe, *ent, sink);
            }
            if (run.aborted) {
                // The source stays in the drawing after a failure, so it has to be shown again.
                DrawOnScreen(*ent, Redraw{DbLayerIsOn(drawing, ent->layer)});
            } else {
                CountAndDelete(*ent, run);
            }
        }
        // Ends the group after each source, even after a failure, so that the pieces of the next
        // one do not join it.
        StopGroupOnLayer(drawing, target.layer);
    }
}

// Works in two stages: texts are turned into outlines first, and then, unless only outlines were
// asked for, the outlines and the given polylines are tessellated. A text that yields no outline
// is left as it is.
void ExplodeTextsAndFills(ExplodeMode mode, const std::vector<lgl_addr>& entities, ExplodeRun& run) {
    Drawing& drawing = CurrentDrawing();
    std::vector<lgl_addr> outlines;
    std::vector<lgl_addr> polylines;
    for (lgl_addr address : entities) {
        std::optional<TEntityRec> ent = DbGetEntity(drawing, address);
        if (!ent) continue;
        if (ent->kind == EntityKind::Polyline) polylines.push_back(address);
        if (ent->kind != EntityKind::Text) continue;
        if (std::optional<TEntityRec> outline = ExplodeTTFText(*ent, {.redraw = Redraw::Yes})) {
            ++run.textsConverted;
            outlines.push_back(outline->addr);
        }
    }
    if (mode == ExplodeMode::TextOutlines) return;

    const DrawPipe pipe = InitExplodePipe(drawing);
    // Fills to triangles hand a polyline with height over as slabs.
    const SolidsAs solids = mode == ExplodeMode::Triangles ? SolidsAs::Slabs : SolidsAs::Faces;
    // Outlines come before polylines. They were listed apart, from the conversion's results and
    // from the given addresses.
    for (const std::vector<lgl_addr>* pass : {&outlines, &polylines}) {
        for (lgl_addr address : *pass) {
            std::optional<TEntityRec> ent = DbGetEntity(drawing, address);
            // A failure in this function returns further down, so the flag matters here for a run
            // that was already aborted when it came in: nothing is tessellated then.
            if (!ent || run.aborted) continue;
            ExplodeTarget target{drawing, ent->layer, GetEntityStyle(*ent), run};
            EraseFromScreen(*ent, Redraw{DbLayerIsOn(drawing, ent->layer)});
            TessellatePolyEntity(
                pipe, *ent, [&](const TEntityRec& face) { AddTessellatedEntity(face, target); }, solids);
            // Placed ahead of the test for failure, so that the group is closed on both paths.
            StopGroupOnLayer(drawing, ent->layer);
            if (run.aborted) {
                // Deleting the source would lose the part that found no room.
                DrawOnScreen(*ent, Redraw{DbLayerIsOn(drawing, ent->layer)});
                wrterri(msg::ExplodeFailedKept);
                return;
            }
            // Counts text outlines as well as polylines; the texts themselves were counted at
            // their conversion.
            ++run.polylinesTessellated;
            (void)ent_del(*ent);
        }
    }
}

}  // namespace zk
