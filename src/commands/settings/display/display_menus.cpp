// The display menu, and the one that puts the current layer first or last.
#include <algorithm>

#include "base/text/lines.h"
#include "commands/root/messages.h"
#include "commands/settings/display/display_switches.h"
#include "commands/settings/display/messages.h"
#include "commands/settings/states.h"
#include "display/list/display_list.h"
#include "display/regenerate.h"
#include "engine/command_flags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_key.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr int PixelDigits = 3;

// Gives the settings of the current drawing by reference, so the handlers write straight into
// them.
DisplayVars& Shown() { return CurrentDrawing().Vars().display; }

Next AskSmallText() {
    constexpr int MostPixels = 10;
    // Anything outside 0 to 10 is stored as 0, not cut to the nearest limit: 10 stays 10, but 11
    // and -1 both become 0.
    const auto store = [](int pixels) { Shown().smallTextPixels = pixels >= 0 && pixels <= MostPixels ? pixels : 0; };
    WrtReport(msg::AboutSmallText);
    return AskInteger(msg::SmallTextPrompt, Shown().smallTextPixels, PixelDigits, store, Sign::Any, Hint::No);
}

Next AskSmallSymbols() {
    // Here only negative sizes turn into 0; unlike the small texts, there is no upper limit.
    const auto store = [](int pixels) { Shown().smallSymbolPixels = std::max(pixels, 0); };
    WrtReport(msg::AboutSmallSymbols);
    return AskInteger(msg::SmallSymbolPrompt, Shown().smallSymbolPixels, PixelDigits, store, Sign::Any, Hint::No);
}

Next AskBoxColour() {
    constexpr int TextsOwnColour = 20;
    const int colour = Shown().smallTextColour;
    // The choice for the text's own colour, 20, is stored as 0, and other colours are stored as
    // chosen. The report above the prompt therefore names a colour only when the stored value is
    // not 0.
    const auto store = [](int chosen) { Shown().smallTextColour = chosen == TextsOwnColour ? 0 : chosen; };
    WrtReport(GetMsg(msg::AboutBoxColour) + (colour != 0 ? " " + ColourSentence(colour) : ""));
    return AskColour(msg::BoxColourPrompt, colour, store, Hint::No);
}

Next AskDivisionFactor(Hint hint) {
    const auto store = [](double factor) -> std::optional<Next> {
        // A factor of zero or less is refused: the old one stays, the error is shown and the same
        // question comes back, this time without the hint. An empty result from the handler means
        // that the answer was accepted.
        if (factor <= 0) return wrterri(msg::DivisionFactorNotPositive), AskDivisionFactor(Hint::No);
        Shown().divisionFactor = factor;
        return std::nullopt;
    };
    return AskReal(msg::DivisionFactorPrompt, Shown().divisionFactor, store, Sign::Dropped, hint);
}

void TogglePrecision() {
    Shown().singlePrecisionList = !Shown().singlePrecisionList;
    // Must follow the flip, so that the drawing is redrawn with the new precision.
    RedrawAll(CurrentDrawing());
}

void ReportListSize() { WrtReport(DispListStatsText(CurrentDrawing().Get<ZKDispList>())); }

// Shows the switches on one page and the options of the display list on another. Handlers change
// step_ or a setting, and the next Prompt builds its menu from the result.
class DisplayMenuState final : public Command {
    enum class Step { Switches, DisplayList };

    Next Prompt() override {
        if (step_ == Step::DisplayList) return AskKey(ListKeys(), msg::ChooseDisplayListOption);
        return AskKey(SwitchKeys(), msg::ChooseDisplaySetting);
    }

    Menu SwitchKeys() {
        Menu keys(lbl::Display);
        for (const DisplaySwitch& row : DisplaySwitches()) {
            // A row may name another setting that it depends on, and it is left out while that one
            // is off. A row with a null needs is always shown.
            if (row.needs && !(Shown().*row.needs)) continue;
            // The handler refers to the row instead of copying it, so the rows must outlive the
            // menu.
            keys.Act(
                row.key, row.label, [&row] { ToggleDisplaySwitch(row.setting); }, SwitchLook(Shown().*row.setting));
        }
        // The second page is offered only while the display list is in use.
        if (Shown().displayList) keys.Act(Key::ShiftF8, lbl::DisplayList, [this] { step_ = Step::DisplayList; });
        return keys.Act(Key::ShiftF2, lbl::SmallText, AskSmallText)
            .Act(Key::ShiftF3, lbl::BoxColour, AskBoxColour)
            .Act(Key::ShiftF4, lbl::SmallSymbols, AskSmallSymbols)
            .Act(Key::ShiftF5, lbl::DivisionFactor, [] { return AskDivisionFactor(Hint::Yes); })
            .Start(Key::ShiftF6, lbl::LayerOrder, StateId::DisplayToggles)
            .Exit([] {
                // Leaving this menu sets the input flag before returning, which the plain Exit of
                // the layer order menu does not ask for.
                SetInputFlag(true);
                return Next::Return();
            });
    }

    Menu ListKeys() {
        return Menu(lbl::Display)
            .Act(Key::F6, lbl::DisplayListSize, ReportListSize)
            .Act(Key::F7, lbl::DoublePrecision, TogglePrecision, SwitchLook(!Shown().singlePrecisionList))
            .Back(step_, Step::Switches);
    }

    Step step_ = Step::Switches;
};

class LayerOrderState final : public Command {
    Next Prompt() override {
        using enum CurrentLayerOrder;
        // A reference, because the choices below write the new order through it. The report is
        // made on each prompt, so it names the order now in force.
        CurrentLayerOrder& order = Shown().currentLayerOrder;
        WrtReport(order == First  ? msg::CurrentLayerFirst
                  : order == Last ? msg::CurrentLayerLast
                                  : msg::CurrentLayerInPlace);
        Menu keys(lbl::LayerOrder);
        keys.Choice(Key::F1, lbl::CurrentLayerFirst, order, First)
            .Choice(Key::F2, lbl::CurrentLayerLast, order, Last)
            .Choice(Key::F3, lbl::CurrentLayerInPlace, order, InPlace)
            .Exit();
        return AskKey(keys, msg::ChooseLayerOrder);
    }
};

}  // namespace

// Must run before either state is started. The layer order menu is registered as DisplayToggles,
// the same id that Shift+F6 of the display menu starts.
void RegisterDisplayMenus() {
    RegisterState<DisplayMenuState>(StateId::Display);
    RegisterState<LayerOrderState>(StateId::DisplayToggles);
}

}  // namespace zk
