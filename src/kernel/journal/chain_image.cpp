#include "kernel/journal/chain_image.h"

#include <algorithm>
#include <array>
#include <new>
#include <ranges>
#include <utility>
#include <vector>

#include "kernel/store/chain_range.h"
#include "kernel/store/chains.h"
#include "kernel/store/streamable.h"

namespace zk {
namespace {

// A word at a time: the element-wise compare of the arrays goes byte by byte.
bool SameData(auto&& some, auto&& others) {
    return std::ranges::equal(some, others, [](const Block& a, const Block& b) { return SameBytes(a.data, b.data); });
}

// The room that the journal has given back, in classes of a block's size, for what comes next of the same class. Each
// class keeps the rooms' addresses in a row of its own rather than threaded through the rooms: a room given back long
// ago has left the cache, and taking it again reads nothing of it, so that only its new owner's writes go to it.
class KeptRoom : Pinned {
public:
    static constexpr std::size_t LargestKept = 64 * BlockSize;
#if defined(__SANITIZE_ADDRESS__)
    static constexpr std::size_t MostKeptBytes = 0;  // so that the sanitizer sees each use of what was given back
#else
    // Enough for what the erase of a large drawing takes, and its undo gives back, to go round here: an erase of every
    // wall of a plan of 15,000 takes 20 MB, and one of 50,000 lines, each on its own, 48 MB, which is three times
    // what their blocks fill. With 16 MB kept, the rest went to the heap and back, and took the erase of the walls an
    // eighth of its time: the heap finds room for each the more slowly, the more it has been handed back.
    static constexpr std::size_t MostKeptBytes = std::size_t{64} << 20;
#endif

    ~KeptRoom();

    void* Take(std::size_t bytes) {
        const std::size_t size = Rounded(bytes);
        if (size > LargestKept) return ::operator new(size);
        std::vector<void*>& rooms = free_[size / BlockSize];
        if (rooms.empty()) return ::operator new(size);
        // The row was last written as the rooms came back, long enough ago to have left the caches, and is read from
        // its end down: the addresses two lines below are asked for now, so that they have come by the time they are
        // taken, where each line of them was otherwise waited for.
        if (rooms.size() > PrefetchedAhead) __builtin_prefetch(&rooms[rooms.size() - PrefetchedAhead]);
        void* const room = rooms.back();
        rooms.pop_back();
        keptBytes_ -= size;
        // The next of this size is asked for now, to be written: it is taken for the next record of its kind, as an
        // erase takes one for each entity, by when it has come, where its new owner's first write otherwise waited.
        if (!rooms.empty()) AskForWriting(rooms.back(), size);
        return room;
    }

    void Give(void* room, std::size_t bytes) noexcept {
        const std::size_t size = Rounded(bytes);
        if (size > LargestKept || keptBytes_ + size > MostKeptBytes) return ::operator delete(room);
        try {
            free_[size / BlockSize].push_back(room);
        } catch (const std::bad_alloc&) {
            return ::operator delete(room);  // no room to note it in
        }
        keptBytes_ += size;
    }

    static std::size_t Rounded(std::size_t bytes) {
        return std::max<std::size_t>(1, (bytes + BlockSize - 1) / BlockSize) * BlockSize;
    }

private:
    // Two lines of addresses below the one being taken.
    static constexpr std::size_t PrefetchedAhead = 16;
    // Of a room, the lines that its owner writes first, up to eight: an image of up to eight blocks is asked for whole,
    // where with only its first two lines asked for the writes of the rest still waited for the room.
    static constexpr std::size_t LinesAskedFor = 8;

    static void AskForWriting(void* room, std::size_t size) {
        constexpr std::size_t Line = 64;
        const auto* const bytes = static_cast<const std::byte*>(room);
        for (std::size_t at = 0; at < std::min(size, LinesAskedFor * Line); at += Line)
            __builtin_prefetch(bytes + at, 1);
    }

    std::array<std::vector<void*>, LargestKept / BlockSize + 1> free_;
    std::size_t keptBytes_ = 0;
};

// What outlives its thread's room, as the journal of a static drawing may, goes back to the heap.
thread_local bool keptRoomGone = false;
thread_local KeptRoom keptRoom;

KeptRoom::~KeptRoom() {
    keptRoomGone = true;
    for (const std::vector<void*>& rooms : free_) {
        for (void* room : rooms) ::operator delete(room);
    }
}

// Room on the stack for a few addresses, left unset: whoever takes it writes each address before anything reads it.
// Setting it all to nil took a tenth of the time that bringing back a record takes.
template <std::size_t Few>
class UnsetAddresses {
public:
    std::span<lgl_addr> First(std::size_t count) {
        return {std::launder(reinterpret_cast<lgl_addr*>(bytes_.data())), count};
    }

private:
    alignas(lgl_addr) std::array<std::byte, Few * sizeof(lgl_addr)> bytes_;
};

// Room for the addresses of all the blocks of a record and of the chains it owns: on the stack, unless they are
// unusually many.
class AddressRoom : Pinned {
public:
    explicit AddressRoom(std::size_t count)
        : many_(count > Few ? count : 0), room_(count > Few ? std::span(many_) : few_.First(count)) {}

    std::span<lgl_addr> Addresses() const { return room_; }

private:
    static constexpr std::size_t Few = 64;

