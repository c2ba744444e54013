#include "kernel/store/frame_ring.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace zk {

// The first from the head that costs least. A full ring is searched on every page that is loaded, and is soon full of
// dirty pages, all used since the last load, when the store grows. So the clean frames, which alone can cost nothing,
// are found by their bits, the others are told apart by what is counted, and a walk looks only for the first frame
// that has not been used.
PageFrame& FrameRing::GetFreeFrame() {
    if (frames_.size() < capacity_) return MakeFrame();

    PageFrame* best = FirstClean(0);
    // Else every clean frame has been used since the last load, so one that has not is dirty, and costs one.
    if (!best && referenced_ < frames_.size()) best = &FirstUnused();
    // Else every frame has been used, and a clean one costs less than a dirty one.
    if (!best) best = FirstClean(2);
    if (!best) best = frames_[head_];
    head_ = head_ + 1 == frames_.size() ? 0 : head_ + 1;
    return *best;
}

PageFrame* FrameRing::GetEmptyFrame() {
    if (frames_.size() < capacity_) return &MakeFrame();
    const auto empty = std::ranges::find_if(frames_, [](const PageFrame* frame) { return !frame->page; });
    return empty == frames_.end() ? nullptr : *empty;
}

PageFrame& FrameRing::MakeFrame() {
    if (leftInRun_ == 0) MakeRun();
    --leftInRun_;
    PageFrame& frame = *frames_.emplace_back(nextInRun_++);
    frame.place_ = frames_.size() - 1;
    uses_.emplace_back();
    if (frame.place_ % WordBits == 0) clean_.push_back(0);
    MarkClean(frame);
    return frame;
}

void FrameRing::MakeRun() {
    const std::size_t length =
        std::min({std::max<std::size_t>(frames_.size(), 1), LongestRun, capacity_ - frames_.size()});
    runs_.push_back(std::make_unique<PageFrame[]>(length));
    nextInRun_ = runs_.back().get();
    leftInRun_ = length;
}

PageFrame* FrameRing::FirstClean(int cost) {
    PageFrame* found = FirstCleanIn(head_, frames_.size(), cost);
    return found ? found : FirstCleanIn(0, head_, cost);
}

// From `from` up to `to`, of those that cost no more than `cost`.
PageFrame* FrameRing::FirstCleanIn(std::size_t from, std::size_t to, int cost) {
    for (std::size_t word = from / WordBits; word * WordBits < to; ++word) {
        Word bits = clean_[word];
        if (word == from / WordBits) bits &= ~(Bit(from) - 1);
        for (; bits != 0; bits &= bits - 1) {
            const std::size_t place = word * WordBits + static_cast<std::size_t>(std::countr_zero(bits));
            if (place >= to) return nullptr;
            if (ReuseCost(*frames_[place]) <= cost) return frames_[place];
        }
    }
    return nullptr;
}

PageFrame& FrameRing::FirstUnused() {
    for (std::size_t step = 0, place = head_; step < frames_.size(); ++step) {
        if (uses_[place].lastUse != now_) return *frames_[place];
        place = place + 1 == frames_.size() ? 0 : place + 1;
    }
    return *frames_[head_];
}

// Losing a page that is in use is worse than having to write one back.
int FrameRing::ReuseCost(const PageFrame& frame) const {
    if (!frame.page) return 0;
    return (uses_[frame.place_].lastUse == now_ ? 2 : 0) + (frame.dirty_ ? 1 : 0);
}

}  // namespace zk
