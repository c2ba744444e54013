/*
 * Checks how text from a DXF file is turned into the program's own: character codes are
 * translated, multi-line text is reduced either to plain text or to the formatting codes that are
 * kept, and heights are scaled by font.
 */
#include "fileio/import/special_chars.h"

#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

TEST(SpecialChars, TranslatesTheCodesOfTheFile) {
    // A three-digit code is taken modulo 256, so %%256 gives a NUL, which needs the explicit
    // length of 1 to count as a character. A code point without a translation, such as 0416, stays
    // as written.
    const struct {
        std::string_view from, to;
    } cases[] = {
        {"%%c25",
         "\xD8"
         "25"},
        {"%%065", "A"},
        {"%%%", "%"},
        {"90%%d", "90\xB0"},
        {"%%P3",
         "\xB1"
         "3"},
        {"%%uunder%%u", "under"},
        {"%%x", "x"},
        {"^J", "\x09"},
        {"^ ", "^"},
        {"a^", "a^"},
        {"^1", "1"},
        {"\\U+2205"
         "5",
         "\xD8"
         "5"},
        {"\\U+00B1", "\xB1"},
        {"\\U+0416", "\\U+0416"},
        {"50%", "50%"},
        {"%%256", std::string_view("\0", 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(TranslateSpecialChars(c.from), c.to) << c.from;
}

TEST(SpecialChars, TakesTheFormattingOutOfMultiLineTexts) {
    EXPECT_EQ(PlainMText("{\\fArial|b1;Room}\\P\\H2.5x;Kitchen\\~1"), "Room\nKitchen 1");
    EXPECT_EQ(PlainMText("\\S1^2;\\\\ and \\{braces\\}"), "1/2\\ and {braces}");
    EXPECT_EQ(PlainMText("\\Lunder\\l"), "under");
}

TEST(SpecialChars, KeepsTheCodesThatFormattedTextKnows) {
    // Of the font's fields only the bold flag that is set survives; the .shx ending and the
    // paragraph code \p go.
    EXPECT_EQ(ContentOfMText("{\\fArial|b1|i0|c0|p34;Room}\\P\\Fromans.shx;\\H2x;x\\pxqc;y"),
              "{\\FArial|b1;Room}\\P\\Fromans;\\H2x;xy");
    EXPECT_EQ(ContentOfMText("\\C3;\\S1^2;\\U+2205"), "\\C3;\\S1^2;\\U+2205");
}

TEST(SpecialChars, ScalesHeightsByTheFontsHeightFile) {
    test::FreshProfile profile;
    ASSERT_TRUE(
        WriteFile(GetPathDir(PathEntry::Fonts) / "FONTHGT.TXT", "2\n; the first\nROMANS\n80 1.25\nSIMPLEX\n50\n"));
    // Import divides by the percentage, 8 / 0.80 = 10, and multiplies the aspect by 1.25; export
    // reverses both. Names match in either case, and an unlisted font keeps its height.
    const FontHeight romans = ConvertTextHeight("romans", HeightDirection::Import, 1, 8);
    EXPECT_DOUBLE_EQ(romans.height, 10);
    EXPECT_DOUBLE_EQ(romans.aspect, 1.25);
    const FontHeight back = ConvertTextHeight("ROMANS", HeightDirection::Export, 1.25, 10);
    EXPECT_DOUBLE_EQ(back.height, 8);
    EXPECT_DOUBLE_EQ(back.aspect, 1);
    EXPECT_DOUBLE_EQ(ConvertTextHeight("other", HeightDirection::Import, 1, 8).height, 8);
}

}  // namespace
}  // namespace zk
