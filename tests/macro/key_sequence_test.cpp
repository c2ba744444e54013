/*
 * Plays key notations and stored aliases, then drains the key buffer they fill and compares the
 * codes in order. The buffer and the error line outlive a single call, so the keys are taken out
 * before the next sequence is played. A sequence that is refused shows as an empty buffer together
 * with a text on the error line.
 */
#include "macro/aliases/key_sequence.h"

#include <gmock/gmock.h>

#include "base/text/lines.h"
#include "engine/input/key_buffer.h"
#include "macro/aliases/alias_file.h"
#include "macro/messages.h"
#include "platform/boxes.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Empties the buffer while reading it, so the keys of one case cannot turn up in the next.
std::vector<int> TakeKeys() {
    std::vector<int> codes;
    while (KeyBufferHasKeys()) codes.push_back(CodeOf(KeyBufferPop()));
    return codes;
}

class KeySequenceTest : public testing::Test {
    FreshProfile profile_;
};

TEST_F(KeySequenceTest, PlaysEachCommandOfTheNotation) {
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"F1", {}},
        {"x^F1", {1, 315, 2}},
        {"^F10", {1, 315, '0', 2}},
        {"^f0^s1^S0^Fx", {1, 324, 340, 349, 2}},
        {"^abc$", {1, 'a', 'b', 'c', 13, 2}},
        {"^F1$", {1, 'F', '1', 13, 2}},
        {"^12#^$", {1, 8012, 13, 2}},
        {"^;^:^E^t^!^\xB7", {1, 3, 3, 349, 27, 9, 2}},
        {"^\xAAPick a wall^F2", {1, 170, 316, 2}},
        {"^F1\n^F2", {1, 315, 2}},
        {"^F1^x#^F2", {}},
    };
    for (const auto& [text, codes] : cases) {
        RunKeySequence(text);
        EXPECT_EQ(TakeKeys(), codes) << text;
    }
    EXPECT_THAT(GetErrLineText(), HasSubstr("not the number"));
}

TEST_F(KeySequenceTest, AliasesNestButDoNotLoop) {
    ASSERT_TRUE(StoreAlias({"outer", "", "^F1^\xA9inner^F3"}));
    ASSERT_TRUE(StoreAlias({"Inner", "", "^F2"}));
    ExpandAlias("OUTER");
    // The inner alias puts its 316 between 315 and 317 without a 1 and 2 of its own. OUTER finds
    // outer and inner finds Inner, so case does not matter.
    EXPECT_THAT(TakeKeys(), ElementsAre(3, 1, 315, 316, 317, 2));

    // Takes the place of Inner, which the count of 2 confirms, and closes the loop.
    ASSERT_TRUE(StoreAlias({"inner", "loops", "^\xA9outer"}));
    EXPECT_EQ(ReadAliases().size(), 2u);
    ExpandAlias("outer");
    EXPECT_THAT(TakeKeys(), IsEmpty());
    EXPECT_THAT(GetErrLineText(), HasSubstr("calling itself"));
}

// An alias that calls one that was deleted or mistyped would play the rest without it.
TEST_F(KeySequenceTest, AnAliasThatCallsNoneThatIsStoredPlaysNothing) {
    ASSERT_TRUE(StoreAlias({"plan", "", "^F1^\xA9walls^F3"}));
    ExpandAlias("plan");
    EXPECT_THAT(TakeKeys(), IsEmpty());
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoSuchAlias) + "walls");
    ExpandAlias("gone");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoSuchAlias) + "gone");
}

TEST_F(KeySequenceTest, ASequenceThatIsCutShortStillEnds) {
    for (const Button answer : {Button::Yes, Button::No}) {
        const ScopedBoxPresenter user([answer](const BoxRequest&) { return answer; });
        RunKeySequence('^' + std::string(2000, 'a'));
        const auto codes = TakeKeys();
        // Tested both ways: after Yes the last code has to be that of Pause, after No it must not
        // be.
        EXPECT_EQ(!codes.empty() && codes.back() == CodeOf(Key::Pause), answer == Button::Yes);
    }
}

}  // namespace
}  // namespace zk::test
