/*
 * Shifts in plan the parts of one entity that lie in a box or polygon and leaves the rest in
 * place. The entity's kind is mapped to a rule, which decides which points are tested, with or
 * without the border, or whether the entity moves whole. A short-lived object then takes the
 * geometry, the hatch origin and the visible attributes in that order and finally writes the
 * record back. Each change must be announced before it is made, since the first announcement hands
 * out the entity as it was. The same path run as a probe ends after the geometry and alters
 * nothing.
 */
#include "kernel/derived/transforms/stretch.h"

#include <algorithm>

#include "geometry/angles.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/dimension_transforms.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/window_tests.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/texts/attribute_entity.h"

namespace zk {
namespace {

using enum EntityKind;

// How each kind takes part in a stretch.
enum class Rule {
    Nothing,    // no geometry of its own moves
    Points,     // each point in the area moves, its border included
    Strictly,   // each point within the border moves
    Whole,      // it moves whole when it lies wholly in the area
    Dimension,  // its definition points, text and line in turn
    Polyline,   // its vertices, or all of it when it has a matrix
    Object,     // the points of its object
};

// The listed kinds are decided first, then those with an object. The range test after that relies
// on the order of the enumerators, so a kind inserted between RevSurface and Object, or after
// LastObject, takes no part unless it is listed or counts as an object kind.
Rule RuleOf(EntityKind kind) {
    switch (kind) {
    case Line:
    case Line3d:
    case Bezier:
    case BSpline:
    case Marker: return Rule::Points;
    case Arc:
    case Polygon:
    case Slab:
    case Contour:
    case MeshSurface:
    case Block: return Rule::Strictly;
    case Dimension: return Rule::Dimension;
    case Polyline: return Rule::Polyline;
    case None:
    case Void: return Rule::Nothing;
    default: break;
    }
    if (IsObjectEntityKind(kind)) return Rule::Object;
    if (kind > LastObject || (kind > RevSurface && kind < Object)) return Rule::Nothing;
    return Rule::Whole;  // circles, ellipses, texts, symbols, references and solids
}

// Run treats the hatch origin and the attributes separately, each by its own test, so a whole move
// must not carry them along.
constexpr TransformOptions GeometryAlone{.attributes = false, .hatch = Hatch::Stays};

// What one stretch of one entity has to know, and whether it has changed the entity yet.
class Stretcher {
public:
    // A probe only finds out whether the entity's own geometry would change.
    enum class Mode : bool { Stretch, Probe };

    // The shift loses its z here, so elevations stay whatever the caller passes. The entity and
    // the area are held by reference and must outlive the object.
    Stretcher(TEntityRec& ent, const StretchArea& area, Point by, FunctionRef<void(const TEntityRec&)> beforeChange,
              Mode mode = Mode::Stretch)
        : ent_(ent), area_(area), by_(AtZ(by, 0)), beforeChange_(beforeChange), probing_(mode == Mode::Probe) {}

    bool Run() {
        StretchGeometry();
        // A probe answers for the geometry alone: a hatch origin or an attribute in the area does
        // not count.
        if (probing_) return changed_;
        MoveHatchOrigin();
        MoveAttributes();
        // Vertices, voids and attributes have already been written one by one, and this stores the
        // entity's own record. It also runs when only the hatch origin or an attribute moved.
        if (changed_) ent_update(ent_);
        return changed_;
    }

private:
    // Notes a change, before the first of which the entity is handed over as it was. False while probing: then
    // nothing is to change.
    bool Change() {
        // The flag is set after the call, so later changes do not announce the entity again. Code
        // that writes to the store has to come after this, or the listener would see a
        // half-changed entity.
        if (!changed_ && !probing_) beforeChange_(ent_);
        changed_ = true;
        return !probing_;
    }

    // Moves the point if the test takes it. True when it lay in the area.
    bool MoveIf(Point& point, bool strictly) {
        if (!(strictly ? area_.PointInStretchAreaStrict(point) : area_.PointInStretchArea(point))) return false;
        // While probing, the point stays put but the result is still true, so callers that act on
        // the result must check for a probe themselves.
        if (Change()) point = point + by_;
        return true;
    }

    void MoveEach(std::span<Point> points, bool strictly) {
        for (Point& point : points) MoveIf(point, strictly);
    }

