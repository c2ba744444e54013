#include "kernel/journal/chain_image.h"

#include <algorithm>
#include <ranges>

#include "kernel/store/chain_range.h"
#include "kernel/store/chains.h"

namespace zk {
namespace {

bool SameData(auto&& some, auto&& others) { return std::ranges::equal(some, others, {}, &Block::data, &Block::data); }

}  // namespace

// Counted first, so that an image, which the journal may keep for long, takes one allocation of its own size rather
// than a row of growing ones and a last to shrink it.
ChainImage::ChainImage(TDrawingStore& store, lgl_addr head, int limit) : head_(head) {
    ChainGuard guard(store);
    int count = 0;
    for (lgl_addr at = head; count < limit && store.IsAllocated(at); at = store.GetBlockPtr(at)->next) {
        guard.Visit(at);
        ++count;
    }
    blocks_.reserve(count);
    for (lgl_addr at = head; BlockCount() < count; at = blocks_.back().next) blocks_.push_back(*store.GetBlockPtr(at));
}

ChainImage& ChainImage::TakeAlong(TDrawingStore& store, LinkField link) {
    branches_.push_back({link, ChainImage(store, Get(link))});
    return branches_.back().chain;
}

bool ChainImage::SameHead(const ChainImage& other, int headBlocks) const {
    return SameData(blocks_ | std::views::take(headBlocks), other.blocks_ | std::views::take(headBlocks));
}

bool ChainImage::SameBody(const ChainImage& other, int headBlocks) const {
    return SameData(blocks_ | std::views::drop(headBlocks), other.blocks_ | std::views::drop(headBlocks));
}

ChainImage ChainImage::WithHeadOf(const ChainImage& other, int headBlocks) const {
    ChainImage mixed = *this;
    for (int block = 0; block < headBlocks; ++block) mixed.blocks_.at(block).data = other.blocks_.at(block).data;
    return mixed;
}

int ChainImage::AllBlockCount() const {
    int count = BlockCount();
    for (const Branch& branch : branches_) count += branch.chain.AllBlockCount();
    return count;
}

void ChainImage::Free(TDrawingStore& store) const {
    for (const Branch& branch : branches_) branch.chain.Free(store);
    FreeBlocks(store, head_, BlockCount());
}

std::optional<lgl_addr> ChainImage::Recreate(TDrawingStore& store) const {
    std::vector<lgl_addr> taken;
    taken.reserve(static_cast<std::size_t>(AllBlockCount()));
    if (Recreate(store, taken)) return taken.at(0);
    for (const lgl_addr block : taken) {
        if (block) store.FreeBlock(block);
    }
    return std::nullopt;
}

bool ChainImage::Replace(TDrawingStore& store, const ChainImage& present) {
    head_ = present.head_;
    present.Free(store);
    if (Recreate(store)) return true;
    std::ignore = present.Recreate(store);  // its own blocks are still free
    return false;
}

// Appends the blocks of this chain to `taken`, then those of its branches.
bool ChainImage::Recreate(TDrawingStore& store, std::vector<lgl_addr>& taken) const {
    const std::size_t first = taken.size();
    if (!TakeBlocks(store, taken)) return false;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const lgl_addr next = i + 1 < blocks_.size() ? taken[first + i + 1] : lgl_addr{};
        *store.GetBlockPtr(taken[first + i], ForWriting) = {next, blocks_[i].data};
    }
    for (const auto& [link, chain] : branches_) {
        const std::size_t start = taken.size();
        if (!chain.Recreate(store, taken)) return false;
        if (start < taken.size()) {
            link.Set(store, taken[first], taken[start]);
        } else if (Get(link)) {
            link.Set(store, taken[first], {});
        }
    }
    return true;
}

bool ChainImage::TakeBlocks(TDrawingStore& store, std::vector<lgl_addr>& taken) const {
    const std::size_t first = taken.size();
    for (lgl_addr home = head_; const Block& block : blocks_) {
        taken.push_back(store.ClaimBlock(home) ? home : lgl_addr{});
        home = block.next;
    }
    for (lgl_addr& block : taken | std::views::drop(first)) {
        if (!block) block = AllocBlockChain(store, 1).value_or(lgl_addr{});
        if (!block) return false;
    }
    return true;
}

}  // namespace zk
