// The table of every operation: one row for each op code and each sub-code after the escapes 222, 223 and 224.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/machine/state_number.h"

namespace zk {

class MacroMachine;

struct OpRow {
    enum class Kind : std::uint8_t {
        Undefined,  // stops with error 82
        Core,       // carried out by run, within the step
        Yield,      // asks for a service state
        Command,    // starts a command of the program, setting the polygon-or-slab flag first when it is not -1
        Builtin,    // a procedure of a family that this version lacks: stops with error 82
    };

    Kind kind = Kind::Undefined;
    void (*run)(MacroMachine&) = nullptr;
    StateId state = NoState;
    std::int8_t slabFlag = -1;
};

enum class OpTable : std::uint8_t { Main, Escape222, Escape223, Escape224 };

inline constexpr std::uint8_t EscapeFirst = 222;   // the next byte selects a row of the second table
inline constexpr std::uint8_t EscapeSecond = 223;  // of the third
inline constexpr std::uint8_t EscapeThird = 224;   // of the fourth

// The rows of one table: 256, 254, 140 and 214 of them.
std::span<const OpRow> OpRows(OpTable table);

}  // namespace zk
