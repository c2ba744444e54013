/*
 * Shows the caller's menu, asks the select state, and sends the answer on: a key goes to the menu,
 * otherwise the selection goes to the continuation.
 */
#include "engine/selection/ask_selection.h"

#include "engine/machine/state_id.h"

namespace zk {

Next AskSelection(const Menu& menu, std::string purpose, Action<const Selection&> then, SelectOptions options) {
    menu.Show();
    const SelectArgs question{.purpose = std::move(purpose), .options = options, .ownKeys = menu.Keys()};
    // Menu and continuation are captured by copy, since the answer comes after this call has
    // returned.
    return Ask(StateId::Select, question, [menu, then](const SelectArgs& answer) {
        return answer.key ? menu.Handle(*answer.key) : then(answer.selection);
    });
}

Next AskSelection(const Menu& menu, Msg purpose, Action<const Selection&> then, SelectOptions options) {
    return AskSelection(menu, GetMsg(purpose), std::move(then), options);
}

}  // namespace zk
