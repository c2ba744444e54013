#include "kernel/store/store.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "kernel/store/chains.h"
#include "kernel/support/db_error_matcher.h"
#include "support/box_recorder.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

struct Traffic {
    int writes = 0;
    bool writesFail = false;
};

class WatchedFile final : public PageFile {
public:
    explicit WatchedFile(Traffic& traffic) : traffic_(traffic) {}

    std::uint64_t Size() const override { return file_->Size(); }
    bool ReadPageBytes(int page, std::span<std::byte> bytes) const override {
        return file_->ReadPageBytes(page, bytes);
    }
    bool WritePageBytes(int page, std::span<const std::byte> bytes) override {
        ++traffic_.writes;
        return !traffic_.writesFail && file_->WritePageBytes(page, bytes);
    }
    bool Truncate(int pages) override { return file_->Truncate(pages); }

private:
    Traffic& traffic_;
    std::unique_ptr<PageFile> file_ = MemoryStoreFile();
};

// With its header page reserved and `pages` more that are full.
TDrawingStore::Owner FullPages(int pages, std::unique_ptr<PageFile> file, int frames) {
    auto store = TDrawingStore::CreateDrawingStore(std::move(file), frames);
    store->ReserveHeaderPage();
    for (int block = 0; block < pages * (BlocksPerPage - 1); ++block) store->AllocBlock().value();
    return store;
}

void Mark(TDrawingStore& store, lgl_addr address, int mark) { store.GetBlockPtr(address, ForWriting)->Put(8, mark); }
int MarkAt(TDrawingStore& store, lgl_addr address) { return store.GetBlockPtr(address)->Get<int>(8); }

// The map keeps 32 blocks to a word; a row of used blocks may cross from one word into the next.
TEST(Store, FindsTheRowOfUsedBlocksAroundOne) {
    BlockMap map;
    for (int block = 1; block < BlocksPerPage; ++block) {
        if (block != 30 && block != 71) map.MarkUsed(block);
    }
    const std::pair<int, std::pair<int, int>> cases[] = {
        {0, {0, 30}},   {29, {0, 30}},  {31, {31, 71}},  {32, {31, 71}},
        {64, {31, 71}}, {70, {31, 71}}, {72, {72, 128}}, {127, {72, 128}},
    };
    for (const auto& [block, row] : cases) EXPECT_EQ(map.UsedAround(block), row) << block;
    map.MarkUsed(30);
    map.MarkUsed(71);
    EXPECT_EQ(map.UsedAround(64), std::pair(0, BlocksPerPage));
}

// A row of blocks is looked at in the word or two that hold it, and answers as each block of it would.
TEST(Store, TellsWhetherARowOfBlocksIsAllInUse) {
    const std::vector<int> freeSets[] = {{}, {30}, {31, 32}, {63, 64, 65}, {95, 96}, {100, 127}};
    for (const std::vector<int>& free : freeSets) {
        BlockMap map;
        for (int block = 1; block < BlocksPerPage; ++block) {
            if (std::ranges::find(free, block) == free.end()) map.MarkUsed(block);
        }
        for (int first = 0; first < BlocksPerPage; ++first) {
            for (int count = 1; count <= 32 && first + count <= BlocksPerPage; ++count) {
                bool each = true;
                for (int block = first; block < first + count; ++block) each = each && map.IsUsed(block);
                ASSERT_EQ(map.AllUsed(first, count), each) << first << "+" << count << " of " << free.size();
            }
        }
    }
}

// A run is taken from the lowest free blocks, across the words of the map, and a page that it fills is offered no more.
TEST(Store, TakesARunFromTheLowestFreeBlocksOfOnePage) {
    const auto store = FullPages(1, MemoryStoreFile(), 2);
    for (const int block : {127, 31, 5, 32, 64}) store->FreeBlock({1, block * BlockSize});
    std::array<lgl_addr, 3> run;
    ASSERT_EQ(store->AllocBlockRun(run), 3);
    EXPECT_THAT(run, testing::ElementsAre(lgl_addr{1, 5 * 64}, lgl_addr{1, 31 * 64}, lgl_addr{1, 32 * 64}));
    std::array<lgl_addr, 4> rest;
    ASSERT_EQ(store->AllocBlockRun(rest), 2);
    EXPECT_THAT(std::span(rest).first(2), testing::ElementsAre(lgl_addr{1, 64 * 64}, lgl_addr{1, 127 * 64}));
    EXPECT_EQ(store->AllocBlockRun(std::span(rest).first(1)), 1);
    EXPECT_EQ(rest[0], (lgl_addr{2, 64}));

    BlockMap map;
    for (int block = 1; block < BlocksPerPage; ++block) map.MarkUsed(block);
    EXPECT_FALSE(map.HasRoom());
    map.MarkFree(100);
    EXPECT_TRUE(map.HasRoom());
}

