/*
 * Checks which keys interrupt work in progress and which of them are put into the key buffer to be
 * handled later. The buffer itself is then filled to its limit.
 */
#include "engine/input/interrupts.h"

#include "engine/input/key_buffer.h"
#include "engine/support/command_test.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using InterruptTest = CommandTest;

TEST_F(InterruptTest, OnlyViewKeysThatWouldDoSomethingAreKeptForAfterwards) {
    Vars().lists.scales.count = 5;
    // Index 1 is the end of the list towards which PageDown would go, so that key does nothing
    // here.
    Vars().view.scaleIndex = 1;
    const std::tuple<Key, Break, Key> cases[] = {
        {Key::PageDown, Break::None, Key::None},    {Key::PageUp, Break::Interrupt, Key::PageUp},
        {Key::Left, Break::Interrupt, Key::Left},   {Key::End, Break::EndKey, Key::None},
        {Key::Delete, Break::Interrupt, Key::None}, {Key::F1, Break::None, Key::None},
    };
    for (const auto& [key, result, kept] : cases) {
        EXPECT_EQ(BreakForKey(drawing, key), result) << CodeOf(key);
        // Popping an empty buffer gives Key::None. It also clears the buffer for the next case.
        EXPECT_EQ(KeyBufferPop(), kept) << CodeOf(key);
    }
}

TEST_F(InterruptTest, AFullBufferRefusesKeysAtBothEnds) {
    for (std::size_t i = 0; i < KeyBufferCapacity; ++i) ASSERT_TRUE(KeyBufferPushBack(Key::Up));
    EXPECT_FALSE(KeyBufferPushBack(Key::Down));
    EXPECT_FALSE(KeyBufferPushFront(Key::Down));
}

}  // namespace
}  // namespace zk::test
