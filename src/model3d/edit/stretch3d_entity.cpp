/*
 * Stretches one entity by moving, through a matrix, those of its points that fall inside an area
 * of the view. StretchRegion3d answers what is inside; Stretcher3d picks the points by kind, moves
 * them, and sees to the hatch origin and the visible attributes as well. Before the first change
 * the caller is handed the entity as it was. The same walk run as a probe alters nothing and tells
 * only whether the geometry would change. Kinds that cannot be stretched point by point move whole
 * or not at all.
 */
#include "model3d/edit/stretch3d_entity.h"

#include <algorithm>
#include <vector>

#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/window_tests.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/texts/attribute_entity.h"
#include "model3d/edit/edit_matrix.h"

namespace zk {
namespace {

using enum EntityKind;

// A round solid's axis counts as the view's when no coordinate differs by this much or more.
constexpr double SameAxisTolerance = 1 + 1e-12;

// For moves after which Run still tests the hatch origin and the attributes one by one; if they
// went along here, they could move twice.
constexpr TransformOptions GeometryAlone{.attributes = false, .hatch = Hatch::Stays};

// One stretch of one entity, or a probe that only finds out whether its own geometry would change.
class Stretcher3d {
public:
    enum class Mode : bool { Stretch, Probe };

    Stretcher3d(TEntityRec& ent, const StretchRegion3d& region, const Matrix& matrix,
                FunctionRef<void(const TEntityRec&)> beforeChange, Mode mode)
        : ent_(ent), region_(region), matrix_(matrix), beforeChange_(beforeChange), probing_(mode == Mode::Probe) {}

    int Run() {
        StretchGeometry();
        if (probing_) return changed_ ? 1 : 0;
        // Kept apart from changed_, which the hatch origin may still set: geometry and hatch
        // origin together count as one change, and a hatch origin alone also as one.
        const bool recordChanged = changed_;
        if (!followersMoved_) MoveHatchOrigin();
        if (changed_ && !recordChanged) ++changes_;
        if (recordChanged) {
            ent_update(ent_);
            ++changes_;
        }
        if (!followersMoved_) MoveAttributes();
        return changes_;
    }

private:
    // Notes a change, before the first of which the entity is handed over as it was. False while probing, when
    // nothing is to change.
    bool Change() {
        if (!changed_ && !attributesChanged_ && !probing_) beforeChange_(ent_);
        changed_ = true;
        return !probing_;
    }

    Point Moved(Point p) const { return xform_pnt(p, matrix_); }

    bool MoveIf(Point& point) {
        if (!region_.Contains(point)) return false;
        if (Change()) point = Moved(point);
        return true;
    }

    void MoveEach(std::span<Point> points) {
        for (Point& point : points) MoveIf(point);
    }

    void MoveWhole(TransformOptions options = GeometryAlone) {
        if (!Change()) return;
        TransformEntity(ent_, matrix_, options);
    }

    void StretchGeometry() {
        switch (ent_.kind) {
        case Line: return StretchPlainLine();
        case Marker: MoveIf(ent_.marker.position); return;
        case Line3d:
            MoveIf(ent_.line.from);
            MoveIf(ent_.line.to);
            return;
        case Polygon:
        case Slab: return StretchPolygon();
        case Cylinder: return StretchCylinder();
        case TruncatedCone: return StretchTruncatedCone();
        case Contour:
            MoveEach(ent_.contour.Points());
            if (ent_.contour.ends == ContourEnds::Tangent) {
                MoveIf(ent_.contour.startTangent);
                MoveIf(ent_.contour.endTangent);
            }
            return;
        case MeshSurface: return MoveEach(ent_.mesh.points);
        case Block: return MoveEach(ent_.block.corners);
        case Polyline:
            // The bounds of the area decide here, not its outline: a polyline beside a triangular
            // fence, but within the fence's bounds, moves too.
            if (region_.BoxContainsEntity(ent_)) MoveWhole();
            return;
        case Wall:
            // In a plan view a wall answers only to fences and turned boxes, not to upright boxes
            // or single points.
            if (region_.InPlan() && !region_.IsFence()) return;
            break;
        default: break;
        }
        // What gets this far has no points that are stretched singly: it goes whole when wholly
        // inside, or stays.
        if (!EntKindTranOk(ent_.kind) || !region_.ContainsEntity(ent_)) return;
        // They move with their hatch and their attributes, which must not then move again.
        MoveWhole({});
        followersMoved_ = !probing_;
    }

