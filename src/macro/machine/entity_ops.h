// The built-ins that change the drawing through an entity variable of the macro.
#pragma once

namespace zk {

class MacroMachine;

// Op 178: adds the entity of the variable to the current layer with the current style, and writes it back with its
// address. A text takes the drawing's text weight in place of the style's.
void MacroAddEnt(MacroMachine& machine);

}  // namespace zk
