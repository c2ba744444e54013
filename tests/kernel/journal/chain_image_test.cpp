#include "kernel/journal/chain_image.h"

#include "kernel/store/chains.h"
#include "kernel/support/db_error_matcher.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

class ChainImageTest : public DrawingTest {
protected:
    // Each block says where it stands in the chain.
    lgl_addr NumberedChain(int length) {
        const lgl_addr head = AllocBlockChain(Store(), length).value();
        int number = 0;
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

}  // namespace
}  // namespace zk::test
