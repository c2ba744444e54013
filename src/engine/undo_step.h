// A command that takes back the last step of the drawing's journal, for menus, macros and keys that start states.
#pragma once

namespace zk {

void RegisterUndoStep();

}  // namespace zk
