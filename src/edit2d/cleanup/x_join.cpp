// The X join: where two walls cross, each face of one is opened between the faces of the other that cross it. Two
// crossing wall objects are each split at the crossing.
#include <algorithm>
#include <array>
#include <numbers>
#include <span>
#include <vector>

#include "arch/walls/messages.h"
#include "arch/walls/wall.h"
#include "arch/walls/wall_joins.h"
#include "arch/walls/wall_line_marks.h"
#include "base/in_place_row.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "edit2d/cleanup/fence_joins.h"
#include "edit2d/cleanup/joins.h"
#include "edit2d/cleanup/linked_joins.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/states.h"
#include "engine/machine/state_table.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/corners/messages.h"

namespace zk {
namespace {

constexpr std::size_t MostCrossingLines = 8;
constexpr std::size_t FewestCrossingLines = 4;
constexpr std::size_t MostWallSegments = 2;
constexpr int CutPoints = 4;

void Show(const TEntityRec& ent) { ent_draw_dl(ent, DrawMode::Draw); }

// The direction of a line, whichever way it runs: 0 up to pi, so that walls at a and at -a are told apart.
double Orientation(const TEntityRec& line) {
    double a = vec_angle(line.line.to - line.line.from);
    if (a < 0) a += TwoPi;
    if (a >= std::numbers::pi) a -= std::numbers::pi;
    return a;
}

// The line is opened between the two of the points that lie nearest to it.
void CutLineAtNearestPoints(const TEntityRec& record, const std::vector<Point>& points) {
    TEntityRec line = GetEntityOrFail(record.addr);
    const int n = static_cast<int>(points.size());
    const auto off = [&](int k) { return dis_from_line(line.line.from, line.line.to, points[k]); };
    int d = 0;
    for (int k = 1; k < n; ++k)
        if (off(k) < off(d)) d = k;
    int e = (d + 1) % n;
    for (int step = 2; step < n; ++step) {
        const int k = (d + step) % n;
        if (off(k) < off(e)) e = k;
    }
    auto copy = ent_copy(line);
    if (!copy) return;
    ent_relink(line, *copy);
    line = GetEntityOrFail(line.addr);
    *copy = GetEntityOrFail(copy->addr);
    EraseFromScreen(line, Redraw::Yes);
    const auto take = [](Point& end, Point to) { end = AtZ(to, end.z); };
    if (dist2sq(points[e], line.line.from) > dist2sq(points[d], line.line.from)) {
        take(line.line.to, points[d]);
        take(copy->line.from, points[e]);
    } else {
        take(line.line.from, points[d]);
        take(copy->line.to, points[e]);
    }
    ent_update(line);
    ent_update(*copy);
    Show(line);
    Show(*copy);
}

// False, with the reason on the error line, unless the four lines cross each other four times in the fence.
bool CutFourLines(std::span<const TEntityRec> lines, std::array<int, 4> which, const JoinFence& fence) {
    std::vector<Point> crossings;
    int count = 0;
    for (std::size_t i = 0; i < which.size(); ++i) {
        for (std::size_t j = i + 1; j < which.size(); ++j) {
            const LinePart a = GetEntityOrFail(lines[which[i]].addr).line;
            const LinePart b = GetEntityOrFail(lines[which[j]].addr).line;
            const auto x = intr_segs(a.from, a.to, b.from, b.to, 0);
            if (!x || !fence.Inside(*x)) continue;
            ++count;
            if (crossings.size() < CutPoints) crossings.push_back(*x);
        }
    }
    if (count < CutPoints) {
        wrterri(msg::TooFewCrossings);
        return false;
    }
    if (count > CutPoints) {
        wrterri(msg::TooManyCrossings);
        return false;
    }
    for (const int i : which) CutLineAtNearestPoints(lines[i], crossings);
    return true;
}

// A line left between the faces of the other wall is opened where it meets the four, when that is twice.
void CutBetweenFour(std::span<const TEntityRec> lines, int middle, std::array<int, 4> which, bool endless,
                    const JoinFence& fence) {
    const LinePart m = GetEntityOrFail(lines[middle].addr).line;
    std::vector<Point> crossings;
    for (const int i : which) {
        const LinePart& other = lines[i].line;
        const auto x = endless ? intr_lines_tol(m.from, m.to, other.from, other.to, Fuzz * Fuzz)
                               : intr_segs(m.from, m.to, other.from, other.to, 0);
        if (x && fence.Inside(*x)) crossings.push_back(*x);
    }
    if (crossings.size() == 2) CutLineAtNearestPoints(lines[middle], crossings);
}

// The lines of a crossing of walls of nA and nB lines, numbered across wall A and then across wall B.
struct CrossingRule {
    int nA, nB;
    std::array<int, 4> outer;
    std::optional<std::array<int, 4>> inner;
    std::optional<int> middle;  // cut before the four, against their endless lines or their segments
    bool middleEndless = false;
};

const CrossingRule CrossingRules[] = {
    {2, 2, {0, 1, 2, 3}, {}, {}},      {3, 3, {0, 2, 3, 5}, {}, {}}, {4, 4, {0, 3, 4, 7}, std::array{1, 2, 5, 6}, {}},
    {2, 3, {0, 1, 2, 4}, {}, {}},      {2, 4, {0, 1, 2, 5}, {}, {}}, {3, 2, {0, 2, 3, 4}, {}, {}},
    {3, 4, {0, 2, 3, 6}, {}, 1, true}, {4, 2, {0, 3, 4, 5}, {}, {}}, {4, 3, {0, 3, 4, 6}, {}, 5, false},
};

struct CrossingWalls {
    int nA, nB;  // lines of each
};

// As at a corner: the first wall's lines come first once they are sorted by direction.
std::optional<CrossingWalls> XWallClasses(std::span<const TEntityRec> lines) {
    const int nA = LinesOfWall(*WallLineClass(lines[0]));
    if (nA >= std::ssize(lines)) return std::nullopt;
    const int nB = LinesOfWall(*WallLineClass(lines[nA]));
    if (nA + nB != std::ssize(lines)) return std::nullopt;
    return CrossingWalls{nA, nB};
}

void XJoin(const JoinFence& fence, std::optional<Point>) {
    InPlaceRow<TEntityRec, MostCrossingLines> fenced;
    std::size_t count = 0;
    std::vector<WallSegment> walls;
    bool stopped = false;
    fence.ForEachCandidate(JoinSearch(), [&](const TEntityRec& ent) {
        if (IsLinkedWallLine(ent)) {
            wrterri(msg::LinkedWallLine);
            return true;
        }
        if (ent.kind == EntityKind::Wall) {
            const TZKWalls* wall = WallOf(ent);
            const int points = wall ? wall->Points().Count() : 0;
            for (int w = 1; w < points && !stopped; ++w) {
                if (!fence.SegmentCrossesBox(wall->Points().GetPoint(w - 1), wall->Points().GetPoint(w))) continue;
                if (walls.size() == MostWallSegments) {
                    stopped = true;
                } else {
                    walls.push_back({ent, w - 1});
                }
            }
            return !stopped;
        }
        if (!fence.SegmentCrossesBox(ent.line.from, ent.line.to)) return true;
        ++count;
        if (count > MostCrossingLines) {
            stopped = true;
        } else {
            fenced.Add(ent);
        }
        return !stopped;
    });
    const std::span<TEntityRec> lines = fenced.Items();
    if (!walls.empty()) {
        if (walls.size() == MostWallSegments && !stopped) WallXIntersection(walls[0], walls[1]);
        return;
    }
    if (!std::ranges::all_of(lines, IsWallLine)) return wrterri(msg::NotAWallLine);
    if (count < FewestCrossingLines) return wrterri(msg::TooFewFencedLines);
    if (count > MostCrossingLines) return wrterri(msg::TooManyFencedLines);
    if (!std::ranges::all_of(lines, [](const TEntityRec& l) { return LayerUnlocked(l.layer); }))
        return wrterri(msg::JoinedLineLocked);

    StableSortSlots(lines, Orientation);
    const auto classes = XWallClasses(lines);
    const auto rule = std::ranges::find_if(
        CrossingRules, [&](const CrossingRule& r) { return classes && r.nA == classes->nA && r.nB == classes->nB; });
    if (rule == std::end(CrossingRules)) return wrterri(msg::LinesMatchNoWall);
    const auto lineOf = [](const TEntityRec& l) { return l.line; };
    OrderSlots(lines.first(classes->nA), lineOf);
    OrderSlots(lines.subspan(classes->nA), lineOf);

    if (rule->middle) CutBetweenFour(lines, *rule->middle, rule->outer, rule->middleEndless, fence);
    if (!CutFourLines(lines, rule->outer, fence)) return;
    if (rule->inner) (void)CutFourLines(lines, *rule->inner, fence);
}

// The box state of the join.
class XIntersectionState final : public BoxJoinState {
public:
    XIntersectionState() : BoxJoinState({lbl::XIntersection, msg::XJoinFirstCorner, std::nullopt, XJoin}) {}
};

// In the linked wall-line mode, the linked join.
std::unique_ptr<State> XIntersectionDispatch() {
    if (CurrentDrawing().Vars().walls.linkLines) return LinkedXState();
    return std::make_unique<XIntersectionState>();
}

}  // namespace

void XIntersection(Point first, Point second) { XJoin(JoinFence(first, second), std::nullopt); }

void RegisterXJoin() {
    RegisterState(StateId::XIntersection, [](const std::any&) { return XIntersectionDispatch(); });
}

}  // namespace zk