    void MoveWhole() {
        if (!Change()) return;
        const Matrix move = settran(by_);
        // Kinds with a position of their own have it shifted directly. A text with a matrix is
        // moved through the matrix alone, and the remaining kinds go through TransformEntity.
        if (IsArcKind(ent_.kind)) {
            ent_.arc.centre = ent_.arc.centre + by_;
        } else if (ent_.kind == Ellipse) {
            ent_.ellipse.centre = ent_.ellipse.centre + by_;
        } else if (IsTextKind(ent_.kind) && mat_isident(ent_.matrix)) {
            TextPlacement text = *GetTextPlacement(ent_);
            text.position = text.position + by_;
            text.second = text.second + by_;
            SetTextPlacement(ent_, text);
        } else if (IsTextKind(ent_.kind)) {
            ent_.matrix *= move;
        } else {
            TransformEntity(ent_, move, GeometryAlone);
        }
    }

    void StretchGeometry() {
        switch (RuleOf(ent_.kind)) {
        case Rule::Nothing: return;
        case Rule::Points: return MovePoints(false);
        case Rule::Strictly: return MovePoints(true);
        case Rule::Whole:
            if (area_.EntityInStretchArea(ent_)) MoveWhole();
            return;
        case Rule::Dimension: return StretchDimension();
        case Rule::Polyline: return StretchPolyline();
        case Rule::Object: return StretchObject();
        }
    }

    void MovePoints(bool strictly) {
        switch (ent_.kind) {
        case Line:
        case Line3d:
            MoveIf(ent_.line.from, strictly);
            MoveIf(ent_.line.to, strictly);
            return;
        case Bezier:
        case BSpline: return MoveEach(ent_.curve.Points(), strictly);
        case Marker: MoveIf(ent_.marker.position, strictly); return;
        case Arc: return StretchArc();
        case Polygon:
        case Slab: return StretchPolygon();
        case Contour:
            MoveEach(ent_.contour.Points(), strictly);
            // The tangent points are tested one by one like the others, and only when the
            // contour's ends use them.
            if (ent_.contour.ends == ContourEnds::Tangent) {
                MoveIf(ent_.contour.startTangent, strictly);
                MoveIf(ent_.contour.endTangent, strictly);
            }
            return;
        case MeshSurface: return MoveEach(ent_.mesh.points, strictly);
        case Block: return MoveEach(ent_.block.corners, strictly);
        default: return;
        }
    }

    // The arc through the moved ends keeps its bulge, and so the angle that it spans.
    void StretchArc() {
        ArcPart& arc = ent_.arc;
        BulgeSegment ends = ArcToPvertBulge(zk::Arc{{arc.centre, arc.radius}, {arc.startAngle, arc.endAngle}});
        // The single bar makes both calls run. With a double bar, a first end that moved would
        // keep the second from being tested.
        const bool moved = MoveIf(ends.from, true) | MoveIf(ends.to, true);
        // The ends are local copies, so a probe that stops here has left the arc untouched.
        if (!moved || probing_ || ends.bulge == 0) return;
        // With a bulge of 1, a half circle, ends pulled from 2 apart to 4 apart turn a radius of 1
        // into 2, and the sweep stays 180 degrees.
        const zk::Arc fitted = PvertBulgeToArc(ends.from, ends.to, ends.bulge).ToArc();
        const Sweep sweep = fixangs(fitted.sweep);
        // The fit works in plan, so the arc's own elevation is put back.
        arc.centre = AtZ(fitted.circle.centre, arc.centre.z);
        arc.radius = fitted.circle.radius;
        arc.startAngle = sweep.start;
        arc.endAngle = sweep.end;
    }

    static bool AnyIn(std::span<const Point> points, const StretchArea& area) {
        return std::ranges::any_of(points, [&](Point p) { return area.PointInStretchAreaStrict(p); });
    }

