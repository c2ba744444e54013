// A colour by its red, green and blue parts.
#pragma once

#include <cstdint>

namespace zk {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr bool operator==(const Rgb&) const = default;
};

}  // namespace zk
