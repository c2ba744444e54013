// The menu of the quick views.
#include "base/text/strings.h"
#include "edit2d/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_value.h"
#include "engine/values/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/messages.h"
#include "view3d/navigation/view_command.h"
#include "view3d/views/quick_views.h"
#include "view3d/views/view_states.h"

namespace zk {
namespace {

constexpr std::size_t CaptionLength = 8;

// Slots count from 1 and the array from 0; at() throws for a slot out of range. The reference
// leads into the drawing, so assigning to it renames the slot.
std::string& NameOf(int slot) { return CurrentDrawing().Vars().views.quick.at(slot - 1).name; }

// A slot without a name goes by its number, or it would have no key to click.
KeyLabel LabelOf(int slot) {
    const std::string_view name = Trim(NameOf(slot));
    // "Ground floor" is cut to "Ground f", and a blank name in slot 3 gives "3".
    return {name.empty() ? std::to_string(slot) : std::string(name.substr(0, CaptionLength))};
}

// Shows one slot and returns at once, without asking anything. Being a state with an argument, it
// can be started by its id, as the main menu does.
class GoToViewSlotState final : public Command {
public:
    explicit GoToViewSlotState(const QuickViewArgs& args) : slot_(args.slot) {}

private:
    Next Prompt() override {
        ShowQuickView(CurrentDrawing(), slot_);
        return Next::Return();
    }

    int slot_;
};

// The menu of the slots. The slot keys stay the same from step to step, and step_ decides what a
// click on one does. The steps for storing and renaming fall back to Show after one slot.
class ViewSlotsState final : public ViewCommand {
    enum class Step { Show, Store, Rename, Convert };

    Next Prompt() override {
        switch (step_) {
        case Step::Show: break;
        case Step::Store:
            return AskKey(Slots([this](int slot) { return Store(slot); }).Back(step_, Step::Show),
                          msg::ChooseSlotToStore);
        case Step::Rename:
            return AskKey(Slots([this](int slot) { return Name(slot); }).Back(step_, Step::Show),
                          msg::ChooseSlotToRename);
        case Step::Convert: return AskKey(ConversionMenu(), msg::ChooseSlotsToConvert);
        }
        return AskKey(MainMenu(), msg::ChooseSlot);
    }

    // The action and the slot number are captured by value, because the keys are clicked after
    // this function has returned.
    static Menu Slots(const Action<int>& choose) {
        Menu menu(lbl::GotoView);
        for (int slot = 1; slot <= QuickViewCount; ++slot) {
            menu.Act(FunctionKey(slot), LabelOf(slot), [choose, slot] { return choose(slot); });
        }
        return menu;
    }

    Menu MainMenu() {
        return Slots([](int slot) { return Ask(StateId::QuickView, QuickViewArgs{slot}); })
            .Act(Key::ShiftF2, lbl::StoreSlot, [this] { step_ = Step::Store; })
            .Act(Key::ShiftF3, lbl::RenameSlot, [this] { step_ = Step::Rename; })
            .Start(Key::ShiftF4, lbl::ViewScale, StateId::ToScale)
            .Start(Key::ShiftF5, lbl::ZoomWindow, StateId::WindowIn)
            .Toggle(Key::ShiftF6, lbl::ViewLayers, CurrentDrawing().Vars().views.restoreLayers, msg::ViewLayersOn,
                    msg::ViewLayersOff)
            .Act(Key::ShiftF8, lbl::ConvertSlots, [this] { step_ = Step::Convert; })
            .Exit();
    }

    Menu ConversionMenu() {
        Menu menu(lbl::GotoView);
        for (int slot = 1; slot <= QuickViewCount; ++slot) {
            KeyLabel label = LabelOf(slot);
            // The menu is built anew for each prompt, so a key shows its new state right after the
            // click.
            label.look = SwitchLook(picked_[slot - 1]);
            // Bit 0 is slot 1, so the key of slot 3 flips bit 2.
            menu.Act(FunctionKey(slot), label, [this, slot] { picked_.flip(slot - 1); });
        }
        return menu.Act(Key::ShiftF2, lbl::PickAllSlots, [this] { picked_.set(); })
            .Act(Key::ShiftF3, lbl::PickNoSlot, [this] { picked_.reset(); })
            .Toggle(Key::ShiftF6, lbl::AppendViews, append_, msg::ViewsGoLast, msg::ViewsGoFirst)
            .Act(Key::ShiftF8, lbl::Begin, [this] { Convert(); })
            .Back(step_, Step::Show);
    }

    std::optional<Next> Store(int slot) {
        // Set before anything can fail, so a refused store also leads back to the main menu.
        step_ = Step::Show;
        // A stored slot is named straight away, with its old name on offer. If storing was
        // refused, no name is asked for.
        return StoreQuickView(CurrentDrawing(), slot) ? std::optional(Name(slot)) : std::nullopt;
    }

    Next Name(int slot) {
        step_ = Step::Show;
        // Trailing blanks are cut from the name on offer, so the user need not delete them before
        // typing on.
        return AskString(Menu(), msg::TypeSlotName, {std::string(TrimRight(NameOf(slot))), QuickViewNameLength},
                         [slot](std::string name) { NameOf(slot) = std::move(name); });
    }

    void Convert() {
        step_ = Step::Show;
        // With nothing picked this just goes back to the main menu. The picks are kept, and stand
        // again if the step is opened once more in this run. A true append_ converts to
        // ViewsGo::Last.
        if (picked_.any()) RunConversionReport(ConvertQuickViews(CurrentDrawing(), picked_, ViewsGo{append_}));
    }

    Step step_ = Step::Show;
    QuickViewSet picked_;
    bool append_ = true;
};

}  // namespace

// Mind the ids: SavedViews opens the menu of the quick views, while the menu of the saved views
// goes by GotoView and GotoView3d.
void RegisterQuickViewStates() {
    RegisterState<ViewSlotsState>(StateId::SavedViews);
    RegisterState<GoToViewSlotState, QuickViewArgs>(StateId::QuickView);
}

}  // namespace zk
