// Asking for a key.
#pragma once

#include <vector>

#include "engine/command.h"
#include "engine/prompts/prompt_text.h"

namespace zk {

// The record of StateId::DrawLinesWalls.
struct GetEscArgs {
    bool standardPrompt = false;  // the state explains how to draw; otherwise the caller's message stays
    std::vector<Key> ownKeys;     // these come back although they are no function keys
    Key key = Key::None;          // the answer; none when the state only needs starting afresh
};

// How every menu waits: until a function key is pressed, clicks draw lines or walls. Without a prompt of the menu's
// own, the message line says so.
Next AskKey(const Menu& menu, const PromptText& prompt);
Next AskKey(const Menu& menu);

// The record of StateId::GetChar.
struct GetCharArgs {
    Key key = Key::None;
};

// Any one key, from the buffer or the keyboard. Clicks are ignored, and no key is a quick command.
Next AskChar(Action<Key> then);

// The record of StateId::QuickCommand.
struct QuickCommandArgs {
    Key code = Key::None;
};

// Carries a key out on top of the running command, and leaves that command's menu and prompt as they were.
Next RunQuickCommand(Key code, Action<> then = {});

}  // namespace zk
