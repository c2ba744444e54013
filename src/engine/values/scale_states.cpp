// Choosing a scale from the drawing's list, and showing the drawing at one.
#include "display/regenerate.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_scale.h"
#include "engine/values/messages.h"
#include "engine/values/states.h"
#include "kernel/model/views/zoom.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// Offers the scales in use on the function keys and returns the position of the chosen one,
// counted from 1. No Change returns an empty index, which AskScale turns into the cancel action.
class ScaleMenuState final : public Command {
public:
    explicit ScaleMenuState(ScaleArgs& args) : args_(args) {}

private:
    Next Prompt() override {
        Menu keys;
        int index = 0;
        for (const ScaleEntry& scale : CurrentVars().lists.scales.Used()) {
            ++index;
            keys.Act(FunctionKey(index), KeyLabel{scale.name}, Give(index));
        }
        return AskKey(keys.Act(Key::ShiftF10, lbl::NoChange, Give(std::nullopt)), msg::ChooseScale);
    }

    Action<> Give(std::optional<int> index) {
        return [this, index] {
            args_.index = index;
            return Next::Return();
        };
    }

    ScaleArgs& args_;
};

// Tries out scales until the user cancels the menu. Choosing one zooms at once and does not finish
// the command; Finish is reached only through the cancel action.
class ToScaleState final : public Command {
    Next Prompt() override {
        wrtlvli(lbl::ViewScale);
        return AskScale([this](int index) { ZoomTo(index); }, [this] { return Finish(); });
    }

    void ZoomTo(int index) {
        // Choosing the scale already shown does no work and leaves changed_ alone, so it adds
        // nothing to the view history.
        if (index == CurrentVars().view.scaleIndex) return;
        changed_ = true;
        ZoomToListedScale(CurrentDrawing(), index);
        UpdateDisplay(CurrentDrawing(), UpdateView | UpdateScaleField);
    }

    // However many scales were tried, one step back leads to the view before them.
    Next Finish() {
        if (changed_) PushViewHistory(CurrentDrawing(), before_);
        return Next::Return();
    }

    // Taken when the state is created, before a scale can be tried. Read any later, it could
    // already be a view that was zoomed to.
    const ViewPlace before_ = CurrentViewWindow(CurrentDrawing());
    bool changed_ = false;
};

}  // namespace

Next AskScale(Action<int> then, Action<> cancel) {
    // Both actions are copied into the callback, because it runs after this function has returned.
    return Ask(StateId::GetScale, ScaleArgs{},
               [then, cancel](const ScaleArgs& chosen) { return chosen.index ? then(*chosen.index) : cancel(); });
}

void RegisterScaleStates() {
    RegisterState<ScaleMenuState, ScaleArgs>(StateId::GetScale);
    RegisterState<ToScaleState>(StateId::ToScale);
}

}  // namespace zk
