// Carries out what PostCommand was given.
#pragma once

#include "engine/input/tool_code.h"
#include "engine/machine/state.h"

namespace zk {

class ToolCommandState final : public State {
public:
    explicit ToolCommandState(ToolCode code) : code_(code) {}

    Next Enter() override;
    Next Resume() override { return Next::Return(); }

private:
    ToolCode code_;
};

}  // namespace zk
