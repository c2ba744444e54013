#include "kernel/journal/chain_image.h"

#include "kernel/store/chains.h"
#include "kernel/support/db_error_matcher.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

class ChainImageTest : public DrawingTest {
protected:
    // Each block says where it stands in the chain.
    lgl_addr NumberedChain(int length, int number = 0) {
        const lgl_addr head = AllocBlockChain(Store(), length).value();
        for (lgl_addr at = head; at; at = Store().GetBlockPtr(at)->next) {
            Store().GetBlockPtr(at, ForWriting)->Put(8, ++number);
        }
        return head;
    }

    std::vector<int> Numbers(lgl_addr head) {
        std::vector<int> numbers;
        for (lgl_addr at = head; at; at = Store().GetBlockPtr(at)->next) {
            numbers.push_back(Store().GetBlockPtr(at)->Get<int>(8));
        }
        return numbers;
    }
};

// Around the lengths at which an image is read in one pass or counted first, and at which recreating it takes its
// room on the stack or from the heap.
TEST_F(ChainImageTest, TakesFreesAndRecreatesAChainOfAnyLengthOrAsMuchAsItIsLimitedTo) {
    for (const int length : {1, 15, 16, 17, 63, 64, 65, 200}) {
        const lgl_addr head = NumberedChain(length);
        const int held = Store().BlocksUsed();
        const std::vector numbers = Numbers(head);
        const ChainImage image(Store(), head);
        EXPECT_EQ(image.BlockCount(), length);
        EXPECT_EQ(ChainImage(Store(), head, 16).BlockCount(), std::min(length, 16)) << length;
        EXPECT_EQ(ChainImage(Store(), head, length - 1).BlockCount(), length - 1) << length;

        image.Free(Store());
        EXPECT_EQ(Store().BlocksUsed(), held - length) << length;
        const std::optional<lgl_addr> recreated = image.Recreate(Store());
        ASSERT_TRUE(recreated) << length;
        EXPECT_EQ(*recreated, head) << "in the blocks that it came from";
        EXPECT_EQ(Numbers(*recreated), numbers) << length;
        FreeBlockChain(Store(), *recreated);
    }
}

// A record whose image owns a chain, which owns one in turn, comes back whole, every link leading to the chain that it
// led to, in the blocks that it came from except those that another record has taken meanwhile, which no block of the
// image takes the home of another for.
TEST_F(ChainImageTest, RecreatesTheChainsTakenAlongWithTheirLinksAroundBlocksTakenMeanwhile) {
    constexpr LinkField ToBranch{1, 16};
    constexpr LinkField ToTwig{0, 24};
    const lgl_addr owner = NumberedChain(3);
    const lgl_addr branch = NumberedChain(2, 10);
    const lgl_addr twig = NumberedChain(2, 20);
    ToBranch.Set(Store(), owner, branch);
    ToTwig.Set(Store(), branch, twig);
    const int held = Store().BlocksUsed();

    ChainImage image(Store(), owner);
    image.TakeAlong(Store(), ToBranch).TakeAlong(Store(), ToTwig);
    image.Free(Store());
    EXPECT_EQ(Store().BlocksUsed(), held - 7);

    for (const bool taken : {false, true}) {
        std::vector<lgl_addr> others;
        if (taken) {
            others = {Store().GetBlockPtr(owner)->next, Store().GetBlockPtr(branch)->next};
            Store().ClaimBlocks(others);
        }
        const std::optional<lgl_addr> recreated = image.Recreate(Store());
        ASSERT_TRUE(recreated) << taken;
        EXPECT_EQ(*recreated, owner) << taken;
        EXPECT_EQ(Numbers(*recreated), (std::vector{1, 2, 3})) << taken;
        const lgl_addr branchBack = ToBranch.Get(Store(), *recreated);
        EXPECT_EQ(branchBack, branch) << taken;
        EXPECT_EQ(Numbers(branchBack), (std::vector{11, 12})) << taken;
        const lgl_addr twigBack = ToTwig.Get(Store(), branchBack);
        EXPECT_EQ(twigBack, twig) << taken;
        EXPECT_EQ(Numbers(twigBack), (std::vector{21, 22})) << taken;
        for (const lgl_addr head : {*recreated, branchBack, twigBack}) {
            for (lgl_addr at = head; at; at = Store().GetBlockPtr(at)->next) {
                EXPECT_THAT(others, testing::Not(testing::Contains(at))) << taken;
            }
        }
        EXPECT_EQ(Store().BlocksUsed(), held + static_cast<int>(others.size())) << taken;

        ChainImage back(Store(), *recreated);
        back.TakeAlong(Store(), ToBranch).TakeAlong(Store(), ToTwig);
        back.Free(Store());
        for (const lgl_addr other : others) Store().FreeBlock(other);
        EXPECT_EQ(Store().BlocksUsed(), held - 7) << taken;
    }
}

TEST_F(ChainImageTest, RefusesAChainThatComesRound) {
    for (const int length : {3, 16, 40}) {
        const lgl_addr head = NumberedChain(length);
        lgl_addr last = head;
        while (const lgl_addr next = Store().GetBlockPtr(last)->next) last = next;
        Store().GetBlockPtr(last, ForWriting)->next = head;
        EXPECT_THAT([&] { return ChainImage(Store(), head); }, RaisesDbError(DbError::ChainLoops)) << length;
        Store().GetBlockPtr(last, ForWriting)->next = {};
        FreeBlockChain(Store(), head);
    }
}

// The room that the journal gives back is taken again by what asks for as many blocks, the last given first, and
// never by what asks for more or fewer.
TEST(JournalRoom, IsTakenAgainOnlyWithinItsClassOfBlocks) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under the address sanitizer every room goes back to the heap";
#else
    const std::size_t oneBlock = BlockSize;
    const std::size_t twoBlocks = BlockSize + 1;  // rounded up to two
    void* const first = TakeJournalRoom(oneBlock);
    void* const second = TakeJournalRoom(oneBlock / 2);
    void* const wide = TakeJournalRoom(twoBlocks);
    GiveJournalRoom(first, oneBlock);
    GiveJournalRoom(second, oneBlock / 2);
    GiveJournalRoom(wide, twoBlocks);

    void* const again = TakeJournalRoom(1);
    EXPECT_EQ(again, second);
    void* const wideAgain = TakeJournalRoom(2 * BlockSize);
    EXPECT_EQ(wideAgain, wide);
    void* const firstAgain = TakeJournalRoom(oneBlock);
    EXPECT_EQ(firstAgain, first);
    GiveJournalRoom(again, 1);
    GiveJournalRoom(wideAgain, 2 * BlockSize);
    GiveJournalRoom(firstAgain, oneBlock);
#endif
}

}  // namespace
}  // namespace zk::test
