/*
 * Exercises chains of blocks in a store: each block has 64 bytes, the first 8 linking to the next
 * block and the other 56 holding data, and a nil link ends the chain. The tests make chains singly
 * or together, resize, walk and free them, and read the blobs, object headers and matrices laid
 * over them. Damage is planted by writing into a block, either a link that closes a circle or a
 * length at offset 8 that claims too much. Counts of the blocks in use show whether anything was
 * lost or taken twice.
 */
#include "kernel/store/chains.h"

#include <gmock/gmock.h>

#include <climits>
#include <numeric>

#include "base/text/lines.h"
#include "kernel/store/blob.h"
#include "kernel/store/chain_range.h"
#include "kernel/store/messages.h"
#include "kernel/store/object_header.h"
#include "kernel/support/db_error_matcher.h"
#include "support/box_recorder.h"

namespace zk {
namespace {

class Chains : public testing::Test {
protected:
    // Raises through value() if the store has no room, so a test cannot go on with a nil head by
    // mistake.
    lgl_addr NewChain(int blocks) { return AllocBlockChain(store, blocks).value(); }
    void Link(lgl_addr from, lgl_addr to) { store.GetBlockPtr(from, ForWriting)->next = to; }
    // Leaves out the whole header page and the header block of each further page. With three data
    // blocks on one page, 128 + 1 + 3 = 132 blocks are in use, and 132 - 128 - 1 gives 3.
    int DataBlocks() const { return store.BlocksUsed() - BlocksPerPage - (store.PageCount() - 1); }

    ChainRange<Block> Walk(lgl_addr head) {
        // The block is copied out of its page, so what the loop body does to the store does not
        // alter the block already in hand.
        const auto read = [](Drawing& from, lgl_addr at) { return std::optional(*from.Store().GetBlockPtr(at)); };
        return {drawing, head, read, &Block::next};
    }

