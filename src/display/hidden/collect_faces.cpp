/*
 * Turns the entities that one tile of the view may show into projected faces and lines in a
 * HideStore. entitiesTo3DPolygons walks the entities, drops those on hidden layers or outside the
 * tile, and has the rest tessellated into a Collector, which projects and stores each polygon.
 * Hatches of polylines take a detour: HatchLines writes them as lines to a scratch layer, which is
 * then drained through the same Collector. The Collector carries the source, waiting voids and a
 * full flag from call to call, so the order of calls matters.
 */
#include "display/hidden/collect_faces.h"

#include <cmath>
#include <string>

#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/dispatch/drawer.h"
#include "display/fills/entity_hatch.h"
#include "display/hidden/messages.h"
#include "display/hidden/scratch_layer.h"
#include "display/hidden/view_projection.h"
#include "geometry/plan/clip.h"
#include "kernel/derived/faces/entity_tessellation.h"
#include "kernel/derived/faces/polygon_walk.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/model/walks/contents.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

// A source enters the store only with its first line or face that survives projection and
// clipping, so an entity that shows nothing takes no room there. The store, projector and settings
// are held by reference and must outlive it.
class Collector final : public PolygonConsumer {
public:
    Collector(HideStore& store, const ViewProjection& projector, const Box& tile, const HideVars& settings)
        : store_(store), projector_(projector), tile_(tile), settings_(settings) {}

    void SetPendingSource(const TEntityRec& source, SourceSlot) override {
        pending_ = HideSource{source.addr, GetEntityStyle(source)};
        // Forgets the index of the previous source; otherwise the new entity's faces would be
        // stored under the old one.
        sourceIndex_ = -1;
    }

    void FlushPendingSource(SourceSlot) override { pending_.reset(); }

    void AddPolygon(DrawPipe& pipe, const GeneratedPolygon& generated) override { CollectPrimitive(pipe, generated); }

    bool Full() const { return full_; }

private:
    // An edge run becomes lines, a void waits for its face, and a face is measured and stored with its voids.
    void CollectPrimitive(DrawPipe& pipe, const GeneratedPolygon& generated) {
        // Once the store has refused something, the tessellator may go on calling, but the rest is
        // ignored until the caller asks Full.
        if (full_) return;
        const TEntityRec& polygon = generated.polygon;
        Outline ring;
        for (std::size_t i = 0; i < std::size_t(polygon.polygon.count); ++i) {
            // The flag at a vertex belongs to the edge from it to the next one, as AddEdges reads
            // it.
            ring.push_back({xform_pnt(polygon.polygon.vertices[i], generated.matrix), polygon.polygon.edgeVisible[i]});
        }
        switch (polygon.faceRole) {
        case FaceRole::Edges: return AddEdges(ring, polygon.openOutline, generated);
        case FaceRole::VoidOfNextFace: voids_.push_back(std::move(ring)); return;
        case FaceRole::Face: break;
        }
        // Takes the voids and empties the list at once, so those of a face that AddFace drops
        // cannot pass to the next face.
        std::vector<Outline> holes = std::exchange(voids_, {});
        PlaceOwnVoids(generated, ring, holes);
        AddFace(pipe, std::move(ring), holes, generated);
    }

    // Without a source pending, the polygon that is generated is one.
    bool EnsureSource(const GeneratedPolygon* generated) {
        if (sourceIndex_ >= 0) return true;
        if (!pending_ && !generated) return false;
        const HideSource source =
            pending_ ? *pending_ : HideSource{generated->source.addr, GetEntityStyle(generated->polygon)};
        if (!store_.AddSource(source)) return Fail();
        // The source just added is the last one, so its index is one less than the count.
        sourceIndex_ = store_.SourceCount() - 1;
        if (!pending_) pending_ = source;
        return true;
    }

    // Returns false so that EnsureSource can give up in one statement.
    bool Fail() {
        full_ = true;
        return false;
    }

    void AddEdges(const Outline& ring, bool open, const GeneratedPolygon& generated) {
        // A closed ring of 4 points has 4 edges, the last leading back to point 0; an open one has
        // 3. The min keeps an empty open ring at 0 instead of wrapping round below zero.
        const std::size_t edges = open ? ring.size() - std::min<std::size_t>(ring.size(), 1) : ring.size();
        for (std::size_t i = 0; i < edges && !full_; ++i) {
            if (ring[i].edgeVisible) AddLine(ring[i].point, ring[(i + 1) % ring.size()].point, &generated);
        }
    }

    void AddLine(Point from, Point to, const GeneratedPolygon* generated) {
        auto line = projector_.Line({from, to});
        if (!line) return;
        if (settings_.clipToWindow) {
            // Clipping follows projection, because the tile is given in projected coordinates.
            line = clip(*line, tile_, ClipIn::Space);
            if (!line) return;
        }
        if (!EnsureSource(generated)) return;
        if (!store_.AddLine({sourceIndex_, line->from, line->to})) Fail();
    }

