// Key sequences, in which aliases and toolbar buttons are written: "^;^F7^F1^" goes to the root menu and presses F7 and
// F1. The notation is in docs/aliases.md.
#pragma once

#include <span>
#include <string_view>

#include "engine/keys.h"

namespace zk {

// Replaces what the key buffer holds. False when nothing is to be played; the error line explains a faulty sequence.
bool RunKeySequence(std::string_view text);

// Plays an alias from the root menu.
void ExpandAlias(std::string_view name);

// The same for keys that need no reading.
void PlayKeys(std::span<const Key> keys);

}  // namespace zk
