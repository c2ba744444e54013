// Writes the test macros: instructions and their operands as the machine reads them, little-endian and unaligned.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "macro/memory/macro_memory.h"

namespace zk::test {

// Bytes of code, or of a stack as it should be.
struct Code {
    std::string bytes;

    template <class T>
    Code& Raw(T value) {
        char raw[sizeof value];
        std::memcpy(raw, &value, sizeof value);
        bytes.append(raw, sizeof value);
        return *this;
    }
    Code& B(int value) { return Raw(static_cast<std::uint8_t>(value)); }
    Code& W(int value) { return Raw(static_cast<std::int16_t>(value)); }
    Code& L(std::int32_t value) { return Raw(value); }
    Code& R(float value) { return Raw(value); }
    Code& A(MacroAddr value) { return Raw(value); }

    friend Code operator+(Code a, const Code& b) {
        a.bytes += b.bytes;
        return a;
    }
};

inline Code Op(int op) { return Code{}.B(op); }
inline Code Op(int escape, int sub) { return Code{}.B(escape).B(sub); }
inline Code Int(int v) { return Op(60).W(v); }
inline Code Real(float v) { return Op(61).R(v); }
inline Code Long(std::int32_t v) { return Op(62).L(v); }
inline Code Byte(int v) { return Op(63).B(v); }
inline Code Addr(MacroAddr v) { return Op(64).A(v); }
inline Code End() { return Op(66); }
// A string argument: the two bounds of the variable, then its address.
inline Code StringArg(MacroAddr address, int capacity) { return Int(capacity) + Int(0) + Addr(address); }

inline constexpr MacroAddr CodeStart = 0x100;
inline constexpr MacroAddr StackBase = 0x40000;

// The file of a compiled macro: its header, then the code at CodeStart.
inline std::string MacroFile(const Code& code, int format = -1) {
    Code header;
    header.W(format).W(0).A(CodeStart).A(StackBase);
    std::string file = header.bytes;
    file.resize(CodeStart, '\0');
    return file + code.bytes;
}

// Lays bytes into a macro file at an address of its memory, lengthening it with zeros where needed.
inline std::string WithData(std::string file, MacroAddr address, const std::string& bytes) {
    if (file.size() < address + bytes.size()) {
        file.resize(address + bytes.size(), '\0');
    }
    file.replace(address, bytes.size(), bytes);
    return file;
}

}  // namespace zk::test
