/*
 * Shows a menu, waits in the state that menus share, and lets the menu act on the key that ends
 * the wait. The continuation holds its own copy of the menu, so the caller's need not outlive the
 * question.
 */
#include "engine/prompts/ask_key.h"

#include "engine/machine/state_id.h"

namespace zk {
namespace {

Next WaitInMenu(const Menu& menu, GetEscArgs question) {
    menu.Show();
    question.ownKeys = menu.Keys();
    return Ask(StateId::DrawLinesWalls, std::move(question), [menu](const GetEscArgs& answer) {
        // Without a key, the empty result makes the command prompt again.
        return answer.key == Key::None ? std::nullopt : menu.Handle(answer.key);
    });
}

}  // namespace

Next AskKey(const Menu& menu, const PromptText& prompt) {
    prompt.Show();
    return WaitInMenu(menu, {});
}

Next AskKey(const Menu& menu) { return WaitInMenu(menu, {.standardPrompt = true}); }

Next AskChar(Action<Key> then) {
    return Ask(StateId::GetChar, GetCharArgs{}, [then](const GetCharArgs& answer) { return then(answer.key); });
}

Next RunQuickCommand(Key code, Action<> then) {
    return Ask(StateId::QuickCommand, QuickCommandArgs{code}, [then](const QuickCommandArgs&) { return then(); });
}

}  // namespace zk