    void StretchPolygon() {
        PolygonPart& polygon = ent_.polygon;
        const bool slab = ent_.kind == Slab;
        bool touched = AnyIn(polygon.Vertices(), area_) || (slab && area_.PointInStretchAreaStrict(polygon.reference));
        std::vector<TEntityRec> holes;
        // The holes are gathered first because a vertex of a hole alone is enough to touch the
        // polygon, and this has to be known before the change is announced and anything is
        // written.
        for (const TEntityRec& hole : Voids(ent_)) holes.push_back(hole);
        touched = touched ||
                  std::ranges::any_of(holes, [&](const TEntityRec& h) { return AnyIn(h.polygon.Vertices(), area_); });
        if (!touched || !Change()) return;
        MoveEach(polygon.Vertices(), true);
        if (slab) MoveIf(polygon.reference, true);
        for (TEntityRec& hole : holes) {
            // Holes without a vertex in the area are not written again.
            if (!AnyIn(hole.polygon.Vertices(), area_)) continue;
            for (Point& vertex : hole.polygon.Vertices()) {
                if (area_.PointInStretchAreaStrict(vertex)) vertex = vertex + by_;
            }
            void_update(hole);
        }
    }

    void StretchPolyline() {
        // The stored vertices are not where the view shows them when there is a matrix, so they
        // can't be shifted singly by a plan vector. The polyline then moves whole or not at all.
        if (!mat_isident(ent_.matrix)) {
            if (PolylineInArea()) MoveWhole();
            return;
        }
        for (const VertexRange& outline : Outlines(ent_)) {
            for (TPolyvertRec vertex : outline) {
                if (!area_.PointInStretchAreaStrict(vertex.point)) continue;
                // A probe leaves at the first vertex found, as the answer is known by then.
                if (!Change()) return;
                vertex.point = vertex.point + by_;
                polyvert_update(vertex);
            }
        }
    }

    // Every vertex, at both heights, as the matrix places it.
    bool PolylineInArea() const {
        for (const VertexRange& outline : Outlines(ent_)) {
            for (const TPolyvertRec& vertex : outline) {
                // A tilting matrix can send the lower and upper point of a vertex to different
                // places in plan, so each is tested after the transformation.
                for (const double z : {ent_.polyline.baseZ, ent_.polyline.heightZ}) {
                    if (!area_.PointInStretchAreaStrict(xform_pnt(AtZ(vertex.point, z), ent_.matrix))) return false;
                }
            }
        }
        return true;
    }

    void StretchObject() {
        TZKEntityObj* object = ObjectOf(ent_);
        if (!object) return;
        TZDRKPointList& points = object->Points();
        // An object of fixed width is decided by its first two points alone: both must lie in the
        // area, and then all its points move together. If either lies outside, nothing moves.
        if (object->HasFixedWidth() && points.Count() > 0) {
            if (points.Count() < 2 || !area_.PointInStretchAreaStrict(object->ToWorld(points.GetPoint(0))) ||
                !area_.PointInStretchAreaStrict(object->ToWorld(points.GetPoint(1))))
                return;
            if (!Change()) return;
            for (int i = 0; i < points.Count(); ++i) points.SetPoint(i, points.GetPoint(i) + by_);
            return;
        }
        for (int i = 0; i < points.Count(); ++i) {
            if (!area_.PointInStretchAreaStrict(object->ToWorld(points.GetPoint(i)))) continue;
            // One point in the area carries the whole rich text, and returning at once keeps it
            // from being moved again for its next point.
            if (ent_.kind == RichText) return MoveWhole();
            if (!Change()) return;
            points.SetPoint(i, points.GetPoint(i) + by_);
        }
    }

    // The line point pt3 takes at most one of the three branches below. If the text point lies in
    // the area it takes pt3 along, wherever pt3 is, and testing pt3 again afterwards could shift
    // it twice.
    void StretchDimension() {
        DimensionPart& dim = ent_.dim;
        bool moved = MoveIf(dim.pt1, false);
        if (moved) MoveRunPoint(0);
        if (MoveIf(dim.pt2, false)) moved = true, MoveRunPoint(1);
        if (MoveIf(dim.txtpt, false)) {
            if (!probing_) dim.pt3 = dim.pt3 + by_;
            moved = true;
        } else if (MoveIf(dim.pt3, false)) {
            MoveRunPoint(2);
            moved = true;
        } else if (ent_.plotSized && area_.PointInStretchArea(DimensionMeasurePoint(ent_))) {
            if (!Change()) return;
            MoveRunPoint(2);
            dim.pt3 = DimensionMeasurePoint(ent_) + by_;
            dim.pt3 = DimensionMeasurePoint(ent_, {.toPaper = true});
            moved = true;
        }
        moved |= MoveIf(dim.frstpt, false);
        for (Point& point : dim.LeaderPoints()) moved |= MoveIf(point, false);
        // The layout is remembered last, when all the points have their new places, and not by a
        // probe, which has moved none.
        if (moved && !probing_) RememberDimensionLayout(ent_);
    }

