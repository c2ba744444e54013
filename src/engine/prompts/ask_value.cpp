/*
 * Asks for distances, angles and texts through their states. The numeric questions share one
 * template, which drops a dismissed answer; a text is sorted by the key that ended it.
 */
#include "engine/prompts/ask_value.h"

#include "engine/machine/state_id.h"

namespace zk {
namespace {

// Args needs `value` and `dismissed`, which ValueArgs and AngleArgs both have without a common
// base.
template <class Args>
Next AskValue(StateId state, Args question, Action<double> then) {
    return Ask(state, std::move(question),
               [then](const Args& answer) { return answer.dismissed ? std::nullopt : then(answer.value); });
}

}  // namespace

Next AskDistance(const PromptText& prompt, double offered, Action<double> then, Sign sign) {
    return AskValue(StateId::GetDistance, ValueArgs{prompt, offered, sign}, std::move(then));
}

Next AskAngle(const PromptText& prompt, double offered, Action<double> then) {
    return AskValue(StateId::GetAngle, AngleArgs{prompt, offered, AngleKind::Absolute}, std::move(then));
}

Next AskTurn(const PromptText& prompt, double offered, Action<double> then) {
    // The same state as for AskAngle; only the kind tells it how to read the number.
    return AskValue(StateId::GetAngle, AngleArgs{prompt, offered, AngleKind::Relative}, std::move(then));
}

Next AskString(const Menu& menu, const PromptText& prompt, StringArgs offer, Action<std::string> then) {
    menu.Show();
    prompt.Show();
    return Ask(StateId::GetString, std::move(offer), [menu, then](const StringArgs& answer) {
        // After any other key the typed text is dropped, and the menu gets just the key.
        return answer.endKey == Key::Enter ? then(answer.text) : menu.Handle(answer.endKey);
    });
}

}  // namespace zk
