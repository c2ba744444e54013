// What the commands of one drawing tell each other and the windows.
#pragma once

#include "engine/machine/state_number.h"
#include "kernel/records/drawing.h"

namespace zk {

// A drawing's slot.
struct CommandFlags {
    bool commandActive = false;    // a command is in progress, so a double click is no more than two clicks
    bool inputFlag = true;         // prompts for points pass keys that are not theirs on as quick commands
    bool messagesOff = false;      // numbered messages are not shown
    bool pickInputActive = false;  // a selection is being picked, and the grid may not pull the cursor
    bool pointPrompt = false;      // a prompt for a point is waiting
    bool browserInserts = true;    // a click in the symbol browser inserts the symbol
    bool setsKeyOff = false;       // a prompt for a point does not open the selection sets
    bool menu3D = false;           // the 3D menu stands in for the root menu
};

inline CommandFlags& Flags(Drawing& drawing = CurrentDrawing()) { return drawing.Get<CommandFlags>(); }

inline bool CommandActive() { return Flags().commandActive; }
inline bool GetInputFlag() { return Flags().inputFlag; }
inline void SetInputFlag(bool on) { Flags().inputFlag = on; }

// After a state has run: shows its page of the context toolbar, and notes whether a command is in progress.
void StateContextToolbar(Drawing& drawing, StateId state);

}  // namespace zk
