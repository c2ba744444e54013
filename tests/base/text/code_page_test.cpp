/*
 * Checks conversion between UTF-8 and the single-byte code page used for text in memory, and the
 * case rules for that code page.
 */
#include "base/text/code_page.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

TEST(CodePage, ConvertsToUtf8AndEveryByteComesBack) {
    EXPECT_EQ(ToUtf8("45\xB0 \x80 \x9F"), "45\u00B0 \u20AC \u0178");

    std::string all;
    // Includes zero and the codes without a character of their own, as stored bytes must not
    // change on a round trip.
    for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
}

TEST(CodePage, SurvivesWhatItCannotHold) {
    // One question mark stands for each character, not each byte: the emoji takes four bytes and
    // gives one.
    EXPECT_EQ(FromUtf8("a\u03A9z\U0001F600\u0141"), "a?z??");
    // Bytes that are not valid UTF-8 are taken to be in the code page already and pass through.
    EXPECT_EQ(FromUtf8("caf\xE9 cr\xE8me\xC3"), "caf\xE9 cr\xE8me\xC3");
    EXPECT_EQ(FromUtf8("\xC0\xAF"), "\xC0\xAF") << "an overlong sequence must not turn into a slash";
}

TEST(CodePage, ReadsTheTextOfAFileInUtf8WithItsMarkOrWithoutAndInTheCodePage) {
    // The literal is in two parts because the hex escape would otherwise swallow the digits 45.
    EXPECT_EQ(FromFileText("\xEF\xBB\xBF"
                           "45\xC2\xB0 caf\xC3\xA9"),
              "45\xB0 caf\xE9");
    EXPECT_EQ(FromFileText("45\xC2\xB0 caf\xC3\xA9"), "45\xB0 caf\xE9");
    EXPECT_EQ(FromFileText("45\xB0 caf\xE9"), "45\xB0 caf\xE9");
}

TEST(CodePage, KnowsTheCaseOfAccentedLettersAndLeavesSignsAlone) {
    EXPECT_EQ(UpperCase("az\xE0\xF6\xF7\xF8\xFE\xFF\x9A\xDF\xB5"), "AZ\xC0\xD6\xF7\xD8\xDE\x9F\x8A\xDF\xB5");
    EXPECT_EQ(LowerCase("@AZ[\xD7\x8C\x9F"), "@az[\xD7\x9C\xFF");
}

TEST(CodePage, ComparesWithoutCase) {
    EXPECT_TRUE(EqualNoCase("T\xFCr", "t\xDCR"));
    EXPECT_TRUE(LessNoCase()("a", "B"));
    EXPECT_TRUE(LessNoCase()("wall", "WALLS"));
    // Accented letters sort after z, not beside their base letter.
    EXPECT_TRUE(LessNoCase()("z", "\xE4"));
    EXPECT_TRUE(EndsWithNoCase("plan.QAF", ".qaf"));
    EXPECT_FALSE(EndsWithNoCase("af", ".qaf"));
    EXPECT_FALSE(StartsWithNoCase("pl", "plan"));
}

}  // namespace
}  // namespace zk
