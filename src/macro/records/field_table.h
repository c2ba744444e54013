// A record's macro layout as a table of fields: where each lies in macro memory, where in the program's record, and
// how it is converted. One routine walks a table each way, so reading and writing cannot drift apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zk {

enum class FieldConv : std::uint8_t {
    Real,         // double, single
    Angle,        // double, single; read through SingleAngleToReal
    Point,        // three doubles, three singles
    Matrix,       // 4 x 4 doubles, 16 singles row by row
    Address,      // lgl_addr, packed in 4 bytes
    Int32As16,    // signed 32-bit, signed 16-bit
    Int16,        // signed 16-bit, signed 16-bit
    ByteAs16,     // a byte, in the low byte of two
    Int32AsByte,  // signed 32-bit, its low byte
    Byte,         // a byte, a byte
    Flag,         // a byte, a boolean written true only when the program's byte is 1
    Raw32,        // 4 bytes copied
    Text,         // ShortString of `capacity` characters, a short string of `size` bytes
};

enum class FieldWay : std::uint8_t { Both, WriteOnly };

struct MacroField {
    std::uint16_t macro;    // offset in the macro record
    std::uint16_t program;  // offset in the program record
    FieldConv conv;
    std::uint8_t count = 1;  // consecutive values of the same conversion
    FieldWay way = FieldWay::Both;
    std::uint16_t size = 0;     // of a Text: its bytes in the macro record, length byte included
    std::uint8_t capacity = 0;  // of a Text: the characters that the program's field holds
};

// Bytes of one value of the conversion, in macro memory and in the program's record.
std::size_t MacroWidth(const MacroField& field);
std::size_t ProgramWidth(const MacroField& field);

void ReadFields(std::span<const MacroField> fields, const std::byte* macro, std::byte* program);
void WriteFields(std::span<const MacroField> fields, const std::byte* program, std::byte* macro);

// The fields of a text: the macro's short string is cut to size - 1 characters, and to the program's capacity.
constexpr MacroField TextField(std::uint16_t macro, std::uint16_t program, std::uint16_t size, std::uint8_t capacity) {
    return {macro, program, FieldConv::Text, 1, FieldWay::Both, size, capacity};
}

}  // namespace zk
