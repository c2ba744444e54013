// Something kept for each block of the store's pages, found by the block's place in a row for its page. The edits that
// go through a drawing meet its entities a page at a time, so what they look for one after another lies side by side,
// where a table found by a hash of the address would scatter it. The rows are found through a short row for each run
// of pages, so that the first edit at the end of a large drawing makes no row of a pointer for every page before it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kernel/records/address.h"
#include "kernel/store/block.h"

namespace zk {

template <class T>
class BlockRows {
public:
    // Whether the address is that of a block of a page, which a row can hold.
    static bool Holds(lgl_addr address) {
        // Past this a store's pages would hold more than any drawing does; below it the row of rows stays small.
        constexpr std::int32_t MostPages = std::int32_t{1} << 20;
        return address.page >= 0 && address.page < MostPages && address.offset >= 0 && address.offset < PageSize &&
               address.offset % BlockSize == 0;
    }

    // Null where the address's page has no row yet. The address must be one that a row holds.
    T* Find(lgl_addr address) {
        const auto page = static_cast<std::size_t>(address.page);
        if (page / RunPages >= runs_.size() || !runs_[page / RunPages]) return nullptr;
        const std::unique_ptr<Row>& row = (*runs_[page / RunPages])[page % RunPages];
        return row ? &(*row)[Place(address)] : nullptr;
    }
    const T* Find(lgl_addr address) const { return const_cast<BlockRows&>(*this).Find(address); }

    // The row of the address's page is made where it has none, with every place as T's default leaves it.
    T& Obtain(lgl_addr address) {
        const auto page = static_cast<std::size_t>(address.page);
        if (page / RunPages >= runs_.size()) runs_.resize(page / RunPages + 1);
        std::unique_ptr<Run>& run = runs_[page / RunPages];
        if (!run) run = std::make_unique<Run>();
        std::unique_ptr<Row>& row = (*run)[page % RunPages];
        if (!row) row = std::make_unique<Row>();
        return (*row)[Place(address)];
    }

    void Clear() { runs_.clear(); }

private:
    using Row = std::array<T, BlocksPerPage>;
    static constexpr std::size_t RunPages = 64;
    using Run = std::array<std::unique_ptr<Row>, RunPages>;  // by page number within the run

    static std::size_t Place(lgl_addr address) { return static_cast<std::size_t>(address.offset / BlockSize); }

    std::vector<std::unique_ptr<Run>> runs_;  // by the run's number, each made as it is first needed
};

}  // namespace zk
