/*
 * Gathers entities, takes a base point and then shifts them, or copies of them, by the vector from
 * that point to a second one. A move lets its entities go, and the empty selection sends the next
 * prompt back to selecting. A copy leaves both the selection and the step as they are, so each
 * further point places another copy measured from the same base.
 */
#include "edit2d/drag_move.h"

#include "edit2d/edit_settings.h"
#include "edit2d/gathered_selection.h"
#include "edit2d/states.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "kernel/model/entities/groups.h"

namespace zk {
namespace {

class DragMoveState final : public Command {
public:
    explicit DragMoveState(const DragMoveArgs& args = {}) : args_(args) {
        RecallAndCopy(andCopy_);
        RecallMulti(multi_);
    }

private:
    enum class Step { Select, From, To };

    Next Prompt() override {
        // A finished move and the exit key both empty the selection without touching the step;
        // this check is what returns them to selecting.
        if (held_.IsEmpty()) step_ = Step::Select;
        switch (step_) {
        case Step::From: return AskPoint(PointKeys(), msg::DragFrom, [this](Point p) { from_ = p, step_ = Step::To; });
        case Step::To: return AskPlace();
        default: return AskEntities();
        }
    }

    Next AskEntities() {
        const Msg purpose = held_.IsEmpty() ? args_.purpose : args_.furtherPurpose;
        return AskSelection(SelectionKeys(), purpose, [this](const Selection& selection) {
            if (held_.Gather(selection, multi_)) step_ = Step::From;
        });
    }

    Next AskPlace() {
        Menu menu = PointKeys();
        if (Copying()) AddKeepGroupsKey(menu);
        held_.DragFrom(from_);
        return AskPoint(menu, held_.Count() > 1 ? msg::DragManyTo : msg::DragOneTo, [this](Point p) {
            StopGroupAllLayers();
            // With from_ at (2, 3) and a click at (10, 5), the entities shift by (8, 2).
            held_.Transform(Translation(p - from_), Copying());
        });
    }

    Menu SelectionKeys() {
        Menu menu = Menu(lbl::DragEntities).Act(Key::F10, lbl::DragLimit, AskDragLimit).Exit();
        // With args_.copy set, Copying() is true whatever the switch says, so the key would change
        // nothing.
        if (!args_.copy) menu.Toggle(Key::ShiftF1, lbl::AndCopy, andCopy_, msg::MoveCopiesOn, msg::MoveCopiesOff);
        if (held_.IsEmpty()) return menu.Toggle(Key::ShiftF2, lbl::Multi, multi_, msg::MultiOn, msg::MultiOff);
        return menu.Act(Key::ShiftF8, lbl::Begin, [this] {
            RecallMulti(multi_);
            step_ = Step::From;
        });
    }

    Menu PointKeys() {
        // Exit lets the entities go instead of ending the command, which then asks for a new
        // selection.
        return Menu(lbl::DragEntities).Exit([this] { held_.Clear(); });
    }

    bool Copying() const { return args_.copy || andCopy_; }

    const DragMoveArgs args_;
    bool& andCopy_ = TheEditSwitches().moveCopies;
    bool& multi_ = EditSettings().multi;
    Step step_ = Step::Select;
    GatheredSelection held_;
    Point from_;
};

}  // namespace

void RegisterDragMove() { RegisterState<DragMoveState, DragMoveArgs>(StateId::MoveDrag); }

}  // namespace zk
