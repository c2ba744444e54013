/*
 * Turns shapes given in an opening's own coordinates into placed pieces of the plan and the model.
 * Points go through the emitter's matrix, lines and arcs of the plan are then set at its height,
 * and Emit appends the piece to the caller's list. Without the model, its pieces grow the caller's
 * box instead, until one comes that points cannot bound; from then on Models() is false and the
 * calls for the model return at once. In and Moved give copies that share the same list and box,
 * so both must outlive every copy.
 */
#include "arch/openings/generators/pieces.h"

#include <type_traits>

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"

namespace zk {
namespace {

// The order runs round the face, since slabs and polygons take these corners as their outline. All
// four lie at y.from.
std::array<Point, 4> NearFace(const Cuboid& box) {
    const auto& [x, y, z] = box;
    return {{{x.from, y.from, z.from}, {x.to, y.from, z.from}, {x.to, y.from, z.to}, {x.from, y.from, z.to}}};
}

// Each corner of a face as the walk meets it, and again along the slab's reference, as PieceAdder puts it there: each
// vertex where `place` puts it.
template <class Placing>
void GrowByFace(Box& box, std::span<const Point> vertices, Point extrusion, Placing place) {
    for (const Point vertex : vertices) {
        const Point placed = place(vertex);
        box.Grow(placed);
        box.Grow(placed + extrusion);
    }
}

constexpr auto AsGiven = [](Point point) { return point; };

// What a slab reaches along its reference from its first vertex, as the walk of its entity adds it.
Point Extrusion(Point first, Point thickness) { return (first + thickness) - first; }

// Tells by its result whether the points were enough to bound the shape. What it returns becomes
// `bounded` in Boxed, so a false ends the boxing for good.
struct PointsBound {
    Box& box;

    bool operator()(const piece::Line3d& line) const {
        box.Grow(line.from);
        box.Grow(line.to);
        return true;
    }
    bool operator()(const piece::Block& block) const {
        const auto [a, b, c, d] = block.corners;
        // Only three corners of the near face are stored or implied by an edge; the fourth is b +
        // c - a. With a at (0,0,0), b at (2,0,0) and c at (0,1,0) that is (2,1,0). The rise then
        // carries each of the four to the far face.
        const Point rise = d - a;
        for (const Point corner : {a, b, b + c - a, c}) {
            box.Grow(corner);
            box.Grow(corner + rise);
        }
        return true;
    }
    bool operator()(const piece::Polygon& polygon) const {
        for (const Point vertex : polygon.vertices) box.Grow(vertex);
        return true;
    }
    bool operator()(const piece::Slab& slab) const {
        // Without a vertex there is no first point to measure the extrusion from, and front() on
        // an empty list is undefined.
        if (slab.vertices.empty()) return false;
        // The hole uses the extrusion measured from the outline's first vertex too. Adding and
        // subtracting that vertex can round, so the result may differ from the thickness in its
        // last bits.
        const Point extrusion = Extrusion(slab.vertices.front(), slab.thickness);
        GrowByFace(box, slab.vertices, extrusion, AsGiven);
        GrowByFace(box, slab.hole, extrusion, AsGiven);
        return true;
    }
    // Chosen for the kinds without an overload of their own: markers, plan lines, plan arcs,
    // cylinders and symbols.
    bool operator()(const auto&) const { return false; }
};

}  // namespace

bool GrowByPoints(Box& box, const Piece::Shape& shape) { return std::visit(PointsBound{box}, shape); }

// The gaps are taken off before the length is shared out: 0 to 10 in two parts with a gap of 1
// gives 0 to 4.5 and 5.5 to 10. A count of zero or less gives the whole as one part. Gaps wider
// than the whole give parts of negative length, so a caller must rule that out beforehand.
std::vector<Interval> Divide(Interval whole, int count, double gap) {
    count = std::max(count, 1);
    const double length = (whole.Length() - (count - 1) * gap) / count;
    std::vector<Interval> parts;
    parts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) parts.push_back(Interval::Starting(whole.from + i * (length + gap), length));
    return parts;
}

