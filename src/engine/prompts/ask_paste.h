// The paste of the clipboard, also as offered by a command in place of its own work.
#pragma once

#include "engine/command.h"
#include "engine/machine/state_id.h"

namespace zk {

// The record of StateId::ClipboardPaste. As a symbol, the program's own content becomes a named symbol of the
// drawing, which is then placed.
struct ClipboardPasteArgs {
    bool asSymbol = false;
    bool goOn = true;  // out: nothing was pasted, so the command that offered the paste carries on
};

inline Next callClipboardPaste(Action<ClipboardPasteArgs&> then) {
    return Ask(StateId::ClipboardPaste, ClipboardPasteArgs{}, std::move(then));
}

}  // namespace zk
