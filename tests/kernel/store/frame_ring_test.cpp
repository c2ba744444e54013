#include "kernel/store/frame_ring.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zk {
namespace {

// The ring as the rule states it: walk all frames from the head and take the first that costs least, where a frame
// costs nothing while it is free, and else two when it was used since the last load and one when it is dirty.
class Rule {
public:
    explicit Rule(std::vector<PageFrame*> frames) : frames_(std::move(frames)), used_(frames_.size()) {}

    PageFrame* Choose() {
        PageFrame* best = nullptr;
        int bestCost = 4;
        for (std::size_t step = 0; step < frames_.size(); ++step) {
            const std::size_t at = (head_ + step) % frames_.size();
            const int cost = frames_[at]->page ? (used_[at] ? 2 : 0) + (frames_[at]->IsDirty() ? 1 : 0) : 0;
            if (cost < bestCost) best = frames_[at], bestCost = cost;
        }
        head_ = (head_ + 1) % frames_.size();
        return best;
    }

    void Use(std::size_t frame) { used_[frame] = true; }
    void ForgetUses() { used_.assign(used_.size(), false); }

private:
    std::vector<PageFrame*> frames_;
    std::vector<bool> used_;
    std::size_t head_ = 0;
};

// Frames dirtied far more often than they are written back, so that the ring is often full of dirty pages, and pages
// loaded, used and dirtied as a store does; the choice is always the rule's, in a ring of one word of bits or several.
TEST(FrameRing, ChoosesTheFirstFrameFromTheHeadThatCostsLeast) {
    for (const auto& [size, cleanings] : {std::pair<std::size_t, int>{7, 0}, {7, 1}, {7, 8}, {130, 0}, {130, 1}}) {
        FrameRing ring(size);
        std::vector<PageFrame*> frames;
        for (std::size_t frame = 0; frame < size; ++frame) frames.push_back(&ring.GetFreeFrame());
        Rule rule(frames);
        std::mt19937 random(static_cast<unsigned>(size) + static_cast<unsigned>(cleanings));
        int nextPage = 0;
        for (int step = 0; step < 20'000; ++step) {
            const std::size_t any = random() % size;
            switch (random() % 16) {
            case 0:
            case 1: {
                PageFrame* chosen = &ring.GetFreeFrame();
                ASSERT_EQ(chosen, rule.Choose()) << "at step " << step << " of " << size << " frames";
                ring.MarkClean(*chosen);  // written back
                chosen->page = nextPage++;
                ring.ForgetReferences(), rule.ForgetUses();
                ring.MarkReferenced(*chosen), rule.Use(std::ranges::find(frames, chosen) - frames.begin());
                break;
            }
            case 2: ring.ForgetReferences(), rule.ForgetUses(); break;
            case 3:
                if (static_cast<int>(random() % 8) < cleanings) ring.MarkClean(*frames[any]);
                break;
            case 4:
            case 5:
            case 6: ring.MarkReferenced(*frames[any]), rule.Use(any); break;
            default:
                if (frames[any]->page) ring.MarkDirty(*frames[any]);
            }
        }
    }
}

// Frames are made in runs; each frame handed out while the ring grows is its own, keeps its place, and holds a whole
// image, in a ring shorter than one run, one of several runs, and one that ends within a run.
TEST(FrameRing, HandsOutFramesOfTheirOwnWhileItGrows) {
    for (const std::size_t size : {1, 3, 25, 200}) {
        FrameRing ring(size);
        std::vector<PageFrame*> frames;
        for (std::size_t place = 0; place < size; ++place) {
            PageFrame& frame = ring.GetFreeFrame();
            EXPECT_EQ(frame.Place(), place);
            frame.image.fill(Block{.next = {static_cast<int>(place), BlockSize}});
            frames.push_back(&frame);
        }
        for (std::size_t place = 0; place < size; ++place) {
            EXPECT_TRUE(std::ranges::all_of(
                frames[place]->image, [&](const Block& block) { return block.next.page == static_cast<int>(place); }))
                << place << " of " << size;
        }
        std::vector<PageFrame*> walked;
        for (PageFrame& frame : ring.Frames()) walked.push_back(&frame);
        EXPECT_EQ(walked, frames);
        // Once full, the ring reuses its own frames.
        EXPECT_NE(std::ranges::find(frames, &ring.GetFreeFrame()), frames.end());
    }
}

}  // namespace
}  // namespace zk
