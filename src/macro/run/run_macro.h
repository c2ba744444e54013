// The Macros command, which chooses a compiled macro and runs it, and the state in which its machine runs.
#pragma once

namespace zk {

void RegisterRunMacro();

}  // namespace zk