    // The points by which a dimension of a run keeps its measure.
    void MoveRunPoint(std::size_t which) {
        // This writes to the store, so it is called only after a change has been announced, and it
        // does nothing while probing.
        if (!ent_.plotSized || probing_) return;
        auto kept = AtrFindInChain(ent_, RunPointAttribs[which]);
        if (!kept) return;
        kept->point = kept->point + by_;
        atr_update(*kept);
    }

    void MoveHatchOrigin() {
        // The origin moves only if the hatch is set to follow it, and independently of whether any
        // geometry moved.
        if (!ent_.hatched || !(ent_.hatchFollows & HatchFollowsOrigin)) return;
        auto hatch = GetHatchDefinition(ent_);
        if (!hatch || !area_.PointInStretchAreaStrict(hatch->origin)) return;
        Change();
        hatch->origin = hatch->origin + by_;
        UpdateHatchPlacement(ent_, *hatch);
    }

    void MoveAttributes() {
        for (TAttribRec attribute : Attributes(ent_)) {
            if (!attribute.visible) continue;
            // The attribute is laid out as a text so that its full extent can be tested: it moves
            // only if all of it lies in the area, not just its insertion point.
            const auto text = AttribToTextEntity(*ent_.drawing, attribute);
            if (!text || !area_.EntityInStretchArea(*text)) continue;
            Change();
            attribute.display.position = attribute.display.position + by_;
            atr_update(attribute);
        }
    }

    TEntityRec& ent_;
    const StretchArea& area_;
    const Point by_;
    FunctionRef<void(const TEntityRec&)> beforeChange_;
    const bool probing_;
    bool changed_ = false;
};

}  // namespace

StretchArea StretchArea::InBox(Point corner, Point opposite) {
    StretchArea area;
    area.bounds_ = Box::Around({AtZ(corner, 0), AtZ(opposite, 0)});
    return area;
}

StretchArea StretchArea::InPolygon(std::vector<Point> vertices) {
    StretchArea area;
    // The bounds are taken before the vertices are moved into the area, since the vector is no
    // longer to be relied on afterwards.
    area.bounds_ = Box::Around(vertices);
    area.polygon_ = std::move(vertices);
    return area;
}

// For a box from 0 to 10 in x and y, the point (10, 5) passes here but fails the strict test.
bool StretchArea::PointInStretchArea(Point p) const {
    if (!polygon_.empty()) return pnt_in_poly(p, polygon_, bounds_) == Containment::Inside;
    return bounds_.min.x <= p.x && p.x <= bounds_.max.x && bounds_.min.y <= p.y && p.y <= bounds_.max.y;
}

bool StretchArea::PointInStretchAreaStrict(Point p) const {
    if (!polygon_.empty()) return pnt_in_poly(p, polygon_, bounds_) == Containment::Inside;
    return bounds_.min.x < p.x && p.x < bounds_.max.x && bounds_.min.y < p.y && p.y < bounds_.max.y;
}

bool StretchArea::EntityInStretchArea(const TEntityRec& ent) const {
    if (!polygon_.empty()) return ent_crosswin(ent, polygon_, bounds_, AreaTest::Inside);
    return ent_inbox(ent, bounds_, AreaTest::Inside);
}

// The copy is there because a Stretcher takes a record that it may change. The zero shift is never
// applied.
bool EntityHasPointInArea(const TEntityRec& ent, const StretchArea& area) {
    TEntityRec probed = ent;
    return Stretcher(
               probed, area, {}, [](const TEntityRec&) {}, Stretcher::Mode::Probe)
        .Run();
}

bool StretchEntity(TEntityRec& ent, const StretchArea& area, Point by,
                   FunctionRef<void(const TEntityRec&)> beforeChange) {
    return Stretcher(ent, area, by, beforeChange).Run();
}

}  // namespace zk
