// The first stage of an object snap: finding what lies near the cursor.
#include <algorithm>

#include "display/dispatch/draw_ent.h"
#include "display/list/display_list.h"
#include "display/picking/list_pick.h"
#include "display/picking/pick.h"
#include "engine/snaps/messages.h"
#include "engine/snaps/search.h"
#include "geometry/plan/distance.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/attributes/link_names.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/model/walks/contents.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::pair<std::string_view, Msg> LinkKinds[] = {
    {ViewLinkAttribute, msg::LinksToView}, {WebLinkAttribute, msg::LinksToWeb}, {FileLinkAttribute, msg::LinksToFile}};

// Each line begins with its own carriage return, so the results for several owners can simply be
// joined. An owner without text links gives an empty string.
std::string LinksOf(AttribChain owner) {
    std::string lines;
    for (const auto& [name, caption] : LinkKinds) {
        const auto link = AtrFindInChain(owner, name);
        if (link && IsTextKind(link->kind)) lines += '\r' + GetMsg(caption) + link->text.str();
    }
    return lines;
}

// Whether a figure is still one of its kind after the matrix.
bool KeepsItsKind(EntityKind kind, const Matrix& matrix) {
    if (mat_isident(matrix) || IsOneOf(kind, EntityKind::Line3d, EntityKind::Marker)) return true;
    if (mat_tilted(matrix) || kind == EntityKind::Dimension) return false;
    // Lines and curves stay what they are under any matrix that does not tilt them. What remains
    // depends on its shape, so the scale must be even and the axes square.
    if (kind == EntityKind::Line || IsCurveKind(kind)) return true;

    constexpr double Tolerance = 1e-9;
    // Taking away the origin removes the shift and leaves the images of the two unit axes.
    const Point x = xform_pnt({1, 0}, matrix) - mat_origin(matrix);
    const Point y = xform_pnt({0, 1}, matrix) - mat_origin(matrix);
    // The lengths are compared squared and relative to the first axis. A scale of 2 both ways
    // gives a difference of 0 and passes; 2 by 1 gives 4 - 1 = 3, far over 4e-9, and fails.
    return std::abs(vec_dot(x, x) - vec_dot(y, y)) + std::abs(vec_dot(x, y)) <= Tolerance * vec_dot(x, x);
}

// Where the walk stands among references and objects.
struct Place {
    Matrix matrix;
    // Can point at a pipe local to Enter, so a Place must not be kept after the walk it was made
    // for.
    const DrawPipe* pipe;  // with the clip of the enclosing references
    bool clipped = false;
    bool inSymbol = false;
    std::string links;  // of the enclosing object or polyline

    // The inner matrix is applied first and the enclosing one after it.
    Place Under(const Matrix& inner) const { return {inner * matrix, pipe, clipped, inSymbol, links}; }
};

// Walks the entities, opens up those made of others, and keeps what lies within the aperture of
// the cursor. Visit sends each entity to the method for its kind; the composite ones come back to
// Visit with a Place that carries the matrix, clip and links gathered on the way down. Simple
// figures are tested and stored by AddIfNear. An entity that cannot be used whole is drawn with
// this object as the sink, so that its pieces become candidates.
class Collector : PipeSink {
public:
    explicit Collector(const SnapSearch& search) : search_(search), pipe_(search.pipe) {}

    // Callable only on a temporary, because the result is moved out at the end. Where the display
    // list can pick, it supplies the entities near the cursor; otherwise all of them are walked,
    // with a check of their layers.
    std::vector<SnapCandidate> Collect(const TModeRec& among) && {
        if (DispListCanPick(among)) {
            DispListNearEntities(among, search_.cursor, search_.aperture, [this](const TEntityRec& ent) {
                Visit(ent, Top());
                if (search_.modes.hatch) AddHatchLines(ent);
                return search_.options.report ? 0 : static_cast<int>(found_.size());
            });
        } else {
            for (const TEntityRec& ent : Entities(among)) VisitShown(ent, Top());
        }
        const ClipCube& cube = search_.pipe.view.clip;
        const auto& z = search_.drawing.Vars().z;
        // The edges of the view's clip cube can be snapped to as well, although no entity stands
        // for them.
        if (cube.on) AddOutline(CornersOf(cube.box), z.base, z.height);
        return std::move(found_);
    }

private:
    using Container = std::pair<const Drawing*, lgl_addr>;  // a symbol, or a layer of a reference

