#include "kernel/store/frame_ring.h"

#include <cstddef>

namespace zk {

PageFrame& FrameRing::GetFreeFrame() {
    if (frames_.size() < capacity_) return frames_.emplace_back();

    // The first from the head that costs least. A full ring is searched on every page that is loaded, so the search
    // walks the frames in two runs, without an index to divide, and stops at the first frame that costs nothing.
    const auto head = frames_.begin() + static_cast<std::ptrdiff_t>(head_);
    PageFrame* best = &*head;
    int bestCost = ReuseCost(*best);
    const auto search = [&](auto from, auto to) {
        for (auto frame = from; bestCost > 0 && frame != to; ++frame) {
            if (const int cost = ReuseCost(*frame); cost < bestCost) {
                best = &*frame;
                bestCost = cost;
            }
        }
    };
    search(head + 1, frames_.end());
    search(frames_.begin(), head);
    head_ = head_ + 1 == frames_.size() ? 0 : head_ + 1;
    return *best;
}

// Losing a page that is in use is worse than having to write one back.
int FrameRing::ReuseCost(const PageFrame& frame) const {
    if (!frame.page) return 0;
    return (frame.lastUse == now_ ? 2 : 0) + (frame.dirty ? 1 : 0);
}

}  // namespace zk