    void AddFace(DrawPipe&, Outline ring, const std::vector<Outline>& holes, const GeneratedPolygon& generated) {
        auto face = projector_.Face(std::move(ring));
        if (!face) return;
        const Box box = BoxOf(*face);
        // A face is dropped only when its box lies wholly outside the tile, and touching counts as
        // outside: with a tile from 0 to 10, a face from 10 to 12 goes. A face that overlaps is
        // kept whole, not cut as lines are.
        if (settings_.clipToWindow && (box.min.x >= tile_.max.x || box.min.y >= tile_.max.y ||
                                       box.max.x <= tile_.min.x || box.max.y <= tile_.min.y)) {
            return;
        }
        std::vector<Outline> projectedHoles;
        for (const Outline& hole : holes) {
            // A void that projects to nothing is left out, and the face is stored without it.
            if (auto projected = projector_.Face(hole)) projectedHoles.push_back(std::move(*projected));
        }
        if (!EnsureSource(&generated)) return;
        if (!store_.AddMeasuredFace(sourceIndex_, std::move(*face), projectedHoles, settings_.tolerance)) Fail();
    }

    static Box BoxOf(const Outline& ring) {
        Box box;
        for (const OutlineVertex& vertex : ring) box.Grow(vertex.point);
        return box;
    }

    HideStore& store_;
    const ViewProjection& projector_;
    Box tile_;
    const HideVars& settings_;
    std::optional<HideSource> pending_;
    // -1 until the current source has been put into the store.
    int sourceIndex_ = -1;
    std::vector<Outline> voids_;
    bool full_ = false;
};

// The lines of a polyline's hatch, which no tessellator gives, become lines of the scratch layer in the polyline's
// style, in the drawing's coordinates. Only a hatch that is drawn with its boundary has lines to show.
class HatchLines final : public PipeSink {
public:
    explicit HatchLines(ScratchLayer& scratch) : scratch_(scratch) {}

    void Explode(DrawPipe& pipe, const TEntityRec& polyline, const Matrix& placed) {
        const auto hatch = GetHatchDefinition(polyline);
        if (!hatch || hatch->kind != THatchDefRec::Associative) return;
        // Set before the hatch is drawn, since AddSegment reads it for each line that comes back
        // during that call.
        style_ = GetEntityStyle(polyline);
        DrawEntityHatch({pipe, DrawMode::Unlisted, placed, *this}, polyline);
    }

    void AddSegment(DrawPipe&, Point from, Point to, const Matrix& xform, const PenStyle&, DrawMode,
                    Drawing& drawing) override {
        TEntityRec line = DbInitEntity(drawing, EntityKind::Line);
        // Applying the matrix here puts the line into the drawing's coordinates, so it can later
        // be tessellated like an ordinary entity.
        line.line = {xform_pnt(from, xform), xform_pnt(to, xform)};
        static_cast<void>(scratch_.Add(line, style_));
    }

private:
    ScratchLayer& scratch_;
    TEntityStyleRec style_;
};

void ShowProgress(HideTile tile, int tiles, int done, int total, int& shown) {
    // Whole percent, rounded down: 37 of 150 gives 24. A total of zero gives 0 rather than a
    // division by zero.
    const int percent = total > 0 ? done * 100 / total : 0;
    // An unchanged figure is not written again, except 0, so that the first report always appears.
    if (percent == shown && shown != 0) return;
    shown = percent;
    std::string digits = std::to_string(percent);
    // Pads to three places, so 7 takes as much room as 100.
    digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, ' ');
    WrtReport(GetMsg(msg::HideTile) + std::to_string(tile.number) + GetMsg(msg::HideTileOf) + std::to_string(tiles) +
              GetMsg(msg::HideTileDone) + digits + GetMsg(msg::HidePercent));
}

}  // namespace

Box TileWindow(const Box& window, const HideVars& settings, int column, int row) {
    // Without tiling, column and row are ignored and the whole window is the tile.
    if (!settings.tiled) return {AtZ(window.min, 0), AtZ(window.max, 0)};
    const Point size = window.max - window.min;
    const double across = std::max(settings.tilesX, 1);
    const double up = std::max(settings.tilesY, 1);
    // Tiles count from zero at the lower left: for a window from 0 to 100 with 4 across, column 1
    // runs from 25 to 50. Neighbours share an edge.
    return {{window.min.x + size.x * column / across, window.min.y + size.y * row / up, 0},
            {window.min.x + size.x * (column + 1) / across, window.min.y + size.y * (row + 1) / up, 0}};
}

int TileCount(const HideVars& settings) {
    // Uses the same minimum of 1 in each direction as TileWindow, so the count matches the tiles
    // that it makes.
    return settings.tiled ? std::max(settings.tilesX, 1) * std::max(settings.tilesY, 1) : 1;
}