struct KeptCopy final : PageCopy {};

// A copy kept beside a page is good only while nothing can have changed that page, or the other page it was made from.
TEST(Store, DropsTheCopyOfAPageWheneverThePageCanChange) {
    static constexpr lgl_addr InPage{1, 640}, InOther{2, 640}, InThird{3, 640};
    struct Case {
        const char* change;
        std::function<void(TDrawingStore&)> make;
        bool dropped;
    };
    const Case cases[] = {
        {"a read of the page and a flush",
         [](TDrawingStore& store) {
             MarkAt(store, InPage);
             store.FlushDirtyPages();
         },
         false},
        {"a write to a third page", [](TDrawingStore& store) { Mark(store, InThird, 1); }, false},
        {"a write to the header page", [](TDrawingStore& store) { store.HeaderPage(ForWriting)[0] = std::byte{1}; },
         false},
        {"a block fetched for writing", [](TDrawingStore& store) { store.GetBlockPtr(InPage, ForWriting); }, true},
        {"a write to the other page", [](TDrawingStore& store) { Mark(store, InOther, 1); }, true},
        {"a block freed",
         [](TDrawingStore& store) {
             store.FreeBlock({1, 1280});
         },
         true},
        {"a freed block claimed",
         [](TDrawingStore& store) {
             ASSERT_TRUE(store.ClaimBlock({1, 128}));
         },
         true},
        {"a freed block allocated",
         [](TDrawingStore& store) {
             EXPECT_EQ(store.AllocBlock(), (lgl_addr{1, 128}));
         },
         true},
        {"the page pushed out of memory and loaded again",
         [](TDrawingStore& store) {
             for (int page = 3; page <= 10; ++page) MarkAt(store, {page, 64});
         },
         true},
        {"the other page pushed out of memory",
         [](TDrawingStore& store) {
             for (int page = 3; page <= 10; ++page) {
                 MarkAt(store, {page, 64});
                 MarkAt(store, InPage);
             }
         },
         true},
    };
    for (const Case& c : cases) {
        const auto store = FullPages(10, MemoryStoreFile(), 8);
        store->FreeBlock({1, 128});
        {
            BlockRun run(*store);
            ASSERT_TRUE(run.Allocated(InOther));
            ASSERT_TRUE(run.Allocated(InPage));
            run.KeepCopy<KeptCopy>();
            ASSERT_TRUE(run.CopyAlsoReads(InOther.page));
            EXPECT_FALSE(run.CopyAlsoReads(InThird.page)) << "a copy is made from two pages at most";
            ASSERT_NE(run.KeptCopy(), nullptr);
        }
        c.make(*store);
        BlockRun run(*store);
        ASSERT_TRUE(run.Allocated(InPage)) << c.change;
        EXPECT_EQ(run.KeptCopy() == nullptr, c.dropped) << c.change;
        EXPECT_EQ(store->CopiedBytes(), sizeof(KeptCopy));
        store->CloseDrawingStore(Closing::Discard);
        EXPECT_EQ(store->CopiedBytes(), 0U);
    }
}

