/*
 * Packs each question into the record of its state and passes the answer from that record on to
 * `then`. Integers and reals share NumberArgs, so an integer travels as a double.
 */
#include "engine/prompts/ask_number.h"

#include "engine/machine/state_id.h"

#include <algorithm>
#include <climits>

namespace zk {

Next AskInteger(const PromptText& prompt, int offered, int maxLength, Action<int> then, Sign sign, Hint hint) {
    const NumberArgs question{{prompt, static_cast<double>(offered), sign}, maxLength, hint};
    return Ask(StateId::GetInteger, question, [then](const NumberArgs& answer) -> std::optional<Next> {
        if (answer.dismissed) return std::nullopt;
        // Clamped first, because casting a double outside int's range is undefined: 3e9 gives
        // INT_MAX. The cast drops a fraction, so 2.7 gives 2.
        return then(static_cast<int>(std::clamp<double>(answer.value, INT_MIN, INT_MAX)));
    });
}

Next AskReal(const PromptText& prompt, double offered, Action<double> then, Sign sign, Hint hint) {
    return Ask(StateId::GetReal, NumberArgs{{prompt, offered, sign}, RealLength, hint},
               [then](const NumberArgs& answer) { return answer.dismissed ? std::nullopt : then(answer.value); });
}

Next AskTextSize(const PromptText& prompt, double offered, TypedSize typed, Action<double> then) {
    // This record has no dismissed flag, so `then` runs on whatever size comes back.
    return Ask(StateId::GetTextSize, TextSizeArgs{prompt, offered, typed},
               [then](const TextSizeArgs& answer) { return then(answer.size); });
}

Next AskText(const PromptText& prompt, std::string offered, int maxLength, Action<std::string> then) {
    lblsinit1();
    // Shown here because StringArgs carries no prompt.
    prompt.Show();
    return Ask(StateId::RepeatString, StringArgs{std::move(offered), maxLength},
               [then](const StringArgs& answer) { return then(answer.text); });
}

}  // namespace zk
