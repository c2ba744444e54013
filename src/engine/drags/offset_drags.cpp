/*
 * Previews a line, arc or ellipse offset through the cursor. The maths sits in OffsetThrough and
 * EllipseOffset, which draw nothing, and the drags put its result into a temporary entity. Lines
 * and ellipses go through the view's full matrix, while arcs go to DrawDragArc, which applies
 * none.
 */
#include "engine/drags/offset_drags.h"

#include "engine/cursor/figures.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/storage/new_entity.h"

namespace zk {
namespace {

void DrawInView(DragMode mode, const TEntityRec& ent) {
    DrawPipe pipe = DragPipe(mode);
    DrawPreview(pipe, ent, pipe.view.matrices.full);
}

Point PointTowards(const EllipticArc& ellipse, Point target) {
    const double direction = angle(ellipse.centre, target);
    const double a = ellipse.semiAxisX, b = ellipse.semiAxisY, own = direction - ellipse.rotation;
    // This is the polar form of an ellipse about its centre: semi-axes 4 and 2 give a divisor of 2
    // along the first and 4 along the second, so radii of 8 / 2 = 4 and 8 / 4 = 2. A divisor near
    // zero yields the centre.
    const double divisor = std::hypot(b * std::cos(own), a * std::sin(own));
    return pnt_polar(ellipse.centre, direction, divisor > Fuzz ? std::abs(a * b) / divisor : 0);
}

}  // namespace

Point OffsetThrough(const Segment& line, Point through) {
    const auto [from, to] = line;
    // For a line on the x axis and the point (3, 5), the foot is (3, 0) and the result (0, 5).
    return AtZ(through - project(from, to, through), 0);
}

void OffsetLineDrag::Draw(Point cursor) const {
    const auto [from, to] = line_;
    const Point by = OffsetThrough(line_, cursor);
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {AtZ(from + by, 0), AtZ(to + by, 0)};
    DrawInView(Mode(), line);
}

void OffsetArcDrag::Draw(Point cursor) const {
    DrawDragArc({{centre_, distance2(centre_, cursor)}, sweep_.value_or(Sweep{0, TwoPi})});
}

EllipseOffset::EllipseOffset(const EllipticArc& ellipse, Point pick)
    : ellipse_(ellipse), reference_(PointTowards(ellipse, pick)) {}

Point EllipseOffset::Foot(Point through) const { return project(ellipse_.centre, reference_, through); }

double EllipseOffset::Factor(Point through) const {
    const double radius = distance2(ellipse_.centre, reference_);
    // With the reference 4 from the centre and the foot 6, the factor is 1.5. A quotient of
    // distances is not negative, even with the cursor beyond the centre.
    return radius > Fuzz ? distance2(ellipse_.centre, Foot(through)) / radius : 1;
}

void OffsetEllipseDrag::Draw(Point cursor) const {
    const EllipticArc& shape = offset_.Ellipse();
    TEntityRec ent = InitEntity(EntityKind::Ellipse);
    ent.ellipse = {.centre = shape.centre,
                   .radii = Point{shape.semiAxisX, shape.semiAxisY} * offset_.Factor(cursor),
                   .startAngle = shape.sweep.start,
                   .endAngle = shape.sweep.end,
                   .rotation = shape.rotation};
    DrawInView(Mode(), ent);
    DrawArrowLine(shape.centre, offset_.Foot(cursor));
}

}  // namespace zk
