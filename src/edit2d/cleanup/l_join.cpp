// The L join: the lines of two walls that meet at a corner are lengthened or cut back into a mitred corner, and the
// inner lines of the wall with more of them end on the corner's diagonal. Two wall objects' ends go to where their
// end segments cross.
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
#include "edit2d/cleanup/messages.h"
#include "edit2d/states.h"
#include "engine/machine/state_table.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "tools2d/corners/messages.h"

namespace zk {
namespace {

constexpr std::size_t MostCornerLines = 8;
constexpr std::size_t FewestCornerLines = 4;
constexpr double Pi = std::numbers::pi;

struct CornerLine {
    TEntityRec line;
    bool startInFence;
    double outward;  // the direction from the end in the fence to the other, -pi to pi
    double orientation = 0;
};

// The direction of a line, whichever way it runs: 0 up to pi.
double LineOrientation(double a) {
    if (a < 0) a += TwoPi;
    if (a >= Pi) a -= Pi;
    return a;
}

// Into the half turn that begins at `from`.
double NormaliseAngleHalfTurn(double a, double from) {
    while (a > 0) a -= TwoPi;
    while (a < from) a += Pi;
    return a;
}

Point FenceEnd(const CornerLine& l) { return l.startInFence ? l.line.line.from : l.line.line.to; }

void MoveEnds(std::span<CornerLine> lines, std::initializer_list<std::pair<int, Point>> moves) {
    for (const auto& [i, to] : moves) {
        TEntityRec line = GetEntityOrFail(lines[i].line.addr);
        EraseFromScreen(line, Redraw::Yes);
        SetSlotEnd(line, lines[i].startInFence, to);
        ent_draw_dl(line, DrawMode::Draw);
        lines[i].line = line;
    }
}

// The four lines meet in two corners, those of the pairs whose diagonal runs between the directions of the walls.
// False when a pair of them does not meet.
bool MitreFourLines(std::span<CornerLine> lines, double a, double b, std::array<int, 4> which) {
    const auto [a1, a2, b1, b2] = which;
    const auto cross = [&](int i, int j) { return WallLinesCross(lines[i].line.line, lines[j].line.line); };
    const auto p11 = cross(a1, b1), p22 = cross(a2, b2), p12 = cross(a1, b2), p21 = cross(a2, b1);
    if (!p11 || !p22 || !p12 || !p21) {
        wrterri(msg::CornerLinesMiss);
        return false;
    }
    if (b > a) std::swap(a, b);
    if (a - b > Pi) std::swap(a, b);
    const double d1 = NormaliseAngleHalfTurn(vec_angle(*p11 - *p22), b);
    const double d2 = NormaliseAngleHalfTurn(vec_angle(*p12 - *p21), b);
    if (betweenang(d1, {b, a})) {
        MoveEnds(lines, {{a1, *p11}, {b1, *p11}, {a2, *p22}, {b2, *p22}});
    } else if (betweenang(d2, {b, a})) {
        MoveEnds(lines, {{a1, *p12}, {b2, *p12}, {a2, *p21}, {b1, *p21}});
    } else {
        return false;
    }
    return true;
}

void EndOnDiagonal(std::span<CornerLine> lines, int i, const LinePart& diagonal) {
    if (const auto x = WallLinesCross(lines[i].line.line, diagonal)) MoveEnds(lines, {{i, *x}});
}

// The lines of a corner of walls of nA and nB lines, numbered across wall A and then across wall B.
struct CornerRule {
    int nA, nB;
    std::array<int, 4> mitre;   // A's outer lines, B's outer lines
    std::array<int, 2> angles;  // the lines whose outward directions bound the corner
    std::optional<std::array<int, 4>> innerMitre;
    std::array<int, 2> innerAngles;
    std::vector<int> onDiagonal;  // in this order
    bool middlesMeet = false;     // the middle lines of two three-line walls end where they cross
};

const CornerRule CornerRules[] = {
    {2, 2, {0, 1, 2, 3}, {1, 2}, {}, {}, {}},
    {3, 3, {0, 2, 3, 5}, {2, 3}, {}, {}, {}, true},
    {4, 4, {0, 3, 4, 7}, {3, 4}, std::array{1, 2, 5, 6}, {2, 5}, {}},
    {2, 3, {0, 1, 2, 4}, {1, 2}, {}, {}, {3}},
    {2, 4, {0, 1, 2, 5}, {1, 2}, {}, {}, {3, 4}},
    {3, 2, {0, 2, 3, 4}, {2, 3}, {}, {}, {1}},
    {3, 4, {0, 2, 3, 6}, {2, 3}, {}, {}, {4, 5, 1}},
    {4, 2, {0, 3, 4, 5}, {3, 4}, {}, {}, {1, 2}},
    {4, 3, {0, 3, 4, 6}, {3, 4}, {}, {}, {5, 1, 2}},
};

void JoinCorner(std::span<CornerLine> lines, const CornerRule& rule) {
    const auto outward = [&lines](int i) { return lines[i].outward; };
    if (!MitreFourLines(lines, outward(rule.angles[0]), outward(rule.angles[1]), rule.mitre)) return;
    if (rule.innerMitre)
        MitreFourLines(lines, outward(rule.innerAngles[0]), outward(rule.innerAngles[1]), *rule.innerMitre);
    const LinePart diagonal{FenceEnd(lines[rule.mitre[0]]), FenceEnd(lines[rule.mitre[1]])};
    for (const int i : rule.onDiagonal) EndOnDiagonal(lines, i, diagonal);
    if (rule.middlesMeet) {
        if (const auto x = WallLinesCross(lines[1].line.line, lines[4].line.line)) MoveEnds(lines, {{1, *x}, {4, *x}});
    }
}

// Every line with an end in the fence is counted; the first eight are kept.
struct CornerScan {
    InPlaceRow<CornerLine, MostCornerLines> lines;
    std::size_t count = 0;
};

void AddAngledSlotLine(CornerScan& scan, const TEntityRec& ent, bool startInFence) {
    ++scan.count;
    if (scan.lines.IsFull()) return;
    const Point inFence = startInFence ? ent.line.from : ent.line.to;
    const Point other = startInFence ? ent.line.to : ent.line.from;
    scan.lines.Add({ent, startInFence, angle(inFence, other)});
}

struct CornerWalls {
    int nA, nB;  // lines of each
};

// The lines are sorted by direction, so the first wall's come first: its kind says how many there are, and the
// kind of the line after them how many the second wall has.
std::optional<CornerWalls> ClassifyCornerWalls(std::span<const CornerLine> lines) {
    const int nA = LinesOfWall(*WallLineClass(lines[0].line));
    if (nA >= std::ssize(lines)) return std::nullopt;
    const int nB = LinesOfWall(*WallLineClass(lines[nA].line));
    if (nA + nB != std::ssize(lines)) return std::nullopt;
    return CornerWalls{nA, nB};
}

void OrderCornerSlots(std::span<CornerLine> lines, const CornerWalls& walls) {
    const auto lineOf = [](const CornerLine& l) { return l.line.line; };
    OrderSlots(lines.first(walls.nA), lineOf);
    OrderSlots(lines.subspan(walls.nA), lineOf);
}

void LJoin(const JoinFence& fence, std::optional<Point>) {
    CornerScan scan;
    std::vector<TEntityRec> walls;
    bool stopped = false;
    fence.ForEachCandidate(JoinSearch(), [&](const TEntityRec& ent) {
        if (IsLinkedWallLine(ent)) {
            wrterri(msg::LinkedWallLine);
            return true;
        }
        if (ent.kind == EntityKind::Wall) {
            const TZKEntityObj* object = ObjectOf(ent);
            const int points = object ? object->Points().Count() : 0;
            for (int at = 0; points >= 2 && at < points; ++at) {
                if (fence.Inside(object->Points().GetPoint(at))) walls.push_back(ent);
            }
            return true;
        }
        const bool fromInside = fence.Inside(ent.line.from), toInside = fence.Inside(ent.line.to);
        if (fromInside) AddAngledSlotLine(scan, ent, true);
        if (fromInside && toInside) {
            wrterri(msg::LineInsideFence);
            stopped = true;
            return false;
        }
        if (toInside) AddAngledSlotLine(scan, ent, false);
        return true;
    });
    const std::span<CornerLine> lines = scan.lines.Items();
    if (!walls.empty()) return WallLIntersection(walls, fence.Corners());
    if (stopped) return;
    if (!std::ranges::all_of(lines, [](const CornerLine& l) { return IsWallLine(l.line); }))
        return wrterri(msg::NotAWallLine);
    if (scan.count < FewestCornerLines) return wrterri(msg::TooFewFencedLines);
    if (scan.count > MostCornerLines) return wrterri(msg::TooManyFencedLines);
    if (!std::ranges::all_of(lines, [](const CornerLine& l) { return LayerUnlocked(l.line.layer); }))
        return wrterri(msg::JoinedLineLocked);

    for (CornerLine& l : lines) l.orientation = LineOrientation(vec_angle(l.line.line.to - l.line.line.from));
    StableSortSlots(lines, &CornerLine::orientation);
    const auto classes = ClassifyCornerWalls(lines);
    const auto rule = std::ranges::find_if(
        CornerRules, [&](const CornerRule& r) { return classes && r.nA == classes->nA && r.nB == classes->nB; });
    if (rule == std::end(CornerRules)) return wrterri(msg::LinesMatchNoWall);
    OrderCornerSlots(lines, *classes);
    JoinCorner(lines, *rule);
}

// The box state of the join.
class LIntersectionState final : public BoxJoinState {
public:
    LIntersectionState() : BoxJoinState({lbl::LIntersection, msg::LJoinFirstCorner, std::nullopt, LJoin}) {}
};

}  // namespace

void LIntersection(Point first, Point second) { LJoin(JoinFence(first, second), std::nullopt); }

void RegisterLJoin() { RegisterState<LIntersectionState>(StateId::LIntersection); }

}  // namespace zk