    static std::array<Point, 4> CornersOf(const Box& box) {
        // The corners go round the box, so that neighbours in the array are ends of one edge.
        return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    }

    Place Top() const { return {{}, &search_.pipe}; }
    bool InPlan() const { return search_.pipe.view.IsPlan(); }

    void VisitShown(const TEntityRec& ent, const Place& place) {
        if (EntLayerShown(search_.drawing, ent, SeenThrough(search_.pipe.view.projection))) Visit(ent, place);
    }

    void Visit(const TEntityRec& ent, const Place& place) {
        if (ent.noSnap || IsHiddenHatchLine(search_.pipe, ent)) return;
        if (ent.kind == EntityKind::XRef) return CollectXRefEntities(ent, place);
        if (ent.kind == EntityKind::SymbolRef) return CollectSymbolEntities(ent, place);
        if (ent.kind == EntityKind::Polyline) return CollectPolyline(ent, place);
        if (IsObjectEntityKind(ent.kind)) return CollectObjectEntity(ent, place);

        // A figure that keeps its kind is stored as one transformed copy. A circle scaled 2 by 1
        // is no longer a circle, so in plan it is taken as the pieces it is drawn with.
        if (IsPlanFigure(ent.kind) && KeepsItsKind(ent.kind, place.matrix)) return AddFigure(ent, place);
        const bool whole = ent.kind == EntityKind::Dimension || (IsTextKind(ent.kind) && !mat_tilted(place.matrix));
        if (whole || !InPlan()) {
            AddIfNear(ent, place.matrix, place);
        } else {
            CollectEntityPieces(ent, place);
        }
    }

    // References

    void CollectXRefEntities(const TEntityRec& xref, const Place& place) {
        if (!search_.options.includeXRefs) return;
        Drawing* drawing = GetEntityDrawing(xref);
        Enter(xref, place, [&](const Place& inside) {
            // Tested inside Enter, so that the clip boundary is offered even when there are no
            // contents to walk. A reference to its own drawing is followed only when no symbol or
            // reference layer is already open.
            if (!drawing || (IsSelfXRef(xref) && !open_.empty())) return;
            const Place contents = inside.Under(xref.matrix);
            for (const TLayerRec& layer : Layers(*drawing)) {
                if (FindXRefLayerAttr(xref, layer)) CollectXRefLayer(xref, layer, contents);
            }
        });
    }

    void CollectXRefLayer(const TEntityRec& xref, const TLayerRec& layer, const Place& contents) {
        // A reference is guarded layer by layer, so a nested reference is stopped just at the
        // layers that are already being walked.
        Within({layer.drawing.get(), layer.addr}, [&] {
            for (const TEntityRec& ent : EntityChain(*layer.drawing, layer.entities.first)) {
                if (ent.kind != EntityKind::XRef || !xref.nestingOff) Visit(ent, contents);
                if (!pipe_.KeepGoing()) return;
            }
        });
    }

    void CollectSymbolEntities(const TEntityRec& reference, const Place& place) {
        const auto symbol = SymbolOf(reference);
        if (!symbol) return;
        Enter(reference, place, [&](const Place& inside) {
            // The placement is worked out with the enclosing inSymbol value; only the contents
            // count as inside this symbol.
            Place contents = inside.Under(SymbolPlacement(search_.drawing, reference, InSymbol{place.inSymbol}));
            contents.inSymbol = true;
            if (!search_.modes.insertionOnly) {
                Within({reference.drawing.get(), symbol->addr}, [&] { VisitSymbol(*symbol, reference, contents); });
            }

            // When the insertion point is all that a symbol offers, pointing at any part of the symbol will do.
            TEntityRec origin = DbInitEntity(search_.drawing, EntityKind::Marker);
            origin.marker.position = mat_origin(contents.matrix);
            // The marker is already at its final position and needs no matrix, while the reference
            // itself still has to be placed by the enclosing one.
            if (IsNear(origin, {}) || (search_.modes.insertionOnly && IsNear(reference, place.matrix))) {
                found_.push_back({.ent = origin, .links = LinksOf(*symbol)});
            }
        });
    }

