/*
 * Binds each selection state id to the class that runs it and the type of argument it takes. The
 * sets id alone decides at run time: started with nothing it gives the sets command, started with
 * a ClipboardSelectArgs pointer the clipboard selection.
 */
#include "engine/selection/register.h"

#include "engine/machine/state_table.h"
#include "engine/selection/clipboard_selection.h"
#include "engine/selection/mask_state.h"
#include "engine/selection/selection_state.h"
#include "engine/selection/sets_state.h"

namespace zk {

void RegisterSelection() {
    for (const StateId id : {StateId::Select, StateId::SelectWithMessage, StateId::SelectFull}) {
        RegisterState<EntitySelectionState, SelectArgs>(id);
    }
    RegisterState<SelectionMaskState, MaskArgs>(StateId::SelectionMask);
    RegisterState(StateId::SelectionSets, [](const std::any& args) -> std::unique_ptr<State> {
        if (!args.has_value()) return std::make_unique<SelectionSetsState>();
        return std::make_unique<ClipboardSelectionState>(*std::any_cast<ClipboardSelectArgs*>(args));
    });
}

}  // namespace zk
