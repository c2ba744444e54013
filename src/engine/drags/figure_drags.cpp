/*
 * Recomputes a plain figure from fixed points and the cursor at each draw, and hands it to the
 * line, arc and polygon helpers of FigureDrag. The arrows of the turned axes do without that base
 * and its colour option.
 */
#include "engine/drags/figure_drags.h"

#include "engine/cursor/figures.h"
#include "geometry/angles.h"
#include "geometry/plan/circles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"

namespace zk {

void TwoLinesDrag::Draw(Point cursor) const {
    DrawLine(cursor, first_);
    DrawLine(cursor, second_);
}

void DiameterDrag::Draw(Point cursor) const {
    DrawGuide(cursor, start_);
    DrawCircle({pnt_mean(start_, cursor), distance2(start_, cursor) / 2});
}

void RadiusDrag::Draw(Point cursor) const {
    DrawGuide(cursor, centre_);
    DrawCircle({centre_, distance2(centre_, cursor)});
}

void ThreePointCircleDrag::Draw(Point cursor) const {
    DrawGuide(first_, second_);
    // Where no circle comes back, as for three points on one line, at most the guide is drawn.
    if (const auto circle = circ3pt(first_, second_, cursor)) DrawCircle(*circle);
}

void ArcSideDrag::Draw(Point cursor) const {
    const Sweep reversed{directions_.end, directions_.start};
    // Swapping start and end gives the other arc: for directions 0 and 90 degrees, a cursor at 180
    // gets the arc from 90 round to 0.
    const Sweep sweep = betweenang(angle(centre_, cursor), directions_) ? directions_ : reversed;
    DrawDragArc({{centre_, distance2(centre_, cursor)}, fixangs(sweep)});
}

void BarDrag::Draw(Point cursor) const {
    const double length = distance2(start_, cursor);
    if (length <= Fuzz) return;
    const auto [left, right, back, front] = margins_;
    // These are in the bar's own frame, with the start at 0 and the cursor on the x axis: length
    // 10, front 3 and right 2 put the last corner at (13, -2).
    const Point corners[] = {{-back, -right}, {-back, left}, {length + front, left}, {length + front, -right}};
    DrawPolygon(corners, true, cattran(setrotate(angle(start_, cursor), Axis::Z), start_));
}

void TurnedAxesDrag::Draw(Point cursor) const {
    const Point distance = cursor - origin_;
    DrawArrowLine(origin_, pnt_polar(origin_, frameAngle_, distance.x));
    DrawArrowLine(origin_, pnt_polar(origin_, frameAngle_ + HalfPi, distance.y));
}

}  // namespace zk
