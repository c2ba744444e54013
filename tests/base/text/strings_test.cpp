/*
 * Checks the helpers that split, trim, cut, count up, capitalize, expand and checksum byte
 * strings. The line index and the split run over the same table, so they must agree on where a
 * line ends. Most of the other cases sit at the edges: empty text, positions out of range, and
 * bytes above 0x7F.
 */
#include "base/text/strings.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

// The index finds the same lines as the split, in a quarter of the room.
std::vector<std::string_view> IndexedLines(std::string_view text) {
    // The index is gone when the views are used, so index[line] has to point into the text itself,
    // which the caller keeps alive.
    const LineIndex index(text);
    std::vector<std::string_view> lines;
    for (std::size_t line = 0; line < index.size(); ++line) lines.push_back(index[line]);
    return lines;
}

// CR LF is one break but LF CR is two, so "\n\r\r\n" holds three empty lines. A break at the very
// end starts no further line, and an empty text has no lines at all.
TEST(Strings, SplitsAtEveryKindOfLineEnd) {
    // Breaks on either side of a step of sixty-four characters, a CR LF across one, and a long last line without one.
    const std::string step(64, 'x'), short1(63, 'y');
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a\r\nb\rc\n\n\rd", {"a", "b", "c", "", "", "d"}},
        {"a\r\n", {"a"}},
        {"", {}},
        {"\n\r\r\n", {"", "", ""}},
        {short1 + "\r\n" + step + "\r" + step + step + "\n\n" + short1 + step,
         {short1, step, step + step, "", short1 + step}},
        {short1 + "\r\n\n" + step, {short1, "", step}},
        {short1 + "\n\r" + step, {short1, "", step}},
        {step + "\r", {step}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_THAT(SplitLines(text), testing::ElementsAreArray(lines)) << testing::PrintToString(text);
        EXPECT_THAT(IndexedLines(text), testing::ElementsAreArray(lines)) << testing::PrintToString(text);
    }
}

// Control characters such as 0x01 go along with the blanks, but 0xE9 and 0xA0 stay. Where char is
// signed these two are negative, so a plain signed comparison with a space would cut them off.
TEST(Strings, TrimsBlanksOnBothSidesOfAnyLength) {
    const std::string blanks(20, ' '), word(17, 'w');
    const std::pair<std::string, std::string> cases[] = {
        {"\t \xE9 a\r", "\xE9 a"},
        {blanks + word + blanks, word},
        {blanks + "\xA0" + blanks + "\x01", "\xA0"},
        {"a" + blanks + blanks + "b", "a" + blanks + blanks + "b"},
        {blanks + blanks, ""},
        {std::string(15, ' ') + "x" + std::string(16, '\n'), "x"},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(Trim(text), trimmed) << testing::PrintToString(text);
}

// Positions count from 1, so a start of 0 gives nothing, as does one past the end or a negative
// length. Padding never shortens: "ABC" padded to 2 stays whole.
TEST(Strings, CutsAndPadsWithinBounds) {
    EXPECT_EQ(strsub("ABCDEF", 5, 10), "EF");
    EXPECT_EQ(strsub("ABCDEF", 0, 2), "");
    EXPECT_EQ(strsub("ABCDEF", 9, 2), "");
    EXPECT_EQ(strsub("ABCDEF", 2, -1), "");
    EXPECT_EQ(strpad("AB", 5, '.'), "AB...");
    EXPECT_EQ(strpad("ABC", 2), "ABC");
}

// The carry runs through the digits at the end only. In "1A9" it stops at the letter and is lost,
// giving "1A0", and "99" becomes "00", so the length never changes.
TEST(Strings, CountsUpWithoutGrowing) {
    for (const auto& [text, next] :
         {std::pair{"A199", "A200"}, {"1A9", "1A0"}, {"99", "00"}, {"1BC", "1BC"}, {"", ""}}) {
        EXPECT_EQ(strinc(text), next);
    }
}

// A blank, a backslash and a slash start a new word, a hyphen does not. The single byte 0xE9 is
// raised to 0xC9.
TEST(Strings, CapitalizesWordsAndFolders) {
    EXPECT_EQ(CapitalizeWords("FIRST floor\\\xE9TAGE/x-ray"), "First Floor\\\xC9tage/X-ray");
}

TEST(Strings, AllowsSeparatorsOnlyInPaths) {
    for (const char* name : {"c:plan", "a/plan", "a\\plan"}) {
        EXPECT_FALSE(IsValidFileName(name)) << name;
        EXPECT_TRUE(IsValidFileName(name, PathAllowed::Yes)) << name;
    }
    EXPECT_FALSE(IsValidFileName("plan?", PathAllowed::Yes));
    EXPECT_EQ(ReplaceFileNameChars("a\"*/:<>?\\|.b", '_'), "a_________.b");
}

// One marker before the token asks for capitals, two for small letters. Of three, the two next to
// the token are used up and the first stays in the text. An inserted value is not searched again,
// or "$a$a" would expand without end.
TEST(Strings, ExpandsTokensInTheCaseTheirMarkersAskFor) {
    EXPECT_EQ(ExpandToken("^^$name $NAME, ^$Name ^^^$name.", "$name", "Plan", "^"), "plan Plan, PLAN ^plan.");
    EXPECT_EQ(ExpandToken("$a $A", "$a", "$a$a", "", MatchCase::Yes), "$a$a $A");
    EXPECT_EQ(ExpandToken("abc", "", "x"), "abc");
    EXPECT_TRUE(HasToken("by $USER", "$user"));
    EXPECT_FALSE(HasToken("by $USER", "$user", MatchCase::Yes));
    EXPECT_FALSE(HasToken("abc", ""));
}

TEST(Strings, ChecksumsTheTrimmedStartOfAText) {
    EXPECT_EQ(StrCrc16Text(" 123456789 "), std::to_string(0xBB3D));  // the published check value
    // The x is the 82nd character and falls outside the part that counts. The padding is trimmed
    // after that cut, so the result is the checksum of "abc" alone; the 255 variant still reaches
    // the x.
    EXPECT_EQ(StrCrc16Text(strpad("abc", 81) + "x"), "38712");
    EXPECT_NE(StrCrc16Text255(strpad("abc", 81) + "x"), "38712");
}

}  // namespace
}  // namespace zk
