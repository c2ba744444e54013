// Carries out a key or code that the waiting prompt has no use for, and hands the prompt back as it was.
#pragma once

#include "engine/input/command_code.h"
#include "engine/menu/saved_prompt.h"
#include "engine/prompts/ask_key.h"

namespace zk {

class QuickCommandState final : public State {
public:
    explicit QuickCommandState(const QuickCommandArgs& args) : code_(AsCommand(args.code)) {}

    Next Enter() override;
    Next Resume() override;

private:
    CommandCode code_;
    const SavedPrompt interrupted_;
};

}  // namespace zk