TEST(Store, KeepsEveryBlockThroughASmallRingAndAReopen) {
    const test::TempDir folder;
    auto store = FullPages(0, CreateStoreFile(folder / "a"), 3);
    std::map<lgl_addr, int> marks;
    std::mt19937 random(1);
    for (int step = 0; step < 6000; ++step) {
        if (step % 3 == 2) {
            const auto victim = std::next(marks.begin(), random() % marks.size());
            store->FreeBlock(victim->first);
            marks.erase(victim);
        } else {
            const lgl_addr block = store->AllocBlock().value();
            ASSERT_TRUE(marks.emplace(block, step).second);
            Mark(*store, block, step);
        }
    }
    store->CloseDrawingStore(Closing::Flush);

    store = *TDrawingStore::OpenDrawingStore(OpenStoreFile(folder / "a"), 3);
    EXPECT_EQ(store->BlocksUsed(), std::ssize(marks) + BlocksPerPage + store->PageCount() - 1);
    for (const auto& [block, mark] : marks) {
        ASSERT_TRUE(store->IsAllocated(block));
        ASSERT_EQ(MarkAt(*store, block), mark);
    }
}

// A new page takes a frame that held another, and is not cleared whole when it is made: each of its blocks still reads
// as zero until it is written, whether taken, claimed or only looked at, and each that is never written is zero in the
// image and in the file, through a write-back from a small ring and through a reopen.
TEST(Store, ReadsEveryBlockOfANewPageAsZeroUntilItIsWritten) {
    const test::TempDir folder;
    auto store = FullPages(2, CreateStoreFile(folder / "a"), 2);
    Block spoilt;
    std::ranges::fill(WritableBytesOf(spoilt), std::byte{0xAB});
    for (int page = 1; page <= 2; ++page) {
        for (int block = 1; block < BlocksPerPage; ++block)
            *store->GetBlockPtr({page, block * BlockSize}, ForWriting) = spoilt;
    }
    const auto zero = [](const Block& block) {
        return std::ranges::all_of(BytesOf(block), [](std::byte b) { return b == std::byte{0}; });
    };

    std::array<lgl_addr, 3> run;
    ASSERT_EQ(store->AllocBlockRun(run), 3);
    EXPECT_THAT(run, testing::ElementsAre(lgl_addr{3, 64}, lgl_addr{3, 128}, lgl_addr{3, 192}));
    for (const lgl_addr block : run) EXPECT_TRUE(zero(*store->GetBlockPtr(block)));
    EXPECT_TRUE(zero(*store->GetBlockPtr({3, 40 * BlockSize})));  // free, and only looked at
    ASSERT_TRUE(store->ClaimBlock({3, 90 * BlockSize}));
    EXPECT_TRUE(zero(*store->GetBlockPtr({3, 90 * BlockSize})));
    EXPECT_EQ(store->AllocBlock(), (lgl_addr{3, 4 * BlockSize}));
    EXPECT_TRUE(zero(*store->GetBlockPtr({3, 4 * BlockSize})));
    Mark(*store, {3, 2 * BlockSize}, 7);
    Mark(*store, {3, 100 * BlockSize}, 8);  // a free block written where it lies

    const auto dataOfPage = [](std::span<const std::byte> image, int page) {
        std::vector<Block> blocks(BlocksPerPage - 1);
        std::memcpy(blocks.data(), image.data() + page * PageSize + BlockSize, blocks.size() * BlockSize);
        return blocks;
    };
    const auto expectPage = [&](std::span<const std::byte> image) {
        const std::vector<Block> blocks = dataOfPage(image, 3);
        for (int block = 1; block < BlocksPerPage; ++block) {
            const Block& read = blocks[block - 1];
            if (block == 2 || block == 100) {
                EXPECT_EQ(read.Get<int>(8), block == 2 ? 7 : 8) << block;
            } else {
                EXPECT_TRUE(zero(read)) << block;
            }
        }
    };
    expectPage(store->Image());

    // Two more pages in a ring of two: the partly cleared page is written back from its frame.
    for (int block = 0; block < 2 * (BlocksPerPage - 1); ++block) store->AllocBlock().value();
    ASSERT_EQ(store->PageCount(), 6);
    store->CloseDrawingStore(Closing::Flush);
    store = *TDrawingStore::OpenDrawingStore(OpenStoreFile(folder / "a"), 2);
    expectPage(store->Image());
    std::ifstream file(folder / "a", std::ios::binary);
    const std::vector<char> chars((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    expectPage(std::as_bytes(std::span(chars)));
}

// A new chain's blocks are written whole where the page gives them rather than cleared first: in a new page whose frame
// held another, a chain without an image holds only its links, and the blocks past it still read as zero until taken.
TEST(Store, ANewChainLeavesTheRestOfANewPageZero) {
    auto store = FullPages(2, MemoryStoreFile(), 2);
    Block spoilt;
    std::ranges::fill(WritableBytesOf(spoilt), std::byte{0xAB});
    for (int page = 1; page <= 2; ++page) {
        for (int block = 1; block < BlocksPerPage; ++block)
            *store->GetBlockPtr({page, block * BlockSize}, ForWriting) = spoilt;
    }
    const auto zeroData = [](const Block& block) {
        return std::ranges::all_of(block.data, [](std::byte b) { return b == std::byte{0}; });
    };

    const lgl_addr head = AllocBlockChain(*store, 3).value();
    const std::vector<lgl_addr> chain = ChainBlocks(*store, head);
    EXPECT_THAT(chain, testing::UnorderedElementsAre(lgl_addr{3, 64}, lgl_addr{3, 128}, lgl_addr{3, 192}));
    for (const lgl_addr block : chain) EXPECT_TRUE(zeroData(*store->GetBlockPtr(block))) << block.offset;
    EXPECT_TRUE(zeroData(*store->GetBlockPtr({3, 50 * BlockSize})));  // free, and only looked at
    std::array<lgl_addr, 2> run;
    ASSERT_EQ(store->AllocBlockRun(run), 2);
    for (const lgl_addr block : run) {
        EXPECT_EQ(block.page, 3);
        EXPECT_TRUE(zeroData(*store->GetBlockPtr(block))) << block.offset;
        EXPECT_FALSE(store->GetBlockPtr(block)->next);
    }
}

// Lends every page that has not been written since it was made, as a working file lends the content it was filled
// with. The header of each page is spoilt, as a file of an older version may have it, so that a store that wrote
// through the lent bytes or skipped a page's stamp would show it in its image.
class LendingFile final : public PageFile {
public:
    explicit LendingFile(std::vector<std::byte> bytes) {
        for (std::size_t page = 0; page < bytes.size() / PageSize; ++page) bytes[page * PageSize + 40] = std::byte{9};
        file_ = MemoryStoreFile(bytes);
        content_ = std::make_shared<const std::vector<std::byte>>(std::move(bytes));
    }

    const std::vector<std::byte>& Content() const { return *content_; }
    bool Lent(const Block* block) const {
        const auto* const at = reinterpret_cast<const std::byte*>(block);
        return at >= content_->data() && at < content_->data() + content_->size();
    }

    std::uint64_t Size() const override { return file_->Size(); }
    bool ReadPageBytes(int page, std::span<std::byte> bytes) const override {
        return file_->ReadPageBytes(page, bytes);
    }
    std::shared_ptr<const std::byte> LendPage(int page) const override {
        if (written_.contains(page)) return nullptr;
        return {content_, content_->data() + static_cast<std::size_t>(page) * PageSize};
    }
    bool WritePageBytes(int page, std::span<const std::byte> bytes) override {
        written_.insert(page);
        return file_->WritePageBytes(page, bytes);
    }
    bool Truncate(int pages) override { return file_->Truncate(pages); }

private:
    std::unique_ptr<PageFile> file_;
    std::shared_ptr<const std::vector<std::byte>> content_;
    std::set<int> written_;
};

// The same changes to a store that reads its pages where the file lends them and to one that copies them in give the
// same blocks and the same image, through a ring too small to hold every page; the lent bytes never change.
TEST(Store, ReadsLentPagesWhereTheyLieAndCopiesEachInWhenItIsFirstWritten) {
    const auto made = FullPages(4, MemoryStoreFile(), 8);
    for (int page = 1; page <= 4; ++page) {
        for (int block = 1; block < BlocksPerPage; ++block) Mark(*made, {page, block * BlockSize}, page * 1000 + block);
    }
    auto lending = std::make_unique<LendingFile>(made->Image());
    LendingFile& file = *lending;
    const std::vector<std::byte> lent = file.Content();
    auto store = *TDrawingStore::OpenDrawingStore(std::move(lending), 3);
    auto copied = *TDrawingStore::OpenDrawingStore(MemoryStoreFile(lent), 3);

    EXPECT_TRUE(file.Lent(store->GetBlockPtr({2, 64})));
    const auto change = [](TDrawingStore& target) {
        Mark(target, {2, 64}, -1);
        target.FreeBlock({3, 128});
        target.FreeRunInPage({4, 192});
        std::ignore = target.HeaderPage(ForWriting);
        target.GetBlockPtr({1, 64}, ForWriting)->next = {4, 256};
    };
    change(*store);
    change(*copied);
    EXPECT_FALSE(file.Lent(store->GetBlockPtr({2, 64})));
    for (int page = 1; page <= 4; ++page) {
        for (int block = 1; block < BlocksPerPage; ++block) {
            const lgl_addr address{page, block * BlockSize};
            ASSERT_EQ(store->IsAllocated(address), copied->IsAllocated(address)) << page << ' ' << block;
            ASSERT_EQ(MarkAt(*store, address), MarkAt(*copied, address)) << page << ' ' << block;
        }
    }
    EXPECT_EQ(store->Image(), copied->Image());
    EXPECT_EQ(file.Content(), lent);

    store->FlushDirtyPages();
    copied->FlushDirtyPages();
    store = *TDrawingStore::OpenDrawingStore(std::make_unique<LendingFile>(store->Image()), 2);
    EXPECT_EQ(store->Image(), copied->Image());
}

TEST(Store, WritesTheMapNumberAndCountAtTheHeadOfEachPage) {
    const auto store = FullPages(0, MemoryStoreFile(), 2);
    EXPECT_EQ(store->AllocBlock(), (lgl_addr{1, 64}));
    EXPECT_EQ(store->AllocBlock(), (lgl_addr{1, 128}));

    Block header;
    std::copy_n(store->Image().begin() + PageSize, BlockSize, WritableBytesOf(header).begin());
    EXPECT_EQ(header.Get<std::uint32_t>(0), 0b111);
    EXPECT_EQ(header.Get<std::int32_t>(22), 1);
    EXPECT_EQ(header.Get<std::int32_t>(26), 3);
}

TEST(Store, AllocatesInMemoryFirstThenInTheLowestPageAndOnlyThenGrows) {
    const auto store = FullPages(4, MemoryStoreFile(), 1);
    for (const int page : {2, 1, 3}) store->FreeBlock({page, 640});
    for (const int page : {3, 1, 2}) EXPECT_EQ(store->AllocBlock(), (lgl_addr{page, 640}));
    EXPECT_EQ(store->AllocBlock(), (lgl_addr{5, 64}));
}

// Only empty pages at the end go, from the file too; what lies below them stays, and the store grows again from there.
TEST(Store, GivesBackTheEmptyPagesAtItsEnd) {
    const test::TempDir folder;
    auto store = FullPages(4, CreateStoreFile(folder / "a"), 2);
    store->FlushDirtyPages();
    for (const int page : {2, 4, 3})
        for (int block = 1; block < BlocksPerPage; ++block) store->FreeBlock({page, block * BlockSize});
    Mark(*store, {1, 64}, 7);
    store->GiveBackEmptyPages();
    EXPECT_EQ(store->PageCount(), 2);
    EXPECT_EQ(fs::file_size(folder / "a"), 2 * PageSize);
    EXPECT_FALSE(store->ClaimBlock({3, 64}));
    EXPECT_EQ(store->BlocksUsed(), BlocksPerPage * 2);

    EXPECT_EQ(store->AllocBlock(), (lgl_addr{2, 64}));
    store->CloseDrawingStore(Closing::Flush);
    store = *TDrawingStore::OpenDrawingStore(OpenStoreFile(folder / "a"), 2);
    EXPECT_EQ(store->PageCount(), 3);
    EXPECT_EQ(MarkAt(*store, {1, 64}), 7);
    EXPECT_TRUE(store->IsAllocated({2, 64}));
}

TEST(Store, WritesBackOnlyWhatWasFetchedForWriting) {
    Traffic traffic;
    const auto store = FullPages(2, std::make_unique<WatchedFile>(traffic), 1);
    store->FlushDirtyPages();
    traffic.writes = 0;

    for (const int page : {1, 2, 1}) MarkAt(*store, {page, 64});
    EXPECT_EQ(traffic.writes, 0);
    Mark(*store, {1, 64}, 7);
    MarkAt(*store, {2, 64});
    EXPECT_EQ(traffic.writes, 1);
}

TEST(Store, WritesANewPageOnlyWhenItIsFlushed) {
    Traffic traffic;
    const auto store = FullPages(2, std::make_unique<WatchedFile>(traffic), 4);
    EXPECT_EQ(traffic.writes, 0);
    store->FlushDirtyPages();
    EXPECT_EQ(traffic.writes, 3);  // the header page and two full pages, each once
}

TEST(Store, LosesNothingToAFailedWrite) {
    Traffic traffic;
    const auto store = FullPages(2, std::make_unique<WatchedFile>(traffic), 1);
    Mark(*store, {1, 64}, 7);

    traffic.writesFail = true;
    EXPECT_THAT([&] { store->FlushDirtyPages(); }, RaisesDbError(DbError::FlushFailed));
    EXPECT_THAT([&] { MarkAt(*store, {2, 64}); }, RaisesDbError(DbError::PageLoadFailed));
    EXPECT_EQ(store->AllocBlock(), std::nullopt);

    traffic.writesFail = false;
    store->FlushDirtyPages();
    MarkAt(*store, {2, 64});
    EXPECT_EQ(MarkAt(*store, {1, 64}), 7);
}

TEST(Store, RaisesAtBadAddresses) {
    const auto store = FullPages(1, MemoryStoreFile(), 2);
    const std::pair<lgl_addr, DbError> reads[] = {
        {{}, DbError::NilAddress},
        {{-2, 0}, DbError::PageOutOfRange},
        {{2, 64}, DbError::PageOutOfRange},
        {{1, 32}, DbError::OffsetOutOfRange},
        {{1, 8192}, DbError::OffsetOutOfRange},
        {{1, -64}, DbError::OffsetOutOfRange},
    };
    for (const auto& read : reads) EXPECT_THAT([&] { store->GetBlockPtr(read.first); }, RaisesDbError(read.second));

    for (const lgl_addr address : {lgl_addr{}, {0, 64}, {1, 0}, {MaxStorePages, 64}}) {
        EXPECT_THAT([&] { store->FreeBlock(address); }, RaisesDbError(DbError::FreeingInvalidAddress));
    }
    store->FreeBlock({1, 64});
    EXPECT_THAT([&] { store->FreeBlock({1, 64}); }, RaisesDbError(DbError::BlockAlreadyFree));
}

// A record's blocks are claimed and freed a page at a time: what is taken or given back, counted and noted as room is
// what a block at a time would leave.
TEST(Store, ClaimsAndFreesTheBlocksOfARecordAPageAtATime) {
    const auto store = FullPages(3, MemoryStoreFile(), 2);
    std::vector<lgl_addr> record = {{1, 64}, {1, 128}, {3, 640}, {2, 64}, {2, 128}};
    store->FreeBlocks(record);
    EXPECT_EQ(store->BlocksUsed(), 4 * BlocksPerPage - 5);
    for (const lgl_addr block : record) EXPECT_FALSE(store->IsAllocated(block));

    ASSERT_TRUE(store->ClaimBlock({2, 128}));
    std::vector<lgl_addr> claims = {{1, 128}, {1, 128}, {1, 0}, {3, 640}, {2, 64}, {2, 128}, {9, 64}};
    store->ClaimBlocks(claims);
    EXPECT_THAT(claims, testing::ElementsAre(lgl_addr{1, 128}, lgl_addr{}, lgl_addr{}, lgl_addr{3, 640},
                                             lgl_addr{2, 64}, lgl_addr{}, lgl_addr{}));
    EXPECT_EQ(store->BlocksUsed(), 4 * BlocksPerPage - 1);
    EXPECT_EQ(store->AllocBlock(), (lgl_addr{1, 64}));  // the one room left
    EXPECT_EQ(store->AllocBlock(), (lgl_addr{4, 64}));

    const std::vector<lgl_addr> twice = {{3, 640}, {3, 704}, {3, 640}};
    EXPECT_THAT([&] { store->FreeBlocks(twice); }, RaisesDbError(DbError::BlockAlreadyFree));
    EXPECT_TRUE(store->IsAllocated({3, 640}));
    const std::vector<lgl_addr> header = {{3, 704}, {3, 0}};
    EXPECT_THAT([&] { store->FreeBlocks(header); }, RaisesDbError(DbError::FreeingInvalidAddress));
    EXPECT_TRUE(store->IsAllocated({3, 704}));
}

TEST(Store, StopsAt32MegabytesUnlessTheLimitIsLifted) {
    const auto store = FullPages(MaxStorePages - 1, MemoryStoreFile(), 2);
    EXPECT_EQ(store->AllocBlock(), std::nullopt);
    store->LiftPageLimit();
    EXPECT_TRUE(store->IsAllocated(store->AllocBlock().value()));
}

TEST(Store, OpensOnlyFilesOfWholePages) {
    const test::TempDir folder;
    const auto open = [&](std::uintmax_t size) {
        std::ofstream(folder / "a").close();
        fs::resize_file(folder / "a", size);
        return TDrawingStore::OpenDrawingStore(OpenStoreFile(folder / "a"));
    };
    EXPECT_EQ(TDrawingStore::OpenDrawingStore(OpenStoreFile(folder / "a")).error(), OpenError::CannotOpen);
    EXPECT_EQ(open(0).error(), OpenError::NotPages);
    EXPECT_EQ(open(PageSize - 1).error(), OpenError::NotPages);
    EXPECT_TRUE(open(MaxStorePages * PageSize));

    const test::BoxRecorder boxes;
    EXPECT_EQ(open((MaxStorePages + 1) * PageSize).error(), OpenError::TooLarge);
    EXPECT_THAT(boxes.Texts(), testing::ElementsAre(testing::HasSubstr("at most 32 MB")));
}

TEST(Store, ReadsAWriteProtectedFileAndCanDeleteItsOwn) {
    const test::TempDir folder;
    FullPages(1, CreateStoreFile(folder / "a"), 2)->CloseDrawingStore(Closing::Flush);
    fs::permissions(folder / "a", fs::perms::owner_read);

    const auto store = *TDrawingStore::OpenDrawingStore(OpenStoreFile(folder / "a"));
    EXPECT_TRUE(store->IsReadOnly());
    Mark(*store, {1, 64}, 7);
    EXPECT_THAT([&] { store->FlushDirtyPages(); }, RaisesDbError(DbError::FlushFailed));

    store->CloseDrawingStore(Closing::Delete);
    EXPECT_FALSE(fs::exists(folder / "a"));
    EXPECT_THAT([&] { return store->AllocBlock(); }, RaisesDbError(DbError::StoreNotOpen));
}

// While SharedReads live, threads read the same blocks at once, whole and through runs, from pages that the file lends,
// from pages that it does not and from a page made since the store was opened, whose free blocks were never cleared:
// each sees every block as written, and none of them writes anything, which ThreadSanitizer would report.
TEST(Store, IsReadFromSeveralThreadsAtOnceWhileSharedReadsLive) {
    constexpr int Pages = 6;
    const auto made = FullPages(Pages, MemoryStoreFile(), Pages + 1);
    for (int page = 1; page <= Pages; ++page) {
        for (int block = 1; block < BlocksPerPage; ++block) Mark(*made, {page, block * BlockSize}, page * 1000 + block);
    }
    made->FlushDirtyPages();
    auto store = *TDrawingStore::OpenDrawingStore(std::make_unique<LendingFile>(made->Image()), 2 * Pages);
    Mark(*store, {4, 64}, -4);
    const lgl_addr added = store->AllocBlock().value();
    ASSERT_EQ(added.page, Pages + 1);
    Mark(*store, added, -1);
    const std::uint64_t changes = store->Changes();

    const auto expected = [&](lgl_addr address) {
        if (address == added) return -1;
        if (address == lgl_addr{4, 64}) return -4;
        return address.page > Pages ? 0 : address.page * 1000 + address.offset / BlockSize;
    };
    const auto readAll = [&](TDrawingStore& read) {
        int wrong = 0;
        BlockRun run(read);
        for (int page = 1; page < read.PageCount(); ++page) {
            for (int block = 1; block < BlocksPerPage; ++block) {
                const lgl_addr address{page, block * BlockSize};
                if (read.GetBlockPtr(address)->Get<int>(8) != expected(address)) ++wrong;
                const Block* const allocated = run.Allocated(address);
                if (allocated != nullptr ? allocated->Get<int>(8) != expected(address) : read.IsAllocated(address))
                    ++wrong;
            }
        }
        return wrong;
    };
    {
        const SharedReads shared(*store);
        ASSERT_TRUE(shared.Holds());
        std::vector<int> wrong(4, -1);
        {
            std::vector<std::jthread> readers;
            for (int& each : wrong) readers.emplace_back([&] { each = readAll(*store); });
        }
        EXPECT_THAT(wrong, testing::Each(0));
        EXPECT_EQ(store->Changes(), changes);
    }
    Mark(*store, {2, 64}, 5);
    EXPECT_EQ(MarkAt(*store, {2, 64}), 5);
}

// Nothing that could change a page, its frame or its copy runs while other threads may read: each raises, and leaves
// the store as it was.
TEST(Store, RefusesEveryChangeWhileSharedReadsLive) {
    struct Noted final : PageCopy {};
    const auto store = FullPages(2, MemoryStoreFile(), 4);
    store->FreeBlock({2, 64});
    const std::vector<std::byte> image = store->Image();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"write",
         [&] {
             Mark(*store, {1, 64}, 7);
         }},
        {"header", [&] { std::ignore = store->HeaderPage(ForWriting); }},
        {"take", [&] { std::ignore = store->AllocBlock(); }},
        {"claim",
         [&] {
             std::ignore = store->ClaimBlock({2, 64});
         }},
        {"free",
         [&] {
             store->FreeBlock({1, 128});
         }},
        {"flush", [&] { store->FlushDirtyPages(); }},
        {"give back", [&] { store->GiveBackEmptyPages(); }},
        {"close", [&] { store->CloseDrawingStore(Closing::Discard); }},
        {"copy",
         [&] {
             BlockRun run(*store);
             ASSERT_NE(run.Allocated({1, 64}), nullptr);
             run.KeepCopy<Noted>();
         }},
    };
    const SharedReads shared(*store);
    ASSERT_TRUE(shared.Holds());
    const QuietDbErrors quiet;
    for (const auto& [name, change] : changes) {
        EXPECT_THAT(change, RaisesDbError(DbError::ChangedWhileShared)) << name;
        EXPECT_TRUE(store->IsOpen()) << name;
    }
    EXPECT_EQ(store->Image(), image);
}

