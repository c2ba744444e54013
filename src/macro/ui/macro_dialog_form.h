// The window of a macro's own dialog.
#pragma once

namespace zk {

// Lets macros make their dialogs as windows of the program.
void RegisterMacroDialogForm();

}  // namespace zk
