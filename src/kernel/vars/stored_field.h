// One row of a layout: where a variable lies in a stored area, and how it gets there and back.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "geometry/point.h"
#include "kernel/records/address.h"

namespace zk {

// A row refers to the variable that it was made from and must not outlive it.
struct StoredField {
    std::size_t offset = 0;
    std::size_t size = 0;
    std::function<void(std::span<std::byte>)> write;  // both are handed the field's own bytes
    std::function<void(std::span<const std::byte>)> read;
    std::byte mask{0xFF};  // the bits of each byte that are the field's
    bool isAddress = false;
};

using Layout = std::vector<StoredField>;

// Fields that lie beyond the end of the area are passed over.
void WriteFields(const Layout& layout, std::span<std::byte> area);
void ReadFields(const Layout& layout, std::span<const std::byte> area);

// What a stored value must satisfy.
inline constexpr auto Anything = [](const auto&) { return true; };
inline constexpr auto Positive = [](double value) { return value > 0; };
inline constexpr auto NonZero = [](double value) { return value != 0; };
constexpr auto AtLeast(auto low) {
    return [=](auto value) { return value >= low; };
}
constexpr auto AtMost(auto high) {
    return [=](auto value) { return value <= high; };
}
constexpr auto Between(auto low, auto high) {
    return [=](auto value) { return value >= low && value <= high; };
}
constexpr auto UpTo(auto last) { return Between(decltype(last){}, last); }
constexpr auto OneOf(auto... choices) {
    return [=](auto value) { return ((value == choices) || ...); };
}

template <class T>
bool IsFiniteValue(const T& value) {
    if constexpr (std::is_same_v<T, double>) return std::isfinite(value);
    if constexpr (std::is_same_v<T, Point>)
        return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
    return true;
}

// A number, choice, point or record, stored as it lies in memory.
template <class T, std::predicate<T> Check>
requires std::is_trivially_copyable_v<T> StoredField Field(std::size_t offset, T& variable, Check isValid) {
    return {
        .offset = offset,
        .size = sizeof(T),
        .write = [&variable](std::span<std::byte> bytes) { std::memcpy(bytes.data(), &variable, sizeof(T)); },
        .read =
            [&variable, isValid](std::span<const std::byte> bytes) {
                T stored;
                std::memcpy(&stored, bytes.data(), sizeof(T));
                if (IsFiniteValue(stored) && isValid(stored)) variable = stored;
            },
        .isAddress = std::is_same_v<T, lgl_addr>,
    };
}

template <class T>
StoredField Field(std::size_t offset, T& variable) {
    static_assert(!std::is_enum_v<T>, "say which choices are valid");
    return Field(offset, variable, Anything);
}

// A switch in a byte of its own, and one that shares its byte with others.
StoredField Field(std::size_t offset, bool& variable);
StoredField Bit(std::size_t offset, int bit, bool& variable);

// A length byte and up to `capacity` characters.
StoredField Text(std::size_t offset, std::string& variable, std::size_t capacity);

// Exactly `length` characters, padded with blanks.
StoredField PaddedText(std::size_t offset, std::string& variable, std::size_t length);

// The fields of a record that lies at `offset`.
Layout At(std::size_t offset, Layout layout);
Layout Join(std::initializer_list<Layout> parts);

// The elements of an array, `stride` bytes apart.
Layout Each(auto& elements, std::size_t stride, auto layoutOf) {
    Layout all;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        std::ranges::move(At(i * stride, layoutOf(elements[i])), std::back_inserter(all));
    }
    return all;
}

Layout Each(auto& values) {
    return Each(values, sizeof(values[0]), [](auto& value) { return Layout{Field(0, value)}; });
}

}  // namespace zk
