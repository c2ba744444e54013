// Carries out what PostCommand was given.
#pragma once

#include "engine/input/command_code.h"
#include "engine/machine/state.h"

namespace zk {

class ToolCommandState final : public State {
public:
    explicit ToolCommandState(CommandCode code) : code_(code) {}

    Next Enter() override;
    Next Resume() override { return Next::Return(); }

private:
    CommandCode code_;
};

}  // namespace zk
