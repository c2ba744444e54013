/*
 * Lays out the lines of a wall segment as offsets from the drawn line, then meets, extends and
 * compares such lines in plan. LineWallLayout turns the wall settings and the clicked side into a
 * layout, WallFacePoints turns the layout into slots, and the join functions trim the faces of
 * neighbouring segments to each other. No state is kept between calls. A slot that the wall kind
 * does not use stays empty, so the kind must travel with the lines.
 */
#include "arch/linewalls/wall_faces.h"

#include <cmath>

#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"

namespace zk {
namespace {

// Shared by the joins and ExtendedTo, so that they agree on which lines count as parallel.
constexpr double ParallelTolerance = 1e-24;
constexpr double CollinearTolerance = 1e-5;

// Lines that are offset from a-b by a distance to the left (negative: to the right).
struct Offsetter {
    Point a, b, left;

    Segment operator()(double offset) const { return {a + left * offset, b + left * offset}; }
};

// For a segment without length in plan the normal is zero, so every offset gives a-b itself
// instead of a division by zero. The normal has no z, which keeps the offset lines at the
// elevations of a and b.
Offsetter OffsetsOf(Point a, Point b) {
    const Point d = AtZ(b - a, 0);
    const double length = vec_len(d);
    const Point left = length > 0 ? Point{-d.y / length, d.x / length, 0} : Point{};
    return {a, b, left};
}

}  // namespace

WallSegmentLines WallFacePoints(Point a, Point b, const WallFaceLayout& layout) {
    const Offsetter at = OffsetsOf(a, b);
    const bool centred = layout.justify == WallJustify::Centre || layout.justify == WallJustify::CavityCentre;
    // Offsets are measured towards the side of face 1 and turned into left offsets here.
    const double towardsFace1 = layout.firstFaceLeft ? 1 : -1;
    const double towardsWall = layout.left ? 1 : -1;
    WallSegmentLines lines;

    if (layout.kind == WallKind::FourLine) {
        const double a2 = layout.outerLeaf, b1 = layout.innerLeaf, m = layout.cavity;
        if (centred) {
            // With leaves 256 and 128 and a cavity of 32, Centre gives o = 208 and lines at 208,
            // 80, 48 and -208. CavityCentre gives o = 144 and lines at 144, 16, -16 and -272, so
            // the drawn line runs along the middle of the cavity.
            const double o = layout.justify == WallJustify::Centre ? (a2 + b1 + m) / 2 : b1 + m / 2;
            At(lines, WallLineSlot::OuterFirst) = at(towardsFace1 * o);
            At(lines, WallLineSlot::First) = at(towardsFace1 * (o - b1));
            At(lines, WallLineSlot::Second) = at(towardsFace1 * (o - b1 - m));
            At(lines, WallLineSlot::OuterSecond) = at(towardsFace1 * (o - b1 - m - a2));
        } else {
            // Face 1 lies on the drawn line and the layers stack up from it towards the wall's
            // side: 0, 128, 160 and 416 with the same sizes. Only `left` counts here;
            // `firstFaceLeft` is not read.
            At(lines, WallLineSlot::OuterFirst) = at(0);
            At(lines, WallLineSlot::First) = at(towardsWall * b1);
            At(lines, WallLineSlot::Second) = at(towardsWall * (b1 + m));
            At(lines, WallLineSlot::OuterSecond) = at(towardsWall * (b1 + m + a2));
        }
        return lines;
    }

    const double w = layout.width;
    if (centred) {
        At(lines, WallLineSlot::First) = at(towardsFace1 * w / 2);
        At(lines, WallLineSlot::Second) = at(-towardsFace1 * w / 2);
    } else {
        const Segment onLine = at(0), across = at(towardsWall * w);
        // The far line is face 1 when the wall extends to the side on which face 1 lies. With
        // width 144 and both flags true, First is at 144 and Second at 0.
        const bool acrossFirst = layout.firstFaceLeft == layout.left;
        At(lines, WallLineSlot::First) = acrossFirst ? across : onLine;
        At(lines, WallLineSlot::Second) = acrossFirst ? onLine : across;
    }
    if (layout.kind == WallKind::ThreeLine) At(lines, WallLineSlot::Centre) = at(centred ? 0 : towardsWall * w / 2);
    return lines;
}

std::array<WallLineSlot, 2> OuterSlots(WallKind kind) {
    if (kind == WallKind::FourLine) return {WallLineSlot::OuterFirst, WallLineSlot::OuterSecond};
    return {WallLineSlot::First, WallLineSlot::Second};
}

bool JoinAtCrossing(Segment& before, Segment& after) {
    const std::optional<Point> x = intr_lines_tol(before.from, before.to, after.from, after.to, ParallelTolerance);
    if (!x) return false;
    before.to = {x->x, x->y, before.to.z};
    after.from = {x->x, x->y, after.from.z};
    return true;
}

bool JoinWallCorner(Segment& before1, Segment& before2, Segment& after1, Segment& after2) {
    // Works on copies, so that a second pair without a crossing does not leave the first pair
    // already moved.
    Segment b1 = before1, b2 = before2, a1 = after1, a2 = after2;
    if (!JoinAtCrossing(b1, a1) || !JoinAtCrossing(b2, a2)) return false;
    before1 = b1;
    before2 = b2;
    after1 = a1;
    after2 = a2;
    return true;
}

bool LinesCollinear(const Segment& line, const Segment& other) {
    // The root is taken because the distance comes squared, while the tolerance is a plain length.
    const auto off = [&](Point p) { return std::sqrt(dis_from_line(other.from, other.to, p)); };
    return off(line.from) <= CollinearTolerance && off(line.to) <= CollinearTolerance;
}

// The kind must be the one the lines were laid out with: both outer slots are dereferenced without
// a test, and a two-line wall leaves the four-line ones empty.
Point WallEndCentre(const WallSegmentLines& lines, WallKind kind, bool atStart) {
    const auto [one, two] = OuterSlots(kind);
    const Segment& s1 = *At(lines, one);
    const Segment& s2 = *At(lines, two);
    return AtZ(pnt_mean(atStart ? s1.from : s1.to, atStart ? s2.from : s2.to), 0);
}

// The reach is a square, not a circle: a point 384 away in both x and y still counts, though it is
// about 543 away.
bool NearChainStart(Point p, Point q) {
    return std::abs(p.x - q.x) <= ChainStartReach && std::abs(p.y - q.y) <= ChainStartReach;
}

int WallApertureWidth(const WallVars& walls, double pixelsPerUnit) {
    const double width =
        walls.kind == WallKind::FourLine ? walls.outerLeaf + walls.innerLeaf + walls.cavity : 2 * walls.width;
    return static_cast<int>(std::lround(width * pixelsPerUnit));
}

// Unlike JoinAtCrossing this changes neither argument; the moved end keeps its own z and the other
// end stays put.
std::optional<Segment> ExtendedTo(const Segment& face, const Segment& with, bool atStart) {
    const std::optional<Point> x = intr_lines_tol(face.from, face.to, with.from, with.to, ParallelTolerance);
    if (!x) return std::nullopt;
    Segment moved = face;
    Point& end = atStart ? moved.from : moved.to;
    end = {x->x, x->y, end.z};
    return moved;
}

}  // namespace zk

namespace zk {

namespace {
bool Centred(WallJustify justify) { return justify == WallJustify::Centre || justify == WallJustify::CavityCentre; }
}  // namespace

// A centred wall of two or three lines without a side style looks the same from both sides, so
// nothing need be asked. Four lines are asked for even when centred, as the leaves may differ.
bool LineWallNeedsSide(const WallVars& walls) {
    return !Centred(walls.justify) || walls.kind == WallKind::FourLine || walls.side.on;
}

WallFaceLayout LineWallLayout(const WallVars& walls, bool clickedLeft) {
    WallFaceLayout layout{.kind = walls.kind,
                          .justify = walls.justify,
                          .width = walls.width,
                          .outerLeaf = walls.outerLeaf,
                          .innerLeaf = walls.innerLeaf,
                          .cavity = walls.cavity};
    if (Centred(walls.justify)) {
        layout.firstFaceLeft = clickedLeft;
    } else {
        layout.left = clickedLeft;
        // In two- and three-line walls, Outside puts face 1 on the clicked side, away from the
        // drawn line; the other justification leaves it on the drawn line.
        layout.firstFaceLeft = walls.justify == WallJustify::Outside ? clickedLeft : !clickedLeft;
    }
    return layout;
}

}  // namespace zk
