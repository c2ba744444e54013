// The built-ins that create, find, walk, name, switch, lock, clear and delete the layers of the current drawing.
#pragma once

namespace zk {

// The functions share one signature because arguments and results travel on the machine's stack or
// through macro variables. A macro walks the layers by taking the address from MacroLayerFirst and
// passing it to MacroLayerNext until MacroLayerIsNil answers true. An address that does not read
// as a layer is dealt with by each function on its own.
class MacroMachine;

void MacroLayerCount(MacroMachine& m);       // 222/12
void MacroLayerFirst(MacroMachine& m);       // 210
void MacroLayerNext(MacroMachine& m);        // 212
void MacroLayerIsNil(MacroMachine& m);       // 211
void MacroLayerCurrent(MacroMachine& m);     // 204
void MacroLayerSetCurrent(MacroMachine& m);  // 203
void MacroLayerIsOn(MacroMachine& m);        // 209
void MacroLayerIsLocked(MacroMachine& m);    // 235
void MacroLayerLock(MacroMachine& m);        // 234
void MacroLayerSwitch(MacroMachine& m);      // 222/59
void MacroLayerName(MacroMachine& m);        // 205
void MacroLayerRename(MacroMachine& m);      // 206
void MacroLayerFullName(MacroMachine& m);    // 223/124
void MacroLayerFind(MacroMachine& m);        // 222/23
void MacroLayerFindFull(MacroMachine& m);    // 223/125
void MacroLayerCreate(MacroMachine& m);      // 222/24
void MacroLayerNew(MacroMachine& m);         // 222/41
void MacroLayerDelete(MacroMachine& m);      // 222/42
void MacroLayerClear(MacroMachine& m);       // 222/43
void MacroLayerExtents(MacroMachine& m);     // 223/53

}  // namespace zk
