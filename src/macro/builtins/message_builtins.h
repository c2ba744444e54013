// The built-ins that talk to the user: the message, error and title lines, the function-key labels, message boxes, a
// pause, pending keys, the key buffer and the queue of macros that run next.
#pragma once

#include <chrono>

#include "engine/menu/function_keys.h"

namespace zk {

class MacroMachine;

// Any other number is the normal look.
KeyLook LookOf(int type);

void MacroMessageNumber(MacroMachine& m);   // 222/9
void MacroErrorNumber(MacroMachine& m);     // 222/8
void MacroTitleNumber(MacroMachine& m);     // 222/7
void MacroMessageText(MacroMachine& m);     // 97
void MacroErrorText(MacroMachine& m);       // 98
void MacroTitleText(MacroMachine& m);       // 173
void MacroShowText(MacroMachine& m);        // 245
void MacroAsk(MacroMachine& m);             // 246
void MacroKeyLabel(MacroMachine& m);        // 222/4
void MacroKeyCaption(MacroMachine& m);      // 127
void MacroKeyToggle(MacroMachine& m);       // 222/5
void MacroKeyLook(MacroMachine& m);         // 223/121
void MacroKeyLabelSwitch(MacroMachine& m);  // 222/6
void MacroKeyHint(MacroMachine& m);         // 222/180
void MacroGetKeyCaption(MacroMachine& m);   // 222/241
void MacroKeyPressed(MacroMachine& m);      // 146
void MacroPause(MacroMachine& m);           // 148
void MacroPushKey(MacroMachine& m);         // 223/73
void MacroQueueClear(MacroMachine& m);      // 223/70
void MacroQueueAdd(MacroMachine& m);        // 223/71
void MacroQueueTake(MacroMachine& m);       // 223/72

// The pause of macros and libraries, in units of 1.82 seconds; what is not finite, or below 0, is none. The windows
// stay painted meanwhile.
std::chrono::milliseconds PauseLength(double units);
// A library's: a break ends it and is handed on, for the library's own check to see.
void PauseKeepingPainted(double units);

}  // namespace zk
