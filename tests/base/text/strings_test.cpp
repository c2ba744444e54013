#include "base/text/strings.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

TEST(Strings, SplitsAtEveryKindOfLineEnd) {
    EXPECT_THAT(SplitLines("a\r\nb\rc\n\n\rd"), testing::ElementsAre("a", "b", "c", "", "", "d"));
    EXPECT_THAT(SplitLines("a\r\n"), testing::ElementsAre("a"));
    // Breaks on either side of a step of sixteen characters, and a long last line without one.
    const std::string sixteen(16, 'x'), fifteen(15, 'y');
    EXPECT_THAT(SplitLines(fifteen + "\r\n" + sixteen + "\r" + sixteen + sixteen + "\n\n" + fifteen + sixteen),
                testing::ElementsAre(fifteen, sixteen, sixteen + sixteen, "", fifteen + sixteen));
    EXPECT_THAT(SplitLines(sixteen + "\r"), testing::ElementsAre(sixteen));
}

TEST(Strings, CutsAndPadsWithinBounds) {
    EXPECT_EQ(strsub("ABCDEF", 5, 10), "EF");
    EXPECT_EQ(strsub("ABCDEF", 0, 2), "");
    EXPECT_EQ(strsub("ABCDEF", 9, 2), "");
    EXPECT_EQ(strsub("ABCDEF", 2, -1), "");
    EXPECT_EQ(strpad("AB", 5, '.'), "AB...");
    EXPECT_EQ(strpad("ABC", 2), "ABC");
    EXPECT_EQ(Trim("\t \xE9 a\r"), "\xE9 a");
}

TEST(Strings, CountsUpWithoutGrowing) {
    for (const auto& [text, next] :
         {std::pair{"A199", "A200"}, {"1A9", "1A0"}, {"99", "00"}, {"1BC", "1BC"}, {"", ""}}) {
        EXPECT_EQ(strinc(text), next);
    }
}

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
    EXPECT_EQ(StrCrc16Text(strpad("abc", 81) + "x"), "38712");
    EXPECT_NE(StrCrc16Text255(strpad("abc", 81) + "x"), "38712");
}

}  // namespace
}  // namespace zk
