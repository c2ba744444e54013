/*
 * Prompts for an alias name and hands it to ExpandAlias, with F1 for the settings.
 */
#include "macro/aliases/alias_command.h"

#include "engine/menu/messages.h"
#include "engine/prompts/ask_value.h"
#include "macro/aliases/key_sequence.h"
#include "macro/messages.h"
#include "macro/ui/alias_dialogs.h"

namespace zk {

Next AliasCommandState::Prompt() {
    constexpr int LongestName = 64;
    const Menu menu = Menu(lbl::Aliases).Act(Key::F1, lbl::Settings, RunAliasManager).Exit();
    return AskString(menu, msg::TypeAlias, {.maxLength = LongestName}, [](const std::string& name) {
        // Either mark opens the list and plays its answer; an empty answer plays nothing, as
        // ExpandAlias returns at once.
        ExpandAlias(name == "?" || name == "/" ? RunAliasList() : name);
        return Next::Return();
    });
}

}  // namespace zk
