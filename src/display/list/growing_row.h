// A row of plain values that grows in place where the heap has room after it, for the display list's largest rows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace zk {

// What std::vector does for the rows, but grown by the heap's realloc, which extends a block where it lies when the
// room after it is free, and moves a large one by remapping its pages, where a vector copies every element at every
// doubling. Only types that are copied as bytes are held, so that moving them is moving their bytes.
template <class T>
class GrowingRow {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(alignof(T) <= alignof(std::max_align_t), "the heap's blocks are aligned no further");

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    GrowingRow() = default;
    GrowingRow(std::initializer_list<T> values) { append(values.begin(), values.end()); }
    GrowingRow(const GrowingRow& other) { append(other.begin(), other.end()); }
    GrowingRow(GrowingRow&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    GrowingRow& operator=(const GrowingRow& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    GrowingRow& operator=(GrowingRow&& other) noexcept {
        GrowingRow taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~GrowingRow() { std::free(data_); }

    void swap(GrowingRow& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }
    friend void swap(GrowingRow& a, GrowingRow& b) noexcept { a.swap(b); }

    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }

    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

    T& operator[](std::size_t index) { return data_[index]; }
    const T& operator[](std::size_t index) const { return data_[index]; }
    T& front() { return data_[0]; }
    const T& front() const { return data_[0]; }
    T& back() { return data_[size_ - 1]; }
    const T& back() const { return data_[size_ - 1]; }

    void push_back(const T& value) { emplace_back(value); }
    template <class... Arguments>
    T& emplace_back(Arguments&&... arguments) {
        if (size_ == capacity_) [[unlikely]] {
            // Made before the row moves, since it may be made from one of the row's own values.
            const T value(std::forward<Arguments>(arguments)...);
            GrowTo(std::max<std::size_t>(1, 2 * capacity_));
            return *std::construct_at(data_ + size_++, value);
        }
        return *std::construct_at(data_ + size_++, std::forward<Arguments>(arguments)...);
    }

    // Adds the values from first to last at the end, the only place where a row of these is added to.
    template <class Iterator>
    void append(Iterator first, Iterator last) {
        const auto count = static_cast<std::size_t>(std::distance(first, last));
        if (size_ + count > capacity_) {
            if constexpr (std::contiguous_iterator<Iterator>) {
                // The row's own values, which move with it.
                const T* from = std::to_address(first);
                if (count > 0 && from >= data_ && from < data_ + size_) {
                    const std::size_t offset = static_cast<std::size_t>(from - data_);
                    GrowTo(std::max(size_ + count, 2 * capacity_));
                    std::memcpy(static_cast<void*>(data_ + size_), data_ + offset, count * sizeof(T));
                    size_ += count;
                    return;
                }
            }
            GrowTo(std::max(size_ + count, 2 * capacity_));
        }
        // As bytes: a T with defaults for its members is not trivial, and would be copied one by one.
        if constexpr (std::contiguous_iterator<Iterator>) {
            if (count > 0) std::memcpy(static_cast<void*>(data_ + size_), std::to_address(first), count * sizeof(T));
        } else {
            std::uninitialized_copy(first, last, data_ + size_);
        }
        size_ += count;
    }
    template <class Iterator>
    void assign(Iterator first, Iterator last) {
        clear();
        append(first, last);
    }

    void reserve(std::size_t count) {
        if (count > capacity_) GrowTo(count);
    }
    // New values are made as T's default makes them.
    void resize(std::size_t count) {
        reserve(count);
        for (std::size_t i = size_; i < count; ++i) std::construct_at(data_ + i);
        size_ = count;
    }
    void erase(const T* first, const T* last) {
        const auto from = static_cast<std::size_t>(first - data_);
        const auto to = static_cast<std::size_t>(last - data_);
        if (to < size_) std::memmove(static_cast<void*>(data_ + from), data_ + to, (size_ - to) * sizeof(T));
        size_ -= to - from;
    }
    // Keeps the room.
    void clear() { size_ = 0; }

private:
    void GrowTo(std::size_t count) {
        void* room = std::realloc(data_, count * sizeof(T));
        if (!room) throw std::bad_alloc();
        data_ = static_cast<T*>(room);
        capacity_ = count;
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace zk
