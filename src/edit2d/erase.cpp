// Erases one selection after another.
#include "kernel/model/editing/erase.h"

#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/selection/ask_selection.h"
#include "kernel/records/hooks.h"

namespace zk {
namespace {

// Keeps no state between selections, so every prompt is the same and erasing goes on until the
// user exits.
class EraseState final : public Command {
    Next Prompt() override {
        const Menu keys = Menu(lbl::Erase).Start(Key::F9, lbl::PartialErase, StateId::PartialErase).Exit();
        return AskSelection(keys, msg::SelectToErase, [](const Selection& selection) {
            // Lives until the callback returns, and so covers the whole erasure.
            const BusyCursor busy;
            EraseModeEntities(selection, {.keepForRecall = false});
        });
    }
};

}  // namespace

void RegisterErase() { RegisterState<EraseState>(StateId::Erase); }

}  // namespace zk
