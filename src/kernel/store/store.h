// The paged store that holds a drawing: 8192-byte pages of 64-byte blocks, of which a bounded number are in memory.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <span>
#include <type_traits>
#include <vector>

#include "base/function_ref.h"
#include "base/result.h"
#include "base/scoped.h"
#include "kernel/store/block.h"
#include "kernel/store/block_map.h"
#include "kernel/store/chain_heads.h"
#include "kernel/store/db_error.h"
#include "kernel/store/frame_ring.h"
#include "kernel/store/page_file.h"
#include "kernel/store/page_set.h"

namespace zk {

inline constexpr int MaxStorePages = 4096;  // 32 MB
inline constexpr int HeaderPageNumber = 0;

// Selects the text and the version that the header page is written with.
enum class FileKind : std::uint8_t { Drawing13, Drawing11, Drawing12, LayerSet };

enum class OpenError {
    CannotOpen = -1,
    NotPages = -2,   // empty, cut short or unreadable
    TooLarge = -10,  // the user has been told
};

enum class Closing {
    Flush,
    Discard,  // what has not been written yet is dropped
    Delete,
};

inline constexpr struct ForWritingTag {
} ForWriting;

// What a reader has made of a page's blocks, kept beside the page so that it need not read them again. It is derived
// and never written, and it is good only while the page holds what it held when the copy was kept: any write to the
// page or to its map of blocks, and any loading of it into a frame, leaves it unused until another is kept.
class PageCopy {
public:
    virtual ~PageCopy() = default;
};

// Where a store's copies lie: side by side in chunks of their own, whatever the heap around them has become, so that a
// walk from one page's copy to the next reads few memory pages. A copy that goes leaves its place to the next of its
// size.
class CopyPlaces : Pinned {
public:
    static constexpr std::size_t ChunkBytes = std::size_t{64} << 10;

    CopyPlaces() = default;

    // Aligned to a block.
    void* Take(std::size_t bytes);
    void Give(void* place, std::size_t bytes) { free_[Rounded(bytes)].push_back(place); }
    // For a store without copies.
    void Clear();

private:
    struct alignas(BlockSize) Chunk {
        std::byte bytes[ChunkBytes];
    };

    static std::size_t Rounded(std::size_t bytes) { return (bytes + BlockSize - 1) / BlockSize * BlockSize; }

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::size_t used_ = ChunkBytes;                   // of the last chunk
    std::map<std::size_t, std::vector<void*>> free_;  // by rounded size
};

// Ends a copy and gives its place back.
struct CopyRelease {
    CopyPlaces* places = nullptr;
    std::size_t bytes = 0;

    void operator()(PageCopy* copy) const {
        copy->~PageCopy();
        places->Give(copy, bytes);
    }
};

// Ends what a copy keeps apart from itself in the store's places, and gives its place back, as the copy goes.
template <class Part>
struct PartRelease {
    CopyPlaces* places = nullptr;

    void operator()(Part* part) const {
        part->~Part();
        places->Give(part, sizeof(Part));
    }
};
template <class Part>
using CopyPart = std::unique_ptr<Part, PartRelease<Part>>;

// Broken invariants and failed reads and writes raise database errors. Destroying a store writes nothing.
class TDrawingStore : Pinned {
public:
    using Owner = std::unique_ptr<TDrawingStore>;

    // The ring's size for stores that are given none: [Debug] "Per Drawing Page Frames".
    static int ConfiguredFrames();

    // Both take null for a file that could not be had. A new store has one page; null when that cannot be written.
    static Owner CreateDrawingStore(std::unique_ptr<PageFile> file, int frames = ConfiguredFrames());
    static Result<Owner, OpenError> OpenDrawingStore(std::unique_ptr<PageFile> file, int frames = ConfiguredFrames());

    void FlushDirtyPages();
    // A store whose flush fails stays open.
    void CloseDrawingStore(Closing how);
    // The whole file, as a flush would leave it, handed over a page at a time: a writer need not hold all of it.
    void WriteImage(FunctionRef<void(std::span<const std::byte>)> write);
    std::vector<std::byte> Image();  // all at once

    // Whether the address could be a block's; it need not lie in the file.
    bool IsValidAddr(lgl_addr address) const {
        return address && address.page >= 0 && (address.page < MaxStorePages || unlimited_) && IsBlockOffset(address);
    }
    // Whether the block has been handed out and not freed since. Loads nothing and never raises. Inline, because every
    // block that is read is checked here first.
    bool IsAllocated(lgl_addr address) const {
        return IsDataBlock(address) && address.page < PageCount() &&
               pages_[address.page].blocks.IsUsed(address.offset / BlockSize);
    }

