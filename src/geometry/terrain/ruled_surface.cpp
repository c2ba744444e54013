/*
 * Fills the strip between two rails with triangles. JoinRails lines up two closed rails or splits
 * a closed one in two, then hands the lists to JoinOpenLists, which makes open ones run the same
 * way and picks JoinEvenly or JoinByClosest. Both of these walk along the rails one segment at a
 * time, and each step gives one triangle. Lists that get rotated, reversed or swapped are taken by
 * value, so the caller's rails keep their order.
 */
#include "geometry/terrain/ruled_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/space/vectors.h"
#include "geometry/terrain/triangulation.h"

namespace zk {
namespace {

// It multiplies squared distances, so it allows about 5 percent in length.
constexpr double WalkSlack = 1.1;      // the ends of a walk count as close within this of the closest pair
constexpr double WeightGrowth = 1.05;  // a rail that has advanced is held back this much more each time
constexpr double OwnEnd = Fuzz;        // a diagonal may touch a rail at its own ends

// Only x and y count. A single point would match itself, hence the test of the size.
bool IsClosedList(const RailPoints& points) {
    return points.size() > 1 && std::abs(points.front().x - points.back().x) <= RailClosedTolerance &&
           std::abs(points.front().y - points.back().y) <= RailClosedTolerance;
}

// Compares each point of p with each of q. Of equally close pairs the first one found stays, and
// an empty list gives {0, 0}.
std::pair<int, int> ClosestPair(const RailPoints& p, const RailPoints& q) {
    std::pair<int, int> best{0, 0};
    double closest = std::numeric_limits<double>::max();
    for (int i = 0; i < static_cast<int>(p.size()); ++i) {
        for (int j = 0; j < static_cast<int>(q.size()); ++j) {
            const double d = dist2sq(p[i], q[j]);
            if (d < closest) {
                closest = d;
                best = {i, j};
            }
        }
    }
    return best;
}

// The list begins at the point, and ends with it again.
void StartAt(RailPoints& closed, int index) {
    // The repeated last point must go before the rotation, or it would end up inside the list. A B
    // C A started at index 2 becomes A B C, then C A B, then C A B C.
    if (closed.size() < 2) return;
    closed.pop_back();
    std::rotate(closed.begin(), closed.begin() + std::min<std::size_t>(index, closed.size() - 1), closed.end());
    closed.push_back(closed.front());
}

bool SamePoint(Point a, Point b) { return std::abs(a.x - b.x) <= OwnEnd && std::abs(a.y - b.y) <= OwnEnd; }

// Whether the diagonal meets either rail anywhere but at its own ends.
bool Crosses(Point from, Point to, const RailPoints& p, const RailPoints& q) {
    for (const RailPoints* rail : {&p, &q}) {
        for (std::size_t k = 0; k + 1 < rail->size(); ++k) {
            const auto at = intr_segs(from, to, (*rail)[k], (*rail)[k + 1], Fuzz);
            if (at && !SamePoint(*at, from) && !SamePoint(*at, to)) return true;
        }
    }
    return false;
}

}  // namespace

// Thins a rail to points about one division apart, measured straight from the last point kept.
// With size 10 and points at x = 0, 4, 9, 12, 20, the choice after 0 is between 9 (100 - 81 = 19
// short) and 12 (144 - 100 = 44 over), so 9 is kept, and then 20.
RailPoints EvenOut(const RailPoints& points, double divisionSize) {
    if (points.size() < 3) return points;
    const double reach = divisionSize * divisionSize;
    RailPoints kept{points.front()};
    std::size_t from = 0;
    while (from + 1 < points.size()) {
        std::size_t within = from;
        std::size_t next = from + 1;
        while (next < points.size() && dist2sq(points[from], points[next]) <= reach) within = next++;
        // The rest lies within one division; the last point is still added below.
        if (next >= points.size()) break;
        std::size_t chosen = next;
        // When even the next point is out of reach it is taken as it stands, so the loop moves on
        // in each round.
        if (within > from) {
            const double short_ = reach - dist2sq(points[from], points[within]);
            const double long_ = dist2sq(points[from], points[next]) - reach;
            if (short_ < long_) chosen = within;
        }
        kept.push_back(points[chosen]);
        from = chosen;
    }
    // The rail keeps its end. A closed rail smaller than one division also gets its last point,
    // though it equals the first, so that two points remain.
    if (!SamePoint(kept.back(), points.back()) || kept.size() == 1) kept.push_back(points.back());
    return kept;
}

std::vector<RuledTriangle> FanFromPoint(Point point, const RailPoints& rail) {
    std::vector<RuledTriangle> triangles;
    for (std::size_t i = 0; i + 1 < rail.size(); ++i) triangles.push_back({point, rail[i], rail[i + 1]});
    return triangles;
}

// Shares the n - 1 segments of p among the m points of q, and so expects p to be at least as long
// as q. With n = 8 and m = 3, each point of q takes 2 segments and 1 is extra; it goes to q[0],
// which makes 7 triangles on p and 2 on q.
std::vector<RuledTriangle> JoinEvenly(const RailPoints& p, const RailPoints& q) {
    std::vector<RuledTriangle> triangles;
    const int n = static_cast<int>(p.size());
    const int m = static_cast<int>(q.size());
    if (n < 1 || m < 1) return triangles;
    const int length = n / m;
    // This is -1 when m divides n. The tests of k against n - 1 then leave out the one segment too
    // many.
    const int extra = n - m * length - 1;
    const double step = extra < 1 ? 1 : static_cast<double>(m) / extra;
    double accumulator = 0;
    int k = 0;
    for (int j = 0; j < m; ++j) {
        for (int t = 0; t < length && k < n - 1; ++t, ++k) triangles.push_back({q[j], p[k], p[k + 1]});
        // The accumulator marks which points of q take an extra segment. With extras to place, the
        // step is above 1, so no point is marked twice.
        if (extra > 0) {
            while (std::floor(accumulator) < j) accumulator += step;
            if (static_cast<int>(std::floor(accumulator)) == j && k < n - 1) {
                triangles.push_back({q[j], p[k], p[k + 1]});
                ++k;
            }
        }
        // Moves on to the next point of q, while p stays at k.
        if (j < m - 1) triangles.push_back({q[j], p[k], q[j + 1]});
    }
    return triangles;
}

// Walks both rails together and at each step takes the better of two diagonals. Each round
// advances one index, so n + m - 2 triangles come out.
std::vector<RuledTriangle> JoinByClosest(const RailPoints& p, const RailPoints& q) {
    std::vector<RuledTriangle> triangles;
    const int n = static_cast<int>(p.size());
    const int m = static_cast<int>(q.size());
    if (n < 1 || m < 1 || n + m < 3) return triangles;
    const auto [ci, cj] = ClosestPair(p, q);
    const double closest = dist2sq(p[ci], q[cj]);
    const double starts = dist2sq(p[0], q[0]);
    const double ends = dist2sq(p[n - 1], q[m - 1]);
    bool backwards = false;
    if (starts <= WalkSlack * closest && ends >= starts) {
        backwards = true;
    } else if (ends <= WalkSlack * closest) {
        backwards = true;
    } else {
        // Index 6 of 10 points gives 6 >= 4, so the walk begins at the last points.
        backwards = ci >= n - ci;
    }
    const int di = backwards ? -1 : 1;
    int i = backwards ? n - 1 : 0;
    int j = backwards ? m - 1 : 0;
    const auto done = [&](int index, int size) { return backwards ? index == 0 : index == size - 1; };
    const auto remaining = [&](int index, int size) { return backwards ? index : size - 1 - index; };
    double wP = 1;
    double wQ = 1;
    while (!(done(i, n) && done(j, m))) {
        bool advanceP;
        // Once one rail is used up the other must advance, or the index would leave the list.
        if (done(j, m)) {
            advanceP = true;
        } else if (done(i, n)) {
            advanceP = false;
        } else {
            const Point nextP = p[i + di];
            const Point nextQ = q[j + di];
            const bool dpCrosses = Crosses(q[j], nextP, p, q);
            const bool dqCrosses = Crosses(p[i], nextQ, p, q);
            if (dqCrosses && !dpCrosses) {
                advanceP = true;
            } else {
                // If only one diagonal crosses a rail, the other wins. If both or neither do, the
                // weighted squared lengths decide, and a tie advances p.
                advanceP = (!dpCrosses || dqCrosses) && dist2sq(p[i], nextQ) * wQ >= dist2sq(q[j], nextP) * wP;
            }
        }
        if (advanceP) {
            triangles.push_back({p[i], q[j], p[i + di]});
            i += di;
            // Three steps in a row on p raise wP to about 1.16, which makes the next diagonal to p
            // count as longer. A step on q sets it back to 1.
            wP *= WeightGrowth;
            wQ = 1;
        } else {
            triangles.push_back({p[i], q[j], q[j + di]});
            j += di;
            wQ *= WeightGrowth;
            wP = 1;
        }
        // A rail with less than half as many segments left as the other is held back further, so
        // that it does not run out early. This follows the reset above, which would otherwise wipe
        // it out.
        if (2 * remaining(j, m) < remaining(i, n)) wQ *= WeightGrowth;
        if (2 * remaining(i, n) < remaining(j, m)) wP *= WeightGrowth;
    }
    return triangles;
}

std::vector<RuledTriangle> JoinOpenLists(RailPoints p, RailPoints q, bool evenTracking) {
    if (p.empty() || q.empty()) return {};
    // A closed list begins and ends at the same place, so it has no overall direction to compare.
    if (!IsClosedList(p) && !IsClosedList(q)) {
        const double pAngle = angle(p.front(), p.back());
        double qAngle = angle(q.front(), q.back());
        while (qAngle < pAngle) qAngle += 2 * std::numbers::pi;
        while (qAngle >= pAngle + 2 * std::numbers::pi) qAngle -= 2 * std::numbers::pi;
        // With qAngle less than one turn above pAngle, a difference between 90 and 270 degrees
        // means opposite directions. 10 and 200 degrees differ by 190, so q is reversed; 10 and
        // 350 differ by 340, so it is not.
        if (qAngle > pAngle + std::numbers::pi / 2 && qAngle < pAngle + 3 * std::numbers::pi / 2)
            std::reverse(q.begin(), q.end());
    }
    // JoinEvenly needs the longer list first.
    if (q.size() > p.size()) std::swap(p, q);
    return evenTracking ? JoinEvenly(p, q) : JoinByClosest(p, q);
}

// Gives one group of triangles, or two when an open rail divides a closed one.
std::vector<std::vector<RuledTriangle>> JoinRails(RailPoints first, bool firstClosed, RailPoints second,
                                                  bool secondClosed, bool evenTracking) {
    if (firstClosed && secondClosed) {
        const auto [i, j] = ClosestPair(first, second);
        StartAt(first, i);
        StartAt(second, j);
        if (first.size() > 1 && second.size() > 1) {
            // Tells on which side of the line between the two starts each rail sets off. Different
            // sides mean opposite directions. Reversing keeps the start, because StartAt repeated
            // it at the end.
            const bool a = crossz(first[0], second[0], first[1]) > 0;
            const bool b = crossz(first[0], second[0], second[1]) > 0;
            if (a != b) std::reverse(second.begin(), second.end());
        }
    } else if (firstClosed) {
        // From here on a single closed rail is always the second.
        std::swap(first, second);
        std::swap(firstClosed, secondClosed);
    }
    if (!firstClosed && secondClosed && first.size() > 1 && second.size() > 1 &&
        PointInPointList(first.front(), second)) {
        const Point start = first.front();
        const Point end = first.back();
        int splitStart = -1;
        int splitEnd = -1;
        for (int k = 0; k + 1 < static_cast<int>(second.size()); ++k) {
            const auto crossing = intr_lines(start, end, second[k], second[k + 1]);
            if (!crossing || !IsOnSegment(between(second[k], second[k + 1], *crossing, Fuzz))) continue;
            // The split falls on a point that the list already has; none is inserted. It may be
            // the repeated last one, which the remainder by size below turns into index 0.
            const int nearer = dist2sq(second[k], *crossing) <= dist2sq(second[k + 1], *crossing) ? k : k + 1;
            const Along place = between(start, end, *crossing, Fuzz);
            // Crossings at or beyond an end of the open rail's chord set the split for that end,
            // and a later one replaces an earlier. Crossings between the ends only fill a split
            // that is still unset, or an end equal to the start.
            if (place == Along::AtStart || place == Along::BeforeStart) {
                splitStart = nearer;
            } else if (place == Along::AtEnd || place == Along::BeyondEnd) {
                splitEnd = nearer;
            } else if (splitStart < 0) {
                splitStart = nearer;
            } else if (splitEnd < 0 || splitEnd == splitStart) {
                splitEnd = nearer;
            }
        }
        if (splitStart >= 0 && splitEnd >= 0 && splitStart != splitEnd) {
            // The closed list without its repeated last point, walked both ways round from the start to the end.
            const int size = static_cast<int>(second.size()) - 1;
            const int to = splitEnd % size;
            RailPoints forward;
            RailPoints backward;
            // Both walks include both split points, so the two strips meet there. With size 6, a
            // start of 1 and an end of 4, forward is 1 2 3 4 and backward is 1 0 5 4.
            for (int k = splitStart % size;; k = (k + 1) % size) {
                forward.push_back(second[k]);
                if (k == to) break;
            }
            for (int k = splitStart % size;; k = (k + size - 1) % size) {
                backward.push_back(second[k]);
                if (k == to) break;
            }
            // The open rail serves both halves, so it is copied here and not moved.
            return {JoinOpenLists(first, forward, evenTracking), JoinOpenLists(first, backward, evenTracking)};
        }
    }
    return {JoinOpenLists(std::move(first), std::move(second), evenTracking)};
}

}  // namespace zk
