// The menu in which the user narrows selections by kind, colour, line type, weight and text.
#pragma once

#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/status/coordinates.h"
#include "kernel/model/search/filter.h"
#include "kernel/records/drawing.h"

namespace zk {

// The record of StateId::SelectionMask. Every change to the mask holds at once.
struct MaskArgs {
    TEntityFilterRec& mask;
    bool useActiveSet = false;  // the answer: the user wants the active selection set in place of the mask
};

inline Next EditMask(TEntityFilterRec& mask) { return Ask(StateId::SelectionMask, MaskArgs{mask}); }

class SelectionMaskState final : public Command {
public:
    explicit SelectionMaskState(MaskArgs& args) : args_(args), mask_(args.mask) {}

private:
    enum class Step { Main, Kinds, TextOptions, Colours, PickColour };

    Next Prompt() override;

    Next AskMain();
    Next AskLineType();
    Next AskWeight();
    Next AskReset();
    Next Finish();

    Next AskKinds();
    void ToggleKind(EntityKind kind);
    Next AskTextOptions();
    void TakeSearchText();

    Next AskColours();
    Next AskPickedColour();
    void ToggleColour(int colour);
    void MatchColour(Point point);

    Action<> GoTo(Step step);

    MaskArgs& args_;
    TEntityFilterRec& mask_;
    Step step_ = Step::Main;
    std::size_t kindPage_ = 0;
    const Override<bool> listsOnOneLine_{CurrentDrawing().Get<HintStyle>().joinLines, true};
    const std::string callerTitle_ = GetMenuLevelText();
    const int callerTitleTag_ = GetMenuTitleTag();
};

}  // namespace zk