    // The pointer is good only until another page of this store is loaded, or this one written: copy the block to
    // keep it across any other call.
    const Block* GetBlockPtr(lgl_addr address) {
        if (address.page < 0 || address.page >= PageCount() || !IsBlockOffset(address)) RaiseBadAddress(address);
        const Block* const image = ReferencedImage(address.page);
        Cleared(address.page, address.offset / BlockSize);
        return &image[address.offset / BlockSize];
    }
    // The same for a block that has been handed out, and otherwise null: the check and the look-up in one.
    const Block* GetAllocatedBlockPtr(lgl_addr address) {
        if (!IsAllocated(address)) return nullptr;
        return &ReferencedImage(address.page)[address.offset / BlockSize];
    }
    Block* GetBlockPtr(lgl_addr address, ForWritingTag) {
        PageFrame& frame = FrameAt(address);
        MarkDirty(frame);
        Cleared(address.page, address.offset / BlockSize);
        return &frame.image[address.offset / BlockSize];
    }

    // Prefers pages in memory, then the lowest. Nothing when the store is full or cannot grow. The block's bytes are
    // whatever they were.
    [[nodiscard]] std::optional<lgl_addr> AllocBlock();
    // As many of the given number as one page has, lowest first, taken in one move: how many that were, which is none
    // only when the store is full or cannot grow.
    [[nodiscard]] int AllocBlockRun(std::span<lgl_addr> blocks);
    // Where a run that its taker writes lies: block n of the page is image[n].
    struct WrittenRun {
        Block* image = nullptr;
        int count = 0;
    };
    // The same for a taker that writes every block of the run whole before it next uses the store, as a new chain's
    // are: the blocks are not cleared first, and the page is written and marked so already.
    [[nodiscard]] WrittenRun AllocBlockRunToWrite(std::span<lgl_addr> blocks);
    // Takes this very block, if it is free.
    [[nodiscard]] bool ClaimBlock(lgl_addr address);
    // Takes each of these very blocks that is free, and makes nil each that is not: the blocks of a record, which
    // mostly share their pages, are claimed in one move for each page that they come from in a row.
    void ClaimBlocks(std::span<lgl_addr> blocks);
    void FreeBlock(lgl_addr address);
    // Frees the chain's blocks from `head` on as far as they lie in its page, as FreeBlock would one by one, with one
    // look at the page for all of them; gives the link out of the last, which leads to another page or nowhere. With
    // `toUnused`, a link to a block of the page that is not in use ends the run, and is given, as a link out would be.
    lgl_addr FreeRunInPage(lgl_addr head, bool toUnused = false);
    // The same for each of these, a page at a time as ClaimBlocks takes them. A block that cannot be freed raises,
    // and then no block of its run of one page has been freed.
    void FreeBlocks(std::span<const lgl_addr> blocks);
    // Gives back the pages at the end that hold no block, and cuts the file to those that are left. A block that was
    // freed there cannot be claimed again.
    void GiveBackEmptyPages();
    // Whether the page limit leaves so many blocks to be had. The disk may still be full.
    bool HasRoomFor(int blocks) const {
        const int headersToCome = MaxStorePages - PageCount();
        return unlimited_ || blocksUsed_ + headersToCome + blocks <= MaxStorePages * BlocksPerPage;
    }

    // Keeps records out of the first page, whose bytes are then the header's.
    void ReserveHeaderPage();

    // For reading a symbol or layer file, which may hold records there behind its short header.
    void ShareHeaderPage() { headerReserved_ = false; }

    std::span<const std::byte, PageSize> HeaderPage();
    std::span<std::byte, PageSize> HeaderPage(ForWritingTag);

    // Lets a scratch store grow beyond MaxStorePages.
    void LiftPageLimit() { unlimited_ = true; }

