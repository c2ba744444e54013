// The snap points of lines, circles, arcs, ellipses, curves, markers and dimensions in plan.
#include <algorithm>

#include "base/settings/preferences.h"
#include "engine/cursor/cursor.h"
#include "engine/snaps/contest.h"
#include "geometry/angles.h"
#include "geometry/plan/circles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/space/transforms.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/walks/point_walk.h"

namespace zk {
namespace {

constexpr int QuartersOfATurn = 4;

// Heights are dropped so that entities at different elevations can still cross in plan; the
// contest gives the answer its base elevation.
Segment SegmentOf(const TEntityRec& line) { return {AtZ(line.line.from, 0), AtZ(line.line.to, 0)}; }

Arc ArcOf(const TEntityRec& ent) {
    return {{AtZ(ent.arc.centre, 0), ent.arc.radius}, fixangs({ent.arc.startAngle, ent.arc.endAngle})};
}

EllipticArc EllipseOf(const TEntityRec& ent) {
    const EllipsePart& part = ent.ellipse;
    return {part.centre, part.radii.x, part.radii.y, fixangs({part.startAngle, part.endAngle}), part.rotation};
}

// Works out the points of one figure from its stored coordinates, so the figure must be unplaced
// and seen in plan, which Run checks. It holds only references and lives for a single OfferAll.
class PlanPoints {
    using enum SnapMode;

public:
    PlanPoints(SnapContest& contest, const SnapCandidate& figure)
        : contest_(contest), search_(contest.search), on_(search_.modes), figure_(figure) {}

    // The tests do not exclude each other: an arc gives the points of its circle, cut to its
    // sweep, and then its own ends, middle and divisions.
    void OfferAll() {
        const TEntityRec& ent = figure_.ent;
        if (IsLineKind(ent.kind)) OfLine(SegmentOf(ent));
        if (IsArcKind(ent.kind)) OfCircle(ArcOf(ent));
        if (ent.kind == EntityKind::Arc) OfArc(ArcOf(ent));
        if (ent.kind == EntityKind::Ellipse) OfEllipse(EllipseOf(ent));
        if (IsCurveKind(ent.kind)) OfVertices(ent.curve.Points());
        if (ent.kind == EntityKind::Marker) OfVertices({{ent.marker.position}});
        if (ent.kind == EntityKind::Dimension) OfDimension(dimlin_points(ent.dim));
        if (!on_.intersection) return;
        if (std::ranges::find(contest_.crossed, &figure_) == contest_.crossed.end()) return;
        for (const SnapCandidate* other : contest_.crossed) {
            // The stored coordinates of both are crossed directly, so an entity with a placement
            // of its own is left out. Each pair comes up from either side, and the repeated point
            // changes nothing since the first of equals stays.
            if (other != &figure_ && other->placement == Matrix{}) OfferIntersectionsWith(other->ent);
        }
    }

private:
    void Offer(bool wanted, Point point, SnapMode mode) {
        if (wanted) contest_.OfferSnapPoint(point, mode);
    }

    // Of a point on the endless line. At a tee it may come out a rounding error beyond the end.
    bool Reaches(const Segment& line, Point p) const {
        return search_.ExtendsLines() || dis_from_seg(line.from, line.to, p) < Fuzz;
    }

    // The line must hold the offset from both ends without the two points passing each other: an
    // offset of 2 needs a length of 4 or more. The setting may be negative, hence the absolute
    // value.
    bool HasRoomForOffsets(const Segment& line) const {
        const double offset = std::abs(on_.offset);
        return on_.offsetPoints && !search_.options.strict && offset > Fuzz &&
               distance2(line.from, line.to) >= 2 * offset;
    }

    // Steps along the line to both sides of p: with an offset of 2 on a line along X, p at 5 gives
    // 3 and 7. Neither is tested against the line's ends.
    void OfferBeside(Point p, const Segment& line, SnapMode mode) {
        const Point step = proj_pnt(line.from, line.to, on_.offset) - line.from;
        for (const Point beside : {p - step, p + step}) Offer(HasRoomForOffsets(line), beside, mode);
    }

