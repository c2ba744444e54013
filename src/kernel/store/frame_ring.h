// The pages of one store that are in memory, and the choice of the one that makes room for the next.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "kernel/store/block.h"

namespace zk {

using PageImage = std::array<Block, BlocksPerPage>;

struct PageFrame {
    alignas(BlockSize) PageImage image;  // a block to a cache line
    std::optional<int> page;
    bool dirty = false;
    std::uint64_t lastUse = 0;
};

class FrameRing {
public:
    explicit FrameRing(std::size_t capacity) : capacity_(capacity) {}

    // A new frame while the ring may grow, else the one that costs least to reuse. It may still hold a dirty page.
    PageFrame& GetFreeFrame();

    void MarkReferenced(PageFrame& frame) const { frame.lastUse = now_; }
    void ForgetReferences() { ++now_; }

    auto begin() { return frames_.begin(); }
    auto end() { return frames_.end(); }

private:
    int ReuseCost(const PageFrame& frame) const;

    std::deque<PageFrame> frames_;  // a deque, because frames never move
    std::size_t capacity_;
    std::size_t head_ = 0;
    std::uint64_t now_ = 1;
};

}  // namespace zk