    bool IsOpen() const { return file_ != nullptr; }
    // Why the last flush of a page failed, as the system said; none when it did not fail.
    std::error_code LastWriteFault() const { return file_ ? file_->LastWriteFault() : std::error_code(); }
    bool IsReadOnly() const { return readOnly_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int BlocksUsed() const { return blocksUsed_; }  // the pages' own headers included
    // How many blocks have ever been freed. While it stands still, no address changes its meaning.
    std::uint64_t BlocksFreed() const { return blocksFreed_; }
    // How many times a block was wanted when the store was full.
    std::uint64_t AllocationsRefused() const { return allocationsRefused_; }
    // Rises with every write to a block or to the map of blocks. While it stands still, the store holds what it held.
    std::uint64_t Changes() const { return ring_.Changes(); }
    // The same without the writes under a `NoWorkWrites`: while it stands still, the store holds the user's work as
    // it did.
    std::uint64_t WorkChanges() const { return ring_.WorkChanges(); }
    // The same, less the changes that were taken back whole: what tells whether the drawing differs from its file.
    std::uint64_t ContentChanges() const { return WorkChanges() - takenBack_; }
    // For a caller that took back all that was done since WorkChanges() was at the mark: the store holds what it held
    // then, and none of it counts as a change of the content.
    void TookBackChangesSince(std::uint64_t mark) { takenBack_ += WorkChanges() - mark; }
    // Tells this store from every other that the process has made, one made where a closed store was included.
    std::uint64_t Serial() const { return serial_; }
    // What the copies kept beside the pages take, good or not: at most one a page.
    std::size_t CopiedBytes() const { return copiedBytes_; }

    ChainHeads heads;
    FileKind fileKind = FileKind::Drawing13;
    bool openedFromFile = false;  // rather than begun as a new drawing

private:
    friend class BlockRun;
    friend class NoWorkWrites;
    friend class SharedReads;

    struct Page {
        BlockMap blocks;
        // Where the page's blocks lie while it has a frame: the frame's image, or the bytes that the file lent it.
        const Block* image = nullptr;
        PageFrame* frame = nullptr;
        std::uint32_t framePlace = 0;  // the frame's in the ring, while it has one
        // The blocks from here on of a page made in this session are free and not yet cleared: each is zeroed when it
        // is first taken or looked at, and the rest before the page is written, so that a page is not cleared whole
        // when it is made and then written block by block. Only a page in memory has any.
        std::uint8_t clearedBelow = BlocksPerPage;
        std::unique_ptr<PageCopy, CopyRelease> copy;
        std::uint64_t copyStamp = 0;  // the frame's when the copy was kept
        // Another page that the copy was made from too, and its frame's stamp then.
        int copyAlso = -1;
        std::uint64_t copyAlsoStamp = 0;
    };

    // Looks at the frames' stamps, which the ring keeps apart from the frames.
    bool CopyIsGood(const Page& page) const {
        if (!page.copy || !page.frame || ring_.Stamp(page.framePlace) != page.copyStamp) return false;
        if (page.copyAlso < 0) return true;
        const Page& also = pages_[page.copyAlso];
        return also.frame && ring_.Stamp(also.framePlace) == page.copyAlsoStamp;
    }

    TDrawingStore(std::unique_ptr<PageFile> file, int frames);

    static bool IsBlockOffset(lgl_addr address) {
        return address.offset >= 0 && address.offset < PageSize && address.offset % BlockSize == 0;
    }
    bool IsDataBlock(lgl_addr address) const {
        return IsValidAddr(address) && address.offset != 0 && !(headerReserved_ && address.page == HeaderPageNumber);
    }

    PageFrame& FrameAt(lgl_addr address) {
        if (address.page < 0 || address.page >= PageCount() || !IsBlockOffset(address)) RaiseBadAddress(address);
        return ReferencedFrame(address.page);
    }
    // The frame of a page that lies in the file, loaded if need be, and marked as used.
    PageFrame& ReferencedFrame(int number) {
        const Page& page = pages_[number];
        if (!page.frame) return LoadPage(number);
        ring_.MarkReferenced(page.framePlace);
        return *page.frame;
    }
    // The same, for reading: where its blocks lie.
    const Block* ReferencedImage(int number) {
        const Page& page = pages_[number];
        if (!page.frame) {
            LoadPage(number);
            return page.image;
        }
        ring_.MarkReferenced(page.framePlace);
        return page.image;
    }
    [[noreturn]] void RaiseBadAddress(lgl_addr address) const;
    // Makes sure that the block and those below it in a page in memory have been cleared.
    void Cleared(int page, int block) {
        if (block >= pages_[page].clearedBelow) [[unlikely]]
            ClearThrough(page, block);
    }
    void ClearThrough(int page, int block);

    // Every write to a frame, of its image or of its page's map, is announced here first. A frame that reads its page
    // from the bytes that the file lent copies them into its image then, so that a dirty frame always holds its page
    // in its image, and lent bytes are never written.
    void MarkDirty(PageFrame& frame) {
        if (frame.writesAside) [[unlikely]]
            BeforeWriting(frame);
        ring_.MarkDirty(frame);
    }
    // Refuses a write while the store is shared, and otherwise copies the lent bytes in.
    void BeforeWriting(PageFrame& frame);
    // Raises while a SharedReads lives: whatever would change the pages, their frames or their copies then could be
    // seen half done by another thread.
    void RefuseWhileShared() const {
        if (sharedReaders_ != 0) [[unlikely]]
            RaiseDbError(DbError::ChangedWhileShared);
    }

    bool ReadPageTable();
    // Out of line, so that the reads that find their page in memory, as most do, carry none of it.
    [[gnu::noinline]] PageFrame& LoadPage(int page);
    PageFrame& LoadPageInto(PageFrame& frame, int page);
    // Loads every page that has no frame into one that holds none, clears what is left of each new page and marks
    // every frame as used since the last load and as one whose writes go aside: false, and nothing done, where the ring
    // cannot hold every page.
    bool MakeEveryPageResident();
    std::optional<int> AddPage();
    enum class Clearing : bool { Cleared, WrittenWhole };
    // The body of both, made within each: the store takes every block that a drawing gets through one of them.
    template <Clearing clearing>
    [[gnu::always_inline]] inline WrittenRun TakeBlockRun(std::span<lgl_addr> blocks);
    // A page with room for a block, added if need be; NoPage when none can be added.
    int PageWithRoom();
    static constexpr int NoPage = -1;
    PageFrame* VacateFrame();
    void Occupy(PageFrame& frame, int page);
    bool WriteBack(PageFrame& frame);
    void SetBlockInUse(int page, int block, bool used);
    // Marks a page's changed map, which has just taken or given back `count` blocks and had room or not before.
    void NoteBlocksChanged(int page, int count, bool hadRoom);
    void NoteRoom(int page);
    void DropCopy(Page& page);

    std::unique_ptr<PageFile> file_;
    FrameRing ring_;
    CopyPlaces copyPlaces_;  // before the pages, whose copies give their places back as they go
    CopyPlaces partPlaces_;  // of what copies keep apart from themselves, so that the copies lie close together
    std::vector<Page> pages_;
    PageSet withRoom_;
    PageSet residentWithRoom_;
    int blocksUsed_ = 0;
    std::uint64_t blocksFreed_ = 0;
    std::uint64_t allocationsRefused_ = 0;
    std::uint64_t takenBack_ = 0;
    std::size_t copiedBytes_ = 0;
    std::uint64_t serial_;
    bool readOnly_;
    bool unlimited_ = false;
    bool headerReserved_ = false;
    int sharedReaders_ = 0;  // SharedReads that live
};

// Reads blocks that mostly lie in few pages, as the blocks of one record do and the records of a layer often do: a page
// is checked, loaded and marked as referenced once for the blocks that come from it in a row, and each of them only for
// its place and for being handed out. Good only while nothing else loads a page of the store or makes a new one, as a
// block pointer is; Forget() after any such call.
// Holds writes that are no work of the user's out of a store's `WorkChanges`: what is worked out again from the
// drawing (extents, the fitting of openings), the members of selection sets, and records made and taken away again.
class [[nodiscard]] NoWorkWrites : Pinned {
public:
    explicit NoWorkWrites(TDrawingStore& store) : store_(store) { store_.ring_.BeginDerived(); }
    ~NoWorkWrites() { store_.ring_.EndDerived(); }

private:
    TDrawingStore& store_;
};

// Lets other threads read a store while it lives, beside the thread that owns the drawing, which makes it, ends it once
// the others have stopped reading, and meanwhile only reads the store too. Every page is put in a frame and cleared,
// and every frame is marked as used, so that a read, whole or through a BlockRun, loads no page, pushes none out,
// clears no block and marks no frame: it writes nothing at all. A write, a load or a kept copy meanwhile raises, on the
// thread that tried it. Where the ring has fewer frames than the store has pages, it does not hold, and the store must
// be read on one thread, as ever.
class [[nodiscard]] SharedReads : Pinned {
public:
    explicit SharedReads(TDrawingStore& store);
    ~SharedReads();

