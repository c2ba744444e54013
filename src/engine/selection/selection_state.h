// The state behind AskSelection.
#pragma once

#include "engine/selection/ask_selection.h"
#include "kernel/vars/input_vars.h"

namespace zk {

// One run of a selection, working directly on the arguments of its caller, which must outlive it.
class EntitySelectionState final : public Command {
public:
    explicit EntitySelectionState(SelectArgs& args);

private:
    using Step = SelectionProgress::Step;

    Next Prompt() override;
    Menu Keys();

    Next AskFirstPoint();
    std::optional<Next> OnFirstPoint(Point point);
    std::optional<TEntityRec> PickAt(Point point) const;

    Next AskSecondCorner();
    Next FinishArea(Point corner);

    Next AskFencePoint();
    std::optional<Next> OnFencePoint(Point point);
    void TakeBackFencePoint();
    Next FinishFence();

    void StartInTheCallersMode();
    void Begin(Step step, Point first);
    void StartOver();
    TModeRec SearchedLayers() const;
    Next Finish(const TModeRec& search);
    Next EndWith(Key key);

    Drawing& drawing_;
    SelectArgs& args_;
    // This and the points refer into the caller's progress record, so changes to them remain after
    // the state has gone.
    Step& step_;
    std::vector<Point>& points_;
    SelectionVars& settings_;
    bool fencePreferred_ = false;  // for a pick on nothing, when that begins an area or a fence
    // Input flags that hold only while this state exists; the last takes its value from the
    // caller's passKeys.
    const Override<bool> picking_, setsKeyOff_, passKeys_;
};

}  // namespace zk