    // The four corners of a plain line's face: each end at the line's base and at its top. An end moves in plan when
    // both its corners are inside; a height moves when both corners at that height are.
    void StretchPlainLine() {
        Point& p1 = ent_.line.from;
        Point& p2 = ent_.line.to;
        const bool in1 = region_.Contains(p1);
        const bool in2 = region_.Contains(p2);
        // All four corners are tested before any point moves. in12 is the corner at p1 with the
        // height of p2, in21 the one at p2 with the height of p1.
        const bool in12 = region_.Contains({p1.x, p1.y, p2.z});
        const bool in21 = region_.Contains({p2.x, p2.y, p1.z});
        const int inside = (in1 ? 1 : 0) | (in2 ? 2 : 0) | (in12 ? 4 : 0) | (in21 ? 8 : 0);
        enum Corner { P1 = 1, P2 = 2, C12 = 4, C21 = 8 };
        switch (inside) {
        case P1 | P2 | C12 | C21:
            if (!Change()) return;
            p1 = Moved(p1);
            p2 = Moved(p2);
            return;
        case P1 | C12 | C21: return MoveEnd(p1, Keep::Nothing);
        case P2 | C21 | C12: return MoveEnd(p2, Keep::Nothing);
        // One end moves in plan, but the height that moves is kept in the other, so the heights
        // are swapped first and a single point takes both moves. With p1 (0, 0, 0), p2 (10, 0, 3)
        // and an offset of (1, 0, 2), p1 becomes (0, 0, 3) and then (1, 0, 5), and p2 becomes (10,
        // 0, 0).
        case P1 | C12 | P2:
        case P2 | C21 | P1: {
            if (!Change()) return;
            std::swap(p1.z, p2.z);
            Point& moving = (inside & C12) ? p1 : p2;
            moving = Moved(moving);
            return;
        }
        // In a plan view both corners of an end fall on one point, so one end inside leads here:
        // it moves in plan and keeps its height.
        case P1 | C12: return MoveEnd(p1, Keep::Height);
        case P2 | C21: return MoveEnd(p2, Keep::Height);
        case P1 | C21: return MoveEnd(p1, Keep::Plan);
        case P2 | C12: return MoveEnd(p2, Keep::Plan);
        // A lone corner, or two opposite ones, make up neither an end nor a height, so nothing
        // moves.
        default: return;
        }
    }

    enum class Keep { Nothing, Height, Plan };

    void MoveEnd(Point& end, Keep keep) {
        if (!Change()) return;
        const Point moved = Moved(end);
        switch (keep) {
        case Keep::Nothing: end = moved; return;
        case Keep::Height: end = AtZ(moved, end.z); return;
        case Keep::Plan: end.z = moved.z; return;
        }
    }

    bool AnyIn(std::span<const Point> points) const {
        return std::ranges::any_of(points, [this](Point p) { return region_.Contains(p); });
    }

    void StretchPolygon() {
        PolygonPart& polygon = ent_.polygon;
        const bool slab = ent_.kind == Slab;
        const bool ownTouched = AnyIn(polygon.Vertices()) || (slab && region_.Contains(polygon.reference));
        // The probe goes by the outline and a slab's reference: a polygon with only a hole inside
        // is stretched in place, but gives no copy.
        if (probing_) {
            changed_ = ownTouched;
            return;
        }
        std::vector<TEntityRec> holes;
        // Gathered first, so that void_update does not run while Voids is still being walked.
        for (const TEntityRec& hole : Voids(ent_)) holes.push_back(hole);
        const auto holeTouched = [this](const TEntityRec& hole) { return AnyIn(hole.polygon.Vertices()); };
        if (!ownTouched && std::ranges::none_of(holes, holeTouched)) return;
        // A touched hole is enough to count the polygon itself as changed, so it is handed over
        // before the hole moves.
        Change();
        MoveEach(polygon.Vertices());
        if (slab) MoveIf(polygon.reference);
        for (TEntityRec& hole : holes) {
            if (!holeTouched(hole)) continue;
            for (Point& vertex : hole.polygon.Vertices()) {
                if (region_.Contains(vertex)) vertex = Moved(vertex);
            }
            void_update(hole);
        }
    }

    // A round solid seen along its axis can be stretched at one end; otherwise it moves only when wholly inside.
    bool SeenAlongAxis() const { return samepnt3(mat_zaxis(ent_.matrix), region_.ViewAxis(), SameAxisTolerance); }

    void StretchCylinder() {
        if (region_.ContainsEntity(ent_)) return MoveWhole();
        if (!SeenAlongAxis()) return;
        const Point base = xform_pnt({}, ent_.matrix);
        const Point top = xform_pnt({0, 0, ent_.cylinder.height}, ent_.matrix);
        const bool baseIn = region_.Contains(base);
        const bool topIn = region_.Contains(top);
        if (baseIn && topIn) return MoveWhole();
        if (topIn) {
            // The base and the matrix stay, and only the height changes: 5 along z with an offset
            // of (0, 0, 2) becomes 7.
            if (Change()) ent_.cylinder.height = vec_len(Moved(top) - base);
            return;
        }
        if (!baseIn || !Change()) return;
        // The base moves and the top stays where it was.
        const std::optional<Matrix> back = matinvert(matrix_);
        if (!back) return;
        // The top is carried back instead of the base forward. With the base at 0, the top at 5
        // and an offset of 2 along z, the top goes back to 3, which is the new height; the move
        // then puts the base at 2 and the top at 5 again.
        ent_.cylinder.height = vec_len(xform_pnt(top, *back) - base);
        TransformEntity(ent_, matrix_, GeometryAlone);
    }

