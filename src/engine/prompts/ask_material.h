// Asking for one of the drawing's materials.
#pragma once

#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/prompt_text.h"
#include "kernel/records/material.h"

namespace zk {

// The record of StateId::MaterialAssign.
struct MaterialArgs {
    PromptText prompt;
    MaterialNumber material = NoMaterial;  // offered, and then the answer
};

// After Exit, `then` gets the material that was offered.
inline Next AskMaterial(const PromptText& prompt, MaterialNumber offered, Action<MaterialNumber> then) {
    return Ask(StateId::MaterialAssign, MaterialArgs{prompt, offered},
               [then](const MaterialArgs& answer) { return then(answer.material); });
}

}  // namespace zk
