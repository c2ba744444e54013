// The T join: the lines of a wall that ends against another are lengthened or cut back to it, and the other wall's
// face is opened between them. A wall object's end goes onto the other's line, which is split there.
#include <array>
#include <span>

#include "arch/walls/messages.h"
#include "arch/walls/wall.h"
#include "arch/walls/wall_joins.h"
#include "arch/walls/wall_line_marks.h"
#include "base/in_place_row.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "edit2d/cleanup/fence_joins.h"
#include "edit2d/cleanup/joins.h"
#include "edit2d/cleanup/linked_joins.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/states.h"
#include "engine/machine/state_table.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/corners/messages.h"

namespace zk {
namespace {

// Joins a wall's fenced line ends to the wall line nearest a picked point. TJoin gathers those
// lines as the stem, checks their number against the wall kind, orders them and finds the one or
// two lines they run to. JoinStem then works out the meeting points, moves the stem ends there
// and, where the kinds match, opens the crossing lines. Both rely on the same slot order, which
// PlanFor's numbers index. Fenced points of a wall object lead to WallTIntersection instead.
constexpr std::size_t MostStemLines = 4;

struct StemLine {
    TEntityRec line;
    bool startInFence;
};

void Show(const TEntityRec& ent) { ent_draw_dl(ent, DrawMode::Draw); }

// The line is opened between two points on it: it keeps its start and ends at the nearer of them, and a copy right
// behind it runs from the other to its end. Only x and y change.
void SplitCrossingLine(TEntityRec line, Point x, Point y) {
    auto copy = ent_copy(line);
    if (!copy) return;
    ent_relink(line, *copy);
    // Both records are read again after the relink, so that the updates below do not write back
    // copies taken before it.
    line = GetEntityOrFail(line.addr);
    *copy = GetEntityOrFail(copy->addr);
    // On a line from 0 to 10 opened at 6 and 4, the nearer point is 4: the line becomes 0 to 4 and
    // the copy 6 to 10, in whichever order x and y come.
    const bool xNearer = dist2sq(line.line.from, x) <= dist2sq(line.line.from, y);
    const Point nearer = xNearer ? x : y, farther = xNearer ? y : x;
    // Taken before the line's own end moves, or the copy would end at the opening.
    copy->line.to = line.line.to;
    copy->line.from = AtZ(farther, copy->line.from.z);
    line.line.to = AtZ(nearer, line.line.to.z);
    ent_update(line);
    ent_update(*copy);
    Show(line);
    Show(*copy);
}

std::optional<TEntityRec> NearestLine(Point pick) {
    TModeRec search = mode_init1();
    mode_ignore(search);
    mode_enttype(search, EntityKind::Line);
    return ent_near_pnt(pick, search);
}

// The slots that meet the first line to cross and those that meet the second, by the kind of wall.
struct CrossingPlan {
    std::span<const int> first, second;
    int cutFrom, cutTo;  // the stem lines between which the first crossing line is opened
};

CrossingPlan PlanFor(WallKind kind) {
    // The arrays are static because the returned plan holds spans into them, which must outlive
    // the call.
    static constexpr int OuterOfTwo[] = {0, 1}, OuterOfThree[] = {0, 2}, MiddleOfThree[] = {1};
    static constexpr int OuterOfFour[] = {0, 3}, InnerOfFour[] = {1, 2};
    switch (kind) {
    case WallKind::TwoLine: return {OuterOfTwo, {}, 0, 1};
    case WallKind::ThreeLine: return {OuterOfThree, MiddleOfThree, 0, 2};
    case WallKind::FourLine: return {OuterOfFour, InnerOfFour, 0, 3};
    }
    return {OuterOfTwo, {}, 0, 1};
}

// Every stem line must have a crossing before anything is erased or changed, so a stem that misses
// leaves the drawing as it was.
void JoinStem(std::span<const StemLine> stem, WallKind kind, const TEntityRec& first,
              const std::optional<TEntityRec>& second) {
    std::array<std::optional<Point>, MostStemLines> endRoom;
    const std::span ends = std::span(endRoom).first(stem.size());
    // A four-line stem needs both crossing lines to be of its kind. The second can be read here
    // because TJoin turns away a stem of three or more lines without one.
    const bool sameKind =
        WallLineClass(first) == kind && (kind != WallKind::FourLine || WallLineClass(*second) == kind);
    if (sameKind) {
        const CrossingPlan plan = PlanFor(kind);
        for (const int i : plan.first) ends[i] = WallLinesCross(stem[i].line.line, first.line);
        for (const int i : plan.second) ends[i] = WallLinesCross(stem[i].line.line, second->line);
    } else {
        // Against another kind of wall the slots have no counterparts, so the whole stem ends on
        // the first line and nothing is opened.
        for (std::size_t i = 0; i < stem.size(); ++i) ends[i] = WallLinesCross(stem[i].line.line, first.line);
    }
    if (!std::ranges::all_of(ends, [](const auto& end) { return end.has_value(); }))
        return wrterri(msg::StemMissesWall);

    EraseFromScreen(first, Redraw::Yes);
    if (second) EraseFromScreen(*second, Redraw::Yes);
    for (std::size_t i = 0; i < stem.size(); ++i) {
        TEntityRec line = GetEntityOrFail(stem[i].line.addr);
        EraseFromScreen(line, Redraw::Yes);
        SetSlotEnd(line, stem[i].startInFence, *ends[i]);
    }
    // With four lines, the first crossing line opens between slots 0 and 3 and the second between
    // 1 and 2. With three, only the first opens, between 0 and 2.
    if (sameKind) {
        const CrossingPlan plan = PlanFor(kind);
        SplitCrossingLine(first, *ends[plan.cutFrom], *ends[plan.cutTo]);
        if (kind == WallKind::FourLine)
            SplitCrossingLine(*second, *ends[1], *ends[2]);
        else if (second)
            Show(*second);
    } else {
        Show(first);
        if (second) Show(*second);
    }
    for (const StemLine& line : stem) Show(GetEntityOrFail(line.line.addr));
}

void TJoin(const JoinFence& fence, std::optional<Point> pick) {
    TModeRec search = JoinSearch();
    mode_lyrlocked(search, LockFilter::Unlocked);

    InPlaceRow<StemLine, MostStemLines> stemRow;
    std::size_t lines = 0;
    std::optional<TEntityRec> wall;
    int wallEnd = 0, wallPoints = 0;
    bool stopped = false;
    fence.ForEachCandidate(search, [&](const TEntityRec& ent) {
        if (IsLinkedWallLine(ent)) {
            wrterri(msg::LinkedWallLine);
            return true;
        }
        if (ent.kind == EntityKind::Wall) {
            const TZKWalls* object = WallOf(ent);
            const int count = object ? object->Points().Count() : 0;
            for (int at = 0; count >= 2 && at < count; ++at) {
                if (!fence.Inside(object->Points().GetPoint(at))) continue;
                wall = ent;
                wallEnd = at;
                ++wallPoints;
            }
            return true;
        }
        const bool fromInside = fence.Inside(ent.line.from), toInside = fence.Inside(ent.line.to);
        // A line that passes through the fence without ending there is no part of the stem.
        if (!fromInside && !toInside) return true;
        // Counted even when the row is full, so that surplus lines fail the check against the wall
        // kind instead of being dropped unnoticed.
        ++lines;
        if (!stemRow.IsFull()) stemRow.Add({ent, fromInside});
        if (fromInside && toInside) {
            wrterri(msg::LineInsideFence);
            stopped = true;
        }
        return !stopped;
    });
    const std::span<StemLine> stem = stemRow.Items();
    if (wallPoints > 0) {
        if (wallPoints == 1) WallTIntersection(*wall, wallEnd, *pick);
        return;
    }
    if (stopped) return;
    if (lines == 0) return wrterri(msg::NothingEndsInFence);
    if (!std::ranges::all_of(stem, [](const StemLine& s) { return IsWallLine(s.line); }))
        return wrterri(msg::NotAWallLine);
    const WallKind kind = *WallLineClass(stem[0].line);
    if (static_cast<int>(lines) != LinesOfWall(kind)) return wrterri(msg::LinesMatchNoWall);

    OrderSlots(stem, [](const StemLine& s) { return s.line.line; });

    // The stem is marked unused so that the search near the pick passes over it, and the first hit
    // is marked in turn to reach the next line. The marks must come off before the error returns
    // below.
    for (const StemLine& s : stem) ent_setunused(s.line);
    auto first = NearestLine(*pick);
    std::optional<TEntityRec> second;
    if (first && stem.size() >= 3) {
        ent_setunused(*first);
        second = NearestLine(*pick);
        ent_setunused(*first, false);
    }
    for (const StemLine& s : stem) ent_setunused(s.line, false);
    if (!first || (stem.size() >= 3 && !second)) return wrterri(msg::NoFaceToJoinTo);
    // NearestLine sets no layer condition, unlike the search for the stem, so the lock is tested
    // here before any change.
    if (!LayerUnlocked(first->layer) || (second && !LayerUnlocked(second->layer)))
        return wrterri(msg::JoinedLineLocked);
    JoinStem(stem, kind, *first, second);
}

// The box state of the join.
class TIntersectionState final : public BoxJoinState {
public:
    TIntersectionState() : BoxJoinState({lbl::TIntersection, msg::TJoinFirstCorner, msg::TJoinPick, TJoin}) {}
};

// In the linked wall-line mode, the linked join.
std::unique_ptr<State> TIntersectionDispatch() {
    if (CurrentDrawing().Vars().walls.linkLines) return LinkedTState();
    return std::make_unique<TIntersectionState>();
}

}  // namespace

void TIntersection(Point first, Point second, Point pick) { TJoin(JoinFence(first, second), pick); }

void RegisterTJoin() {
    // The mode is read each time the state is created, so a change of it takes effect at the next
    // start.
    RegisterState(StateId::TIntersection, [](const std::any&) { return TIntersectionDispatch(); });
}

}  // namespace zk
