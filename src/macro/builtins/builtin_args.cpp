/*
 * Pops a built-in's arguments off the macro's stack as C++ values and writes changed records back
 * to macro memory. A popped variable keeps its macro address beside its record, so PutBack can
 * store the record after the stack has moved on.
 */
#include "macro/builtins/builtin_args.h"

#include <algorithm>

#include "kernel/records/drawing.h"
#include "macro/machine/macro_machine.h"
#include "macro/records/macro_records.h"

namespace zk {

// Bounds 0 and 80 give a capacity of 80; bounds 5 and 2 give -3, which ReadString and WriteString
// treat as no room.
StringArgument PopStringArgument(MacroMachine& m) {
    const MacroAddr address = m.Stack().PopAddr();
    const int first = m.Stack().PopInt();
    const int second = m.Stack().PopInt();
    return {address, second - first, second};
}

std::string ReadString(MacroMachine& m, const StringArgument& arg) {
    // A negative capacity cast straight to std::size_t would become a huge length.
    return m.Memory().MacroGetStr(arg.address, static_cast<std::size_t>(std::max(arg.capacity, 0)));
}

void WriteString(MacroMachine& m, const StringArgument& arg, std::string_view text) {
    const auto room = static_cast<std::size_t>(std::clamp(arg.capacity, 0, 255));
    m.Memory().PutStr(arg.address, text.substr(0, std::min(text.size(), room)));
}

EntityVar PopEntity(MacroMachine& m) {
    const MacroAddr address = m.Stack().PopAddr();
    return {address, MacroGetEnt(m.Memory(), address, CurrentDrawing()).ent};
}

void PutBack(MacroMachine& m, const EntityVar& var) { MacroPutEnt(m.Memory(), var.address, var.ent); }

ModeVar PopMode(MacroMachine& m) {
    const MacroAddr address = m.Stack().PopAddr();
    auto mode = MacroGetMode(m.Memory(), address, CurrentDrawing());
    return {address, mode ? std::move(*mode) : mode_init(CurrentDrawing())};
}

void PutBack(MacroMachine& m, const ModeVar& var) { MacroPutMode(m.Memory(), var.address, var.mode); }

Point PopPoint(MacroMachine& m) { return MacroGetPnt(m.Memory(), m.Stack().PopAddr()); }

DrawMode DrawModeFromMacro(int number) {
    using enum DrawMode;
    for (const DrawMode mode : {RebuildText, Unlisted, Drag, Erase, Draw, Images}) {
        // Matches the plain mode or its solid-arcs form, and the number is returned as given, so
        // that form is kept.
        if (number == static_cast<int>(mode) || number == static_cast<int>(WithSolidArcs(mode))) {
            return DrawMode{number};
        }
    }
    return Draw;
}

}  // namespace zk
