/*
 * Turns a door's settings and the corners of its opening into flat pieces, each marked as leaf,
 * swing or raised outline. PlanDoor picks a layout by door type, and each layout appends to one
 * collector whose list is taken at the end. Hinged and folding leaves work with angles measured
 * from the closed direction, while sliding, pocket and overhead panels work with unit vectors
 * along and across the opening. Nothing is kept between calls.
 */
#include "arch/linewalls/door_swing_lines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "arch/linewalls/wall_faces.h"
#include "geometry/plan/distance.h"

namespace zk {
namespace {

constexpr double Quarter = std::numbers::pi / 2;

Point Dir(double angle) { return {std::cos(angle), std::sin(angle), 0}; }
// The right-hand normal of a direction.
Point Right(double angle) { return {std::sin(angle), -std::cos(angle), 0}; }
double AngleOf(Point from, Point to) { return std::atan2(to.y - from.y, to.x - from.x); }

class Pieces {
public:
    void Line(Point a, Point b, DoorPart part = DoorPart::Leaf) {
        // Pieces without length are dropped, so callers need not check for them; z is set to 0
        // because the elevations are given later.
        if (!samepnt2(a, b, Fuzz)) pieces_.push_back({Segment{AtZ(a, 0), AtZ(b, 0)}, part});
    }
    // A panel from a to b that is `thickness` wide towards `across`; one line when it has no thickness.
    void Panel(Point a, Point b, Point across, double thickness) {
        if (thickness <= 0) return Line(a, b);
        const Point t = across * thickness;
        Line(a, b);
        Line(b, b + t);
        Line(b + t, a + t);
        Line(a + t, a);
    }
    void Swing(const Arc& arc) { pieces_.push_back({arc, DoorPart::Swing}); }
    std::vector<DoorPiece> Take() { return std::move(pieces_); }

private:
    std::vector<DoorPiece> pieces_;
};

// The side's sense: 1 when it lies anticlockwise of the closed direction, within half a turn.
double SideSense(double closed, double side) {
    // The remainder brings the difference into the range from -180 to 180 degrees, so a closed
    // direction of 170 and a side at -170 give 20, not -340. A side exactly in line with the
    // closed leaf gives -1.
    const double turn = std::remainder(side - closed, 2 * std::numbers::pi);
    return turn > 0 && turn < std::numbers::pi ? 1 : -1;
}

void SingleSwing(Pieces& out, const DoorSettings& door, Point hinge, Point end, Point side) {
    const double r = distance2(hinge, end);
    const double closed = AngleOf(hinge, end);
    const double d = SideSense(closed, AngleOf(hinge, side));
    const double open = closed + d * door.swingAngle;
    // The thickness is laid back towards the closed position: with the closed leaf along x and a
    // 90 degree swing to the left, the offset points along +x, into the opening.
    const Point t = Right(open) * (d * door.leafThickness);
    const Point openEnd = hinge + Dir(open) * r;

    if (door.swingAngle > 0 && door.swingMark == SwingMark::Arc) {
        double start = std::min(closed, open), stop = std::max(closed, open);
        while (stop < start) stop += 2 * std::numbers::pi;
        out.Swing({{AtZ(hinge, 0), r}, {start, stop}});
    } else if (door.swingAngle > 0 && door.swingMark == SwingMark::Line) {
        out.Line(end, openEnd + t, DoorPart::Swing);
    }
    out.Line(hinge, openEnd);
    if (door.leafThickness > 0)
        out.Line(openEnd, openEnd + t), out.Line(openEnd + t, hinge + t), out.Line(hinge + t, hinge);
    if (!door.wallCut) out.Line(end, end + Right(closed) * (d * door.leafThickness));
}

void BiFold(Pieces& out, const DoorSettings& door, Point hinge, Point end, Point side) {
    const double w = distance2(hinge, end) / 4;
    const double closed = AngleOf(hinge, end);
    const double d = SideSense(closed, AngleOf(hinge, side));
    const double a = door.swingAngle;
    // The two leaves of a pair fold by equal and opposite angles, so the free end returns to the
    // line of the opening. At 60 degrees in an opening 4 wide, each leaf is 1 long, the first pair
    // spans 0 to 1, and the second is shifted by 3 to span 3 to 4.
    const Point fold = hinge + Dir(closed + d * a) * w;
    const Point free = fold + Dir(closed - d * a) * w;
    const auto pair = [&](Point shift) {
        out.Panel(hinge + shift, fold + shift, Right(closed + d * a) * d, door.leafThickness);
        out.Panel(fold + shift, free + shift, Right(closed - d * a) * d, door.leafThickness);
    };
    pair({});
    pair(end - free);
}

}  // namespace

std::vector<DoorPiece> PlanDoor(const DoorSettings& door, Point point1, Point point2, Point far1, Point far2,
                                Point side, Point lastPick) {
    Pieces out;
    const Point m1 = pnt_mean(point1, far1), m2 = pnt_mean(point2, far2);
    const double open = std::clamp(door.swingAngle, 0.0, Quarter) / Quarter;
    const double t = door.leafThickness;
    const Point along = PlanUnit(m2 - m1), left{-along.y, along.x, 0};

    switch (door.type) {
    case DoorSwingType::Single: SingleSwing(out, door, point1, point2, side); break;
    case DoorSwingType::Double: {
        const Point middle = pnt_mean(point1, point2);
        SingleSwing(out, door, point1, middle, side);
        // Seen from point 2 the same side has the opposite sense, so the two leaves mirror each
        // other.
        SingleSwing(out, door, point2, middle, side);
        break;
    }
    case DoorSwingType::Bifold: BiFold(out, door, point1, point2, side); break;
    case DoorSwingType::Sliding: {
        const Point c = pnt_mean(m1, m2);
        out.Panel(m1, c + along * t, left, t);
        // Each panel passes the middle by its own thickness, so closed panels overlap. In an
        // opening 60 wide with thickness 2 the panels cover 0 to 32 and 28 to 60; half open, the
        // second covers 12 to 44.
        const Point from = m2, to = c - along * t;
        const Point shift = -along * (open * distance2(from, to));
        out.Panel(from + shift, to + shift, -left, t);
        break;
    }
    case DoorSwingType::Pocket: {
        const Point shift = -along * (open * distance2(point1, point2));
        out.Panel(m1 - left * (t / 2) + shift, m2 - left * (t / 2) + shift, left, t);
        break;
    }
    case DoorSwingType::Overhead: {
        const bool nearFarther = dis_from_line(point1, point2, lastPick) > dis_from_line(far1, far2, lastPick);
        const Point x1 = nearFarther ? point1 : far1, x2 = nearFarther ? point2 : far2;
        const Point onFace = project(x1, x2, lastPick);
        const Point away = PlanUnit(onFace - lastPick);
        // The panel grows away from the pick, beyond the chosen face. Its raised outline needs
        // three lines, as the panel's own edge closes the fourth side.
        out.Panel(x1, x2, away, t);
        const Point a = x1 + away * t, b = x2 + away * t, reach = away * door.height;
        out.Line(a, a + reach, DoorPart::Raised);
        out.Line(a + reach, b + reach, DoorPart::Raised);
        out.Line(b + reach, b, DoorPart::Raised);
        break;
    }
    }
    return out.Take();
}

}  // namespace zk