    void VisitSymbol(const TSymbolRec& symbol, const TEntityRec& reference, const Place& contents) {
        // A copy of each entity is taken, because binding it to the reference changes it.
        for (TEntityRec ent : SymbolEntities(symbol)) {
            BindToReference(ent, reference);
            if (ent.kind != EntityKind::AttribText || !GetAttTextValue(ent).empty()) VisitShown(ent, contents);
        }
    }

    // Offers the reference's clip boundary, and goes on with its clip in force.
    void Enter(const TEntityRec& reference, const Place& place, FunctionRef<void(const Place&)> walk) {
        const auto corners = InPlan() ? GetXClipBox(reference) : std::nullopt;
        // Each reference gets its own copy of the pipe, so its clip holds for its contents and not
        // for what is visited after it.
        DrawPipe pipe = *place.pipe;
        // When the clip cannot be set up, the whole reference is passed over, boundary included.
        if (corners && !XrefClipSetup(pipe, reference, place.matrix)) return;
        pipe.inReference = true;
        if (corners) {
            const auto [polygon, box] = GetXClipPolygon(reference, *corners, place.matrix);
            for (const auto& contour : polygon.Contours()) AddOutline(contour, box.min.z, box.max.z);
        }
        // The links of the enclosing object are not handed on, so the contents of a reference
        // start without any. The matrix is still the outer one; the callers add the reference's
        // own.
        walk({place.matrix, &pipe, place.clipped || corners, place.inSymbol});
    }

    void Within(Container container, FunctionRef<void()> walk) {
        // A container that is already open is not entered again, which ends cycles: if symbol A
        // holds B and B holds A, the inner A is skipped. The nesting limit bounds chains without
        // repeats.
        if (open_.size() >= MaxNesting || std::ranges::count(open_, container) > 0) return;
        open_.push_back(container);
        walk();
        open_.pop_back();
    }

    // Entities that are made of others

    void CollectObjectEntity(const TEntityRec& object, Place place) {
        // An object's own links replace those gathered so far, whereas a polyline adds its links
        // to them.
        place.links = LinksOf(object);
        const Representation part = InPlan() ? Representation::OnlyPlan : Representation::Only3d;
        ForEachWithTransform(object, pipe_, part, place.matrix, [&](TEntityRec& generated, const TWalkContext& at) {
            Visit(generated, {at.matrix, place.pipe, place.clipped, place.inSymbol, place.links});
        });
    }

    void CollectPolyline(const TEntityRec& polyline, const Place& place) {
        Place segments = place.Under(polyline.matrix);
        segments.links += LinksOf(polyline);
        ForEachPolylineSegment(polyline, [&](const TPolyvertRec& vertex) {
            TEntityRec segment = SegmentEntity(polyline, vertex);
            // The segment is made from a vertex, so it takes its drawing and clip exemption from
            // the polyline.
            segment.drawing = *polyline.drawing;
            segment.clipExempt = polyline.clipExempt;
            Visit(segment, segments);
        });
    }

    void CollectEntityPieces(const TEntityRec& ent, Place place) {
        place.links += LinksOf(ent);
        place.clipped &= !ent.clipExempt;
        // AddSegment and AddMark are called back during the drawing and have no parameter for the
        // place, so it is left here for as long as that lasts.
        const Override current(cutting_, &place);
        DrawPipe pipe = pipe_copyplain(search_.pipe);
        pipe.xformDepth = 1;
        draw_ent({pipe, DrawMode::Unlisted, place.matrix, *this}, ent);
    }

    void AddSegment(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle&, DrawMode,
                    Drawing&) override {
        const Segment piece{xform_pnt(from, xform), xform_pnt(to, xform)};
        // The last candidate is this piece only if AddLine accepted it; otherwise the mark for
        // text would land on another one.
        if (AddLine(EntityKind::Line3d, piece, *cutting_)) found_.back().ofText = pipe.inText;
    }