    Drawing drawing;
    // Refers into the drawing, which must therefore be declared, and so constructed, before it.
    TDrawingStore& store = drawing.Store();
};

// Chains longer than a run and chains that the pages' ends cut into runs alike hold the image's blocks in its order.
TEST_F(Chains, AChainMadeOfAnImageHoldsItsBlocksInOrder) {
    std::vector<Block> image(11);
    // Block i holds i + 1 at byte 8 + i, so a block out of place differs from the expected one in
    // both value and position.
    for (std::size_t i = 0; i < image.size(); ++i) image[i].Put(8 + i, static_cast<std::uint8_t>(i + 1));
    const int before = DataBlocks();
    // A page has 127 blocks for data, and 127 is no multiple of 11, so the page ends fall at
    // different places in the chains: after 6 blocks, then after 1, then after 7.
    for (int chain = 0; chain < BlocksPerPage; ++chain) {
        const lgl_addr head = AllocBlockChain(store, image).value();
        std::vector<Block> walked;
        for (const Block& block : Walk(head)) walked.push_back(block);
        ASSERT_EQ(walked.size(), image.size());
        // Only the data is compared: the image's links are nil, while those in the store join the
        // chain.
        for (std::size_t i = 0; i < image.size(); ++i)
            EXPECT_TRUE(walked[i].data == image[i].data) << chain << " " << i;
    }
    EXPECT_EQ(DataBlocks() - before, BlocksPerPage * static_cast<int>(image.size()));
}

TEST_F(Chains, ResizeKeepsTheBlocksAtTheFront) {
    lgl_addr head;
    // A nil head counts as a chain of no blocks, so resizing also makes the first chain.
    ASSERT_TRUE(ResizeBlockChain(store, head, 2));
    // The text needs 61 bytes and a block holds 56, so the y lies in the second block and shows
    // whether that one survives. The trailing blanks are not given back by the reading.
    StoreTextChain(store, head, std::string(60, 'x') + "y  ");
    for (const int count : {5, 2}) {
        ASSERT_TRUE(ResizeBlockChain(store, head, count));
        EXPECT_EQ(ChainLength(store, head), count);
        EXPECT_EQ(DataBlocks(), count);
        EXPECT_EQ(ReadTextChain(store, head, 63), std::string(60, 'x') + "y");
    }
    // Shrinking to nothing frees the last blocks and clears the head, so no link to freed room is
    // left behind.
    ASSERT_TRUE(ResizeBlockChain(store, head, 0));
    EXPECT_FALSE(head);
    EXPECT_EQ(DataBlocks(), 0);
}

TEST_F(Chains, ABlobTakesJustTheBlocksThatItNeeds) {
    // A length of four bytes precedes the text: 52 + 4 fills one block exactly, 53 + 4 needs a
    // second, and 20004 bytes need 358. The order makes the one chain shrink and grow in turn.
    const std::pair<std::size_t, int> cases[] = {{53, 2}, {0, 1}, {20000, 358}, {52, 1}, {108, 2}};
    lgl_addr head;
    for (const auto& [length, blocks] : cases) {
        std::string text(length, ' ');
        std::iota(text.begin(), text.end(), 'a');
        ASSERT_TRUE(WriteBlobChain(store, head, text));
        EXPECT_EQ(DataBlocks(), blocks);
        // The stored length counts its own four bytes.
        EXPECT_EQ(store.GetBlockPtr(head)->Get<int>(8), length + 4);

        Drawing other;
        // Read from the other store, so the copy has to stand by itself.
        EXPECT_EQ(ReadBlobText(other.Store(), CopyBlob(store, head, other.Store()).value()), text);
    }
}

TEST_F(Chains, ABlobIsNoLongerThanItsChainWhateverItClaims) {
    const lgl_addr head = NewChain(2);
    // Two blocks hold 2 * 56 - 4 = 108 bytes of text, which caps the largest claim. A negative
    // claim gives nothing, and 5 leaves one byte after the length itself.
    for (const auto& [total, length] : {std::pair{INT_MAX, 108}, {INT_MIN, 0}, {5, 1}}) {
        store.GetBlockPtr(head, ForWriting)->Put(8, total);
        const std::vector<std::byte> bytes = ReadBlob(store, head);
        EXPECT_THAT(bytes, testing::SizeIs(length));
        EXPECT_LE(bytes.capacity(), std::size_t{BlocksPerPage * BlockDataSize}) << "room taken for what it claims";
        std::array<std::byte, 200> buffer{};
        EXPECT_EQ(ReadBlobInto(store, head, buffer), length);
        EXPECT_EQ(ReadBlobInto(store, head, std::span(buffer).first(3)), std::min<std::size_t>(length, 3));
    }
}

// Whatever a blob claims and holds, it holds just the bytes that reading it gives.
TEST_F(Chains, ABlobHoldsJustWhatReadingItGives) {
    lgl_addr head;
    // No chain at all holds the empty blob.
    EXPECT_TRUE(BlobHolds(store, head, {}));
    std::string text(110, ' ');
    std::iota(text.begin(), text.end(), 'a');
    ASSERT_TRUE(WriteBlobChain(store, head, text));
    const auto bytes = std::as_bytes(std::span(text));
    EXPECT_TRUE(BlobHolds(store, head, bytes));
    // These are true beginnings of the text, the longest with one zero byte added, so only the
    // length tells them apart. The first block ends after 52 bytes.
    for (const std::size_t length : {0, 51, 52, 53, 109, 111}) {
        std::vector<std::byte> other(bytes.begin(), bytes.begin() + std::min(length, bytes.size()));
        other.resize(length);
        EXPECT_FALSE(BlobHolds(store, head, other)) << length;
    }
    // The first and last byte of each of two stretches: 0 to 51 lie in the first block, 52 to 109
    // in those after it.
    for (const std::size_t changed : {0, 51, 52, 109}) {
        std::vector<std::byte> other(bytes.begin(), bytes.end());
        other[changed] ^= std::byte{1};
        EXPECT_FALSE(BlobHolds(store, head, other)) << changed;
    }
    // It claims more than its two blocks hold.
    store.GetBlockPtr(head, ForWriting)->Put(8, INT_MAX);
    // The 110 bytes and their length took 114 bytes, hence three blocks. Cut to two, the chain
    // holds 108 bytes of text, too few to match the original.
    ASSERT_TRUE(ResizeBlockChain(store, head, 2));
    EXPECT_TRUE(BlobHolds(store, head, ReadBlob(store, head)));
    EXPECT_FALSE(BlobHolds(store, head, bytes));
}

// Across pages, in runs, and last taken first in the chain.
TEST_F(Chains, AChainTakesTheBlocksThatOneAtATimeWouldHave) {
    // 261 blocks, which with 127 to a page cannot fit on fewer than three.
    constexpr int Count = 2 * BlocksPerPage + 5;
    Drawing single;
    std::vector<lgl_addr> expected;
    // Each block goes in front of those before it, so the list runs from the last block taken to
    // the first, as the chain does.
    for (int taken = 0; taken < Count; ++taken) expected.insert(expected.begin(), single.Store().AllocBlock().value());

    std::vector<lgl_addr> chained;
    for (lgl_addr at = NewChain(Count); at; at = store.GetBlockPtr(at)->next) chained.push_back(at);
    EXPECT_EQ(chained, expected);
    EXPECT_EQ(store.BlocksUsed(), single.Store().BlocksUsed());
}

// Made together, over the ends of pages, as one at a time would make them: the same blocks, the same data, the same
// links.
TEST_F(Chains, ChainsMadeTogetherAreThoseMadeOneAtATime) {
    std::vector<Block> image(5);
    for (std::size_t i = 0; i < image.size(); ++i) image[i].Put(8 + i, static_cast<std::uint8_t>(i + 1));
    // 3 * 128 / 5 + 2 gives 78 chains, or 390 blocks, more than three pages can hold.
    const std::size_t count = 3 * BlocksPerPage / image.size() + 2;
    Drawing single;
    (void)AllocBlockChain(single.Store(), 3).value();  // so that the pages' ends cut chains
    (void)NewChain(3);
    std::vector<lgl_addr> expected;
    for (std::size_t chain = 0; chain < count; ++chain)
        expected.push_back(AllocBlockChain(single.Store(), image).value());

    const std::vector<lgl_addr> together = AllocBlockChains(store, image, count);
    // Both stores had the same three blocks taken beforehand, so even the addresses must agree.
    EXPECT_EQ(together, expected);
    EXPECT_EQ(store.BlocksUsed(), single.Store().BlocksUsed());
    for (const lgl_addr head : together) {
        std::vector<lgl_addr> links, expectedLinks;
        for (lgl_addr at = head; at; at = store.GetBlockPtr(at)->next) links.push_back(at);
        for (lgl_addr at = head; at; at = single.Store().GetBlockPtr(at)->next) expectedLinks.push_back(at);
        EXPECT_EQ(links, expectedLinks);
        std::vector<Block> walked;
        for (const Block& block : Walk(head)) walked.push_back(block);
        ASSERT_EQ(walked.size(), image.size());
        for (std::size_t i = 0; i < image.size(); ++i) EXPECT_TRUE(walked[i].data == image[i].data) << i;
    }
}

// Those that fit are made; the one that did not fit takes nothing, and the error line says so once.
TEST_F(Chains, ChainsMadeTogetherStopWhereTheStoreIsFull) {
    const std::vector<Block> image(3);
    // Set aside before the store is filled, so that freeing it leaves room for exactly seven
    // blocks: two chains of three, and one block too few for a third.
    const lgl_addr spare = NewChain(7);
    while (store.AllocBlock()) continue;
    FreeBlockChain(store, spare);
    const int used = store.BlocksUsed();

    const std::vector<lgl_addr> made = AllocBlockChains(store, image, 4);
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::DrawingFull));
    // The seventh block is still free, so the chain that failed gave back whatever it had taken.
    EXPECT_EQ(store.BlocksUsed(), used + 6);
    for (const lgl_addr head : made) EXPECT_EQ(ChainLength(store, head), 3);
}

