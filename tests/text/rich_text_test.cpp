/*
 * Checks how inline codes split a text into runs and build up each run's format, and how codes are
 * rewritten for exchange or cut from the end of a text. Parse starts from height 10, colour 5 and
 * no named font, so the expected formats show what the codes changed. A separate test settles the
 * default font family against the installed ones.
 */
#include "text/rich/rich_text.h"

#include <numeric>

#include "base/settings/program_ini.h"
#include "geometry/angles.h"
#include "text/fonts/font_lists.h"
#include "text/rich/content_codes.h"
#include "text/support/paragraphs.h"

namespace zk::test {
namespace {

using namespace testing;
using RichText = TextTest;

TRTFText Parse(std::string_view content) { return TRTFText::Parse(content, {}, 10, 5); }

TEST_F(RichText, CodesCutTheTextIntoRuns) {
    // A backslash before a letter that is no code stays in the text, as does one at the very end.
    // Unmatched closing braces vanish but still end a run, a whole number joins the fraction after
    // it, and a code without its semicolon is dropped.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"", {}},
        {R"(a {\H2x;b} c)", {"a ", "b", " c"}},
        {R"(a\P\Pb)", {"a", "\r", "\r", "b"}},
        {R"(\\\{\}\~\z\)", {R"(\{} \z\)"}},
        {R"(}a}b)", {"a", "b"}},
        {R"(cut 3\S1/2; in)", {"cut ", R"(3\S1/2)", " in"}},
        {R"(a\C3)", {"a"}},
    };
    for (const auto& [content, expected] : cases) {
        std::vector<std::string> texts;
        for (const TMTextObject& run : Parse(content).runs) texts.push_back(run.text);
        EXPECT_EQ(texts, expected) << content;
    }
    // Repeated codes are listed again, in the order met.
    EXPECT_EQ(Parse(R"(\W2;\Q0;\W1;)").codesUsed, R"(\W \Q \W )");
}

TEST_F(RichText, CodesSetTheFormatWithinTheirLimits) {
    const FontChoice arial{"Arial"};
    // Heights multiply, 10 * 2 * 2 = 40, while the absolute 81 and 2.4 are ignored. Tracking is
    // held between 0.75 and 4, and a width of 0 becomes 0.5. In the last case the inner closing
    // brace brings back colour 5, not the 2 set just before it opened, because only so many nested
    // formats are saved.
    const std::pair<std::string, TMTextFormatRec> cases[] = {
        {R"({\H2x;\C1;})", {arial, 10, 5}},
        {R"(\H2x;\H2x;\H81;\H2.4;)", {arial, 40, 5}},
        {R"(\Cred;\T9;)", {.font = arial, .height = 10, .tracking = 4}},
        {R"(\T0.5;\W2;\W0;\Q-5;)", {.font = arial, .height = 10, .colour = 5, .aspect = 0.5, .tracking = 0.75}},
        {R"(\fNo such|b1|i1|c0;)",
         {.font = arial, .height = 10, .colour = 5, .weight = 3, .slant = radians(30), .bold = true, .italic = true}},
        {R"(\FRomanS|b0;)", {{"RomanS", FontKind::Shx}, 10, 5, 0}},
        {R"(\Fgone.SHX;)", {{"RomanS", FontKind::Shx}, 10, 5}},
        {R"({{{{{{{{{\C2;{\C3;}\L\O\l\A2;)",
         {.font = arial, .height = 10, .colour = 5, .alignment = RunAlignment::Top, .overline = true}},
    };
    // Codes alone make no run; the added "x" carries the format they leave behind.
    for (const auto& [codes, format] : cases) EXPECT_TRUE(Parse(codes + "x").runs.back().format == format) << codes;
}

TEST_F(RichText, TheDefaultFamilyMustBeInstalled) {
    for (const auto& [asked, settled] : {std::pair{"liberation serif", "LIBERATION SERIF"}, {"No such", "ARIAL"}}) {
        Write_Ini_String("General", "FONTNAME_TTF", asked);
        LoadFontLists();
        EXPECT_THAT(DefaultTrueTypeFontName(), StrCaseEq(settled));
        // The settled name is also written back to the settings, in capitals.
        EXPECT_EQ(Read_Ini_String("General", "FONTNAME_TTF"), settled);
    }
}

TEST(ContentCodes, ExchangeConvertsColoursAndAbsoluteHeights) {
    std::array<int, 256> colours;
    // Filled from the back, the table maps n to 255 - n, so 5 becomes 250.
    std::iota(colours.rbegin(), colours.rend(), 0);
    const auto convert = [&](std::string_view content, Exchange direction) {
        return ConvertContentCodeValues(content, direction, {colours, 0.25});
    };
    // Outbound heights are multiplied by 0.25 and inbound ones divided by it. Relative heights,
    // colours beyond the table and codes behind an escaped backslash stay as they are; an
    // unreadable height counts as 1.
    EXPECT_EQ(convert(R"(\C5;a\\C5;\\\H10;\H2x;\C256;\Cx;\H?)", Exchange::Outbound),
              R"(\C250;a\\C5;\\\H2.5;\H2x;\C256;\Cx;\H0.25)");
    EXPECT_EQ(convert(R"(\H2.5;a\)", Exchange::Inbound), R"(\H10;a\)");
}

TEST(ContentCodes, OnlyARealParagraphCodeIsCutFromTheEnd) {
    // Backslashes pair up from the left: in \\P the pair is a literal backslash before a plain P,
    // while in \\\P a real paragraph code follows the pair.
    EXPECT_EQ(WithoutLastParagraphCode(R"({a\P\P})"), R"({a\P})");
    EXPECT_EQ(WithoutLastParagraphCode(R"({C:\\P})"), R"({C:\\P})");
    EXPECT_EQ(WithoutLastParagraphCode(R"({C:\\\P})"), R"({C:\\})");
}

}  // namespace
}  // namespace zk::test
