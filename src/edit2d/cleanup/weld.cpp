// Welds two lines, or two walls, into one: the pair is picked, and then joined at the ends that lie nearest.
#include <vector>

#include "arch/commands/fence_trim.h"
#include "arch/walls/wall.h"
#include "arch/walls/weld_walls.h"
#include "base/text/lines.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "engine/command_flags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "geometry/plan/lines.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/corners/messages.h"

namespace zk {
namespace {

using enum EntityKind;

// The record of the weld: the two entities that it joins, in the order picked, and where each was clicked.
struct WeldPair {
    // Held as addresses and looked up again when the weld runs, which must find exactly two.
    std::vector<lgl_addr> entities;
    // Used only for wall objects, to choose the edge of each that is welded; two lines are joined
    // by their geometry alone.
    Point firstPick, secondPick;
};

// Starts the weld of the pair.
Next callWeldEntities(WeldPair pair) { return Ask(StateId::Weld, std::move(pair)); }

bool LinkedMode() { return CurrentDrawing().Vars().walls.linkLines; }
bool IsLinked(const TEntityRec& ent) { return ent.group.kind == GroupWords::LinkedWall; }

// The result takes the x and y of both lines' outer ends; its z stays that of the first.
void WeldLines(TEntityRec& first, TEntityRec& second, bool mayMerge) {
    EraseFromScreen(first, Redraw::Yes);
    EraseFromScreen(second, Redraw::Yes);
    const Segment a{first.line.from, first.line.to}, b{second.line.from, second.line.to};
    // Without leave to merge, or when seg_merge finds no common segment within Fuzz, the result
    // comes from ExtendOver instead.
    const auto merged = mayMerge ? seg_merge(a.from, a.to, b.from, b.to, Fuzz) : std::nullopt;
    const Segment result = merged ? *merged : ExtendOver(a, b);
    first.line.from = AtZ(result.from, first.line.from.z);
    first.line.to = AtZ(result.to, first.line.to.z);
    ent_update(first);
    ShowEntity(first);
    ent_del(second);
}

void WeldLinkedLines(TEntityRec& first, TEntityRec& second) {
    if (first.group.number != second.group.number) return wrterri(msg::WeldOtherWall);
    // Both sides must be nonzero and of the same sign: 2 and 3 give 6 and pass, 2 and -3 give -6
    // and are refused. The product is taken in long long because two large int values could
    // overflow.
    if (first.group.side == 0 || second.group.side == 0 ||
        static_cast<long long>(first.group.side) * second.group.side <= 0)
        return wrterri(msg::WeldOtherSide);
    WeldLines(first, second, false);
}

// Sorts the pair by mode and kind. In linked mode both must be linked lines; outside it neither
// may be. After that only two plain lines or two wall objects are welded, and a mixed pair is left
// alone without a message.
void WeldEntities(const WeldPair& pair) {
    if (pair.entities.size() != 2) return;
    auto first = DbGetEntity(CurrentDrawing(), pair.entities[0]);
    auto second = DbGetEntity(CurrentDrawing(), pair.entities[1]);
    // Either entity may no longer be found, and the same one may have been picked twice; neither
    // case can be welded.
    if (!first || !second || first->addr == second->addr) return;
    if (LinkedMode()) {
        if (!IsLinked(*first) || !IsLinked(*second)) return wrterri(msg::WeldNeedsLinkedLines);
        return WeldLinkedLines(*first, *second);
    }
    if (IsLinked(*first) || IsLinked(*second)) return wrterri(msg::LinkedWallLine);
    if (first->kind == Line && second->kind == Line) return WeldLines(*first, *second, true);
    if (first->kind != Wall || second->kind != Wall) return;
    TZKWalls* one = WallOf(*first);
    TZKWalls* two = WallOf(*second);
    if (!one || !two) return;
    const auto a = one->NearestEdge(pair.firstPick, EdgeSearch::Anywhere);
    const auto b = two->NearestEdge(pair.secondPick, EdgeSearch::Anywhere);
    if (a && b) WeldWalls(*first, *second, *a, false, *b);
}

// The weld itself, on the pair that it is given. It never waits; started bare, it has nothing to weld.
class WeldEntitiesState final : public State {
public:
    WeldEntitiesState() = default;
    explicit WeldEntitiesState(const WeldPair& pair) : pair_(pair) {}

private:
    Next Enter() override {
        const BusyCursor busy;
        WeldEntities(pair_);
        return Next::Return();
    }
    Next Resume() override { return Next::Return(); }

    WeldPair pair_;
};

// Asks for the two picks in turn, with step_ telling Prompt which one is due, and hands the
// finished pair to the weld state.
class WeldLineState final : public Command {
    enum class Step { First, Second };

    Next Prompt() override {
        Menu menu(lbl::Weld);
        menu.Toggle(Key::F6, lbl::LayerSearch, CurrentDrawing().Vars().selection.allLayers, msg::LayerSearchOn,
                    msg::LayerSearchOff);
        if (step_ == Step::First) {
            menu.Exit();
            return AskPoint(menu, msg::WeldFirst, [this](Point p) { TakeFirst(p); });
        }
        // Leaving at the second pick drops the first and goes back to it, rather than ending the
        // command.
        menu.Exit([this] {
            highlight_.Clear();
            step_ = Step::First;
        });
        return AskPoint(menu, msg::WeldSecond, [this](Point p) { return TakeSecond(p); });
    }

    void TakeFirst(Point at) {
        const auto ent = Pick(at, KindSet{Line, Wall});
        // A miss changes nothing, so the same question is asked again.
        if (!ent) return;
        highlight_.Clear();
        highlight_.Add(ent->addr);
        pair_ = {{ent->addr}, at, {}};
        kind_ = ent->kind;
        step_ = Step::Second;
    }

    std::optional<Next> TakeSecond(Point at) {
        // Only the kind of the first pick is accepted, so a line cannot be paired with a wall
        // object.
        const auto ent = Pick(at, KindSet{kind_});
        if (!ent) return std::nullopt;
        highlight_.Clear();
        // Set back before the weld starts, so that the command asks for a new first pick when it
        // resumes.
        step_ = Step::First;
        pair_.entities.push_back(ent->addr);
        pair_.secondPick = at;
        return callWeldEntities(pair_);
    }

    Step step_ = Step::First;
    WeldPair pair_;
    EntityKind kind_ = Line;
    Highlight highlight_;
    const Override<bool> picking_{Flags().pickInputActive, true};
};

}  // namespace

void RegisterWeld() {
    RegisterState<WeldLineState>(StateId::WeldLine);
    RegisterState<WeldEntitiesState, WeldPair>(StateId::Weld);
}

}  // namespace zk
