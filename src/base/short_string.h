// The fixed-size text field of stored records. Working code uses std::string.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zk {

// A length byte and N characters. Longer texts are cut, and a damaged length never reads past the field.
template <std::size_t N>
class ShortString {
    static_assert(N >= 1 && N <= 255);

public:
    static constexpr std::size_t Capacity = N;

    constexpr ShortString() = default;
    constexpr ShortString(std::string_view text) : length_(static_cast<std::uint8_t>(std::min(text.size(), N))) {
        std::copy_n(text.begin(), length_, chars_.begin());
    }
    constexpr ShortString(const char* text) : ShortString(std::string_view(text)) {}
    constexpr ShortString(const std::string& text) : ShortString(std::string_view(text)) {}

    constexpr std::size_t size() const { return std::min<std::size_t>(length_, N); }
    constexpr bool empty() const { return length_ == 0; }
    constexpr std::string_view view() const { return {chars_.data(), size()}; }
    std::string str() const { return std::string(view()); }
    constexpr operator std::string_view() const { return view(); }

    constexpr bool operator==(const ShortString& other) const { return view() == other.view(); }
    template <std::convertible_to<std::string_view> Text>
    constexpr bool operator==(const Text& other) const {
        return view() == std::string_view(other);
    }

private:
    std::uint8_t length_ = 0;
    std::array<char, N> chars_{};
};

static_assert(sizeof(ShortString<80>) == 81 && alignof(ShortString<80>) == 1);
static_assert(std::is_trivially_copyable_v<ShortString<80>>);

}  // namespace zk
