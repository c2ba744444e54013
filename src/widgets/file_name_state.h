// The states that ask for a file name, whose records are in engine/prompts/ask_file.h.
#pragma once

namespace zk {

void RegisterFileNameState();

}  // namespace zk