    void OfferDivisions(FunctionRef<Point(double fraction)> pointAt) {
        if (!on_.divisionPoints) return;
        const int count = std::min(on_.divisions, MostSnapDivisions);
        // Leaves out both ends: 4 divisions give the fractions 0.25, 0.5 and 0.75, while 1 or
        // fewer give nothing.
        for (int i = 1; i < count; ++i) {
            const SnapMode mode{static_cast<int>(SnapDivisionCode(i, count))};
            contest_.OfferSnapPoint(pointAt(static_cast<double>(i) / count), mode);
        }
    }

    void OfLine(const Segment& line) {
        const auto [from, to] = line;
        // Falls on the endless line. For a line from 0 to 10 and a cursor at 12 it is dropped
        // unless lines are extended, rather than moved back to the end.
        const Point nearest = project(from, to, search_.cursor);
        Offer(on_.nearest && Reaches(line, nearest), nearest, Nearest);
        for (const Point end : {from, to}) Offer(on_.endPoint, end, End);
        for (const Point p : {proj_pnt(from, to, on_.offset), proj_pnt(to, from, on_.offset)}) {
            Offer(on_.endPoint && HasRoomForOffsets(line), p, OffsetFromEnd);
        }
        Offer(on_.midPoint, pnt_mean(from, to), Middle);
        if (on_.midPoint) OfferBeside(pnt_mean(from, to), line, OffsetFromMiddle);

        const Point foot = project(from, to, SnapAnchor(search_));
        // The same rule for text holds in OfferStrokePoints; change both together, or
        // perpendiculars to text would depend on the view.
        const bool takesFoot = !figure_.ofText || Prefs().perpendicularSnapToText;
        Offer(on_.perpendicular && takesFoot && Reaches(line, foot), foot, Perpendicular);
        OfferDivisions([&](double fraction) { return line.from + (line.to - line.from) * fraction; });
    }

    void OfCircle(const Arc& arc) {
        const Point centre = arc.circle.centre;
        // Every point on the rim passes through here, so an arc offers only those within its
        // sweep. The centre is offered apart, being on no part of it.
        const auto offerAt = [&](bool wanted, double direction, SnapMode mode) {
            Offer(wanted && betweenang(direction, arc.sweep), pnt_polar(centre, direction, arc.circle.radius), mode);
        };
        offerAt(on_.nearest, angle(centre, search_.cursor), Nearest);
        Offer(on_.centre, centre, Centre);
        for (int i = 0; i < QuartersOfATurn; ++i) {
            // Counted from the cursor's angle, so turned crosshairs turn the quadrants with them.
            offerAt(on_.quadrant, CursorAngle(search_.drawing) + i * HalfPi, Quadrant);
        }

        const double toAnchor = angle(centre, SnapAnchor(search_));
        const double distance = distance2(centre, SnapAnchor(search_));
        // The line from the anchor through the centre meets the circle squarely twice, on the near
        // side and on the far side.
        for (const double turn : {0.0, Pi}) offerAt(on_.perpendicular, toAnchor + turn, Perpendicular);
        // No tangent starts inside the circle, and the ratio below would exceed 1 or divide by
        // zero. Tangents must stay last, as this leaves the method.
        if (distance <= arc.circle.radius) return;
        // The angle at the centre between the anchor and a touching point: radius 5 and distance
        // 10 give 60 degrees to either side.
        const double spread = arccos(arc.circle.radius / distance);
        for (const double turn : {-spread, spread}) offerAt(on_.tangent, toAnchor + turn, Tangent);
    }

    void OfArc(const Arc& arc) {
        // Interpolates the angle, so equal fractions are equal lengths of arc: from 30 to 90
        // degrees, 0.5 gives 60.
        const auto pointAt = [&](double fraction) {
            return pnt_polar(arc.circle.centre, std::lerp(arc.sweep.start, arc.sweep.end, fraction), arc.circle.radius);
        };
        for (const double end : {0, 1}) Offer(on_.endPoint, pointAt(end), End);
        Offer(on_.midPoint, pointAt(0.5), Middle);
        OfferDivisions(pointAt);
    }