    void AddMark(DrawPipe&, Point at, MarkStyle, const Matrix& xform, const PenStyle&, DrawMode) override {
        TEntityRec marker = DbInitEntity(search_.drawing, EntityKind::Marker);
        marker.marker.position = xform_pnt(at, xform);
        AddIfNear(marker, {}, *cutting_);
    }

    // Candidates

    void AddHatchLines(const TEntityRec& ent) {
        for (const Segment& line : DispListHatchLines(ent)) AddLine(EntityKind::Line, line, Top());
    }

    void AddOutline(std::span<const Point> corners, double baseZ, double topZ) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto [from, to] = EdgeOf(corners, i);
            AddLine(EntityKind::Line, {AtZ(from, baseZ), AtZ(to, topZ)}, Top());
        }
    }

    bool AddLine(EntityKind kind, const Segment& ends, const Place& place) {
        // A quick test on the bare segment, made before an entity is set up for it. It holds only
        // in plan, where the cursor and the line can be compared directly.
        if (InPlan() && !IsWithinAperture(dis_from_seg(ends.from, ends.to, search_.cursor))) return false;
        TEntityRec line = DbInitEntity(search_.drawing, kind);
        line.line = {ends.from, ends.to};
        return AddIfNear(line, {}, place);
    }

    void AddFigure(const TEntityRec& figure, const Place& place) {
        // A transform changes attributes and hatches in the store, so the copy gets none.
        TEntityRec placed = figure;
        placed.attributes = {};
        placed.hatched = false;
        if (!mat_isident(place.matrix)) TransformEntityByKind(placed, place.matrix);
        // The copy was tested without attributes, so the links have to be added from the original
        // figure.
        if (AddIfNear(placed, {}, place)) found_.back().links += LinksOf(figure);
    }

    bool AddIfNear(const TEntityRec& ent, const Matrix& placement, const Place& place) {
        if (!IsNear(ent, placement)) return false;
        found_.push_back({ent, placement, ClipOf(ent, place), place.links + LinksOf(ent), IsTextKind(ent.kind)});
        return true;
    }

    static std::optional<SnapClip> ClipOf(const TEntityRec& ent, const Place& place) {
        const DrawPipe& pipe = *place.pipe;
        // An exempt entity escapes the clip only while no enclosing reference is clipped. Without
        // a clip the candidate can be snapped to anywhere along it.
        if (!pipe.view.IsPlan() || !pipe.view.clip.on || (ent.clipExempt && !place.clipped)) return std::nullopt;
        return SnapClip{pipe.view.clip.box, pipe.clipIsBox ? nullptr : pipe.clipPolygon};
    }

    bool IsNear(const TEntityRec& ent, const Matrix& placement) {
        // The depth tells the distance routine whether a further matrix applies, and is put back
        // when the test is done.
        const Override depth(pipe_.xformDepth, mat_isident(placement) ? 0 : 1);
        const Matrix toView = placement * pipe_.view.matrices.entity;
        return IsWithinAperture(ent_dist(pipe_, ent, search_.cursor, CentreCounts::No, toView));
    }

    bool IsWithinAperture(double squaredDistance) const {
        // Both sides are squared: with an aperture of 5, a distance of 4 passes as 16 < 25, while
        // a distance of exactly 5 does not.
        return squaredDistance < search_.aperture * search_.aperture;
    }

    const SnapSearch& search_;
    DrawPipe pipe_;
    std::vector<Container> open_;
    // Set only while CollectEntityPieces is drawing; the sink methods rely on it not being null.
    const Place* cutting_ = nullptr;
    std::vector<SnapCandidate> found_;
};

}  // namespace

// A null polygon means that the clip is just the box; with a polygon, any count other than zero is
// taken as inside.
bool SnapClip::Holds(Point p) const { return polygon ? polygon->CrossCount(p.x, p.y) : box.ContainsInPlan(p); }

std::vector<SnapCandidate> CollectSnapCandidates(const SnapSearch& search, const TModeRec& among) {
    return Collector(search).Collect(among);
}

}  // namespace zk