    bool Holds() const { return holds_; }

private:
    TDrawingStore& store_;
    bool holds_ = false;
};

class BlockRun {
public:
    explicit BlockRun(TDrawingStore& store) : store_(store) {}

    TDrawingStore& Store() const { return store_; }

    // What GetAllocatedBlockPtr gives.
    const Block* Allocated(lgl_addr address) {
        if (!page_ || address.page != pageNumber_) return Enter(address);
        const auto block = static_cast<std::uint32_t>(address.offset) / BlockSize;
        constexpr auto DataBlocks = static_cast<std::uint32_t>(BlocksPerPage - 1);  // the first is the page's own
        const bool inPage = address.offset % BlockSize == 0 && block - 1 < DataBlocks;
        return inPage && page_->blocks.IsUsed(static_cast<int>(block)) ? &page_->image[block] : nullptr;
    }

    // Whether the `count` blocks below one that Allocated has just given have been handed out, in the same page;
    // `count` at most 32.
    bool UsedBelow(lgl_addr address, int count) const {
        const int block = address.offset / BlockSize;
        if (!page_ || address.page != pageNumber_ || block - count < 1) return false;
        return page_->blocks.AllUsed(block - count, count);
    }

    void Forget() { page_ = nullptr; }

    // The copy kept beside the page that Allocated has just given a block of, while it is good; else null.
    PageCopy* KeptCopy() const { return store_.CopyIsGood(*page_) ? page_->copy.get() : nullptr; }
    // The copy kept beside a page, good or not; null where it has none. It stays where it is until another is kept in
    // its place or the page goes.
    const PageCopy* CopyBeside(int page) const {
        return page >= 0 && page < store_.PageCount() ? store_.pages_[page].copy.get() : nullptr;
    }
    // Asks the processor early for what KeptCopy will look at in the page of an address, and for the copy's first
    // bytes, without entering, loading or marking the page.
    void PrefetchCopy(lgl_addr address, int bytes) const {
        if (address.page < 0 || address.page >= store_.PageCount()) return;
        const TDrawingStore::Page& page = store_.pages_[address.page];
        if (!page.frame || !page.copy) return;
        store_.ring_.PrefetchStamp(page.framePlace);
        const auto* copy = reinterpret_cast<const char*>(page.copy.get());
        for (int at = 0; at < bytes; at += BlockSize) __builtin_prefetch(copy + at);
    }
    // Keeps a new copy of what that page holds now, in place of any other, to be filled by the caller.
    template <class Copy>
    Copy& KeepCopy() {
        static_assert(std::is_base_of_v<PageCopy, Copy> && std::is_nothrow_default_constructible_v<Copy>);
        static_assert(sizeof(Copy) <= CopyPlaces::ChunkBytes && alignof(Copy) <= BlockSize);
        return static_cast<Copy&>(Keep(sizeof(Copy), [](void* place) -> PageCopy* { return new (place) Copy(); }));
    }
    // Makes what that page's copy keeps apart from itself, in the store's places of such parts: a copy is kept for
    // most pages that a first walk reads, and the heap gave each part its aligned room more slowly than the walk read
    // the lines that fill it.
    template <class Part>
    CopyPart<Part> KeepCopyPart() {
        static_assert(std::is_nothrow_default_constructible_v<Part>);
        static_assert(sizeof(Part) <= CopyPlaces::ChunkBytes && alignof(Part) <= BlockSize);
        store_.RefuseWhileShared();
        return CopyPart<Part>(new (store_.partPlaces_.Take(sizeof(Part))) Part(), {&store_.partPlaces_});
    }
    // Makes the good copy of that page depend on what another, in memory, holds now: false where it already depends on
    // a third, or that page is not in memory.
    bool CopyAlsoReads(int page);

