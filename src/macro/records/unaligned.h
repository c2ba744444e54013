// Values at any byte of a macro's record or buffer, where nothing says that they are aligned for their type.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace zk {

template <class T>
requires std::is_trivially_copyable_v<T> T LoadAt(const std::byte* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
requires std::is_trivially_copyable_v<T>
void StoreAt(std::byte* at, T value) { std::memcpy(at, &value, sizeof value); }

}  // namespace zk
