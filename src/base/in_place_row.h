// A short row held in place, whose elements are set only as they are added.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

namespace zk {

// At most `Most` elements, where a std::array would be filled with their defaults first: for a row that a loop fills
// from the front, often with a few elements of many, that filling cost more than the loop.
template <class T, std::size_t Most>
class InPlaceRow {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    InPlaceRow() = default;
    InPlaceRow(const InPlaceRow&) = delete;
    InPlaceRow& operator=(const InPlaceRow&) = delete;

    // There must be room.
    void Add(const T& item) { Emplace(item); }
    // Formed where it stays, for an element too large to be formed elsewhere and copied. There must be room.
    template <class... Arguments>
    T& Emplace(Arguments&&... arguments) {
        return *std::construct_at(reinterpret_cast<T*>(room_) + size_++, std::forward<Arguments>(arguments)...);
    }
    bool IsFull() const { return size_ == Most; }
    bool IsEmpty() const { return size_ == 0; }
    std::span<const T> Items() const { return {std::launder(reinterpret_cast<const T*>(room_)), size_}; }
    std::span<T> Items() { return {std::launder(reinterpret_cast<T*>(room_)), size_}; }
    void Clear() { size_ = 0; }

private:
    alignas(T) std::byte room_[Most * sizeof(T)];
    std::size_t size_ = 0;
};

}  // namespace zk