    // The blocks in use in a row with one that Allocated has just given, in its page: from the lowest data block to one
    // past the highest. Everything within may be read without a further look at the page's map.
    std::pair<int, int> UsedAround(lgl_addr address) const {
        const auto [low, high] = page_->blocks.UsedAround(address.offset / BlockSize);
        return {std::max(low, 1), high};
    }
    // The page that Allocated has just given a block of.
    const Block* PageBlocks() const { return page_->image; }

    // Where the block at an address lies while its page is in memory, whether handed out or not, without entering,
    // loading or marking the page: for a look ahead, which reads nothing that it has not checked. Null otherwise, and
    // for a block of a new page that has not been cleared yet.
    const Block* InMemory(lgl_addr address) const {
        if (address.page < 0 || address.page >= store_.PageCount() || !TDrawingStore::IsBlockOffset(address))
            return nullptr;
        const TDrawingStore::Page& page = store_.pages_[address.page];
        const int block = address.offset / BlockSize;
        return page.image && block < page.clearedBelow ? &page.image[block] : nullptr;
    }

private:
    // Checks, loads and marks the page of a block from another.
    [[gnu::noinline]] const Block* Enter(lgl_addr address);
    PageCopy& Keep(std::size_t bytes, PageCopy* (*make)(void* place));

    TDrawingStore& store_;
    const TDrawingStore::Page* page_ = nullptr;  // the one that the last block came from, with its frame
    const PageFrame* frame_ = nullptr;
    int pageNumber_ = 0;
};

}  // namespace zk
