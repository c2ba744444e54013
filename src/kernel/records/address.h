// Where a record lies in a drawing's store.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace zk {

#pragma pack(push, 1)
// The page and byte offset of a record's first block. The default is nil.
struct lgl_addr {
    std::int32_t page = -1;
    std::int32_t offset = 0;

    // All zeros is nil too, so that zero-filled records start without links.
    constexpr explicit operator bool() const { return page != -1 && (page != 0 || offset != 0); }
    constexpr auto operator<=>(const lgl_addr&) const = default;
};

// The two ends of a doubly linked chain of records.
struct ChainEnds {
    lgl_addr first;
    lgl_addr last;

    constexpr bool empty() const { return !first; }
    constexpr bool operator==(const ChainEnds&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(lgl_addr) == 8 && sizeof(ChainEnds) == 16);

}  // namespace zk

template <>
struct std::hash<zk::lgl_addr> {
    std::size_t operator()(zk::lgl_addr address) const noexcept {
        return static_cast<std::size_t>(address.page) << 13 ^ static_cast<std::size_t>(address.offset);
    }
};
