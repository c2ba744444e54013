/*
 * Finds the keys by working the menu's own state out of sight: enters it, gives the page keys one
 * by one to the menu that was read, resumes the state after each page, and looks for the command
 * on the menu that results.
 */
#include "engine/prompts/menu_keys.h"

#include "base/scoped.h"
#include "engine/command_flags.h"
#include "engine/machine/state_table.h"
#include "engine/menu/menu_reading.h"

namespace zk {

std::optional<std::vector<Key>> MenuKeysTo(StateId menu, StateId command, std::span<const Key> pages) {
    // The flags are overridden with their own present value, so that whatever the state does to
    // them while it is entered is undone at every return.
    const Override<CommandFlags> flagsAsTheyWere(Flags(), Flags());
    std::optional<std::vector<Key>> keys;
    {
        MenuReading reading;
        const std::unique_ptr<State> state = MakeState(menu, {});
        if (!state) return std::nullopt;
        std::optional<Menu> shown = reading.Take(state->Enter());
        std::vector<Key> path;
        for (const Key page : pages) {
            // A page key changes what the menu shows and starts nothing.
            if (!shown || shown->Handle(page)) return std::nullopt;
            shown = reading.Take(state->Resume());
            path.push_back(page);
        }
        if (!shown) return std::nullopt;
        const std::optional<Key> key = shown->KeyStarting(command);
        if (!key) return std::nullopt;
        path.push_back(*key);
        keys = std::move(path);
    }
    return keys;
}

}  // namespace zk