TEST_F(Chains, AFullStoreRefusesAndKeepsWhatItHad) {
    lgl_addr blob;
    ASSERT_TRUE(WriteBlobChain(store, blob, "kept"));
    const lgl_addr spare = NewChain(2);
    while (store.AllocBlock()) continue;
    FreeBlockChain(store, spare);
    const int used = store.BlocksUsed();

    // Three blocks are asked for and two are free; the count at the end shows that neither stays
    // taken.
    EXPECT_EQ(AllocBlockChain(store, 3, blob), std::nullopt);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::DrawingFull));
    // 204 bytes need four blocks. The blob has one and the store two more, so the write is refused
    // before the old text is touched for good.
    EXPECT_FALSE(WriteBlobChain(store, blob, std::string(200, 'x')));
    EXPECT_EQ(ReadBlobText(store, blob), "kept");
    EXPECT_EQ(store.BlocksUsed(), used);
}

// As far as both the blob and the buffer go, on the stack or, for a long one, through the heap.
TEST_F(Chains, ABlobIsReadIntoABufferAsFarAsBothGo) {
    lgl_addr head;
    for (const std::size_t length : {0, 30, 140, 300}) {
        std::string text(length, ' ');
        std::iota(text.begin(), text.end(), 'a');
        ASSERT_TRUE(WriteBlobChain(store, head, text));
        for (const std::size_t room : {10, 140, 400}) {
            SCOPED_TRACE(testing::Message() << length << " into " << room);
            // The filler shows that bytes past the end of what was read are left as they were.
            std::vector<std::byte> buffer(room, std::byte{'#'});
            const std::size_t count = std::min(length, room);
            EXPECT_EQ(ReadBlobInto(store, head, buffer), count);
            const std::string read(reinterpret_cast<const char*>(buffer.data()), room);
            EXPECT_EQ(read, text.substr(0, count) + std::string(room - count, '#'));
        }
        // 52 is where the second block's text begins; 139 and 140 are the last byte and the end of
        // the blob of 140, and 400 lies beyond them all.
        for (const std::size_t from : {0, 5, 52, 139, 140, 400}) {
            SCOPED_TRACE(testing::Message() << length << " from " << from);
            std::vector<std::byte> buffer(60, std::byte{'#'});
            const std::size_t count = from < length ? std::min<std::size_t>(length - from, 60) : 0;
            EXPECT_EQ(ReadBlobInto(store, head, from, buffer), count);
            const std::string read(reinterpret_cast<const char*>(buffer.data()), buffer.size());
            // The start is capped at the length because substr throws when it begins past the end
            // of the string.
            EXPECT_EQ(read, text.substr(std::min(from, length), count) + std::string(60 - count, '#'));
        }
    }
    store.GetBlockPtr(head, ForWriting)->Put(8, 100'000);  // it claims more than its chain holds
    std::vector<std::byte> buffer(1000);
    // The last blob, 300 bytes and its length, took six blocks, so 6 * 56 - 4 = 332 bytes can be
    // read. Starting at 326 leaves 6.
    EXPECT_EQ(ReadBlobInto(store, head, buffer), 6 * BlockDataSize - 4);
    EXPECT_EQ(ReadBlobInto(store, head, 6 * BlockDataSize - 10, buffer), 6u);
}

// However much of it the blob holds: a header cut short within its link gives what it holds of the link.
TEST_F(Chains, AnObjectsDataLinkIsReadAsTheWholeHeaderGivesIt) {
    ObjectHeader header{.version = 2, .kind = 3, .matrix = {}, .data = {12, 448}};
    const auto bytes = std::as_bytes(std::span(&header, 1));
    for (const std::size_t length : {0, 100, 132, 135, 140, 160}) {
        SCOPED_TRACE(length);
        std::vector<std::byte> stored(bytes.begin(), bytes.begin() + std::min(length, bytes.size()));
        // Lengths beyond the header are filled with bytes that are not zero, so reading too far
        // would show in the link.
        stored.resize(length, std::byte{0x5A});
        lgl_addr head;
        ASSERT_TRUE(WriteBlobChain(store, head, stored));
        // The short way of reading is held against the full one, not against a fixed link, since a
        // header cut short has its own right answer.
        EXPECT_EQ(ReadObjectDataLink(store, head), ReadObjectHeader(store, head).data);
        FreeBlockChain(store, head);
    }
    EXPECT_EQ(ReadObjectDataLink(store, {}), lgl_addr{});
}

TEST_F(Chains, AMatrixLiesTranslationFirst) {
    const Matrix matrix{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}};
    const lgl_addr head = NewChain(3);
    // Four cursors over one chain, each with its own place, so writing does not move the readers.
    BlockCursor writer(store, head), general(store, head), affine(store, head), raw(store, head);
    WriteMatrixBlocks(writer, matrix, MatrixForm::General);

    EXPECT_EQ(raw.Read().Get<Point>(8), (Point{13, 14, 15}));
    // Each Read moves on a block: this is the second, with the third row at its end, and the next
    // is the third, where the last column lies.
    EXPECT_EQ(raw.Read().Get<Point>(32), (Point{9, 10, 11}));
    EXPECT_EQ(raw.Read().Get<double>(32), 16);
    EXPECT_EQ(ReadMatrixBlocks(general, MatrixForm::General), matrix);
    // The same blocks read as affine: the last column is not taken from them but given as 0, 0, 0,
    // 1.
    EXPECT_EQ(ReadMatrixBlocks(affine, MatrixForm::Affine),
              (Matrix{{{1, 2, 3, 0}, {5, 6, 7, 0}, {9, 10, 11, 0}, {13, 14, 15, 1}}}));
}

