// The pages of one store that are in memory, and the choice of the one that makes room for the next.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

#include "kernel/store/block.h"

namespace zk {

using PageImage = std::array<Block, BlocksPerPage>;

class PageFrame {
public:
    // The image is filled whenever a page is read or made, so a new frame is not cleared first.
    PageFrame() {}

    union {
        alignas(BlockSize) PageImage image;  // a block to a cache line
    };
    std::optional<int> page;
    // The bytes that the file lends for the page, which are read in place of the image while `readsLent`: until the
    // page is first written, when they are copied into the image. They are held until the frame takes another page,
    // so that a block taken before the copy is still there to be read. Only a clean frame reads them.
    std::shared_ptr<const std::byte> lent;
    bool readsLent = false;
    // Whether a write must first go by the store: while the frame reads lent bytes, or other threads may read the
    // store. One flag for both, so that the test that every write makes costs what a test of either would.
    bool writesAside = false;

    // Whether the image differs from the page in the file. Only a frame that holds a page is dirty.
    bool IsDirty() const { return dirty_; }
    // Where the ring keeps what it knows of the frame. It never changes.
    std::size_t Place() const { return place_; }

private:
    friend class FrameRing;

    bool dirty_ = false;
    std::size_t place_ = 0;
};

class FrameRing {
public:
    explicit FrameRing(std::size_t capacity) : capacity_(capacity) {}

    // A new frame while the ring may grow, else the one that costs least to reuse. It may still hold a dirty page.
    PageFrame& GetFreeFrame();
    // A frame that holds no page: a new one while the ring may grow, else the first that has none; null where every
    // frame holds one.
    PageFrame* GetEmptyFrame();
    std::size_t Capacity() const { return capacity_; }

    void MarkReferenced(std::size_t place) {
        if (uses_[place].lastUse == now_) return;
        uses_[place].lastUse = now_;
        ++referenced_;
    }
    void MarkReferenced(const PageFrame& frame) { MarkReferenced(frame.place_); }
    void ForgetReferences() {
        ++now_;
        referenced_ = 0;
    }

    void MarkDirty(PageFrame& frame) {
        uses_[frame.place_].stamp = ++changes_ + stamps_;
        if (derivedDepth_ == 0) ++workChanges_;
        frame.dirty_ = true;
        clean_[frame.place_ / WordBits] &= ~Bit(frame.place_);
    }
    void MarkClean(PageFrame& frame) {
        frame.dirty_ = false;
        clean_[frame.place_ / WordBits] |= Bit(frame.place_);
    }

    // For a frame that has just been given a page.
    void Restamp(const PageFrame& frame) { uses_[frame.place_].stamp = changes_ + ++stamps_; }

    // Changes whenever the frame at that place is written to or takes a page, to a value that no frame has had before.
    std::uint64_t Stamp(std::size_t place) const { return uses_[place].stamp; }
    std::uint64_t Stamp(const PageFrame& frame) const { return Stamp(frame.place_); }
    // Asks the processor early for what Stamp will read.
    void PrefetchStamp(std::size_t place) const { __builtin_prefetch(&uses_[place]); }

    // How many times a frame has been written to. It never falls, and a flush leaves it as it is.
    std::uint64_t Changes() const { return changes_; }
    // The same, without the writes made between a BeginDerived and its EndDerived.
    std::uint64_t WorkChanges() const { return workChanges_; }
    void BeginDerived() { ++derivedDepth_; }
    void EndDerived() { --derivedDepth_; }

    auto Frames() {
        return std::views::transform(frames_, [](PageFrame* frame) -> PageFrame& { return *frame; });
    }

private:
    using Word = std::uint64_t;
    static constexpr std::size_t WordBits = 64;
    static Word Bit(std::size_t place) { return Word{1} << place % WordBits; }

    int ReuseCost(const PageFrame& frame) const;
    // The first clean frame from the head that costs no more than `cost`.
    PageFrame* FirstClean(int cost);
    PageFrame* FirstCleanIn(std::size_t from, std::size_t to, int cost);
    // The first from the head that has not been used since the last load.
    PageFrame& FirstUnused();
    PageFrame& MakeFrame();

    // The stamp and the last use of each frame, by its place. They lie apart from the images, so that a reader who
    // only asks whether a page has changed touches no frame: past its 8 KB image, each would be a line and a memory
    // page of its own.
    struct FrameUse {
        std::uint64_t stamp = 0;
        std::uint64_t lastUse = 0;
    };

    // A new frame is the first of a run made at once when the last is used up: each run as long as all before it, up
    // to a bound and to the ring's size. So a store of one page has one frame, and a large one takes few allocations
    // however many frames it grows to. Frames never move.
    static constexpr std::size_t LongestRun = 64;
    void MakeRun();

    std::vector<std::unique_ptr<PageFrame[]>> runs_;
    std::vector<PageFrame*> frames_;  // by place: those handed out
    PageFrame* nextInRun_ = nullptr;
    std::size_t leftInRun_ = 0;
    std::vector<FrameUse> uses_;
    std::vector<Word> clean_;  // a bit for each frame, set while it is clean
    std::size_t capacity_;
    std::size_t head_ = 0;
    std::size_t referenced_ = 0;  // frames used since the last load
    std::uint64_t now_ = 1;
    std::uint64_t changes_ = 0;
    std::uint64_t workChanges_ = 0;
    int derivedDepth_ = 0;
    std::uint64_t stamps_ = 0;  // pages given to frames
};

}  // namespace zk
