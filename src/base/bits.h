// Single bits of a word or a byte, and a set of small numbers. Bit numbers are taken modulo 32.
#pragma once

#include <bit>
#include <bitset>
#include <concepts>
#include <cstdint>

namespace zk {

constexpr std::uint32_t BitMask(int bit) { return 1U << (bit & 31); }

template <std::integral T>
[[nodiscard]] constexpr T bitset(T value, int bit) {
    return static_cast<T>(value | BitMask(bit));
}

template <std::integral T>
[[nodiscard]] constexpr T bitclear(T value, int bit) {
    return static_cast<T>(value & ~BitMask(bit));
}

constexpr bool bittest(std::uint32_t value, int bit) { return (value & BitMask(bit)) != 0; }

constexpr bool bitall(std::uint32_t value, std::uint32_t mask) { return (value & mask) == mask; }

// The lowest bit that is set; 0 when none is.
constexpr int bitfirst(std::uint32_t value) { return value == 0 ? 0 : std::countr_zero(value); }

// Numbers outside 0 to 255 are never members.
class Set256 {
public:
    void Clear() { members_.reset(); }
    void Add(int number) {
        if (CanHold(number)) members_.set(number);
    }
    bool Test(int number) const { return CanHold(number) && members_.test(number); }

    bool operator==(const Set256&) const = default;

private:
    static constexpr int Size = 256;
    static constexpr bool CanHold(int number) { return number >= 0 && number < Size; }

    std::bitset<Size> members_;
};

}  // namespace zk
