/*
 * Keeps a list of addresses in a singly linked chain of store blocks, under a head with the first
 * and last block, the slots filled in the last one and the member count. Appending fills the last
 * block in order and adds a block when it is full; removing blanks a slot and frees the block once
 * it holds no member, so a walk must expect gaps. Removal needs a member's place and the block
 * before its own, which an index built on first use supplies and later appends and removals keep
 * in step.
 */
#include "kernel/model/selection/member_list.h"

#include <algorithm>
#include <array>

#include "kernel/store/chain_range.h"
#include "kernel/store/chains.h"
#include "kernel/store/db_error.h"

namespace zk {
namespace {

using Slots = std::array<lgl_addr, SetSlotsPerBlock>;

// Leaves room for one address ahead of slot 0, so slot 2 starts three addresses into the block.
constexpr std::size_t SlotPosition(int slot) { return sizeof(lgl_addr) * (slot + 1); }

Slots SlotsOf(TDrawingStore& store, lgl_addr block) { return store.GetBlockPtr(block)->Get<Slots>(SlotPosition(0)); }

void SetSlot(TDrawingStore& store, SetIterator place, lgl_addr member) {
    store.GetBlockPtr(place.block, ForWriting)->Put(SlotPosition(place.slot), member);
}

// Moves a position over empty slots, and returns the member at which it stops.
lgl_addr SeekMember(TDrawingStore& store, SetIterator& position) {
    for (ChainGuard guard(store); position.block; position = {store.GetBlockPtr(position.block)->next}) {
        guard.Visit(position.block);
        const Slots slots = SlotsOf(store, position.block);
        for (; position.slot < SetSlotsPerBlock; ++position.slot) {
            if (slots[position.slot]) return slots[position.slot];
        }
    }
    return {};
}

}  // namespace

lgl_addr TakeMember(TDrawingStore& store, SetIterator& position) {
    const lgl_addr member = SeekMember(store, position);
    if (member) {
        ++position.slot;
        SeekMember(store, position);
    }
    return member;
}

std::vector<lgl_addr> MemberList::Members() const {
    std::vector<lgl_addr> members;
    for (const lgl_addr block : ChainBlocks(store_, head_.first)) {
        for (const lgl_addr member : SlotsOf(store_, block)) {
            if (member) members.push_back(member);
        }
    }
    return members;
}

bool MemberList::Append(lgl_addr member) {
    const bool hasRoom = head_.first && head_.filled >= 0 && head_.filled < SetSlotsPerBlock;
    // With seven slots, the eighth member finds `filled` at 7, so AppendBlock sets it back to 0
    // and the member goes into slot 0 of the new block.
    if (!hasRoom && !AppendBlock()) return false;
    const SetIterator place{head_.last, head_.filled};
    SetSlot(store_, place, member);
    ++head_.filled;
    ++head_.count;
    if (index_) index_->places[member] = place;
    return true;
}

void MemberList::Remove(lgl_addr member) {
    // Looked up before anything is written, so an address that is not listed raises the error with
    // the store unchanged.
    const auto entry = Indexed().places.extract(member);
    if (!entry) RaiseDbError(DbError::NotInSelectionSet);
    const SetIterator place = entry.mapped();
    SetSlot(store_, place, {});
    --head_.count;
    if (std::ranges::none_of(SlotsOf(store_, place.block), &lgl_addr::operator bool)) RemoveBlock(place.block);
}

void MemberList::Clear() {
    FreeBlockChain(store_, head_.first);
    Forget();
}

void MemberList::Forget() {
    head_ = {};
    index_.reset();
}

MemberList::Index& MemberList::Indexed() {
    if (index_) return *index_;
    // Built aside and moved in when whole, so a walk that raises an error leaves no half-filled
    // index behind.
    Index index;
    lgl_addr previous;
    for (const lgl_addr block : ChainBlocks(store_, head_.first)) {
        index.previousBlocks[block] = std::exchange(previous, block);
        const Slots slots = SlotsOf(store_, block);
        for (int slot = 0; slot < SetSlotsPerBlock; ++slot) {
            if (slots[slot]) index.places.try_emplace(slots[slot], SetIterator{block, slot});
        }
    }
    return index_.emplace(std::move(index));
}

bool MemberList::AppendBlock() {
    const lgl_addr previous = head_.first ? head_.last : lgl_addr{};
    // Checked before the allocation, so that the error leaves no unlinked block behind.
    if (head_.first && !store_.IsAllocated(previous)) RaiseDbError(DbError::SetBlockNotLast);
    const std::optional<lgl_addr> block = AllocBlockChain(store_, 1);
    if (!block) return false;
    store_.GetBlockPtr(*block, ForWriting)->Put(SlotPosition(0), Slots{});
    (previous ? store_.GetBlockPtr(previous, ForWriting)->next : head_.first) = *block;
    head_.last = *block;
    head_.filled = 0;
    if (index_) index_->previousBlocks[*block] = previous;
    return true;
}

void MemberList::RemoveBlock(lgl_addr block) {
    const lgl_addr previous = index_->previousBlocks[block];
    const lgl_addr next = store_.GetBlockPtr(block)->next;
    if (!previous && head_.first != block) RaiseDbError(DbError::SetBlockNotFirst);

    (previous ? store_.GetBlockPtr(previous, ForWriting)->next : head_.first) = next;
    if (next) {
        index_->previousBlocks[next] = previous;
    } else {
        head_.last = previous;
        // The block before may have gaps, but given-up slots stay unused, so it counts as full and
        // the next Append starts a new block.
        head_.filled = SetSlotsPerBlock;
    }
    index_->previousBlocks.erase(block);
    store_.FreeBlock(block);
}

}  // namespace zk