    UnsetAddresses<Few> few_;
    std::vector<lgl_addr> many_;
    std::span<lgl_addr> room_;
};

}  // namespace

void* TakeJournalRoom(std::size_t bytes) {
    return keptRoomGone ? ::operator new(KeptRoom::Rounded(bytes)) : keptRoom.Take(bytes);
}

void GiveJournalRoom(void* room, std::size_t bytes) noexcept {
    if (keptRoomGone) return ::operator delete(room);
    keptRoom.Give(room, bytes);
}

// Sized before it is filled, so that an image, which the journal may keep for long, takes one allocation of its own
// size rather than a row of growing ones and a last to shrink it. Most records are a few blocks long, in one page:
// those are found once, a page checked once for the blocks that come from it in a row, which bounds the walk too, and
// each block is copied once, from where it lies. A longer chain is counted first.
ChainImage::ChainImage(TDrawingStore& store, lgl_addr head, int limit) : head_(head) {
    constexpr int Few = 16;
    std::array<const Block*, Few> few;
    BlockRun run(store);
    int count = 0;
    bool onePage = true;  // so that no page has been loaded over one that an earlier block lies in
    lgl_addr at = head;
    for (; count < std::min(limit, Few); ++count) {
        const Block* block = run.Allocated(at);
        if (!block) break;
        onePage = onePage && at.page == head.page;
        few[count] = block;
        at = block->next;
    }
    if (count < Few || count == limit || !store.IsAllocated(at)) {
        if (onePage) {
            // Taken in one move, as a row of known length, rather than block by block.
            const auto blocks =
                std::span(few).first(count) | std::views::transform([](const Block* block) -> auto& { return *block; });
            blocks_.assign(blocks.begin(), blocks.end());
            return;
        }
        blocks_.reserve(count);
        for (at = head; BlockCount() < count; at = blocks_.back().next) blocks_.push_back(*store.GetBlockPtr(at));
        return;
    }

    ChainGuard guard(store);
    count = 0;
    for (at = head; count < limit && store.IsAllocated(at); at = store.GetBlockPtr(at)->next) {
        guard.Visit(at);
        ++count;
    }
    blocks_.reserve(count);
    for (at = head; BlockCount() < count; at = blocks_.back().next) blocks_.push_back(*store.GetBlockPtr(at));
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

// The image names each of its blocks, so the store need not be read to find them. They are given back in one move, a
// page at a time, the chains taken along first.
void ChainImage::Free(TDrawingStore& store) const {
    const AddressRoom room(static_cast<std::size_t>(AllBlockCount()));
    const std::span<lgl_addr> homes = room.Addresses();
    std::size_t listed = 0;
    ListHomes(homes, listed, Order::BranchesFirst);
    store.FreeBlocks(homes);
}

// The homes of all its blocks, those of the chains taken along too, are claimed in one move, and only then is a block
// that another record has taken meanwhile given a new place, so that no block of the image takes the home of another.
std::optional<lgl_addr> ChainImage::Recreate(TDrawingStore& store) const {
    const auto count = static_cast<std::size_t>(AllBlockCount());
    if (count == 0) return std::nullopt;
    const AddressRoom taken(count);
    const std::span<lgl_addr> room = taken.Addresses();
    std::size_t listed = 0;
    ListHomes(room, listed, Order::OwnFirst);
    store.ClaimBlocks(room);
    for (lgl_addr& block : room) {
        if (!block) block = AllocBlockChain(store, 1).value_or(lgl_addr{});
        if (block) continue;
        for (const lgl_addr claimed : room) {
            if (claimed) store.FreeBlock(claimed);
        }
        return std::nullopt;
    }
    std::size_t written = 0;
    Write(store, room, written);
    return room[0];
}

bool ChainImage::Replace(TDrawingStore& store, const ChainImage& present) {
    head_ = present.head_;
    present.Free(store);
    if (Recreate(store)) return true;
    std::ignore = present.Recreate(store);  // its own blocks are still free
    return false;
}

void ChainImage::ListHomes(std::span<lgl_addr> homes, std::size_t& listed, Order order) const {
    if (order == Order::BranchesFirst) {
        for (const Branch& branch : branches_) branch.chain.ListHomes(homes, listed, order);
    }
    for (lgl_addr home = head_; const Block& block : blocks_) {
        homes[listed++] = home;
        home = block.next;
    }
    if (order == Order::OwnFirst) {
        for (const Branch& branch : branches_) branch.chain.ListHomes(homes, listed, order);
    }
}

// Writes its blocks where the room from `written` on says, then those of its branches after them, and counts what it
// wrote in `written`. Each link to a branch is written in the block that holds it, which the room names, rather than
// found by a walk along the chain.
void ChainImage::Write(TDrawingStore& store, std::span<const lgl_addr> room, std::size_t& written) const {
    const std::size_t first = written;
    written += blocks_.size();
    // Most blocks lie in the page of the block before, whose frame is then looked up once.
    Block* page = nullptr;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const lgl_addr at = room[first + i];
        if (!page || at.page != room[first + i - 1].page) page = store.GetBlockPtr({at.page, 0}, ForWriting);
        // Copied whole, and then given its link, rather than put together from the two.
        Block& block = page[at.offset / BlockSize];
        block = blocks_[i];
        block.next = i + 1 < blocks_.size() ? room[first + i + 1] : lgl_addr{};
    }
    for (const auto& [link, chain] : branches_) {
        const std::size_t start = written;
        chain.Write(store, room, written);
        const lgl_addr head = start < written ? room[start] : lgl_addr{};
        if (head || Get(link)) store.GetBlockPtr(room[first + link.block], ForWriting)->Put(link.position, head);
    }
}

}  // namespace zk
