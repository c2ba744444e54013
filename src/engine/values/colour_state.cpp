/*
 * Lets the user choose a colour by function key, by number, from a dialog or by clicking an entity
 * that has it. Prompt asks the question that belongs to step_, and the keys for matching and for
 * numbers merely change that step, so that the next Prompt asks something else. The choices all
 * end in Choose, which writes the result into the caller's ColourArgs and returns.
 */
#include "base/settings/preferences.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "display/picking/pick.h"
#include "engine/hooks.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_point.h"
#include "engine/values/messages.h"
#include "engine/values/states.h"
#include "kernel/derived/reports.h"
#include "kernel/model/colors/palette.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr bool IsEntityColour(int number) { return number >= 1 && number < PaletteSize; }

// Takes keys up to and including Enter or ShiftF10, so what the macro holds after them stays for
// the next prompt. Keys that print nothing are dropped on the way.
std::string TakeBufferedText() {
    std::string text;
    while (KeyBufferHasKeys()) {
        const Key key = KeyBufferPop();
        if (key == Key::Enter || key == Key::ShiftF10) break;
        if (const auto typed = PrintableOf(key)) text += *typed;
    }
    return std::string(Trim(text));
}

std::optional<int> ColourByNumberOrName(std::string_view text) {
    // Text that is not a number becomes 0, which is no entity colour, and so goes on to the names.
    // A number beyond the palette does the same: it is compared as a name before the search gives
    // up.
    if (const int number = PasStrToIntDef(text, 0); IsEntityColour(number)) return number;
    for (int colour = 1; IsEntityColour(colour); ++colour) {
        if (EqualNoCase(Trim(ThePalette()[colour].name), text)) return colour;
    }
    return std::nullopt;
}

class GetColorState final : public Command {
public:
    // The flag is cleared here because the record belongs to the caller and may be used again.
    explicit GetColorState(ColourArgs& args) : args_(args), prompt_(args.prompt.Kept()) { args.cancelled = false; }

private:
    enum class Step { Choose, Match, Number };
    static constexpr int NumberLength = 3;

    Next Prompt() override {
        switch (step_) {
        case Step::Choose: break;
        case Step::Match:
            return AskPoint(Menu(lbl::Colour).Back(step_, Step::Choose), msg::PickEntityForColour,
                            [this](Point at) { return MatchEntityAt(at); });
        case Step::Number: return AskNumber();
        }
        if (args_.hint == Hint::Yes) WrtReport(ColourSentence(args_.colour));
        return AskPoint(Keys(), prompt_, [this](Point at) {
            // In this step a point counts only when the held shift state asks for an implied
            // match. Otherwise it chooses nothing.
            return ImpliedMatchWanted(Shift{CurrentMachine().Input().held.shift}) ? MatchEntityAt(at) : std::nullopt;
        });
    }

    Menu Keys() {
        Menu keys(lbl::Colour);
        return AddColourKeys(keys, [this](int colour) { return Choose(colour); })
            .Act(Key::ShiftF7, lbl::ColourNumber, [this] { step_ = Step::Number; })
            .Act(Key::ShiftF8, lbl::CustomColour, [this] { return ChooseCustom(); })
            .Act(Key::ShiftF9, lbl::Match, [this] { step_ = Step::Match; })
            .Act(Key::ShiftF10, lbl::NoChange, [this] { return Choose(std::nullopt); });
    }

    Next AskNumber() {
        wrtlvli(lbl::ColourNumber);
        const auto take = [this](int number) -> std::optional<Next> {
            // A number outside the palette gives no next step, so Choose is not reached and the
            // record stays unchanged.
            if (!IsEntityColour(number)) return std::nullopt;
            return Choose(number);
        };
        return AskInteger(msg::ColourNumberPrompt, CurrentDrawing().Vars().style.colour, NumberLength, take,
                          Sign::Dropped);
    }

    std::optional<Next> MatchEntityAt(Point at) {
        const auto ent = ent_near_pnt(at, mode_init(), ReportMiss::Yes);
        // A click that hits no entity leaves the step as it is, so the user can click again.
        if (!ent) return std::nullopt;
        return Choose(int{ent->colour});
    }

    // A key macro names the colour where the user would meet the dialog.
    std::optional<Next> ChooseCustom() {
        // This test comes before the dialog, so that a macro never has to wait for one. A name
        // that matches no colour ends like No Change.
        if (KeyBufferHasKeys() && !KeyBufferAtEnd()) return Choose(ColourByNumberOrName(TakeBufferedText()));
        if (EngineHooks().pickColour) return Choose(EngineHooks().pickColour(args_.colour));
        NotAvailable("The colour dialog");
        return Choose(std::nullopt);
    }

    Next Choose(std::optional<int> colour) {
        // No colour means cancelled, and the colour in the record is then kept. A caller that
        // looks only at the colour gets back the one it offered.
        args_.cancelled = !colour;
        args_.colour = colour.value_or(args_.colour);
        return Next::Return();
    }

    ColourArgs& args_;
    const PromptText prompt_;
    Step step_ = Step::Choose;
    const MacroComment comment_;
};

}  // namespace

Next AskColour(const PromptText& prompt, int offered, Action<int> then, Hint hint) {
    return Ask(StateId::GetColour, ColourArgs{prompt, offered, hint},
               [then](const ColourArgs& answer) { return then(answer.colour); });
}

Menu& AddColourKeys(Menu& menu, const Action<int>& choose) {
    constexpr int ColourKeys = 15;
    for (int colour = 1; colour <= ColourKeys; ++colour) {
        // The number is captured by value, since each key must keep its own colour after the loop
        // has moved on.
        menu.Act(FunctionKey(colour), KeyLabel{GetColorNameStr(colour)}, [choose, colour] { return choose(colour); });
    }
    return menu;
}

std::string ColourSentence(int colour) { return GetMsg(msg::ColourIs) + GetColorNameStr(colour) + "."; }

void RegisterColourState() { RegisterState<GetColorState, ColourArgs>(StateId::GetColour); }

}  // namespace zk