// Scaling x by -1 about the middle keeps the interval in place and swaps its ends: in 0 to 4, x =
// 1 goes to 3.
Matrix MirrorAcrossOpening(Interval x) { return setscale_about({x.Middle(), 0, 0}, {-1, 1, 1}); }
Matrix MirrorAcrossWall(Interval y) { return setscale_about({0, y.Middle(), 0}, {1, -1, 1}); }

Emitter Emitter::In(const TEntityStyleRec& look) const {
    Emitter other = *this;
    other.look_ = look;
    return other;
}

// The new motion stands on the left and so acts first, still in the opening's coordinates. In a
// chain Moved(a).Moved(b), b therefore acts before a.
Emitter Emitter::Moved(const Matrix& motion) const {
    Emitter other = *this;
    other.matrix_ = motion * matrix_;
    return other;
}

template <class Shape>
void Emitter::Emit(Shape shape, Representation part) const {
    TEntityStyleRec look = look_;
    look.objectPart = part;
    // Pieces of the plan, and the marker that belongs to both, go into the list even when the
    // model is left out.
    if (part == Representation::Only3d && !model_) return Boxed(std::move(shape), look);
    // Formed whole where it goes: a piece that the list made blank would first be cleared and then formed again.
    pieces_->emplace_back(std::move(shape), look);
}

template <class Shape>
void Emitter::Boxed(Shape shape, const TEntityStyleRec& look) const {
    // Also guards the pointer: Models() is false here when no box was given, and the piece is then
    // dropped.
    if (!Models()) return;
    if constexpr (std::is_same_v<Shape, piece::Cylinder>) {
        boxed_->walked.emplace_back(std::move(shape), look);
    } else {
        // May be assigned outright, because Models() has just shown that it was true.
        boxed_->bounded = PointsBound{boxed_->box}(shape);
    }
}

// As Boxed would take the slab of the outline and the hole placed, without placing them into rows of their own: a
// door or window built for the plan alone boxes a few dozen of them.
void Emitter::BoxSlab(std::span<const Point> outline, Point thickness, std::span<const Point> hole) const {
    if (!Models()) return;
    // The same answer as PointsBound gives for a slab without vertices.
    if (outline.empty()) {
        boxed_->bounded = false;
        return;
    }
    const auto place = [this](Point point) { return xform_pnt(point, matrix_); };
    const Point extrusion = Extrusion(place(outline.front()), thickness);
    GrowByFace(boxed_->box, outline, extrusion, place);
    GrowByFace(boxed_->box, hole, extrusion, place);
    boxed_->bounded = true;
}

std::vector<Point> Emitter::Placed(std::span<const Point> points) const {
    std::vector<Point> placed;
    placed.reserve(points.size());
    for (const Point p : points) placed.push_back(xform_pnt(p, matrix_));
    return placed;
}

void Emitter::EmitMarker(Point at, bool visible) const {
    Emit(piece::Marker{xform_pnt(at, matrix_), visible}, Representation::Both);
}

void Emitter::EmitLine(Point from, Point to) const { EmitPlanLine(InPlan(from), InPlan(to)); }

void Emitter::EmitPlanLine(Point from, Point to) const { Emit(piece::PlanLine{{from, to}}, Representation::OnlyPlan); }

void Emitter::EmitArc(Point centre, Point from, double angle) const {
    const Point hub = InPlan(centre);
    const Point tip = InPlan(from);
    // A mirrored placement reverses the sense of turning, so the angle changes sign with it.
    const double turn = mat_mirrors(matrix_) ? -angle : angle;
    // The arc is stored anticlockwise, so a clockwise turn starts at its far end. With the tip at
    // 90 degrees and a turn of -30, it runs from 60 to 90. Only the start is wrapped; the end may
    // pass a full turn.
    const double start = WrapAngle(vec_angle(tip - hub) + std::min(turn, 0.0));
    Emit(piece::PlanArc{{{hub, distance2(hub, tip)}, {start, start + std::abs(turn)}}}, Representation::OnlyPlan);
}

