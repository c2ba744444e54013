#include "model3d/edit/plain_enlarge.h"

#include <cmath>
#include <numbers>

#include "geometry/angles.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/dimensions/dimension_scale.h"

namespace zk {
namespace {

constexpr double RoundTolerance = 1e-3;  // of the radius, by which the squares of two radii may differ

Point InPlan(Point v) { return AtZ(v, 0); }

// Heights are taken as the z of (h, h, h).
double Height(double h, const Matrix& m) { return xform_pnt({h, h, h}, m).z; }

// The parameter at which the ellipse passes through q, as the ellipse drawer counts it from the first axis.
double ParameterAt(const EllipsePart& e, Point q) {
    const Point local = xform_pnt(q - AtZ(e.centre, 0), setrotate(-e.rotation, Axis::Z));
    return WrapAngle(std::atan2(local.y / e.radii.y, local.x / e.radii.x));
}

// A matrix that mirrors in plan runs an arc the other way.
bool MirrorsInPlan(const Matrix& m) { return m.cell[0][0] * m.cell[1][1] - m.cell[0][1] * m.cell[1][0] < 0; }

// The ends of an arc stay where the matrix takes them.
void PlaceEnds(EllipsePart& e, Point start, Point end, const Matrix& m) {
    e.startAngle = ParameterAt(e, start);
    e.endAngle = ParameterAt(e, end);
    if (MirrorsInPlan(m)) std::swap(e.startAngle, e.endAngle);
    if (e.endAngle <= e.startAngle) e.endAngle += TwoPi;
}

void EnlargeRound(TEntityRec& ent, const Matrix& m) {
    const ArcPart arc = ent.arc;
    const Point c = AtZ(arc.centre, 0);
    const Point o = xform_pnt(c, m);
    const Point a = InPlan(xform_pnt(c + Point{arc.radius, 0, 0}, m) - o);
    const Point b = InPlan(xform_pnt(c + Point{0, arc.radius, 0}, m) - o);
    const double da = vec_dot(a, a);
    const double db = vec_dot(b, b);
    const double baseZ = Height(arc.baseZ, m);
    const double heightZ = Height(arc.heightZ, m);
    if (std::abs(da - db) < arc.radius * RoundTolerance) {
        ent.arc.centre = AtZ(o, arc.centre.z);
        ent.arc.radius = std::sqrt(da);
        ent.arc.baseZ = baseZ;
        ent.arc.heightZ = heightZ;
        return;
    }
    const EllipseAxes axes = ConjugateAxes(a, b, Pi / 2);
    EllipsePart ellipse;
    ellipse.centre = AtZ(o, 0);
    ellipse.radii = {axes.first, axes.second, 0};
    ellipse.rotation = axes.angle;
    ellipse.baseZ = baseZ;
    ellipse.heightZ = heightZ;
    if (ent.kind == EntityKind::Arc) {
        const auto end = [&](double t) { return xform_pnt(c + Point{std::cos(t), std::sin(t), 0} * arc.radius, m); };
        PlaceEnds(ellipse, end(arc.startAngle), end(arc.endAngle), m);
    }
    ent.kind = EntityKind::Ellipse;
    ent.ellipse = ellipse;
}

void EnlargeEllipse(TEntityRec& ent, const Matrix& m) {
    EllipsePart& e = ent.ellipse;
    while (e.rotation > TwoPi) e.rotation -= TwoPi;
    const Point c = AtZ(e.centre, 0);
    const Point o = xform_pnt(c, m);
    const auto at = [&](double direction, double r) {
        return xform_pnt(c + Point{std::cos(direction), std::sin(direction), 0} * r, m);
    };
    const Point a = InPlan(at(e.rotation, e.radii.x) - o);
    const Point b = InPlan(at(e.rotation + Pi / 2, e.radii.y) - o);
    const auto point = [&](double t) { return o + a * std::cos(t) + b * std::sin(t); };
    const Point start = point(e.startAngle);
    const Point end = point(e.endAngle);
    const bool partial = e.startAngle != 0 || e.endAngle != TwoPi;
    const EllipseAxes axes = ConjugateAxes(a, b, 0);
    e.centre = AtZ(o, e.centre.z);
    e.radii = {axes.first, axes.second, e.radii.z};
    e.rotation = axes.angle;
    if (partial) PlaceEnds(e, start, end, m);
    e.baseZ = Height(e.baseZ, m);
    e.heightZ = Height(e.heightZ, m);
}

void EnlargeText(TextPart& text, const Matrix& m) {
    const double theta = text.angle;
    const Point zero = xform_pnt({}, m);
    const auto image = [&](double direction) {
        return xform_pnt({std::cos(direction), std::sin(direction), 0}, m) - zero;
    };
    const Point u = image(theta);
    const Point v = image(theta + Pi / 2);
    const Point w = image(theta + Pi / 2 - text.slant);
    const double across = vec_len(InPlan(v));
    text.size *= across;
    text.slant = vec_angle(v) - vec_angle(w);
    text.aspect *= across / vec_len(InPlan(u));
    text.position = xform_pnt(text.position, m);
    text.second = xform_pnt(text.second, m);
    text.baseZ = Height(text.baseZ, m);
    text.heightZ = Height(text.heightZ, m);
}

void EnlargeDimension(TEntityRec& ent, const Matrix& m) {
    DimensionPart& dim = ent.dim;
    for (Point* p : {&dim.pt1, &dim.pt2, &dim.pt3, &dim.txtpt, &dim.frstpt}) *p = xform_pnt(*p, m);
    if (!ent.plotSized) return;
    for (const std::string_view name : RunPointAttribs) {
        auto attribute = AtrFindInChain(ent, name);
        if (!attribute || attribute->kind != AttribKind::Point) continue;
        attribute->point = xform_pnt(attribute->point, m);
        static_cast<void>(atr_update(*attribute));
    }
}

}  // namespace

EllipseAxes ConjugateAxes(Point a, Point b, double near) {
    // |cos t a + sin t b|^2 is at its greatest and least where tan 2t = 2 a.b / (|a|^2 - |b|^2).
    // Of the four quarter turns from there, the nearest keeps an axis that already lies along a or b as it is.
    const double principal = 0.5 * std::atan2(2 * vec_dot(a, b), vec_dot(a, a) - vec_dot(b, b));
    double t = principal;
    for (int quarter = -2; quarter <= 3; ++quarter) {
        const double candidate = principal + quarter * Pi / 2;
        if (std::abs(candidate - near) < std::abs(t - near)) t = candidate;
    }
    const Point first = a * std::cos(t) + b * std::sin(t);
    const Point second = a * std::cos(t + Pi / 2) + b * std::sin(t + Pi / 2);
    return {vec_angle(first), vec_len(first), vec_len(second)};
}

void Enlarge2dEntity(TEntityRec& ent, const Matrix& m) {
    using enum EntityKind;
    switch (ent.kind) {
    case Line: ent.line = {xform_pnt(ent.line.from, m), xform_pnt(ent.line.to, m)}; return;
    case Circle:
    case Arc: return EnlargeRound(ent, m);
    case Bezier:
    case BSpline:
        for (Point& p : ent.curve.Points()) p = xform_pnt(p, m);
        ent.curve.baseZ = Height(ent.curve.baseZ, m);
        ent.curve.heightZ = Height(ent.curve.heightZ, m);
        return;
    case Ellipse: return EnlargeEllipse(ent, m);
    case Text:
    case AttribText: return EnlargeText(ent.text, m);
    case Dimension: return EnlargeDimension(ent, m);
    case None:
    case Marker:
    case Line3d:
    case SymbolRef:
    case XRef:
    case Arc3d:
    case Polygon:
    case Cylinder:
    case Cone:
    case Contour:
    case Torus:
    case Dome:
    case MeshSurface:
    case Block:
    case Slab:
    case TruncatedCone:
    case Polyline:
    case RevSurface:
    case Void:
    case Object:
    case PlainText:
    case RichText:
    case Spreadsheet:
    case Wall:
    case Door:
    case Window:
    case CutOut:
    case LastObject: return;
    }
    // The text objects keep their shape, as do the kinds that a matrix keeps whole, which never come here.
}

}  // namespace zk
