// Asking for a colour: from the function keys, by its number, from an entity or from the colour dialog.
#pragma once

#include "engine/menu/menu.h"
#include "engine/prompts/ask_number.h"

namespace zk {

// The record of StateId::GetColour.
struct ColourArgs {
    PromptText prompt;
    int colour = 1;
    Hint hint = Hint::Yes;  // names the colour that is offered
    bool cancelled = false;
};

// After Cancel, `then` gets the colour that was offered.
Next AskColour(const PromptText& prompt, int offered, Action<int> then, Hint hint = Hint::Yes);

// Puts colours 1 to 15 on the first fifteen keys.
Menu& AddColourKeys(Menu& menu, const Action<int>& choose);

// "The colour is Red."
std::string ColourSentence(int colour);

}  // namespace zk
