/*
 * Joins two walls at their end segments by rewriting the first one's points and deleting the
 * second. WeldWalls tests the segments, the line and the locks before it deletes anything, then
 * takes one of four ways, by whether each wall has two points or more. Two segments of one wall go
 * to CloseWall instead.
 */
#include "arch/walls/weld_walls.h"

#include <array>
#include <cmath>
#include <utility>

#include "arch/walls/wall.h"
#include "display/draw_entity.h"
#include "geometry/plan/distance.h"
#include "geometry/space/vectors.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/records/stamps.h"

namespace zk {
namespace {

constexpr double InLineTolerance = 0.0001;

bool PointsCollinear(Point p1, Point p2, Point p3, double tolerance) {
    return std::abs(crossz(p1, p2, p3)) < tolerance;
}

bool IsEndSegment(const TZDRKPointList& points, int segment) { return segment == 0 || points.Count() == segment + 2; }

void Show(const TEntityRec& ent) { ent_draw_dl(ent, DrawMode::Draw); }

// Of the two ends of each, the pair that lies nearest, the earlier pair on a tie: the index of the first wall's end,
// and of the second's.
std::pair<int, int> NearestEndPair(const std::array<Point, 2>& first, const std::array<Point, 2>& second) {
    std::pair<int, int> best{0, 0};
    double nearest = dist2sq(first[0], second[0]);
    for (const auto& [i, j] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}}) {
        const double d = dist2sq(first[i], second[j]);
        if (d < nearest) nearest = d, best = {i, j};
    }
    return best;
}

int Farther(const TZDRKPointList& points, Point from) {
    return dist2sq(points.GetPoint(1), from) > dist2sq(points.GetPoint(0), from) ? 1 : 0;
}

void CloseWall(TEntityRec& ent, int first, int second) {
    TZKWalls* wall = WallOf(ent);
    if (!wall || first == second || !LayerUnlocked(ent.layer)) return;
    EraseFromScreen(ent, Redraw::Yes);
    TZDRKPointList& points = wall->Points();
    // Both outer points go, and the first one left is repeated at the end: A B C D E F becomes B C
    // D E B, whose last segment spans the place where F met A.
    points.Delete(points.Count() - 1);
    points.Delete(0);
    if (points.Count() > 2) points.InsertCopy(points.Count(), points.GetItem(0));
    ent_update(ent);
    Show(ent);
}

}  // namespace

void WeldWalls(TEntityRec& first, TEntityRec& second, int a, bool checkInLine, int b) {
    TZKWalls* one = WallOf(first);
    TZKWalls* two = WallOf(second);
    if (!one || !two) return;
    if (!IsEndSegment(one->Points(), a) || !IsEndSegment(two->Points(), b)) return;
    // Segment 0 passes the test above whatever the count, so a wall of fewer than two points is
    // turned away here.
    if (a + 1 >= one->Points().Count() || b + 1 >= two->Points().Count()) return;
    if (checkInLine) {
        const Point p = one->Points().GetPoint(a), q = one->Points().GetPoint(a + 1);
        if (!PointsCollinear(p, q, two->Points().GetPoint(b), InLineTolerance) ||
            !PointsCollinear(p, q, two->Points().GetPoint(b + 1), InLineTolerance))
            return;
    }
    // This has to come before the deletion below, which would take away the very wall that is to
    // be kept.
    if (first.addr == second.addr) return CloseWall(first, a, b);
    if (!LayerUnlocked(first.layer) || !LayerUnlocked(second.layer)) return;

    const TimeStampUpdate update;
    EraseFromScreen(second, Redraw::Yes);
    // The points are still needed once the second wall is deleted, so they are read from this
    // copy.
    TZKWalls copy(ObjectOrigin{*second.drawing, EntityKind::Wall});
    copy.Assign(*two);
    ent_del(second);
    first = GetEntityOrFail(first.addr);
    one = WallOf(first);
    if (!one) return;
    EraseFromScreen(first, Redraw::Yes);

    TZDRKPointList& l1 = one->Points();
    TZDRKPointList& l2 = copy.Points();
    const bool firstAtEnd = a != 0;
    const bool secondAtEnd = b != 0;
    if (l1.Count() == 2 && l2.Count() == 2) {
        const auto [i, j] = NearestEndPair({l1.GetPoint(0), l1.GetPoint(1)}, {l2.GetPoint(0), l2.GetPoint(1)});
        // The end that meets the second wall moves to that wall's far end: 0 to 5 welded with 5 to
        // 9 gives i = 1, j = 0, and so 0 to 9.
        l1.SetPoint(i, l2.GetPoint(1 - j));
    } else if (l1.Count() > 2 && l2.Count() > 2) {
        // Both meeting points are dropped, and each list is turned to start at the joint.
        // Inserting at the front then reverses the second: A B C joined at C to D E F at D gives F
        // E B A.
        l1.Delete(firstAtEnd ? l1.Count() - 1 : 0);
        l2.Delete(secondAtEnd ? l2.Count() - 1 : 0);
        if (firstAtEnd) l1.Reverse();
        if (secondAtEnd) l2.Reverse();
        for (int k = 0; k < l2.Count(); ++k) l1.InsertCopy(0, l2.GetItem(k));
    } else if (l1.Count() == 2) {
        const int e = secondAtEnd ? l2.Count() - 1 : 0;
        const int d = secondAtEnd ? l2.Count() - 2 : 1;
        // The bent wall's meeting end moves to the straight wall's far end, the one farther from
        // its neighbour d. The first wall then takes over the whole list.
        l2.SetPoint(e, l1.GetPoint(Farther(l1, l2.GetPoint(d))));
        l1.Clear();
        for (int k = 0; k < l2.Count(); ++k) l1.InsertCopy(k, l2.GetItem(k));
    } else {
        const int e = firstAtEnd ? l1.Count() - 1 : 0;
        const int d = firstAtEnd ? l1.Count() - 2 : 1;
        l1.SetPoint(e, l2.GetPoint(Farther(l2, l1.GetPoint(d))));
    }
    ent_update(first);
    Show(first);
}

}  // namespace zk
