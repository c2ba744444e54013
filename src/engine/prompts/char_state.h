// The state behind AskChar, on which all typing is built.
#pragma once

#include "engine/input/key_buffer.h"
#include "engine/prompts/ask_key.h"

namespace zk {

class GetCharState final : public State {
public:
    explicit GetCharState(GetCharArgs& args) : args_(args) {}

    Next Enter() override;
    Next Resume() override;

private:
    Next BufferedKeyOrWait();
    Next Answer(Key key);

    GetCharArgs& args_;
    std::optional<MacroComment> comment_;
};

}  // namespace zk
