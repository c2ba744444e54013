// The time stamp that identifies an object entity, and ties together those that were added together.
#pragma once

#include <compare>
#include <cstdint>

namespace zk {

#pragma pack(push, 1)
struct Stamp {
    std::int32_t first = 0;
    std::int32_t second = 0;

    constexpr auto operator<=>(const Stamp&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(Stamp) == 8);

inline constexpr Stamp EmptyStamp{-1, 0};

}  // namespace zk
