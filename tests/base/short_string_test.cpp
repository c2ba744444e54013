/*
 * Checks that a string of fixed size stays within its field, both when filled and when read from
 * raw bytes.
 */
#include "base/short_string.h"

#include <gmock/gmock.h>

#include <bit>

namespace zk {
namespace {

TEST(ShortString, CutsWhatDoesNotFit) { EXPECT_EQ(ShortString<4>("Ground floor"), "Grou"); }

TEST(ShortString, NeverReadsPastItsFieldWhenTheLengthIsDamaged) {
    // The first byte is the length and claims 255 characters where only three follow.
    const std::array<char, 4> stored{'\xFF', 'a', 'b', 'c'};
    EXPECT_EQ(std::bit_cast<ShortString<3>>(stored), "abc");
}

}  // namespace
}  // namespace zk
