#include "kernel/journal/shapes.h"

#include "kernel/store/chains.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

class EndFieldsTest : public DrawingTest {};

// The ends that lie side by side, as an entity's attributes do, are written in one move: each lands where it would
// alone, and nothing else of the record changes.
TEST_F(EndFieldsTest, WritesAndReadsEachEndWhereItLiesWhetherSideBySideOrApart) {
    const EndFields layouts[] = {
        {{1, 32}, {1, 40}},  // side by side
        {{2, 24}, {2, 56}},  // apart in one block
        {{1, 56}, {2, 56}},  // in two blocks
        {{0, 8}, {0, 16}},   // side by side in the first block
    };
    for (const EndFields& fields : layouts) {
        const lgl_addr record = AllocBlockChain(Store(), 3).value();
        for (lgl_addr at = record; at; at = Store().GetBlockPtr(at)->next) {
            for (std::size_t position = 8; position < BlockSize; position += 8) {
                Store().GetBlockPtr(at, ForWriting)->Put(position, std::uint64_t{0xA5A5A5A5A5A5A5A5});
            }
        }
        std::vector<Block> before;
        for (lgl_addr at = record; at; at = Store().GetBlockPtr(at)->next) before.push_back(*Store().GetBlockPtr(at));

        const ChainEnds ends{{3, 128}, {4, 192}};
        fields.Set(Store(), record, ends);
        EXPECT_EQ(fields.first.Get(Store(), record), ends.first);
        EXPECT_EQ(fields.last.Get(Store(), record), ends.last);
        EXPECT_EQ(fields.Get(Store(), record), ends);

        fields.first.Set(Store(), record, before[fields.first.block].Get<lgl_addr>(fields.first.position));
        fields.last.Set(Store(), record, before[fields.last.block].Get<lgl_addr>(fields.last.position));
        int block = 0;
        for (lgl_addr at = record; at; at = Store().GetBlockPtr(at)->next, ++block) {
            EXPECT_TRUE(std::ranges::equal(BytesOf(*Store().GetBlockPtr(at)), BytesOf(before[block])))
                << "block " << block << " of the fields at " << fields.first.position;
        }
        FreeBlockChain(Store(), record);
    }
}

}  // namespace
}  // namespace zk::test
