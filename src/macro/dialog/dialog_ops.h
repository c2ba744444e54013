// Ops 249 to 255: the macro builds, shows, polls and frees a dialog of its own.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "macro/dialog/macro_dialog.h"
#include "macro/memory/macro_memory.h"

namespace zk {

class MacroMachine;

// The dialog of one macro session, and the variables that its events are written to.
struct MacroDialogSession {
    std::unique_ptr<MacroDialog> dialog;
    struct EventVariables {
        MacroAddr control = 0, value = 0, code = 0, flag = 0;
    };
    std::optional<EventVariables> variables;  // once op 255 has named them
    DialogEvent last;                         // what the variables last held
};

void MacroDialogCreate(MacroMachine& machine);  // 253
void MacroDialogAdd(MacroMachine& machine);     // 249
void MacroDialogGet(MacroMachine& machine);     // 250
void MacroDialogSet(MacroMachine& machine);     // 251
void MacroDialogShow(MacroMachine& machine);    // 252
void MacroDialogFree(MacroMachine& machine);    // 254
void MacroDialogEvents(MacroMachine& machine);  // 255

// How long op 255 waits for the user before the macro goes on.
inline constexpr std::chrono::milliseconds DialogEventWait{50};

}  // namespace zk