// Each corner is placed once, though two sides end there.
void Emitter::EmitOutline(std::span<const Point> corners) const {
    if (corners.empty()) return;
    const Point first = InPlan(corners.front());
    Point from = first;
    for (const Point corner : corners.subspan(1)) {
        const Point to = InPlan(corner);
        EmitPlanLine(from, to);
        from = to;
    }
    // Closes the outline, so callers must not repeat the first corner at the end.
    EmitPlanLine(from, first);
}

void Emitter::EmitOutline(Interval x, Interval y) const {
    const Point corners[] = {{x.from, y.from}, {x.to, y.from}, {x.to, y.to}, {x.from, y.to}};
    EmitOutline(corners);
}

void Emitter::EmitPlanSymbol(std::string_view name) const {
    Emit(piece::Symbol{std::string(name), matrix_}, Representation::OnlyPlan);
}

void Emitter::Emit3DLine(Point from, Point to) const {
    if (!Models()) return;
    Emit(piece::Line3d{{xform_pnt(from, matrix_), xform_pnt(to, matrix_)}}, Representation::Only3d);
}

void Emitter::EmitBox(const Cuboid& box) const {
    if (!Models()) return;
    // Places whole points, not bare edges, so that the corners take in the shift of the matrix as
    // well as its turn.
    const auto corner = [&](Point edge) { return xform_pnt(box.Corner() + edge, matrix_); };
    Emit(piece::Block{{corner({}), corner({.x = box.x.Length()}), corner({.y = box.y.Length()}),
                       corner({.z = box.z.Length()})}},
         Representation::Only3d);
}

void Emitter::EmitSlab(std::span<const Point> outline, Point thickness) const {
    if (!Models()) return;
    // The thickness is a direction, so it is turned by the matrix but not shifted, unlike the
    // outline's points.
    const Point reference = TransformVector(thickness, matrix_);
    if (!model_) return BoxSlab(outline, reference, {});
    Emit(piece::Slab{Placed(outline), reference}, Representation::Only3d);
}

void Emitter::EmitPolygon(const Cuboid& box) const {
    if (!Models()) return;
    const std::array<Point, 4> corners = NearFace(box);
    if (!model_) {
        // Grows the box straight from the placed corners, which spares the polygon's vector.
        for (const Point corner : corners) boxed_->box.Grow(xform_pnt(corner, matrix_));
        boxed_->bounded = true;
        return;
    }
    Emit(piece::Polygon{Placed(corners)}, Representation::Only3d);
}

// The span looks into a temporary array, which lives until the call has returned.
void Emitter::EmitBoxSlab(const Cuboid& box) const { EmitSlab(NearFace(box), {.y = box.y.Length()}); }

// A slab of the box's near face, as EmitBoxSlab places it, with the hole of the inset face.
void Emitter::EmitFrameSlab(const Cuboid& box, double frameWidth) const {
    if (!Models()) return;
    const Point reference = TransformVector({.y = box.y.Length()}, matrix_);
    // The inset leaves y alone, so the hole lies in the plane of the outline: a face of 10 by 20
    // with a frame of 1 gets a hole of 8 by 18.
    if (!model_) return BoxSlab(NearFace(box), reference, NearFace(box.Inset(frameWidth)));
    Emit(piece::Slab{Placed(NearFace(box)), reference, Placed(NearFace(box.Inset(frameWidth)))},
         Representation::Only3d);
}

void Emitter::EmitCylinder(double radius, double length) const {
    if (!Models()) return;
    Emit(piece::Cylinder{radius, length, matrix_}, Representation::Only3d);
}

void Emitter::EmitSymbol(std::string_view name) const {
    if (!Models()) return;
    Emit(piece::Symbol{std::string(name), matrix_}, Representation::Only3d);
}

}  // namespace zk
