// The argument stack of a compiled macro: a range of its memory that grows upward from the base.
#pragma once

#include <cstddef>
#include <cstdint>

#include "macro/memory/macro_memory.h"

namespace zk {

// A push checks only that the pointer is below the limit, and a pop only that it is above the base, whatever the
// size of the item: the layout of a stack item is the macro's affair. A failed check raises 76 or 77 on the memory,
// moves nothing, and a typed pop then yields 0.
class MacroStack {
public:
    explicit MacroStack(MacroMemory& memory) : memory_(&memory) {}

    void Reset(MacroAddr base) {
        base_ = base;
        pointer_ = base;
        limit_ = MacroMemory::CodeLimit;
    }

    MacroAddr Base() const { return base_; }
    MacroAddr Pointer() const { return pointer_; }
    MacroAddr Limit() const { return limit_; }
    // Moves the pointer unchecked, as frames are dropped.
    void SetPointer(MacroAddr pointer) { pointer_ = pointer; }
    // Reserves n bytes, or drops -n: a pointer that would pass the limit raises 76 and stays.
    bool Move(int n);

    bool PushBlock(const void* source, std::size_t n);
    bool PopBlock(void* dest, std::size_t n);
    // Pushes n bytes of memory from address, and pops n bytes to it.
    bool PushFrom(MacroAddr address, std::size_t n);
    bool PopTo(MacroAddr address, std::size_t n);

    void PushInt(std::int16_t value) { PushBlock(&value, sizeof value); }
    void PushLong(std::int32_t value) { PushBlock(&value, sizeof value); }
    void PushReal(double value);
    void PushBool(bool value) { PushByte(value ? 1 : 0); }
    void PushByte(std::uint8_t value) { PushBlock(&value, sizeof value); }
    void PushAddr(MacroAddr value) { PushBlock(&value, sizeof value); }
    void PushEntAddr(lgl_addr value) { PushAddr(PackAddress(value)); }
    // What a service state leaves for the macro: 1 when the user answered (result code 2), else 0.
    void MacroPushAnswer(int resultCode) { PushInt(resultCode == 2 ? 1 : 0); }

    std::int16_t PopInt() { return Pop<std::int16_t>(); }
    std::int32_t PopLong() { return Pop<std::int32_t>(); }
    double PopReal() { return Pop<float>(); }
    bool PopBool() { return (PopByte() & 1) != 0; }
    std::uint8_t PopByte() { return Pop<std::uint8_t>(); }
    MacroAddr PopAddr() { return Pop<MacroAddr>(); }
    lgl_addr PopEntAddr() { return UnpackAddress(PopAddr()); }

private:
    template <class T>
    T Pop() {
        T value{};
        PopBlock(&value, sizeof value);
        return value;
    }

    MacroMemory* memory_;
    MacroAddr base_ = 0;
    MacroAddr pointer_ = 0;
    MacroAddr limit_ = MacroMemory::CodeLimit;
};

}  // namespace zk