// Tells whether an entity may show in the tile. It compares the box round the eight projected
// corners of the extents, so it can keep an entity that does not really reach the tile.
bool TileTest(const TEntityRec& ent, const View& view, const Box& tile) {
    const auto extents = ent_extent(ent);
    // An entity without extents cannot be ruled out, so it is kept.
    if (!extents || extents->IsEmpty()) return true;
    Box seen;
    bool inFront = false;
    bool behind = false;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the sides: corner 5 has bits 1 and 4 set, so it takes the
        // largest x, the smallest y and the largest z.
        const Point p{corner & 1 ? extents->max.x : extents->min.x, corner & 2 ? extents->max.y : extents->min.y,
                      corner & 4 ? extents->max.z : extents->min.z};
        const Point placed = view.IsPlan() ? p : xform_pnt(p, view.matrices.entity);
        if (view.IsPerspective()) {
            const auto [point, weight] = xform_hom({placed}, view.matrices.clip);
            // Dividing by a weight of zero or less would give no usable point, so such a corner is
            // only noted as behind the eye.
            if (weight <= 0) {
                behind = true;
                continue;
            }
            inFront = true;
            seen.Grow(point / weight);
        } else {
            seen.Grow(view.IsPlan() ? placed : xform_pnt(placed, view.matrices.clip));
        }
    }
    const bool overlaps = !seen.IsEmpty() && seen.min.x < tile.max.x && seen.min.y < tile.max.y &&
                          seen.max.x > tile.min.x && seen.max.y > tile.min.y;
    // When corners lie on both sides of the eye, the box of the front ones does not bound what is
    // seen, so the entity is kept. With all corners behind, it is dropped.
    return overlaps || (inFront && behind);
}

HideOutcome entitiesTo3DPolygons(Drawing& drawing, TModeRec mode, HideTile tile, HideStore& store,
                                 const HideRunOptions& options) {
    const HideVars& settings = drawing.Vars().hide;
    // The store starts empty for each tile. A return before the end leaves in it whatever was
    // collected so far.
    store.Clear();
    DrawPipe pipe = pipe_init(drawing);
    pipe.output = nullptr;
    pipe.convert3D = true;
    const View& view = pipe.view;
    const Box tileBox = TileWindow(view.window, settings, tile.column, tile.row);
    const ViewProjection projector(view, ViewProjection::CubeOf(drawing, CurrentView(drawing), options.zFromDrawing));
    Collector collector(store, projector, tileBox, settings);
    const Matrix matrix = view.IsPlan() ? Matrix{} : view.matrices.entity;
    const Seen seen = SeenThrough(view.projection);
    const int tiles = TileCount(settings);
    ScratchLayer scratch(drawing);
    HatchLines hatchLines(scratch);
    const FaceOptions options3d{.cullFaces = true, .outlines = true};
    int done = 0, shown = 0;
    if (!options.quiet) ShowProgress(tile, tiles, done, options.total, shown);
    for (const TEntityRec& ent : Entities(std::move(mode))) {
        if (!EntLayerShown(drawing, ent, seen)) continue;
        // Counted before the tile test, so progress also moves over entities that the tile does
        // not show. To end at 100, options.total has to count in the same way.
        ++done;
        if (settings.clipToWindow && !TileTest(ent, view, tileBox)) continue;
        // Lines of the scratch layer reach the collector through Drain; taking them from the walk
        // as well would store them twice.
        if (ent.layer == scratch.Address()) continue;
        if ((ent.kind == EntityKind::Polyline && ent.hatched) ||
            IsOneOf(ent.kind, EntityKind::SymbolRef, EntityKind::XRef)) {
            const auto hatches = [&](const TEntityRec& part, const Matrix& placed) {
                if (part.kind == EntityKind::Polyline && part.hatched) hatchLines.Explode(pipe, part, placed);
                return Visit::GoOn;
            };
            // Walked under an identity matrix, so the hatch lines come out in the drawing's
            // coordinates; the view's matrix is applied when they are drained below.
            WalkWithContents(pipe, ent, Matrix{}, hatches, WalkFor::Polygons);
        }
        poly3_ent(pipe, ent, matrix, collector, options3d);
        // Drained after each entity, so the lines of its hatch follow its own faces into the
        // store.
        scratch.Drain([&](const TEntityRec& line) { poly3_ent(pipe, line, matrix, collector, options3d); });
        if (collector.Full()) return HideOutcome::StoreFull;
        if (!options.quiet) ShowProgress(tile, tiles, done, options.total, shown);
        if (BreakRequested() != Break::None) return HideOutcome::Interrupted;
    }
    // The last entities may lie outside the tile.
    if (!options.quiet) ShowProgress(tile, tiles, done, options.total, shown);
    return HideOutcome::Done;
}

}  // namespace zk
