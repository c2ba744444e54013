// The unit in which a drawing store hands out space.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "kernel/records/address.h"

namespace zk {

inline constexpr int BlockSize = 64;
inline constexpr int BlockDataSize = 56;
inline constexpr int BlocksPerPage = 128;
inline constexpr int PageSize = BlockSize * BlocksPerPage;

// A stored count of records, made safe to count on from. No store holds that many, so only damage is changed.
constexpr std::int32_t PlausibleCount(std::int32_t stored) { return std::clamp(stored, 0, 1 << 30); }

template <class T>
concept Storable = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

template <Storable T>
std::span<const std::byte, sizeof(T)> BytesOf(const T& value) {
    return std::as_bytes(std::span<const T, 1>(&value, 1));
}

template <Storable T>
std::span<std::byte, sizeof(T)> WritableBytesOf(T& value) {
    return std::as_writable_bytes(std::span<T, 1>(&value, 1));
}

struct Block {
    lgl_addr next;  // nil at the end of the chain
    std::array<std::byte, BlockDataSize> data{};

    // Positions count from the start of the block, so the data lie at 8 to 63.
    template <Storable T>
    T Get(std::size_t position) const {
        assert(position + sizeof(T) <= BlockSize);
        T value;
        std::memcpy(static_cast<void*>(&value), BytesOf(*this).data() + position, sizeof(T));
        return value;
    }

    template <Storable T>
    void Put(std::size_t position, const T& value) {
        assert(position + sizeof(T) <= BlockSize);
        std::memcpy(WritableBytesOf(*this).data() + position, &value, sizeof(T));
    }
};

static_assert(sizeof(Block) == BlockSize && alignof(Block) == 1);

}  // namespace zk