    void OfEllipse(const EllipticArc& ellipse) {
        // Turned about the origin before being moved; in the other order the centre itself would
        // swing round the origin.
        const Matrix placement = setrotate(ellipse.rotation, Axis::Z) * settran(ellipse.centre);
        // Here a is the ellipse's parameter, not a direction: with semi-axes 4 and 2, 45 degrees
        // gives (2.83, 1.41), seen from the centre at about 27 degrees.
        const auto pointAt = [&](double a) {
            return xform_pnt({ellipse.semiAxisX * std::cos(a), ellipse.semiAxisY * std::sin(a)}, placement);
        };
        if (on_.nearest) {
            // Chosen among the walked points instead of by projection, so it is only as close as
            // those points are dense.
            for (const Point p : WalkedPoints(search_.pipe, figure_.ent)) contest_.OfferSnapPoint(p, Nearest);
        }
        // A full turn closes on itself, and its start would otherwise be offered as an end point.
        const bool hasEnds = ellipse.sweep.end - ellipse.sweep.start < TwoPi - Fuzz;
        for (const double a : {ellipse.sweep.start, ellipse.sweep.end}) Offer(on_.endPoint && hasEnds, pointAt(a), End);
        Offer(on_.centre, ellipse.centre, Centre);
        for (int i = 0; i < QuartersOfATurn; ++i) {
            Offer(on_.quadrant && betweenang(i * HalfPi, ellipse.sweep), pointAt(i * HalfPi), Quadrant);
        }
    }

    void OfVertices(std::span<const Point> vertices) {
        // One offer serves both modes, and with both on the hint says Nearest. The stretches
        // between the vertices offer nothing here.
        for (const Point p : vertices) Offer(on_.nearest || on_.endPoint, p, on_.nearest ? Nearest : End);
    }

    void OfDimension(const DimensionPoints& at) {
        for (const Point p :
             {at.first, at.second, at.firstFoot, at.secondFoot, at.firstExtensionEnd, at.secondExtensionEnd}) {
            Offer(on_.endPoint, p, End);
        }
        for (const Point p : {at.middle, at.lineMiddle}) Offer(on_.midPoint, p, Middle);
    }

    void OfferIntersectionsWith(const TEntityRec& other) {
        const TEntityRec& own = figure_.ent;
        // Puts the line first if there is one, as CrossingsOf expects.
        for (const Point p : IsLineKind(own.kind) ? CrossingsOf(own, other) : CrossingsOf(other, own)) {
            contest_.OfferSnapPoint(p, Intersection);
            // When two lines cross, the offsets are laid along each of them, up to four points
            // around one crossing.
            for (const TEntityRec* line : {&own, &other}) {
                if (IsLineKind(line->kind)) OfferBeside(p, SegmentOf(*line), OffsetFromIntersection);
            }
        }
    }

    // If either is a line, the first is.
    Crossings CrossingsOf(const TEntityRec& first, const TEntityRec& second) const {
        const double pixel = search_.pipe.view.pixelSize;
        // Extending lines also completes arcs to full circles, so a crossing on the undrawn part
        // counts.
        const auto reachOf = [&](Arc arc) { return search_.ExtendsLines() ? Arc{arc.circle, {0, TwoPi}} : arc; };
        if (IsArcKind(first.kind) && IsArcKind(second.kind)) {
            return intr_arcarc(reachOf(ArcOf(first)), reachOf(ArcOf(second)), pixel);
        }
        // Arcs with arcs are done, so a pair without a line, such as an ellipse and an arc, yields
        // no crossing.
        if (!IsLineKind(first.kind)) return {};

        const Segment line = SegmentOf(first);
        const Reach reach = search_.ExtendsLines() ? Reach::Endless : Reach::Segment;
        if (IsArcKind(second.kind)) return intr_linarc(reachOf(ArcOf(second)), line, reach, pixel);
        if (second.kind == EntityKind::Ellipse) return intr_linell(EllipseOf(second), line, reach, pixel);

        Crossings crossings;
        if (!IsLineKind(second.kind)) return crossings;
        const Segment across = SegmentOf(second);
        const auto p = intr_lines(line.from, line.to, across.from, across.to);
        // The lines are crossed as endless ones, so the point must be shown to lie on both.
        if (p && Reaches(line, *p) && Reaches(across, *p)) crossings.Add(*p);
        return crossings;
    }

    SnapContest& contest_;
    const SnapSearch& search_;
    const SnapVars& on_;
    const SnapCandidate& figure_;
};

}  // namespace

void OfferPlanPoints(SnapContest& contest, const SnapCandidate& figure) { PlanPoints(contest, figure).OfferAll(); }

}  // namespace zk
