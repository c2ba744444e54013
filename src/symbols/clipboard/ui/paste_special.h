// The dialog that lists what the clipboard holds that can be pasted, and pastes the one chosen.
#pragma once

namespace zk {

// Does nothing when the clipboard holds nothing, or the user cancels.
void PasteSpecial();

}  // namespace zk
