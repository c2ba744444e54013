// Asking the processor early for memory that a loop is about to read, where that memory was written on another thread
// or has long left the cache: waiting for each line of it in turn can cost more than the loop's own work.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zk {

inline constexpr std::size_t CacheLineBytes = 64;

// Every line that the bytes lie in. Inline, as every prefetch here, since a compiler may take a call of it for one
// without effect.
[[gnu::always_inline]] inline void PrefetchBytes(const void* start, std::size_t bytes) {
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    for (std::uintptr_t line = begin & ~(CacheLineBytes - 1); line < begin + bytes; line += CacheLineBytes)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

template <class T>
[[gnu::always_inline]] inline void PrefetchRow(std::span<const T> row) {
    PrefetchBytes(row.data(), row.size_bytes());
}

// For a loop over a row too long to ask for at once: the processor keeps track of only so many lines that it waits
// for, and drops or stalls on the rest. Keeps what was asked for a reach ahead of the item that the loop is at.
template <class T>
class RowPrefetch {
public:
    RowPrefetch(std::span<const T> row, std::size_t reachBytes) : row_(row), reach_(reachBytes) { Before(0); }

    [[gnu::always_inline]] void Before(std::size_t index) {
        const std::size_t until = std::min(row_.size_bytes(), index * sizeof(T) + reach_);
        if (until <= asked_) return;
        PrefetchBytes(reinterpret_cast<const std::byte*>(row_.data()) + asked_, until - asked_);
        asked_ = until;
    }

private:
    std::span<const T> row_;
    std::size_t reach_;
    std::size_t asked_ = 0;  // bytes from the start
};

}  // namespace zk
