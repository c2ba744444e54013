#include "kernel/store/frame_ring.h"

namespace zk {

PageFrame& FrameRing::GetFreeFrame() {
    if (frames_.size() < capacity_) return frames_.emplace_back();

    PageFrame* best = &frames_[head_];
    for (std::size_t step = 1; step < frames_.size() && ReuseCost(*best) > 0; ++step) {
        PageFrame& frame = frames_[(head_ + step) % frames_.size()];
        if (ReuseCost(frame) < ReuseCost(*best)) best = &frame;
    }
    head_ = (head_ + 1) % frames_.size();
    return *best;
}

// Losing a page that is in use is worse than having to write one back.
int FrameRing::ReuseCost(const PageFrame& frame) const {
    if (!frame.page) return 0;
    return (frame.lastUse == now_ ? 2 : 0) + (frame.dirty ? 1 : 0);
}

}  // namespace zk
