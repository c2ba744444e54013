// The built-ins that work on the macro's strings and characters, and convert between numbers and text.
#pragma once

namespace zk {

// The routines share one signature because arguments and answers travel on the machine's stack;
// the order in which each one pops is part of its contract with the macro.
class MacroMachine;

void MacroStrLength(MacroMachine& m);     // 101
void MacroStrConcat(MacroMachine& m);     // 100
void MacroStrCopySub(MacroMachine& m);    // 103
void MacroStrDelete(MacroMachine& m);     // 104
void MacroStrInsert(MacroMachine& m);     // 105
// Raises a macro error when the source does not fit, where MacroStrConcat cuts.
void MacroStrAssign(MacroMachine& m);     // 106
void MacroStrEmpty(MacroMachine& m);      // 222/48
// Pushes a boolean for equality, not an order.
void MacroStrCompare(MacroMachine& m);    // 107
// Pushes a position counted from 1, or 0.
void MacroStrSearch(MacroMachine& m);     // 108
void MacroStrPad(MacroMachine& m);        // 109
void MacroStrIncrement(MacroMachine& m);  // 110
void MacroStrCase(MacroMachine& m);       // 102
void MacroCharUpper(MacroMachine& m);     // 122
void MacroCharLower(MacroMachine& m);     // 123
void MacroCharIsUpper(MacroMachine& m);   // 124
void MacroCharIsLower(MacroMachine& m);   // 125
// The parse routines push whether the text was a number, and store the value only then.
void MacroParseInt(MacroMachine& m);      // 200
void MacroParseLong(MacroMachine& m);     // 222/123
void MacroParseReal(MacroMachine& m);     // 201
void MacroIntText(MacroMachine& m);       // 111
void MacroLongText(MacroMachine& m);      // 222/122
void MacroRealText(MacroMachine& m);      // 113
void MacroDistanceText(MacroMachine& m);  // 112
void MacroAngleText(MacroMachine& m);     // 114
void MacroRoundLong(MacroMachine& m);     // 222/120
void MacroTruncLong(MacroMachine& m);     // 222/121

}  // namespace zk
