#include "macro/records/field_table.h"

#include <algorithm>
#include <cstring>

#include "kernel/records/address.h"
#include "macro/memory/macro_memory.h"
#include "macro/records/macro_values.h"
#include "macro/records/unaligned.h"

namespace zk {
namespace {

// Either way a text is cut to the shorter of the two fields; neither length byte is trusted beyond its field.
void CopyText(const MacroField& field, const std::byte* from, std::byte* to) {
    const std::size_t length = std::min<std::size_t>({LoadAt<std::uint8_t>(from), field.size - 1u, field.capacity});
    StoreAt(to, static_cast<std::uint8_t>(length));
    std::memcpy(to + 1, from + 1, length);
}

void ReadOne(FieldConv conv, const MacroField& field, const std::byte* from, std::byte* to) {
    switch (conv) {
    case FieldConv::Real: StoreAt(to, SingleToReal(LoadAt<float>(from))); return;
    case FieldConv::Angle: StoreAt(to, SingleAngleToReal(LoadAt<float>(from))); return;
    case FieldConv::Point: StoreAt(to, SinglePntToPnt(LoadAt<SinglePoint>(from))); return;
    case FieldConv::Matrix: StoreAt(to, SingleToMatrix(LoadAt<SingleMatrix>(from))); return;
    case FieldConv::Address: StoreAt(to, UnpackAddress(LoadAt<std::uint32_t>(from))); return;
    case FieldConv::Int32As16: StoreAt(to, std::int32_t{LoadAt<std::int16_t>(from)}); return;
    case FieldConv::Int16: StoreAt(to, LoadAt<std::int16_t>(from)); return;
    case FieldConv::ByteAs16: StoreAt(to, static_cast<std::uint8_t>(LoadAt<std::int16_t>(from))); return;
    case FieldConv::Int32AsByte: StoreAt(to, std::int32_t{LoadAt<std::uint8_t>(from)}); return;
    case FieldConv::Byte:
    case FieldConv::Flag: StoreAt(to, LoadAt<std::uint8_t>(from)); return;
    case FieldConv::Raw32: std::memcpy(to, from, 4); return;
    case FieldConv::Text: CopyText(field, from, to); return;
    }
}

void WriteOne(FieldConv conv, const MacroField& field, const std::byte* from, std::byte* to) {
    switch (conv) {
    case FieldConv::Real:
    case FieldConv::Angle: StoreAt(to, NarrowOrZero(LoadAt<double>(from))); return;
    case FieldConv::Point: StoreAt(to, PntToSinglePnt(LoadAt<Point>(from))); return;
    case FieldConv::Matrix: StoreAt(to, MatrixToSingle(LoadAt<Matrix>(from))); return;
    case FieldConv::Address: StoreAt(to, PackAddress(LoadAt<lgl_addr>(from))); return;
    case FieldConv::Int32As16: StoreAt(to, static_cast<std::int16_t>(LoadAt<std::int32_t>(from))); return;
    case FieldConv::Int16: StoreAt(to, LoadAt<std::int16_t>(from)); return;
    case FieldConv::ByteAs16: StoreAt(to, std::int16_t{LoadAt<std::uint8_t>(from)}); return;
    case FieldConv::Int32AsByte: StoreAt(to, static_cast<std::uint8_t>(LoadAt<std::int32_t>(from))); return;
    case FieldConv::Byte: StoreAt(to, LoadAt<std::uint8_t>(from)); return;
    case FieldConv::Flag: StoreAt(to, static_cast<std::uint8_t>(LoadAt<std::uint8_t>(from) == 1 ? 1 : 0)); return;
    case FieldConv::Raw32: std::memcpy(to, from, 4); return;
    case FieldConv::Text: CopyText(field, from, to); return;
    }
}

}  // namespace

std::size_t MacroWidth(const MacroField& field) {
    switch (field.conv) {
    case FieldConv::Real:
    case FieldConv::Angle:
    case FieldConv::Address:
    case FieldConv::Raw32: return 4;
    case FieldConv::Point: return 12;
    case FieldConv::Matrix: return 64;
    case FieldConv::Int32As16:
    case FieldConv::Int16:
    case FieldConv::ByteAs16: return 2;
    case FieldConv::Int32AsByte:
    case FieldConv::Byte:
    case FieldConv::Flag: return 1;
    case FieldConv::Text: return field.size;
    }
    return 0;
}

std::size_t ProgramWidth(const MacroField& field) {
    switch (field.conv) {
    case FieldConv::Real:
    case FieldConv::Angle:
    case FieldConv::Address: return 8;
    case FieldConv::Point: return sizeof(Point);
    case FieldConv::Matrix: return sizeof(Matrix);
    case FieldConv::Int32As16:
    case FieldConv::Int32AsByte:
    case FieldConv::Raw32: return 4;
    case FieldConv::Int16: return 2;
    case FieldConv::ByteAs16:
    case FieldConv::Byte:
    case FieldConv::Flag: return 1;
    case FieldConv::Text: return field.capacity + 1u;
    }
    return 0;
}

void ReadFields(std::span<const MacroField> fields, const std::byte* macro, std::byte* program) {
    for (const MacroField& field : fields) {
        if (field.way == FieldWay::WriteOnly) {
            continue;
        }
        for (unsigned i = 0; i < field.count; ++i) {
            ReadOne(field.conv, field, macro + field.macro + i * MacroWidth(field),
                    program + field.program + i * ProgramWidth(field));
        }
    }
}

void WriteFields(std::span<const MacroField> fields, const std::byte* program, std::byte* macro) {
    for (const MacroField& field : fields) {
        for (unsigned i = 0; i < field.count; ++i) {
            WriteOne(field.conv, field, program + field.program + i * ProgramWidth(field),
                     macro + field.macro + i * MacroWidth(field));
        }
    }
}

}  // namespace zk
