// The built-ins through which a macro reads, adds, changes, deletes, draws and walks the entities of the drawing:
// entity addresses, search modes, the sixteen selection sets and their names, groups, highlighting and the clock.
#pragma once

namespace zk {

class MacroMachine;

// Settings of this family, read from the program's settings when the macros are registered.
struct EntityAccessSettings {
    // The nearest-entity search of a mode of one layer looks at every layer that is on, with the same lock filter.
    bool oldEntNear = true;
};
EntityAccessSettings& MacroEntityAccessSettings();
void ReadEntityAccessSettings();

void MacroIsNil(MacroMachine& m);            // 199
void MacroSetNil(MacroMachine& m);           // 202
void MacroSplitAddress(MacroMachine& m);     // 183
void MacroJoinAddress(MacroMachine& m);      // 184
void MacroModeInit(MacroMachine& m);         // 188
void MacroModeInit1(MacroMachine& m);        // 189
void MacroModeLayers(MacroMachine& m);       // 190
void MacroModeLocked(MacroMachine& m);       // 237
void MacroModeStop(MacroMachine& m);         // 191
void MacroModeOneLayer(MacroMachine& m);     // 192
void MacroModeBox(MacroMachine& m);          // 193
void MacroModeFence(MacroMachine& m);        // 222/171
void MacroModeKind(MacroMachine& m);         // 194
void MacroModeChain(MacroMachine& m);        // 195
void MacroModeGroup(MacroMachine& m);        // 196
void MacroModeSymbol(MacroMachine& m);       // 198
void MacroModeSet(MacroMachine& m);          // 197
void MacroModeAttribute(MacroMachine& m);    // 225
void MacroModeIgnore(MacroMachine& m);       // 222/224
void MacroEntFirst(MacroMachine& m);         // 185
void MacroEntNext(MacroMachine& m);          // 186
void MacroEntGet(MacroMachine& m);           // 187
void MacroEntDraw(MacroMachine& m);          // 130
void MacroEntInit(MacroMachine& m);          // 222/56
void MacroEntCopy(MacroMachine& m);          // 222/57
void MacroEntDel(MacroMachine& m);           // 131
void MacroEntUpdate(MacroMachine& m);        // 129
void MacroEntUpdateLocked(MacroMachine& m);  // 223/54
void MacroEntNear(MacroMachine& m);          // 166
void MacroStopGroup(MacroMachine& m);        // 168
void MacroEntExtent(MacroMachine& m);        // 222/73
void MacroEntSetUnused(MacroMachine& m);     // 222/222
void MacroEntRelink(MacroMachine& m);        // 222/223
void MacroCalcText(MacroMachine& m);         // 222/237
void MacroDimensionText(MacroMachine& m);    // 223/128
void MacroCalcDimension(MacroMachine& m);    // 222/238
void MacroEntInCircle(MacroMachine& m);      // 228
void MacroHilite(MacroMachine& m);           // 222/247
void MacroUnhiliteAll(MacroMachine& m);      // 222/248
void MacroSetClear(MacroMachine& m);         // 216
void MacroSetAdd(MacroMachine& m);           // 217
void MacroSetDel(MacroMachine& m);           // 218
void MacroSetMember(MacroMachine& m);        // 219
void MacroSetLength(MacroMachine& m);        // 220
void MacroSetDelAll(MacroMachine& m);        // 227
void MacroEntGroup(MacroMachine& m);         // 213
void MacroGetSetName(MacroMachine& m);       // 222/140
void MacroSetSetName(MacroMachine& m);       // 222/141
void MacroReadClock(MacroMachine& m);        // 222/239

}  // namespace zk