TEST_F(Chains, EveryWalkOfACircleEnds) {
    // The last block leads back to the head, into the middle, or to itself.
    for (const int joinAt : {0, 17, 39}) {
        lgl_addr head = NewChain(40);
        const auto blocks = ChainBlocks(store, head);
        Link(blocks.back(), blocks[joinAt]);

        int steps = 0;
        // The condition is never true, so the search can end only by noticing the circle, and it
        // must do so in fewer than 120 steps for 40 blocks.
        EXPECT_THAT([&] { return Walk(head).Find([&](const Block&) { return ++steps < 0; }); },
                    RaisesDbError(DbError::ChainLoops));
        EXPECT_LT(steps, 3 * 40);
        EXPECT_THAT([&] { ReadBlob(store, head); }, RaisesDbError(DbError::ChainLoops));
        // Also has to stop at the circle, having freed each of the 40 blocks once.
        FreeChainChecked(store, head);
        EXPECT_EQ(DataBlocks(), 0);
    }
}

// Freed a page at a time, a chain gives back every block and the room of each page, and a circle in it ends the freeing
// as it would one block at a time: quietly where the walk checks each link, and as a fault where it trusts them.
TEST_F(Chains, FreeingAChainGivesBackEveryBlockAndEndsAtACircle) {
    constexpr int Count = 2 * BlocksPerPage + 5;
    // No circle, one of just the last three blocks, and one of the whole chain.
    const std::optional<int> circleTo[] = {std::nullopt, Count - 3, 0};
    for (const bool checked : {false, true}) {
        for (const std::optional<int> joinAt : circleTo) {
            SCOPED_TRACE(testing::Message() << checked << " " << joinAt.value_or(-1));
            lgl_addr head = NewChain(Count);
            const std::vector<lgl_addr> blocks = ChainBlocks(store, head);
            if (joinAt) Link(blocks.back(), blocks[*joinAt]);
            const std::uint64_t freedBefore = store.BlocksFreed();
            if (checked) {
                FreeChainChecked(store, head);
                EXPECT_FALSE(head);
            } else if (joinAt) {
                // The unchecked freeing follows the link back to a block that it has freed
                // already. By then the whole chain is free, so the counts below hold in this case
                // too.
                EXPECT_THAT([&] { FreeBlockChain(store, head); }, RaisesDbError(DbError::BlockAlreadyFree));
            } else {
                FreeBlockChain(store, head);
            }
            EXPECT_EQ(DataBlocks(), 0);
            EXPECT_EQ(store.BlocksFreed() - freedBefore, std::uint64_t{Count});
            EXPECT_EQ(ChainBlocks(store, NewChain(Count)), blocks) << "the same room, taken as before";
            // The new chain has the same blocks in the same order, so the old first address is its
            // head.
            FreeBlockChain(store, blocks.front());
        }
    }
}