    void StretchTruncatedCone() {
        if (region_.ContainsEntity(ent_)) return MoveWhole();
        if (!SeenAlongAxis()) return;
        const Point base = xform_pnt({}, ent_.matrix);
        const Point top = xform_pnt(ent_.truncatedCone.topCentre, ent_.matrix);
        const bool baseIn = region_.Contains(base);
        const bool topIn = region_.Contains(top);
        if (baseIn && topIn) return MoveWhole();
        if (!baseIn && !topIn) return;
        if (!Change()) return;
        if (!baseIn) {
            SetConeTop(Moved(top));
            return;
        }
        TransformEntity(ent_, matrix_, GeometryAlone);
        // Has to follow the move, since SetConeTop works from the cone's matrix as it then is. For
        // an upright cone whose base goes from 0 to 2 under a top at 5, the top centre becomes 3
        // in its own coordinates.
        SetConeTop(top);
    }

    // The top centre is kept in the cone's own coordinates.
    void SetConeTop(Point inDrawing) {
        if (const std::optional<Matrix> own = matinvert(ent_.matrix)) {
            ent_.truncatedCone.topCentre = xform_pnt(inDrawing, *own);
        }
    }

    void MoveHatchOrigin() {
        // An origin that does not follow the entity stays, even inside the area.
        if (!ent_.hatched || !(ent_.hatchFollows & HatchFollowsOrigin)) return;
        std::optional<THatchDefRec> hatch = GetHatchDefinition(ent_);
        if (!hatch || !region_.Contains(hatch->origin)) return;
        Change();
        hatch->origin = Moved(hatch->origin);
        UpdateHatchPlacement(ent_, *hatch);
    }

    void MoveAttributes() {
        for (TAttribRec attribute : Attributes(ent_)) {
            if (!attribute.visible) continue;
            // An attribute goes by its own text, which must lie wholly inside, whether or not the
            // entity that carries it has moved.
            const std::optional<TEntityRec> text = AttribToTextEntity(*ent_.drawing, attribute);
            if (!text || !region_.ContainsEntity(*text)) continue;
            // When neither geometry nor hatch has changed, the entity has not been handed over
            // yet.
            if (!changed_ && !attributesChanged_) beforeChange_(ent_);
            attributesChanged_ = true;
            attribute.display.position = Moved(attribute.display.position);
            atr_update(attribute);
            ++changes_;
        }
    }

    TEntityRec& ent_;
    const StretchRegion3d& region_;
    const Matrix& matrix_;
    FunctionRef<void(const TEntityRec&)> beforeChange_;
    const bool probing_;
    bool changed_ = false;
    bool attributesChanged_ = false;
    bool followersMoved_ = false;
    int changes_ = 0;
};

}  // namespace

// The view is read once, here, so a region serves only for as long as that view is current.
StretchRegion3d::StretchRegion3d(Drawing& drawing, StretchArea area, bool fence)
    : pipe_(pipe_initoutput(drawing)), area_(std::move(area)), fence_(fence) {
    const PickedView view = CurrentPickedView();
    inPlan_ = view.kind == ProjectionKind::Plan;
    viewAxis_ = mat_zaxis(view.toView);
}

// The point is taken through the view before the test, and one that has no image there counts as
// outside.
bool StretchRegion3d::Contains(Point p) const {
    const std::optional<Point> seen = pipe_xformpnt(pipe_, p, pipe_.view.matrices.entity);
    return seen && area_.PointInStretchAreaStrict(*seen);
}

bool StretchRegion3d::ContainsEntity(const TEntityRec& ent) const { return area_.EntityInStretchArea(ent); }

bool StretchRegion3d::BoxContainsEntity(const TEntityRec& ent) const {
    return ent_inbox(ent, area_.Bounds(), AreaTest::Inside);
}

int StretchEntity3d(TEntityRec& ent, const StretchRegion3d& region, const Matrix& matrix,
                    FunctionRef<void(const TEntityRec&)> beforeChange) {
    return Stretcher3d(ent, region, matrix, beforeChange, Stretcher3d::Mode::Stretch).Run();
}

bool RegionTouches3d(const TEntityRec& ent, const StretchRegion3d& region, const Matrix& matrix) {
    // The stretcher needs an entity that it could write to, though a probe leaves even this copy
    // as it is.
    TEntityRec probed = ent;
    return Stretcher3d(
               probed, region, matrix, [](const TEntityRec&) {}, Stretcher3d::Mode::Probe)
               .Run() > 0;
}

}  // namespace zk
