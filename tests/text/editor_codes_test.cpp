#include "text/rich/editor_codes.h"

#include <gtest/gtest.h>

#include "kernel/model/fonts/font_table.h"
#include "text/support/paragraphs.h"

namespace zk::test {
namespace {

using namespace testing;

class EditorCodes : public TextTest {
protected:
    EditorFormat defaults{.fontName = DefaultTrueTypeFontName(), .colour = 1, .height = 10};
};

// What the editor reads from content and writes back: codes that it shows survive unchanged.
TEST_F(EditorCodes, WritesBackWhatItShows) {
    const struct {
        std::string content, written;
    } cases[] = {
        {"{plain\\Ptext}", "{plain\\Ptext}"},
        {"a\\\\b\\{c\\}", "{a\\\\b\\{c\\}}"},
        {"\\C3;red\\C1;black", "{\\C3;red\\C1;black}"},
        {"\\Lunder\\l \\Oover\\o", "{\\Lunder\\l \\Oover}"},
        {"\\H2x;big\\H10;back", "{\\H2.000000x;big\\H0.500000x;back}"},
        {"\\A1;mid\\A2;top", "{\\A1;mid\\A2;top}"},
        {"{\\f|b1|i0;bold}", "{\\f" + DefaultTrueTypeFontName() + "|b1|i0|c0|p0;bold}"},
        {"\\fRomanC.shx;vector", "{\\fRomanC.shx|b0|i0|c0|p0;vector}"},
        {"one 1\\S1/2; more", "{one 1\\S1/2; more}"},
    };
    for (const auto& [content, written] : cases) {
        EXPECT_EQ(FormattedText(EditorRunsOf(content, defaults), defaults), written) << content;
    }
}

TEST_F(EditorCodes, HeightsAreThePixelsThatTheEditorShows) {
    // 16 pixels stand for the default height, so 1.3 times it is shown 21 pixels high, and reads back as 13.125.
    const auto runs = EditorRunsOf("\\H13;x", defaults);
    ASSERT_THAT(runs, SizeIs(1));
    EXPECT_EQ(HeightToPixels(runs[0].format.height, 10), 21);
    EXPECT_DOUBLE_EQ(runs[0].format.height, 13.125);
}

TEST_F(EditorCodes, TheCodeViewShowsAParagraphToALineAndGivesItBack) {
    EXPECT_EQ(CodeViewText("{\\C3;a\\Pb\\\\Pc\\}"), "\\C3;a\nb\\\\Pc\\");
    EXPECT_EQ(FromCodeView("\\C3;a\rb\n"), "{\\C3;a\\Pb}");
    EXPECT_EQ(WithoutLineEnds("one\r\ntwo\v"), "onetwo");
}

}  // namespace
}  // namespace zk::test
