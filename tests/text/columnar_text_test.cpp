/*
 * Checks the table that is built from tabbed lines, the wrapping of long lines and the reading of
 * lines from selected texts. Expected positions are worked out from measured text widths, not
 * fixed numbers, so they follow the font in use. Rows and columns are numbered from 1.
 */
#include "text/columns/columnar_text.h"

#include <gmock/gmock.h>

#include "kernel/model/entities/entities.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/texts/text_box.h"
#include "text/support/paragraphs.h"

namespace zk::test {
namespace {

using namespace testing;

class ColumnarText : public TextTest {
protected:
    static constexpr CellLettering Lettering{.fontSlot = 0, .size = 10, .aspect = 1};
    // Has to measure with the same font slot, size and aspect as Lettering, or the expected
    // offsets no longer fit the table's.
    static double Width(std::string_view text) { return txt_strwidth(text, 0, 1, 1, 10); }
};

TEST_F(ColumnarText, CutsLinesIntoCellsAtTabsAndLaysTheColumnsOutOneGapApart) {
    // Two tabs in a row make an empty cell, while the tab that ends the second line adds none. The
    // control character before the q turns into a blank and the one after it leaves nothing.
    const auto table =
        TColumnarText::CreateFromLines({"a\t\tbb", "wide\tx\t", "\x01q\x1F"}, ColumnAlign::None, Lettering);
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.ColCount(), 3);
    EXPECT_THAT(table.Lines(), ElementsAre("a\t\tbb", "wide\tx", " q"));

    const double gap = Width("MM");
    EXPECT_DOUBLE_EQ(table.Column(2).left, Width("wide") + gap);
    // The empty cell of the first line leaves its column as wide as the second line makes it.
    EXPECT_DOUBLE_EQ(table.Column(3).left, Width("wide") + gap + Width("x") + gap);
    EXPECT_DOUBLE_EQ(table.CellOffset(1, 3), table.Column(3).left);
}

TEST_F(ColumnarText, AutomaticAlignmentPutsNumbersRightAndWordsLeft) {
    const auto table = TColumnarText::CreateFromLines({"12.50", "-3", "$4,000", "7%", "12 kg", "   "},
                                                      ColumnAlign::Automatic, Lettering);
    const TColumndata& column = table.Column(1);
    // Sign, currency, thousands comma and percent still count as a number, so these rows end at
    // the column's right edge. The unit in row 5 makes it a word, which starts at the left.
    for (const int row : {1, 2, 3, 4}) {
        EXPECT_DOUBLE_EQ(table.CellOffset(row, 1), column.right - Width(table.GetCell(row, 1))) << row;
    }
    EXPECT_DOUBLE_EQ(table.CellOffset(5, 1), column.left);
    EXPECT_TRUE(IsNumericCell("   "));
    EXPECT_EQ(table.GetCell(6, 1), "");  // nothing to place

    const auto centred = TColumnarText::CreateFromLines({"abcd", "ab"}, ColumnAlign::Centre, Lettering);
    // The column is as wide as its longest cell, and half of the space left over goes before the
    // shorter one.
    EXPECT_DOUBLE_EQ(centred.CellOffset(2, 1), (Width("abcd") - Width("ab")) / 2);
}

// A break at a blank drops that blank: at length 8, "abcde fghijklmnop" gives "abcde", and the
// rest is cut after 8 letters. Of the three blanks after kitchen one stays as the 12th character.
// The lengths 4 and 255 leave even 300 letters whole.
TEST_F(ColumnarText, WrapsLongLinesAtTheirLastBlankOrAtTheLength) {
    const struct {
        std::vector<std::string> lines;
        int wrap;
        std::vector<std::string> wrapped;
    } cases[] = {
        {{std::string(130, 'x')}, 60, {std::string(60, 'x'), std::string(60, 'x'), std::string(10, 'x')}},
        {{"the kitchen   window sill"}, 12, {"the kitchen ", "window sill"}},
        {{"abcde fghijklmnop"}, 8, {"abcde", "fghijklm", "nop"}},
        {{"abcd efghijk"}, 8, {"abcd efg", "hijk"}},  // a blank at position 5 is too early to break at
        {{std::string(300, 'x')}, 4, {std::string(300, 'x')}},
        {{std::string(300, 'x')}, 255, {std::string(300, 'x')}},
    };
    // The binding copies each case, because the wrapping changes its lines in place and the table
    // is const.
    for (auto [lines, wrap, wrapped] : cases) {
        WrapTextLines(lines, wrap);
        EXPECT_EQ(lines, wrapped) << wrap;
    }
}

TEST_F(ColumnarText, GivesTheLinesOfTheTextsAndParagraphsOfASelection) {
    TEntityRec text = Text("Kitchen");
    AddEntityToLayer(text, CurrentDrawing().Vars().style, CurrentDrawing().Vars().layers.current);
    AddParagraph(EntityKind::PlainText, "{Dining\\Pand hall}", {0, 500}, [](TZKRTFText&) {});
    AddParagraph(EntityKind::RichText, "{Rich}", {0, 900}, [](TZKRTFText&) {});
    // The paragraph code splits the plain text into two lines, and the rich text adds none.
    EXPECT_THAT(SelectionTextToLines(mode_init(CurrentDrawing())), ElementsAre("Kitchen", "Dining", "and hall"));
}

}  // namespace
}  // namespace zk::test
