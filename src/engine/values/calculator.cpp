/*
 * Builds a value from presets or takes it as typed, in rounds. Prompt shows the menu, has the
 * typing state read a value and its end key, and then accepts, dismisses or passes that key to the
 * menu. typed_ carries the running value from one round to the next.
 */
#include "engine/values/calculator.h"

#include "engine/values/messages.h"

namespace zk {

CalculatorState::CalculatorState(const PromptText& prompt, StateId typing, TypedValueArgs offer)
    : prompt_(prompt.Kept()), typing_(typing), typed_(offer) {}

Next CalculatorState::Prompt() {
    const Menu keys = Keys();
    keys.Show();
    prompt_.Show();
    return Ask(typing_, typed_, [this, keys](const TypedValueArgs& answer) -> std::optional<Next> {
        typed_ = answer;
        if (answer.endKey == Key::Escape) {
            Dismiss();
            return Next::Return();
        }
        return answer.endKey == Key::Enter ? Finish() : OnKey(keys, answer.endKey);
    });
}

Menu CalculatorState::Keys() {
    Menu keys;
    const auto presets = Presets();
    int number = 0;
    for (const double preset : presets.first(std::min(presets.size(), MostPresets))) {
        keys.Act(FunctionKey(++number), KeyLabel{Caption(preset)}, [this, preset] { Add(preset); });
    }
    // Exit accepts the value as Enter does; Escape alone leaves without calling Accept.
    return keys
        .Act(Key::ShiftF8, subtracting_ ? lbl::AddPresets : lbl::SubtractPresets,
             [this] { subtracting_ = !subtracting_; })
        .Act(Key::ShiftF9, lbl::ClearValue, [this] { SetValue(0); })
        .Exit([this] { return Finish(); });
}

std::optional<Next> CalculatorState::OnKey(const Menu& keys, Key key) {
    auto next = keys.Handle(key);
    // Set after the key is handled, because Add still needs the old flag. With 5 offered, the
    // preset 3 gives 3, and pressed again it gives 6.
    newSum_ = !FnKeyConv(key);
    return next;
}

void CalculatorState::Add(double preset) {
    const double start = newSum_ ? 0 : typed_.value;
    // A sum that Checked refuses leaves the value as it was.
    SetValue(Checked(subtracting_ ? start - preset : start + preset).value_or(typed_.value));
}

Next CalculatorState::Finish() {
    Accept(typed_.value);
    return Next::Return();
}

}  // namespace zk
