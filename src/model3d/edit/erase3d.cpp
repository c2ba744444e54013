// Erases one selection after another, as it may be made in any view.
#include "edit2d/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/selection/ask_selection.h"
#include "kernel/model/editing/erase.h"
#include "kernel/records/hooks.h"
#include "model3d/edit/messages.h"
#include "model3d/edit/register.h"

namespace zk {
namespace {

// Keeps no data between selections: each prompt builds its keys anew, and the callback captures
// nothing, so what is erased depends on the selection alone.
class Erase3dState final : public Command {
    Next Prompt() override {
        const Menu keys = Menu(lbl::Erase).Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer).Exit();
        return AskSelection(keys, msg::SelectToErase3d, [](const Selection& selection) {
            const BusyCursor busy;
            // Runs while the BusyCursor above is alive, which ends with the callback.
            EraseModeEntities(selection, {.keepForRecall = false});
        });
    }
};

}  // namespace

void RegisterErase3d() { RegisterState<Erase3dState>(StateId::Erase3d); }

}  // namespace zk
