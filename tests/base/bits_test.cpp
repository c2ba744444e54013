/*
 * Checks that bit numbers beyond an integer wrap, while Set256 ignores numbers outside 0 to 255.
 */
#include "base/bits.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

TEST(Bits, TakeAnyBitNumberSafely) {
    EXPECT_EQ(bitset(0, 33), 2);
    EXPECT_EQ(bitclear(-1, 31), 0x7FFFFFFF);
    EXPECT_EQ(bitset(std::uint8_t{1}, 8), 1);
    EXPECT_EQ(bitfirst(0), 0);
    EXPECT_EQ(bitfirst(0x80000000), 31);

    Set256 set;
    for (const int number : {-1, 255, 300}) set.Add(number);
    // 44 is 300 - 256, so it would be set if Add wrapped.
    for (const int number : {-1, 44, 255, 256, 300}) EXPECT_EQ(set.Test(number), number == 255) << number;
}

}  // namespace
}  // namespace zk
