// The settings that macros read and change by number: fields of the current layer (0 to 13), of the drawing's
// variables and of the drag display. docs/macros.md lists them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "kernel/records/drawing.h"
#include "kernel/records/layer.h"

namespace zk {

class MacroMachine;

enum class SysVarKind {
    Integer,     // a 16-bit integer to the macro
    Real,        // a single
    Boolean,     // one byte
    Address,     // a packed address
    Point,       // three singles
    ThreeState,  // a setting of 0, 1 or 2, seen as a boolean: true when not 0; true stores 2
    None,        // defined, but moves no bytes
};

inline constexpr int LastSysVar = 193;
inline constexpr int LastLayerSysVar = 13;

// A buffer holds every kind.
using SysVarBuffer = std::array<std::byte, 12>;

// The kind of a number, or none for a number that is not defined.
std::optional<SysVarKind> SysVarKindOf(int number);
// Bytes of the macro's value.
std::size_t SysVarSize(SysVarKind kind);

// Copies one variable between the program and the buffer, which holds the macro's value. The layer is the current
// layer's record, which the numbers up to 13 read and write. False for a number that is not defined.
bool SysVarTransfer(int number, SysVarBuffer& buffer, TLayerRec& layer, bool toProgram, Drawing& drawing);

// Op 44 reads a variable onto the stack, op 45 pops one into it. An undefined number, or a size beyond the buffer,
// stops the macro with 1322.
void SysVarGet(MacroMachine& machine);
void SysVarSet(MacroMachine& machine);

}  // namespace zk
