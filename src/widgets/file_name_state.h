// The state that asks for a file name, the record of which is in engine/prompts/ask_file.h.
#pragma once

namespace zk {

void RegisterFileNameState();

}  // namespace zk
