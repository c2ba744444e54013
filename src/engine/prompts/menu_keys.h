// The keys that lead through a menu to one of its commands, read from the menu itself.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/menu/menu.h"

namespace zk {

// Makes the menu's state afresh and reads the menu that it would show, without showing it or prompting: first through
// the pages that the keys turn to, then to the key whose row starts the command. None when the menu does not offer
// the command now, or is not a menu. The drawing's command flags are as they were afterwards.
std::optional<std::vector<Key>> MenuKeysTo(StateId menu, StateId command, std::span<const Key> pages = {});

}  // namespace zk
