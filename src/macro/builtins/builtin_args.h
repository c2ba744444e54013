// Taking the arguments of a built-in off the macro's stack, and writing its record variables back.
#pragma once

#include <string>

#include "geometry/point.h"
#include "kernel/model/pipe/draw_mode.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"
#include "macro/memory/macro_memory.h"

namespace zk {

class MacroMachine;

// A string argument: the string's address on top, the two bounds of its variable beneath.
struct StringArgument {
    MacroAddr address = 0;
    int capacity = 0;  // characters; the bounds of a broken variable may give less than none
    int high = 0;      // the second bound word on its own
};
StringArgument PopStringArgument(MacroMachine& m);
// The text of a string argument, at most its capacity long.
std::string ReadString(MacroMachine& m, const StringArgument& arg);
// Writes the text into the variable, cut to what the variable holds.
void WriteString(MacroMachine& m, const StringArgument& arg, std::string_view text);

// An entity variable: its address, and the record that it stands for.
struct EntityVar {
    MacroAddr address = 0;
    TEntityRec ent;
};
EntityVar PopEntity(MacroMachine& m);
void PutBack(MacroMachine& m, const EntityVar& var);

// A mode variable. One that names a scan or a fence that cannot be reads as a fresh mode of the current layer.
struct ModeVar {
    MacroAddr address = 0;
    TModeRec mode;
};
ModeVar PopMode(MacroMachine& m);
void PutBack(MacroMachine& m, const ModeVar& var);

Point PopPoint(MacroMachine& m);

// The draw mode of a number that a macro gives; a number that stands for no mode draws.
DrawMode DrawModeFromMacro(int number);

}  // namespace zk
