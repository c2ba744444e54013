/*
 * Fills the hook through which the engine asks for a palette colour with the shared dialog, after
 * clearing the widget hooks; a failed pick gives no value.
 */
#include "widgets/register.h"

#include "engine/hooks.h"
#include "widgets/dialogs/colour_dialog.h"
#include "widgets/file_name_state.h"
#include "widgets/hooks.h"

namespace zk {

WidgetHooks& GetWidgetHooks() {
    static WidgetHooks hooks;
    return hooks;
}

void RegisterWidgets() {
    GetWidgetHooks() = {};
    RegisterFileNameState();
    EngineHooks().pickColour = [](int colour) -> std::optional<int> {
        std::int32_t chosen = colour;
        if (!PickColor(ColourMode::PaletteIndex, chosen)) return std::nullopt;
        return chosen;
    };
}

}  // namespace zk