// A ring that cannot hold every page leaves the store to one thread: SharedReads do not hold, and refuse nothing. One
// that can takes in the pages that it lacks where frames hold none, pushing out none that it has taken in already, so
// that no read meanwhile loads a page, which would be refused.
TEST(Store, IsSharedOnlyWhereItsRingCanHoldEveryPage) {
    const auto store = FullPages(3, MemoryStoreFile(), 2);
    {
        const SharedReads shared(*store);
        EXPECT_FALSE(shared.Holds());
        Mark(*store, {3, 64}, 9);
        EXPECT_EQ(MarkAt(*store, {3, 64}), 9);
    }

    const auto emptied = FullPages(3, MemoryStoreFile(), 4);
    for (int page = 1; page <= 3; ++page) Mark(*emptied, {page, 64}, page);
    std::vector<lgl_addr> added;
    for (int block = 0; block < BlocksPerPage - 1; ++block) added.push_back(emptied->AllocBlock().value());
    for (const lgl_addr address : added) emptied->FreeBlock(address);
    emptied->GiveBackEmptyPages();
    emptied->FlushDirtyPages();  // every frame clean and unused since
    ASSERT_EQ(emptied->PageCount(), 4);
    const SharedReads shared(*emptied);
    ASSERT_TRUE(shared.Holds());
    const QuietDbErrors quiet;
    for (int page = 1; page <= 3; ++page) EXPECT_EQ(MarkAt(*emptied, {page, 64}), page);
}

}  // namespace
}  // namespace zk