TEST_F(Chains, FreeingStopsAtALinkThatLeadsNowhereValid) {
    const lgl_addr head = NewChain(3);
    const std::vector<lgl_addr> blocks = ChainBlocks(store, head);
    // The error comes only when the bad link is reached, after the chain's three blocks have been
    // freed.
    Link(blocks.back(), {head.page, 0});  // the page's own header
    EXPECT_THAT([&] { FreeBlockChain(store, head); }, RaisesDbError(DbError::FreeingInvalidAddress));
    EXPECT_EQ(DataBlocks(), 0);

    const lgl_addr other = NewChain(3);
    // An offset of 7 is not the start of a block, which is a different fault from naming a header.
    Link(ChainBlocks(store, other).back(), {other.page, 7});
    EXPECT_THAT([&] { FreeBlockChain(store, other); }, RaisesDbError(DbError::OffsetOutOfRange));
    EXPECT_EQ(DataBlocks(), 0);
}

TEST_F(Chains, AWalkMayMeetAnAddressAgainThatWasFreedOnTheWay) {
    const auto blocks = ChainBlocks(store, NewChain(3));
    int steps = 0;
    for ([[maybe_unused]] const Block& block : Walk(blocks[0])) {
        // At the second block, that block is freed, taken again as a chain of its own, and linked
        // to from the third. The walk goes on to the third from the copy it holds, then meets the
        // second address again, now with a nil link: four steps and no circle.
        if (++steps != 2) continue;
        store.FreeBlock(blocks[1]);
        ASSERT_EQ(NewChain(1), blocks[1]);
        Link(blocks[2], blocks[1]);
    }
    EXPECT_EQ(steps, 4);
}

TEST(DbErrors, AreShownWithTheirOperationUnlessQuiet) {
    test::BoxRecorder boxes;
    wrterr("");
    // The matcher raises quietly, so the error line stays empty and no box appears; the list of
    // boxes below would show one.
    EXPECT_THAT([] { RaiseDbError(DbError::NilAddress); }, RaisesDbError(DbError::NilAddress));
    EXPECT_EQ(GetErrLineText(), "");

    SetLastOperationCode(808);
    // Raised without quiet, the same error writes its text to the error line and shows it once in
    // a box.
    EXPECT_THROW(RaiseDbError(DbError::NilAddress), EZandrikInvalidOperation);
    EXPECT_THAT(GetErrLineText(), testing::EndsWith("Fault 9 in step 808"));
    EXPECT_THAT(boxes.Texts(), testing::ElementsAre(GetErrLineText()));
    // The code is kept outside the test, so it is reset lest later errors name step 808.
    SetLastOperationCode(0);
}

}  // namespace
}  // namespace zk
