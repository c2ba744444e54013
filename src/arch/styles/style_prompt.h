// Changing how one part of a style is drawn, a field at a time, by function keys.
#pragma once

#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_style.h"

namespace zk {

inline Next EditEntityStyle(TEntityStyleRec& style, Action<StylePromptArgs&> then = {}) {
    return Ask(StateId::StylePrompt, StylePromptArgs{style}, std::move(then));
}

// A style block of the kernel's defaults in this colour.
void InitStyleBlock(TEntityStyleRec& style, int colour);

// Ends as soon as one field has its new value, or at any key that is not one of its own.
class StylePromptState final : public Command {
public:
    explicit StylePromptState(StylePromptArgs& args) : args_(args) {}

private:
    Next Prompt() override;

    // The input of one field has ended.
    Next Changed();
    Next AskLineType();
    Next AskPenStyle();

    StylePromptArgs& args_;
};

void RegisterStylePrompt();

}  // namespace zk
