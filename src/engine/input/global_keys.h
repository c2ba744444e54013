// What a command or a macro may expect of a key that it passes on as a quick command.
#pragma once

#include "engine/keys.h"

namespace zk {

// Set by a macro that must not be left by way of the menus. The next quick command turns Guarded into Blocked, from
// when on no key sequence is queued.
enum class EscapeLevel : int { Open = 0, Guarded = 1, Blocked = 2 };
EscapeLevel& GlobalEscapeLevel();

// The key goes to another menu, and so ends the running command.
bool keyForceExit(Key key);

// The key only changes what is shown.
bool IsTransparentCmdKey(Key key);

}  // namespace zk
