// Joins two groups of 3D entities into one solid by union, intersection or difference, and places the result as a
// new symbol.
#include "model3d/boolean/boolean_state.h"

#include <fmt/format.h>

#include "base/scoped.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/highlight.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/hooks.h"
#include "model3d/boolean/messages.h"
#include "model3d/boolean/result_symbol.h"
#include "model3d/boolean/solid_sources.h"
#include "platform/break_poll.h"
#include "symbols/insert/place_symbol.h"

namespace zk {
namespace {

// Both groups are held in selection sets rather than in the command, so the command has to empty
// them itself: when it is made, after each computation and when it is destroyed.
constexpr SelectionSet GroupA = SelectionSet::Exploded;
constexpr SelectionSet GroupB = SelectionSet::Scratch;

// Passes the modeller's reports to the message lines. In BreakRequested the zk:: is needed,
// because the bare name would find the member itself and not the function that polls the keyboard.
class LineReporter final : public BooleanReporter {
public:
    void ShowProgress(int pass, int percent) override { WrtReport(SolidProgressLine(pass, percent)); }
    bool BreakRequested() override { return zk::BreakRequested() != Break::None; }
    void ShowOperation(BooleanOperation operation) override {
        switch (operation) {
        case BooleanOperation::Union: wrtmsgi(msg::JoiningSolids); return;
        case BooleanOperation::Intersection: wrtmsgi(msg::IntersectingSolids); return;
        case BooleanOperation::Difference: wrtmsgi(msg::SubtractingSolids); return;
        }
    }
};

Msg SecondPrompt(BooleanOperation operation) {
    switch (operation) {
    case BooleanOperation::Union: return msg::SelectSolidToJoin;
    case BooleanOperation::Intersection: return msg::SelectSolidToShare;
    case BooleanOperation::Difference: return msg::SelectSolidToSubtract;
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return msg::SelectSolidToSubtract;
}

// Prompt acts on step_, which the menu actions and the answers move along: first group, second
// group, computing, placing. Computing that yields no symbol goes back to the first group at once,
// and so does a placement once it has answered, so one command can make several solids in turn.
class Boolean3dState final : public Command {
public:
    Boolean3dState() { Forget(); }

private:
    enum class Step { GroupA = 1, GroupB = 2, Compute = 3, Insert = 4 };

    Next Prompt() override {
        switch (step_) {
        case Step::GroupA:
        case Step::GroupB: return AskGroup();
        case Step::Compute: return Compute();
        case Step::Insert: return Insert();
        }
        return Next::Return();
    }

    Next AskGroup() {
        const bool first = step_ == Step::GroupA;
        Menu menu(lbl::Boolean3d);
        if (first) {
            // The way on appears only when the group holds something, so the second step is not
            // entered with an empty first group.
            if (countA_ > 0) menu.Act(Key::ShiftF2, lbl::SecondSolid, [this] { step_ = Step::GroupB; });
        } else {
            // The operation is chosen while the second group is picked, and the prompt changes
            // with it. Forget leaves operation_ alone, so the choice still stands for the next
            // solid.
            menu.Choice(Key::F8, lbl::SolidUnion, operation_, BooleanOperation::Union)
                .Choice(Key::F9, lbl::SolidIntersection, operation_, BooleanOperation::Intersection)
                .Choice(Key::F10, lbl::SolidDifference, operation_, BooleanOperation::Difference);
            if (countB_ > 0) menu.Act(Key::ShiftF2, lbl::ComputeSolid, [this] { step_ = Step::Compute; });
        }
        menu.Exit();
        return AskSelection(menu, first ? msg::SelectFirstSolid : SecondPrompt(operation_),
                            [this, first](const Selection& selection) { Toggle(selection, first); });
    }

    // An entity picked again leaves its group; one of the first group never joins the second.
    void Toggle(const TModeRec& selection, bool first) {
        const SelectionSet set = first ? GroupA : GroupB;
        int& count = first ? countA_ : countB_;
        for (TEntityRec& ent : Entities(selection)) {
            if (IsBooleanIgnoredKind(ent.kind)) continue;
            // Without this test an entity could stand in both groups, and a difference would then
            // take it from itself.
            if (!first && ssMember(GroupA, ent)) continue;
            if (ssMember(set, ent)) {
                // Set, highlight and count change together. extents_ still covers the entity that
                // left. It only supplies the origin that is subtracted before the operation, and
                // ToSymbol adds that origin's height back.
                ssDel(set, ent);
                highlight_.Remove(ent.addr);
                --count;
                continue;
            }
            // An entity that makes no face is turned away before it reaches the set, so the counts
            // that open the next step stand for entities with polygons.
            const auto box = BooleanOperandExtents(ent);
            if (!box) continue;
            // A refused addition must not be counted or highlighted, or the count would no longer
            // match the set.
            if (!ssAdd(set, ent)) continue;
            extents_.Grow(*box);
            highlight_.Add(ent.addr);
            ++count;
        }
    }

    Next Compute() {
        std::optional<TSymbolRec> symbol;
        {
            // The inner block ends the busy cursor before the next prompt appears.
            const BusyCursor busy;
            symbol = RunBoolean3d();
        }
        // Only now may the groups go, since RunBoolean3d reads the sets and the extents. They go
        // on success and on failure alike.
        Forget();
        if (!symbol) {
            step_ = Step::GroupA;
            return Prompt();
        }
        result_ = *symbol;
        step_ = Step::Insert;
        return Prompt();
    }

    std::optional<TSymbolRec> RunBoolean3d() {
        Drawing& drawing = CurrentDrawing();
        TPolyInfoList list;
        // Coordinates are taken from the lowest corner of the picked boxes, because doubles
        // resolve finer near zero: a body from x = 500000 to 500010 is cut as one from 0 to 10.
        list.origin = extents_.IsEmpty() ? Point{} : extents_.min;
        LineReporter reporter;
        SolidProgress progress(&reporter);
        // Both groups file their appearances in the same list, so that a face's index means the
        // same whichever group it came from.
        auto a = SolidFromEntities(list, SsMembers(drawing, GroupA), progress);
        auto b = SolidFromEntities(list, SsMembers(drawing, GroupB), progress);
        auto result = CombineSolids(operation_, std::move(a), std::move(b), progress);
        const SolidTrouble trouble = result ? result->Trouble() : SolidTrouble{};
        // Tested before the empty result, so that a stopped operation is not reported as one
        // without faces. The trouble tells whether the modeller ran away or was stopped otherwise.
        if (progress.Aborted()) {
            wrterri(trouble.runaway ? msg::SolidsRunaway : msg::SolidsBroken);
            return std::nullopt;
        }
        if (!result || result->FaceCount() == 0) {
            wrterri(msg::NoSolidResult);
            return std::nullopt;
        }
        auto symbol = ToSymbol(*result, list, drawing);
        if (!symbol) {
            wrterri(msg::SolidSymbolFailed);
            return std::nullopt;
        }
        // Only a warning: the symbol is returned and goes on to be placed.
        if (trouble.unsettledRays > 0) wrterr(GetMsg(msg::RaysUnsettled) + std::to_string(trouble.unsettledRays));
        return symbol;
    }

    Next Insert() {
        return Ask(StateId::PlaceSymbol, PlaceSymbolArgs{.symbol = result_, .basePoint = {}},
                   [this](const PlaceSymbolArgs&) { step_ = Step::GroupA; });
    }

    // The groups, their highlights and their extents start afresh.
    void Forget() {
        highlight_.Clear();
        ssClear(GroupA);
        ssClear(GroupB);
        countA_ = 0;
        countB_ = 0;
        extents_ = Box{};
    }

    Step step_ = Step::GroupA;
    BooleanOperation operation_ = BooleanOperation::Difference;
    int countA_ = 0;
    int countB_ = 0;
    Box extents_;
    TSymbolRec result_;
    Highlight highlight_;
    // Empties the sets when the command is destroyed, whichever step it had reached. The lambda
    // captures nothing, which is what lets it become a plain function pointer.
    Finally<void (*)()> sets_{[] {
        ssClear(GroupA);
        ssClear(GroupB);
    }};
};

}  // namespace

std::string SolidProgressLine(int pass, int percent) {
    return fmt::format("{} {}   {}% {}.", GetMsg(msg::SolidPass), pass, percent, GetMsg(msg::SolidPassDone));
}

void RegisterBoolean3d() { RegisterState<Boolean3dState>(StateId::Boolean3d); }

}  // namespace zk
