/*
 * Hands out and takes back fixed-size blocks in the pages of a PageFile, of which a ring of frames
 * holds some in memory. Each page has a map of its used blocks; these maps stay in memory for all
 * pages, and two sets derived from them tell where there is room. A page is loaded into a frame
 * when it is needed, and a changed one is written back before its frame serves another. Changes to
 * a map, the count of used blocks, the dirty mark and the sets go together. While reads are
 * shared, whatever would change the store is refused.
 */
#include "kernel/store/store.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>

#include "base/settings/program_ini.h"
#include "kernel/store/db_error.h"
#include "kernel/store/messages.h"
#include "platform/boxes.h"

namespace zk {
namespace {

constexpr int DefaultFrames = 25;

// Block 0 of every page. Only the map is read back: the rest follows from it and from the page's place.
#pragma pack(push, 1)
struct PageHeader {
    // Takes 16 bytes, as the offset of usedCount shows: 16 + 6 + 4 = 26. With the 38 bytes from
    // there on, the header fills a block of 64.
    BlockMap blocks;
    std::array<std::byte, 6> unused{};
    std::int32_t page = 0;
    std::int32_t usedCount = 0;
    std::array<std::byte, 34> reserved{};
};
#pragma pack(pop)

static_assert(sizeof(PageHeader) == BlockSize && offsetof(PageHeader, usedCount) == 26);

// Byte by byte, since a block's nil link is not all zeros; a block at a time, which is mostly one, and is then written
// in a few stores.
void ZeroBlocks(PageImage& image, int from, int to) {
    for (int block = from; block < to; ++block) std::memset(static_cast<void*>(&image[block]), 0, BlockSize);
}

void StampPageHeader(PageImage& image, int page, const BlockMap& blocks) {
    image[0].Put(0, PageHeader{.blocks = blocks, .page = page, .usedCount = blocks.UsedCount()});
}

void WarnOfTooLargeFile() {
    // The largest size in bytes, shifted right by 20, is in whole megabytes.
    ShowMsgDlg(fmt::format("{}\r{}\r{}{}{}", GetMsg(msg::FileTooLarge), GetMsg(msg::FileMayBeDamaged),
                           GetMsg(msg::LargestDrawingIs), MaxStorePages * PageSize >> 20, GetMsg(msg::Megabytes)),
               BoxKind::Warning);
}

// Hands `visit` each run of blocks in a row that lie in one page, with the page's number.
template <class Address>
void ForEachRunInOnePage(std::span<Address> blocks, const auto& visit) {
    // Only neighbours are gathered: pages 3, 3, 5, 3 make three runs, and page 3 is visited twice.
    for (std::size_t start = 0; start < blocks.size();) {
        std::size_t end = start + 1;
        while (end < blocks.size() && blocks[end].page == blocks[start].page) ++end;
        visit(blocks[start].page, blocks.subspan(start, end - start));
        start = end;
    }
}

}  // namespace

// Gives room for one copy: a freed place of the same rounded size if there is one, else the next
// part of the newest chunk. What is left of a chunk too full for the request stays unused. The
// rounded size must not exceed ChunkBytes, since a place never spans two chunks.
void* CopyPlaces::Take(std::size_t bytes) {
    const std::size_t rounded = Rounded(bytes);
    if (const auto freed = free_.find(rounded); freed != free_.end() && !freed->second.empty()) {
        void* const place = freed->second.back();
        freed->second.pop_back();
        return place;
    }
    if (used_ + rounded > ChunkBytes) {
        // Left unzeroed: every copy is made in its place before it is read.
        chunks_.push_back(std::make_unique_for_overwrite<Chunk>());
        used_ = 0;
    }
    void* const place = chunks_.back()->bytes + used_;
    used_ += rounded;
    return place;
}

void CopyPlaces::Clear() {
    chunks_.clear();
    // Counts as a full chunk, so the next Take makes a new one before it reaches for
    // chunks_.back().
    used_ = ChunkBytes;
    free_.clear();
}

int TDrawingStore::ConfiguredFrames() {
    const int frames = Read_Ini_Integer("Debug", "Per Drawing Page Frames", DefaultFrames);
    // Zero or a negative number in the settings gives the default of 25, as a store cannot work
    // without a frame.
    return frames < 1 ? DefaultFrames : frames;
}

TDrawingStore::TDrawingStore(std::unique_ptr<PageFile> file, int frames)
    : file_(std::move(file)), ring_(frames), readOnly_(file_->IsReadOnly()) {
    // Shared by all stores and atomic, so that no two stores get the same number even when they
    // are made on different threads.
    static std::atomic<std::uint64_t> made{0};
    serial_ = ++made;
}

TDrawingStore::Owner TDrawingStore::CreateDrawingStore(std::unique_ptr<PageFile> file, int frames) {
    if (!file) return nullptr;
    Owner store(new TDrawingStore(std::move(file), frames));
    // A new store starts with page 0 already in a frame; it reaches the file only when it is
    // written back.
    return store->AddPage() ? std::move(store) : nullptr;
}

Result<TDrawingStore::Owner, OpenError> TDrawingStore::OpenDrawingStore(std::unique_ptr<PageFile> file, int frames) {
    if (!file) return OpenError::CannotOpen;
    const std::uint64_t size = file->Size();
    // Checked before the division below, so that PageCount() times PageSize is exactly the file's
    // size.
    if (size == 0 || size % PageSize != 0) return OpenError::NotPages;
    if (size / PageSize > MaxStorePages) {
        WarnOfTooLargeFile();
        return OpenError::TooLarge;
    }

    Owner store(new TDrawingStore(std::move(file), frames));
    if (!store->ReadPageTable()) return OpenError::NotPages;
    return store;
}

// Reads only the map at the start of each page, leaving the pages themselves to be loaded when
// needed. The count of used blocks and the sets of pages with room are built up on the way.
bool TDrawingStore::ReadPageTable() {
    pages_.resize(file_->Size() / PageSize);
    for (int page = 0; page < PageCount(); ++page) {
        BlockMap& blocks = pages_[page].blocks;
        if (!file_->ReadPageBytes(page, WritableBytesOf(blocks))) return false;
        // Block 0 is the page's header and must never be handed out, whatever the stored map says.
        blocks.MarkUsed(0);
        blocksUsed_ += blocks.UsedCount();
        NoteRoom(page);
    }
    return true;
}

void TDrawingStore::FlushDirtyPages() {
    RefuseWhileShared();
    for (PageFrame& frame : ring_.Frames()) {
        // The first page that cannot be written ends the flush; it and the dirty pages after it
        // stay dirty.
        if (!WriteBack(frame)) RaiseDbError(DbError::FlushFailed);
    }
    ring_.ForgetReferences();
}

void TDrawingStore::CloseDrawingStore(Closing how) {
    if (!IsOpen()) return;
    RefuseWhileShared();
    // Comes before anything is torn down: if a page cannot be written this raises, and the store
    // stays open with its changes.
    if (how == Closing::Flush) FlushDirtyPages();
    if (how == Closing::Delete) file_->Delete();
    file_.reset();
    pages_.clear();
    withRoom_.Clear();
    residentWithRoom_.Clear();
    ring_ = FrameRing(0);
    // Only after pages_ is cleared, since the pages' copies lie in these places and are released
    // through them.
    copyPlaces_.Clear();
    partPlaces_.Clear();
    blocksUsed_ = 0;
    copiedBytes_ = 0;
    heads = {};
}

// Passes every page in order, its header brought up to date. Loading a page may push out another,
// so a dirty page may be written to the file on the way.
void TDrawingStore::WriteImage(FunctionRef<void(std::span<const std::byte>)> write) {
    PageImage stamped;  // for a page whose bytes are lent, which are never written
    for (int page = 0; page < PageCount(); ++page) {
        PageFrame& frame = FrameAt({page, 0});
        // Blocks not yet taken may still hold bytes of a page that was in this frame before; they
        // are zeroed so that these do not get into the image.
        Cleared(page, BlocksPerPage - 1);
        if (frame.readsLent) std::copy_n(frame.lent.get(), PageSize, WritableBytesOf(stamped).data());
        PageImage& image = frame.readsLent ? stamped : frame.image;
        StampPageHeader(image, page, pages_[page].blocks);
        write(BytesOf(image));
    }
}

std::vector<std::byte> TDrawingStore::Image() {
    std::vector<std::byte> bytes;
    bytes.reserve(pages_.size() * PageSize);
    WriteImage([&bytes](std::span<const std::byte> page) { bytes.insert(bytes.end(), page.begin(), page.end()); });
    return bytes;
}

// Expects an address already found to be bad: whatever is neither nil nor on a missing page is put
// down to its offset.
void TDrawingStore::RaiseBadAddress(lgl_addr address) const {
    if (address.page == lgl_addr{}.page) RaiseDbError(DbError::NilAddress);
    RaiseDbError(address.page < 0 || address.page >= PageCount() ? DbError::PageOutOfRange : DbError::OffsetOutOfRange);
}

std::optional<lgl_addr> TDrawingStore::AllocBlock() {
    lgl_addr block;
    return AllocBlockRun({&block, 1}) == 1 ? std::optional(block) : std::nullopt;
}

// Takes the lowest free blocks of one page, so it may give fewer than asked: for 10 blocks where
// the page has 4 free, it gives 4, and the caller asks again for the rest. A count of 0 for a
// request that is not empty means that no page could be had.
template <TDrawingStore::Clearing clearing>
TDrawingStore::WrittenRun TDrawingStore::TakeBlockRun(std::span<lgl_addr> blocks) {
    RefuseWhileShared();
    const int page = PageWithRoom();
    if (page == NoPage) {
        ++allocationsRefused_;
        return {};
    }
    PageFrame& frame = FrameAt({page, 0});
    BlockMap& map = pages_[page].blocks;
    const int most = static_cast<int>(std::min<std::size_t>(blocks.size(), BlocksPerPage));
    lgl_addr* place = blocks.data();
    int highest = 0;
    const int taken = map.TakeLowestFree(most, [&](int block) {
        *place++ = {page, block * BlockSize};
        highest = block;
    });
    if constexpr (clearing == Clearing::Cleared) {
        Cleared(page, highest);
    } else if (std::uint8_t& clearedBelow = pages_[page].clearedBelow; taken > 0 && highest >= clearedBelow) {
        // Every block from the cleared ones up to the highest taken was free, and so was taken: each is written whole.
        clearedBelow = static_cast<std::uint8_t>(highest + 1);
    }
    blocksUsed_ += taken;
    MarkDirty(frame);
    // The page had room when it was chosen, so the sets need a change only if this run filled it.
    if (!map.HasRoom()) NoteRoom(page);
    return {.image = frame.image.data(), .count = taken};
}

int TDrawingStore::AllocBlockRun(std::span<lgl_addr> blocks) { return TakeBlockRun<Clearing::Cleared>(blocks).count; }

// The blocks may hold old bytes, so the caller must write each of them whole.
TDrawingStore::WrittenRun TDrawingStore::AllocBlockRunToWrite(std::span<lgl_addr> blocks) {
    return TakeBlockRun<Clearing::WrittenWhole>(blocks);
}

// Takes one particular block, and gives false rather than raising when the address is no data
// block or is in use.
bool TDrawingStore::ClaimBlock(lgl_addr address) {
    if (!IsDataBlock(address) || address.page >= PageCount() || IsAllocated(address)) return false;
    SetBlockInUse(address.page, address.offset / BlockSize, true);
    return true;
}

// Takes the very blocks that are named, and sets to nil in place each address that cannot be had.
// A block named twice is claimed once: offsets 64, 128, 64 in a free page keep the first two, and
// the third becomes nil.
void TDrawingStore::ClaimBlocks(std::span<lgl_addr> blocks) {
    RefuseWhileShared();
    ForEachRunInOnePage(blocks, [&](int page, std::span<lgl_addr> run) {
        const auto isFree = [&](lgl_addr address) {
            return address.offset > 0 && IsBlockOffset(address) &&
                   !pages_[page].blocks.IsUsed(address.offset / BlockSize);
        };
        // The page is checked before isFree, which looks it up in pages_. A run with nothing to
        // claim is set to nil without loading its page.
        if (!IsDataBlock({page, BlockSize}) || page >= PageCount() || !std::ranges::any_of(run, isFree)) {
            std::ranges::fill(run, lgl_addr{});
            return;
        }
        BlockMap& map = pages_[page].blocks;

        FrameAt({page, 0});  // loaded before its map changes
        const bool hadRoom = map.LowestFree().has_value();
        int claimed = 0;
        for (lgl_addr& address : run) {
            if (!isFree(address)) {
                address = {};
                continue;
            }
            map.MarkUsed(address.offset / BlockSize);
            Cleared(page, address.offset / BlockSize);
            ++claimed;
        }
        NoteBlocksChanged(page, claimed, hadRoom);
    });
}

void TDrawingStore::FreeBlock(lgl_addr address) {
    if (!IsDataBlock(address)) RaiseDbError(DbError::FreeingInvalidAddress);
    SetBlockInUse(address.page, address.offset / BlockSize, false);
    ++blocksFreed_;
}

// Frees a chain from `head` for as long as it stays in one page, and returns where it goes on: nil
// at its end, or an address in another page for the caller to continue with. With `toUnused`, a
// chain that runs into an unused block after at least one was freed ends there quietly, and that
// block's address is returned.
lgl_addr TDrawingStore::FreeRunInPage(lgl_addr head, bool toUnused) {
    RefuseWhileShared();
    PageFrame& frame = FrameAt(head);
    const Block* const image = pages_[head.page].image;
    BlockMap& blocks = pages_[head.page].blocks;
    const bool hadRoom = blocks.LowestFree().has_value();
    int freed = 0;
    // What is freed is accounted for before a fault in the chain is raised, as it is when each block goes by itself.
    const auto account = [&] {
        blocksUsed_ -= freed;
        blocksFreed_ += static_cast<std::uint64_t>(freed);
        if (freed > 0) MarkDirty(frame);
        if (hadRoom != blocks.LowestFree().has_value()) NoteRoom(head.page);
    };
    lgl_addr at = head;
    while (at && at.page == head.page) {
        if (!IsBlockOffset(at) || !IsDataBlock(at) || !blocks.IsUsed(at.offset / BlockSize)) {
            // In a chain 1, 2, 1 both blocks are freed and the third step finds block 1 free: with
            // `toUnused` the loop ends, without it BlockAlreadyFree is raised.
            if (freed > 0 && toUnused && !IsAllocated(at)) break;
            account();
            if (!IsBlockOffset(at)) RaiseBadAddress(at);
            RaiseDbError(IsDataBlock(at) ? DbError::BlockAlreadyFree : DbError::FreeingInvalidAddress);
        }
        const int block = at.offset / BlockSize;
        blocks.MarkFree(block);
        ++freed;
        // The link can still be read, as freeing changes the map and not the block's bytes.
        at = image[block].next;
    }
    account();
    return at;
}

// Each run in one page is freed whole or not at all, but runs before a faulty one stay freed.
void TDrawingStore::FreeBlocks(std::span<const lgl_addr> blocks) {
    RefuseWhileShared();
    ForEachRunInOnePage(blocks, [&](int page, std::span<const lgl_addr> run) {
        const bool dataPage = IsDataBlock({page, BlockSize});
        for (const lgl_addr address : run) {
            if (!dataPage || address.offset == 0 || !IsBlockOffset(address)) {
                RaiseDbError(DbError::FreeingInvalidAddress);
            }
        }
        FrameAt({page, 0});
        BlockMap& map = pages_[page].blocks;
        const BlockMap before = map;
        for (const lgl_addr address : run) {
            const int block = address.offset / BlockSize;
            if (!map.IsUsed(block)) {
                // Undoes the blocks of this run freed so far. A block listed twice ends here too,
                // its second turn finding it free.
                map = before;
                RaiseDbError(DbError::BlockAlreadyFree);
            }
            map.MarkFree(block);
        }
        blocksFreed_ += run.size();
        NoteBlocksChanged(page, -static_cast<int>(run.size()), before.LowestFree().has_value());
    });
}

// Drops the empty pages at the end of the store, from the file and from memory. The header page
// always stays.
void TDrawingStore::GiveBackEmptyPages() {
    if (!IsOpen() || readOnly_) return;
    RefuseWhileShared();
    // With 9, 1, 5, 1 and 1 blocks used, this falls from 5 to 3: the empty page in the middle
    // stays, as only the end can be cut.
    int kept = PageCount();
    while (kept > HeaderPageNumber + 1 && pages_[kept - 1].blocks.UsedCount() == 1) --kept;  // its header alone
    if (kept == PageCount()) return;
    // The file is cut before anything in memory changes, so a failure leaves the store as it was.
    // Pages that were never written may lie beyond the file's end, and then there is nothing to
    // cut.
    if (file_->Size() > static_cast<std::uint64_t>(kept) * PageSize && !file_->Truncate(kept)) return;
    for (Page& page : pages_) {
        // A copy that also read a page about to go is dropped, since that number may later belong
        // to a new page.
        if (page.copyAlso < kept) continue;
        DropCopy(page);
        page.copyAlso = -1;
    }
    while (PageCount() > kept) {
        const int number = PageCount() - 1;
        Page& page = pages_.back();
        if (page.frame) {
            // Marked clean so that the frame is not written back later for a page that no longer
            // exists.
            ring_.MarkClean(*page.frame);
            page.frame->page.reset();
            page.frame->lent.reset();
            page.frame->readsLent = false;
            page.frame->writesAside = false;
        }
        DropCopy(page);
        withRoom_.Include(number, false);
        residentWithRoom_.Include(number, false);
        // The header block, the only one still in use here.
        --blocksUsed_;
        pages_.pop_back();
    }
}

void TDrawingStore::ReserveHeaderPage() {
    headerReserved_ = true;
    if (readOnly_) return;
    // Takes the lowest free block until none is left, so that no allocation lands in this page.
    while (const auto block = pages_.at(HeaderPageNumber).blocks.LowestFree()) {
        SetBlockInUse(HeaderPageNumber, *block, true);
    }
}

std::span<const std::byte, PageSize> TDrawingStore::HeaderPage() {
    const Block* const image = GetBlockPtr({HeaderPageNumber, 0});
    return std::span<const std::byte, PageSize>(reinterpret_cast<const std::byte*>(image), PageSize);
}

std::span<std::byte, PageSize> TDrawingStore::HeaderPage(ForWritingTag) {
    PageFrame& frame = FrameAt({HeaderPageNumber, 0});
    MarkDirty(frame);
    return WritableBytesOf(frame.image);
}

// Changes one block's state with all that hangs on it. Raises when the block is in that state
// already, before anything is changed.
void TDrawingStore::SetBlockInUse(int page, int block, bool used) {
    RefuseWhileShared();
    PageFrame& frame = FrameAt({page, 0});
    BlockMap& blocks = pages_[page].blocks;
    if (blocks.IsUsed(block) == used) RaiseDbError(used ? DbError::BlockAlreadyUsed : DbError::BlockAlreadyFree);

    const bool hadRoom = blocks.LowestFree().has_value();
    used ? blocks.MarkUsed(block) : blocks.MarkFree(block);
    if (used) Cleared(page, block);
    blocksUsed_ += used ? 1 : -1;
    MarkDirty(frame);
    // The sets change only when the page's last free block goes or its first one comes back.
    if (hadRoom != blocks.LowestFree().has_value()) NoteRoom(page);
}

// Does the accounting after several blocks of a page were changed directly in its map. `count` is
// negative for freed blocks, and the page must be in a frame.
void TDrawingStore::NoteBlocksChanged(int page, int count, bool hadRoom) {
    if (count == 0) return;
    blocksUsed_ += count;
    MarkDirty(*pages_[page].frame);
    if (hadRoom != pages_[page].blocks.LowestFree().has_value()) NoteRoom(page);
}

// Zeroes from the first uncleared block through `block`: with clearedBelow at 3 and block 5,
// blocks 3 to 5 are zeroed and clearedBelow becomes 6. The block must not be cleared yet, or
// clearedBelow would fall and a later call would wipe blocks in use.
void TDrawingStore::ClearThrough(int page, int block) {
    Page& held = pages_[page];
    ZeroBlocks(held.frame->image, held.clearedBelow, block + 1);
    held.clearedBelow = static_cast<std::uint8_t>(block + 1);
}

// Must run whenever a page fills up, gets room again, or enters or leaves a frame, as the second
// set holds only pages in frames.
void TDrawingStore::NoteRoom(int page) {
    const bool hasRoom = pages_[page].blocks.LowestFree().has_value();
    withRoom_.Include(page, hasRoom);
    residentWithRoom_.Include(page, hasRoom && pages_[page].frame);
}

// A plain number rather than an optional: the compiler hands an optional back through memory in two writes, which are
// read back as one word, and waits for both of them to land, once for every entity that is added.
int TDrawingStore::PageWithRoom() {
    // A page already in a frame saves a load, so it goes before one that must be read; the store
    // grows only when no page has room.
    if (const auto page = residentWithRoom_.Lowest()) return *page;
    if (const auto page = withRoom_.Lowest()) return *page;
    return AddPage().value_or(NoPage);
}

// The page is written when its frame is wanted for another or the store is flushed, like any page that has changed.
std::optional<int> TDrawingStore::AddPage() {
    if (!IsOpen()) RaiseDbError(DbError::StoreNotOpen);
    RefuseWhileShared();
    const int page = PageCount();
    if (page >= MaxStorePages && !unlimited_) return std::nullopt;
    // Obtained before pages_ grows, so that a failure here leaves the page table as it was.
    PageFrame* frame = VacateFrame();
    if (!frame) return std::nullopt;

    // The header page is read whole; a page of data is cleared as its blocks are taken.
    const bool data = page != HeaderPageNumber && IsDataBlock({page, BlockSize});
    const int cleared = data ? 1 : BlocksPerPage;
    ZeroBlocks(frame->image, 0, cleared);
    StampPageHeader(frame->image, page, BlockMap{});
    pages_.emplace_back().clearedBelow = static_cast<std::uint8_t>(cleared);
    ++blocksUsed_;
    // Needs the new entry in pages_, which it points at the frame.
    Occupy(*frame, page);
    MarkDirty(*frame);
    return page;
}

// A page that the file holds in memory is read where it lies there until it is written, rather than copied whole into
// the frame, most of which a drawing that is opened to be looked at never writes.
PageFrame& TDrawingStore::LoadPage(int page) {
    RefuseWhileShared();
    PageFrame* frame = VacateFrame();
    if (!frame) RaiseDbError(DbError::PageLoadFailed);
    return LoadPageInto(*frame, page);
}

PageFrame& TDrawingStore::LoadPageInto(PageFrame& frame, int page) {
    frame.lent = file_->LendPage(page);
    frame.readsLent = frame.lent != nullptr;
    frame.writesAside = frame.readsLent;
    if (!frame.readsLent && !file_->ReadPageBytes(page, WritableBytesOf(frame.image)))
        RaiseDbError(DbError::PageLoadFailed);
    ring_.ForgetReferences();
    // Only once the bytes are there, so a failed read leaves a frame that holds no page.
    Occupy(frame, page);
    return frame;
}

// A frame that holds no page needs no write-back, and taking only such frames pushes out none of the pages that were
// loaded before; while fewer frames hold a page than the ring may have, one of them holds none.
bool TDrawingStore::MakeEveryPageResident() {
    if (static_cast<std::size_t>(PageCount()) > ring_.Capacity()) return false;
    for (int page = 0; page < PageCount(); ++page) {
        if (pages_[page].frame) continue;
        PageFrame* const frame = ring_.GetEmptyFrame();
        if (!frame) RaiseDbError(DbError::PageLoadFailed);
        LoadPageInto(*frame, page);
    }
    // Clearing and marking are done for all pages beforehand, so that shared reads need not change
    // them. The flag on every frame sends writes through BeforeWriting, which refuses them.
    for (int page = 0; page < PageCount(); ++page) {
        Cleared(page, BlocksPerPage - 1);
        ring_.MarkReferenced(pages_[page].framePlace);
        pages_[page].frame->writesAside = true;
    }
    return true;
}

SharedReads::SharedReads(TDrawingStore& store) : store_(store) {
    // Only the first reader prepares the store. With 30 pages and a ring for 25 it cannot, and
    // this object then holds nothing.
    if (store_.sharedReaders_ == 0 && (!store_.IsOpen() || !store_.MakeEveryPageResident())) return;
    holds_ = true;
    ++store_.sharedReaders_;
}

SharedReads::~SharedReads() {
    if (!holds_ || --store_.sharedReaders_ != 0) return;
    // After the last reader, only frames that read lent bytes still need the flag.
    for (PageFrame& frame : store_.ring_.Frames()) frame.writesAside = frame.readsLent;
}

// Null when the page that would have to go cannot be written; it then keeps its frame.
PageFrame* TDrawingStore::VacateFrame() {
    PageFrame& frame = ring_.GetFreeFrame();
    // Written while the frame still knows its page, whose number and map the write needs.
    if (!WriteBack(frame)) return nullptr;
    if (const auto page = std::exchange(frame.page, std::nullopt)) {
        pages_[*page].frame = nullptr;
        pages_[*page].image = nullptr;
        // After the frame pointer is cleared, so that the page leaves the set of those in frames.
        NoteRoom(*page);
    }
    frame.lent.reset();
    frame.readsLent = false;
    frame.writesAside = false;
    return &frame;
}

void TDrawingStore::Occupy(PageFrame& frame, int page) {
    // Copies note the frame's stamp when they are made, so a new stamp sets them apart from what
    // the frame holds now.
    ring_.Restamp(frame);
    frame.page = page;
    pages_[page].frame = &frame;
    pages_[page].image = frame.readsLent ? reinterpret_cast<const Block*>(frame.lent.get()) : frame.image.data();
    pages_[page].framePlace = static_cast<std::uint32_t>(frame.Place());
    ring_.MarkReferenced(frame);
    NoteRoom(page);
}

void TDrawingStore::BeforeWriting(PageFrame& frame) {
    // Must come first: during shared reads the flag is also set on frames that have nothing lent
    // to copy.
    RefuseWhileShared();
    std::copy_n(frame.lent.get(), PageSize, WritableBytesOf(frame.image).data());
    frame.readsLent = false;
    frame.writesAside = false;
    pages_[*frame.page].image = frame.image.data();
}

bool TDrawingStore::WriteBack(PageFrame& frame) {
    if (!frame.IsDirty()) return true;
    // Zeroes the blocks never taken, so that bytes left from the frame's earlier page do not reach
    // the file.
    Cleared(*frame.page, BlocksPerPage - 1);
    StampPageHeader(frame.image, *frame.page, pages_[*frame.page].blocks);
    // The dirty flag falls only after the write, so a failed flush is tried again.
    if (file_->WritePageBytes(*frame.page, BytesOf(frame.image))) ring_.MarkClean(frame);
    return !frame.IsDirty();
}

const Block* BlockRun::Enter(lgl_addr address) {
    const Block* block = store_.GetAllocatedBlockPtr(address);
    // A failed entry leaves the run at the page it was in.
    if (!block) return nullptr;
    pageNumber_ = address.page;
    page_ = &store_.pages_[address.page];
    frame_ = page_->frame;
    return block;
}

void TDrawingStore::DropCopy(Page& page) {
    if (!page.copy) return;
    // The deleter carries the size the copy was made with, so this takes off just what Keep added.
    copiedBytes_ -= page.copy.get_deleter().bytes;
    page.copy.reset();
}

// The old copy goes first, so that the new one may take its place.
PageCopy& BlockRun::Keep(std::size_t bytes, PageCopy* (*make)(void* place)) {
    store_.RefuseWhileShared();
    TDrawingStore::Page& page = store_.pages_[pageNumber_];
    store_.DropCopy(page);
    // `make` builds the copy in the place it is given; the deleter later gives the place back.
    page.copy = {make(store_.copyPlaces_.Take(bytes)), CopyRelease{&store_.copyPlaces_, bytes}};
    store_.copiedBytes_ += bytes;
    page.copyStamp = store_.ring_.Stamp(*frame_);
    page.copyAlso = -1;
    return *page.copy;
}

// Notes that the page's copy also depends on a second page. There is room for one: a copy of page
// 4 that has noted page 7 gives true for 4 and 7, and false for 9. A page that is not in a frame
// cannot be noted, as it has no stamp to keep.
bool BlockRun::CopyAlsoReads(int other) {
    store_.RefuseWhileShared();
    TDrawingStore::Page& page = store_.pages_[pageNumber_];
    if (other == pageNumber_ || (page.copyAlso >= 0 && page.copyAlso == other)) return true;
    const PageFrame* frame = other >= 0 && other < store_.PageCount() ? store_.pages_[other].frame : nullptr;
    if (page.copyAlso >= 0 || !frame) return false;
    page.copyAlso = other;
    page.copyAlsoStamp = store_.ring_.Stamp(*frame);
    return true;
}

}  // namespace zk
