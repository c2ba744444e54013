#include "arch/openings/generators/pieces.h"

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"

namespace zk {
namespace {

std::array<Point, 4> NearFace(const Cuboid& box) {
    const auto& [x, y, z] = box;
    return {{{x.from, y.from, z.from}, {x.to, y.from, z.from}, {x.to, y.from, z.to}, {x.from, y.from, z.to}}};
}

}  // namespace

std::vector<Interval> Divide(Interval whole, int count, double gap) {
    count = std::max(count, 1);
    const double length = (whole.Length() - (count - 1) * gap) / count;
    std::vector<Interval> parts;
    parts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) parts.push_back(Interval::Starting(whole.from + i * (length + gap), length));
    return parts;
}

Matrix MirrorAcrossOpening(Interval x) { return setscale_about({x.Middle(), 0, 0}, {-1, 1, 1}); }
Matrix MirrorAcrossWall(Interval y) { return setscale_about({0, y.Middle(), 0}, {1, -1, 1}); }

Emitter Emitter::In(const TEntityStyleRec& look) const {
    Emitter other = *this;
    other.look_ = look;
    return other;
}

Emitter Emitter::Moved(const Matrix& motion) const {
    Emitter other = *this;
    other.matrix_ = motion * matrix_;
    return other;
}

template <class Shape>
void Emitter::Emit(Shape shape, Representation part) const {
    TEntityStyleRec look = look_;
    look.objectPart = part;
    // Formed whole where it goes: a piece that the list made blank would first be cleared and then formed again.
    pieces_->emplace_back(std::move(shape), look);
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
    const double turn = mat_mirrors(matrix_) ? -angle : angle;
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
    if (!model_) return;
    Emit(piece::Line3d{{xform_pnt(from, matrix_), xform_pnt(to, matrix_)}}, Representation::Only3d);
}

void Emitter::EmitBox(const Cuboid& box) const {
    if (!model_) return;
    const auto corner = [&](Point edge) { return xform_pnt(box.Corner() + edge, matrix_); };
    Emit(piece::Block{{corner({}), corner({.x = box.x.Length()}), corner({.y = box.y.Length()}),
                       corner({.z = box.z.Length()})}},
         Representation::Only3d);
}

void Emitter::EmitSlab(std::span<const Point> outline, Point thickness) const {
    if (!model_) return;
    Emit(piece::Slab{Placed(outline), TransformVector(thickness, matrix_)}, Representation::Only3d);
}

void Emitter::EmitPolygon(const Cuboid& box) const {
    if (!model_) return;
    Emit(piece::Polygon{Placed(NearFace(box))}, Representation::Only3d);
}

void Emitter::EmitBoxSlab(const Cuboid& box) const { EmitSlab(NearFace(box), {.y = box.y.Length()}); }

void Emitter::EmitFrameSlab(const Cuboid& box, double frameWidth) const {
    if (!model_) return;
    EmitBoxSlab(box);
    std::get<piece::Slab>(pieces_->back().shape).hole = Placed(NearFace(box.Inset(frameWidth)));
}

void Emitter::EmitCylinder(double radius, double length) const {
    if (!model_) return;
    Emit(piece::Cylinder{radius, length, matrix_}, Representation::Only3d);
}

void Emitter::EmitSymbol(std::string_view name) const {
    if (!model_) return;
    Emit(piece::Symbol{std::string(name), matrix_}, Representation::Only3d);
}

}  // namespace zk
