/*
 * Works out, without drawing anything, how the lines of a wall are split at an opening and what
 * closes the cut ends. PlanWallCut projects both points onto the lines, splits each line into a
 * kept and an added piece, and joins their ends as two jambs. Widening, jambs, pocket and cavity
 * come in that order, since the later steps use the ends that the earlier ones left. The first and
 * last lines count as the wall's faces, so at least one line must be given.
 */
#include "arch/linewalls/wall_cut.h"

#include <cmath>

#include "geometry/plan/distance.h"

namespace zk {
namespace {

// Room that the pocket leaves about the door leaf and beyond the opening.
constexpr double PocketClearance = 16;
constexpr double PocketOverrun = 8;

Point Xy(Point p, double z) { return {p.x, p.y, z}; }

// Works in plan, with z dropped. A vector of no length gives zero instead of a division by zero.
Point Unit(Point v) {
    const double length = vec_len(AtZ(v, 0));
    return length > 0 ? AtZ(v, 0) / length : Point{};
}

struct Split {
    Segment kept, added;
    bool keptToFirst;  // the kept piece ends at the first projection
};

// The line keeps its start and ends at one projection; a new piece runs from the other to its end, whichever pairing
// leaves the shorter pieces out of the gap.
Split SplitAt(const Segment& line, Point p1, Point p2) {
    // On a line from 0 to 100 with p1 at 60 and p2 at 40, straight is 3600 + 3600 and crossed 1600
    // + 1600, so the kept piece runs from 0 to 40 and the added one from 60 to 100.
    const double straight = dist2sq(line.from, p1) + dist2sq(line.to, p2);
    const double crossed = dist2sq(line.from, p2) + dist2sq(line.to, p1);
    const bool keptToFirst = straight <= crossed;
    const Point keptEnd = keptToFirst ? p1 : p2, addedStart = keptToFirst ? p2 : p1;
    // Both pieces keep the full height: a line from z 0 to z 2400 gives two pieces that each run
    // from 0 to 2400.
    return {{line.from, Xy(keptEnd, line.to.z)}, {Xy(addedStart, line.from.z), line.to}, keptToFirst};
}

}  // namespace

WallCutPlan PlanWallCut(const WallCutInput& cut) {
    WallCutPlan plan;
    const Segment& a = cut.lines.front();
    const Segment& b = cut.lines.back();
    const Point a1 = project(a.from, a.to, cut.point1), a2 = project(a.from, a.to, cut.point2);
    const Point b1 = project(b.from, b.to, cut.point1), b2 = project(b.from, b.to, cut.point2);
    const Point a3 = project(a.from, a.to, cut.side), b3 = project(b.from, b.to, cut.side);

    // If the side point is equally far from both faces, the last line counts as the near one.
    plan.nearIsB = dist2sq(cut.side, a3) >= dist2sq(cut.side, b3);
    plan.near1 = plan.nearIsB ? b1 : a1;
    plan.near2 = plan.nearIsB ? b2 : a2;
    plan.far1 = plan.nearIsB ? a1 : b1;
    plan.far2 = plan.nearIsB ? a2 : b2;
    const double reach = DoubtWidths * cut.width;
    plan.doubtful = distance2(cut.point1, a1) > reach || distance2(cut.point1, b1) > reach;

    for (const Segment& line : cut.lines) {
        const Split split =
            SplitAt(line, project(line.from, line.to, cut.point1), project(line.from, line.to, cut.point2));
        plan.kept.push_back(split.kept);
        plan.added.push_back(split.added);
        // The first line is known by its address, so the loop must go by reference; a copy would
        // never match.
        if (&line == &a) plan.keptEndsAtPoint1 = split.keptToFirst;
    }

    // Along the wall, from the kept pieces towards the added ones.
    const Point along = Unit(plan.added.front().from - plan.kept.front().to);
    // Pieces that end at 40 and start at 60 move to 35 and 65 with a widening of 5, while the near
    // and far points keep their unwidened places. If the gap has no length, the direction is zero
    // and nothing moves.
    if (cut.widening != 0) {
        for (Segment& piece : plan.kept) piece.to -= along * cut.widening;
        for (Segment& piece : plan.added) piece.from += along * cut.widening;
    }
    const std::size_t last = cut.lines.size() - 1;
    const auto z = [&](Point p, const Segment& like) { return Xy(p, like.to.z); };
    plan.jamb1 = {Xy(plan.kept.front().to, a.from.z), z(plan.kept[last].to, a)};
    plan.jamb2 = {Xy(plan.added.front().from, a.from.z), z(plan.added[last].from, a)};

    // The pocket lies at point 1's end: beside the kept pieces or the added ones.
    const bool pocketAtKept = plan.keptEndsAtPoint1;
    if (cut.pocket) {
        // An opening of 900 with jambs of 30 gives a pocket 900 - 30 + 8 = 878 long, or 900 - 90 +
        // 8 = 818 with the jambs inside. In a wall 120 deep, a leaf of 40 leaves (120 - 40 - 16) /
        // 2 = 32 on either side.
        const double jamb = cut.jambsInside ? 3 * cut.jambWidth : cut.jambWidth;
        const double length = distance2(a1, a2) - jamb + PocketOverrun;
        const double piece = (distance2(a1, b1) - cut.leafThickness - PocketClearance) / 2;
        // A reference, so the assignment further down shortens the jamb in the plan itself; its
        // old end must be used before that.
        Segment& jamb1 = pocketAtKept ? plan.jamb1 : plan.jamb2;
        const Point across = Unit(jamb1.to - jamb1.from);
        const Point away = pocketAtKept ? -along : along;
        const Point innerA = jamb1.from + across * piece, innerB = jamb1.to - across * piece;
        const Point farA = innerA + away * length, farB = innerB + away * length;
        plan.extra.push_back({innerB, jamb1.to});
        plan.extra.push_back({innerA, farA});
        plan.extra.push_back({innerB, farB});
        plan.extra.push_back({farA, farB});
        jamb1 = {jamb1.from, innerA};
        // Lines between the faces would run through the pocket, so they are drawn back by its
        // length. A wall of two lines has none.
        for (std::size_t inner = 1; inner < last; ++inner) {
            if (pocketAtKept) {
                plan.kept[inner].to += away * length;
            } else {
                plan.added[inner].from += away * length;
            }
        }
    }

    if (cut.cavityOpen && cut.lines.size() == 4) {
        // Splits a jamb in two, from the first face to one inner line and from the other inner
        // line to the last face, so that the space between the inner lines stays open.
        const auto openCavity = [&](Segment& jamb, Point inner1, Point inner2, Point faceB) {
            plan.extra.push_back({Xy(inner2, jamb.from.z), Xy(faceB, jamb.to.z)});
            jamb = {jamb.from, Xy(inner1, jamb.to.z)};
        };
        // The jamb at the pocket is passed over: it is already divided, and the inner lines beside
        // it have been drawn back.
        if (!cut.pocket || !pocketAtKept) openCavity(plan.jamb1, plan.kept[1].to, plan.kept[2].to, plan.kept[3].to);
        if (!cut.pocket || pocketAtKept) {
            openCavity(plan.jamb2, plan.added[1].from, plan.added[2].from, plan.added[3].from);
        }
    }
    return plan;
}

}  // namespace zk
