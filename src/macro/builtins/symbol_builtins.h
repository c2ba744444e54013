// The built-ins that walk and keep the symbol definitions of the current drawing, and the attributes of entities,
// layers, symbols and the drawing itself.
#pragma once

namespace zk {

// Arguments and answers travel on the machine's stack. The get and find routines push whether they
// succeeded and fill the macro's variable only then, apart from the symbol variable of
// MacroSymWithAttr. The routines that add or delete push nothing.
class MacroMachine;

void MacroSymFirst(MacroMachine& m);        // 223/0
void MacroSymGet(MacroMachine& m);          // 223/1
void MacroSymNext(MacroMachine& m);         // 223/2
void MacroSymAddress(MacroMachine& m);      // 223/4
void MacroSymName(MacroMachine& m);         // 223/3
void MacroSymFind(MacroMachine& m);         // 223/5
void MacroSymRefCount(MacroMachine& m);     // 223/7
void MacroSymUsed(MacroMachine& m);         // 223/11
void MacroSymMarkUsed(MacroMachine& m);     // 223/10
void MacroSymCount(MacroMachine& m);        // 223/6
// Needed after a macro has changed a symbol variable itself; adding or deleting an attribute
// stores the symbol already.
void MacroSymUpdate(MacroMachine& m);       // 223/52
void MacroSymPurge(MacroMachine& m);        // 240
void MacroSymFirstAttr(MacroMachine& m);    // 223/17
void MacroSymFindAttr(MacroMachine& m);     // 223/21
// Also fills the symbol variable when the attribute is not found, with the last symbol read.
void MacroSymWithAttr(MacroMachine& m);     // 223/15
void MacroSymAddAttr(MacroMachine& m);      // 223/16
void MacroSymDelAttr(MacroMachine& m);      // 223/39
void MacroAtrInit(MacroMachine& m);         // 223/43
void MacroAtrGet(MacroMachine& m);          // 223/18
void MacroAtrUpdate(MacroMachine& m);       // 223/29
void MacroAtrKind(MacroMachine& m);         // 223/22
void MacroAtrNext(MacroMachine& m);         // 223/19
void MacroAtrName(MacroMachine& m);         // 223/20
// Like the setters, changes only the variable; MacroAtrUpdate stores it.
void MacroAtrRename(MacroMachine& m);       // 223/30
void MacroAtrText(MacroMachine& m);         // 223/31
void MacroAtrInteger(MacroMachine& m);      // 223/26
void MacroAtrSetInteger(MacroMachine& m);   // 223/23
// One routine serves three numbers, since the value is read from the same field whatever the kind.
void MacroAtrReal(MacroMachine& m);         // 223/27, 223/32, 223/33
void MacroAtrSetReal(MacroMachine& m);      // 223/24, 223/35, 223/36
void MacroAtrString(MacroMachine& m);       // 223/28
void MacroAtrSetString(MacroMachine& m);    // 223/25
void MacroAtrPoint(MacroMachine& m);        // 223/34
void MacroAtrSetPoint(MacroMachine& m);     // 223/37
void MacroEntFirstAttr(MacroMachine& m);    // 223/41
void MacroEntFindAttr(MacroMachine& m);     // 223/42
// Does nothing, without an error, when the entity's layer is locked.
void MacroEntAddAttr(MacroMachine& m);      // 223/38
void MacroEntDelAttr(MacroMachine& m);      // 223/40
// Layers are passed by address; a bad one gives a null address here and false from the find.
void MacroLayerFirstAttr(MacroMachine& m);  // 223/49
void MacroLayerFindAttr(MacroMachine& m);   // 223/50
void MacroLayerAddAttr(MacroMachine& m);    // 223/48
void MacroLayerDelAttr(MacroMachine& m);    // 223/51
void MacroSysFirstAttr(MacroMachine& m);    // 223/45
void MacroSysFindAttr(MacroMachine& m);     // 223/46
void MacroSysAddAttr(MacroMachine& m);      // 223/44
void MacroSysDelAttr(MacroMachine& m);      // 223/47

}  // namespace zk
