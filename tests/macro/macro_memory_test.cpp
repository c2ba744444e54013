/*
 * Checks the macro's flat memory and the stack that lives inside it: where accesses end, how
 * values are packed and when a fault is recorded. Plain copies report a refusal by their result
 * alone, while the macro's own accesses also leave a fault in the memory. The stack reports
 * through that same fault, so a test clears it before provoking the next one.
 */
#include "macro/memory/macro_memory.h"

#include <gmock/gmock.h>

#include "macro/memory/macro_stack.h"
#include "macro/messages.h"

namespace zk {
namespace {

std::optional<int> FaultNumber(const MacroMemory& memory) {
    if (!memory.Fault()) {
        return std::nullopt;
    }
    return memory.Fault()->number;
}

TEST(MacroMemory, HoldsTheFileAtZeroAndZerosUpToItsEnd) {
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    // FE FF is 0xFFFE in little-endian order, which is -2 as a signed 16-bit int.
    auto memory = MacroMemory::FromBytes(std::string("\xFE\xFF\x00\x00", 4));
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->GetInt(0), -2);
    EXPECT_EQ(memory->GetLong(MacroMemory::Size - 4), 0);
    EXPECT_FALSE(memory->Fault());

    EXPECT_TRUE(MacroMemory::FromBytes(std::string(MacroMemory::Size, 'x')));
    EXPECT_FALSE(MacroMemory::FromBytes(std::string(MacroMemory::Size + 1, 'x')));
}

TEST(MacroMemory, RefusesEveryAccessBeyondItsEnd) {
    struct Case {
        MacroAddr address;
        std::size_t length;
        bool inside;
    };
    // The first block ends exactly at the end and the second one byte past it. 0xFFFFFFFF + 2
    // wraps to 1 in 32 bits, so a check that adds in that width would take it for inside.
    for (const Case c : {Case{MacroMemory::Size - 4, 4, true}, Case{MacroMemory::Size - 3, 4, false},
                         Case{0xFFFFFFFF, 2, false}, Case{0, MacroMemory::Size + 1, false}}) {
        MacroMemory memory;
        std::vector<char> buffer(c.length, 'q');
        EXPECT_EQ(memory.Macro_put(buffer.data(), c.address, c.length), c.inside) << c.address;
        EXPECT_EQ(memory.Macro_get(buffer.data(), c.address, c.length), c.inside) << c.address;
        EXPECT_FALSE(memory.Fault()) << "the plain copies leave the macro running";
        EXPECT_EQ(memory.MacroPut(buffer.data(), c.address, c.length), c.inside) << c.address;
        EXPECT_EQ(memory.MacroGet(buffer.data(), c.address, c.length), c.inside) << c.address;
        EXPECT_EQ(FaultNumber(memory), c.inside ? std::nullopt : std::optional(msg::MacroOutsideMemory.number));
        if (!c.inside) {
            // The buffer began full of 'q', so zeros show that a refused read clears what it was
            // given.
            EXPECT_EQ(std::count(buffer.begin(), buffer.end(), '\0'), static_cast<long>(c.length)) << "reads zeros";
        }
    }
}

TEST(MacroMemory, PacksDatabaseAddressesInTwoSignedHalves) {
    MacroMemory memory;
    memory.PutEntAddr(100, lgl_addr{5, 8128});
    std::array<unsigned char, 4> bytes;
    memory.MacroGet(bytes.data(), 100, 4);
    // 8128 is 0x1FC0, so the low half holds 5 and the high half C0 1F.
    EXPECT_THAT(bytes, testing::ElementsAre(0x05, 0x00, 0xC0, 0x1F));
    EXPECT_EQ(UnpackAddress(0xFFFFFFFF), (lgl_addr{-1, -1}));
    EXPECT_EQ(memory.GetEntAddr(100), (lgl_addr{5, 8128}));
}

TEST(MacroMemory, CutsAStringToTheCapacityOfItsVariable) {
    MacroMemory memory;
    memory.PutStr(10, std::string(200, 'a'));
    EXPECT_EQ(memory.MacroGetStr(10, 80), std::string(80, 'a'));
    EXPECT_EQ(memory.MacroGetStr(10).size(), 200u);
}

TEST(MacroMemory, CopiesLongBlocksInPieces) {
    MacroMemory memory;
    // The pattern repeats after 256 bytes, so a piece that is dropped or slightly displaced
    // changes the text.
    std::string text(1000, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>(i * 7);
    }
    memory.MacroPut(text.data(), 4000, text.size());
    memory.MacroCopy(4000, 9000, text.size());
    std::string copied(text.size(), '\0');
    memory.MacroGet(copied.data(), 9000, copied.size());
    EXPECT_EQ(copied, text);
}

TEST(MacroStack, ChecksOnlyThePointerAgainstItsEnds) {
    MacroMemory memory;
    MacroStack stack(memory);
    stack.Reset(1000);
    EXPECT_EQ(stack.PopInt(), 0);
    EXPECT_EQ(FaultNumber(memory), msg::MacroStackEmpty.number);

    memory.ClearFault();
    stack.SetPointer(MacroMemory::CodeLimit);
    stack.PushByte(1);
    EXPECT_EQ(FaultNumber(memory), msg::MacroStackFull.number);
    EXPECT_EQ(stack.Pointer(), MacroMemory::CodeLimit) << "nothing was pushed";

    memory.ClearFault();
    // One byte below the limit the push is accepted, although a long takes four bytes.
    stack.SetPointer(MacroMemory::CodeLimit - 1);
    stack.PushLong(7);
    EXPECT_FALSE(memory.Fault()) << "the size of the item is not checked";
}

TEST(MacroStack, NarrowsRealsAndPushesWhatASingleCannotHoldAsZero) {
    MacroMemory memory;
    MacroStack stack(memory);
    stack.Reset(1000);
    // 1e39 exceeds the largest single, about 3.4e38, and is stored as 0. Items come off last
    // first.
    stack.PushReal(1e39);
    stack.PushReal(0.1);
    EXPECT_EQ(stack.PopReal(), static_cast<double>(0.1f));
    EXPECT_EQ(stack.PopReal(), 0.0);
    stack.MacroPushAnswer(2);
    stack.MacroPushAnswer(1);
    EXPECT_EQ(stack.PopInt(), 0);
    EXPECT_EQ(stack.PopInt(), 1);
    EXPECT_EQ(stack.Pointer(), 1000u);
}

}  // namespace
}  // namespace zk
