/*
 * Parses short strings of inline codes into runs, lays them out as a block and compares the
 * pieces, fraction bars and frame with positions worked out by hand. Of does the parsing and
 * layout for the cases, and IsPiece matches a piece by its text and baseline start alone. The
 * insertion point is the origin and y grows upward, so a block hanging from it has negative y.
 */
#include "text/rich/layout.h"

#include "geometry/angles.h"
#include "text/support/paragraphs.h"

namespace zk::test {
namespace {

using namespace testing;

// At this size an "I" is 8 wide and a blank 16.
class Layout : public TextTest {
protected:
    static TextLayout Of(std::string_view content, const BlockFormat& block = {}) {
        return LayoutTextObject(TRTFText::Parse(content, {"RomanS", FontKind::Shx}, CellHeight, 1).runs, block);
    }

    static auto IsPiece(std::string text, Point start) {
        return AllOf(Field(&TextPiece::text, text), Field(&TextPiece::start, IsPoint(start)));
    }

    const double pitch = -VectorGlyph(DefaultFontSlot, '\n').advance.y;
};

TEST_F(Layout, WithoutAWidthTheFrameFitsTheLongestLine) {
    // The first baseline is at -(5 + 21) = -26. Two \P codes at line factor 2 move down 4 pitches,
    // and the frame is 3 * 8 + 2 * 5 = 34 wide.
    const TextLayout layout = Of(R"(I\P\PIII)", {.margin = 5, .lineFactor = 2});
    EXPECT_THAT(layout.pieces, ElementsAre(IsPiece("I", {5, -26}), IsPiece("III", {5, -26 - 4 * pitch})));
    EXPECT_THAT(layout.frame.baseEnd, IsPoint({34, -31 - 4 * pitch}));
    // A longer run is cut after 255 characters, and the rest continues on the same line at 255 * 8
    // = 2040.
    EXPECT_THAT(Of(std::string(300, 'I')).pieces,
                ElementsAre(IsPiece(std::string(255, 'I'), {0, -21}), IsPiece(std::string(45, 'I'), {2040, -21})));
}

TEST_F(Layout, WrapsAtBlanksAndNeverWithinAWord) {
    // "I II" takes 8 + 16 + 16 = 40 of the 45. The nine-letter word needs 72 and overflows its own
    // line rather than being split; blanks at a break are dropped.
    EXPECT_THAT(Of("I II IIIIIIIII I", {.width = 45}).pieces,
                ElementsAre(IsPiece("I II", {0, -21}), IsPiece("IIIIIIIII", {0, -21 - pitch}),
                            IsPiece("I", {0, -21 - 2 * pitch})));
    EXPECT_THAT(Of(R"(I \C2;IIII)", {.width = 45}).pieces,
                ElementsAre(IsPiece("I", {0, -21}), IsPiece("IIII", {0, -21 - pitch})));
    EXPECT_THAT(Of("I I", {.width = 1, .margin = 5}).pieces, SizeIs(2));
}

TEST_F(Layout, AlignsTheBlockItsLinesAndTheRunsInALine) {
    using enum HorizontalAlign;
    EXPECT_THAT(Of("I", {100, 5, 1, Right, VerticalAlign::Bottom}).pieces, ElementsAre(IsPiece("I", {-13, 5})));
    EXPECT_THAT(Of("I", {100, 5, 1, Centre, VerticalAlign::Middle}).pieces, ElementsAre(IsPiece("I", {-4, -10.5})));
    EXPECT_THAT(Of(R"({\H3x;I}\A1;I\A2;I)").pieces,
                ElementsAre(IsPiece("I", {0, -63}), IsPiece("I", {24, -42}), IsPiece("I", {32, -21})));
}

TEST_F(Layout, StacksFractions) {
    const TextLayout level = Of(R"(I\SI/II;I)");
    EXPECT_THAT(level.pieces, ElementsAre(IsPiece("I", {0, -42}), IsPiece("I", {8, -21}), IsPiece("II", {8, -42}),
                                          IsPiece("I", {24, -42})));
    EXPECT_THAT(level.bars, ElementsAre(IsSegment({8, -23.1}, {24, -23.1})));

    const TextLayout diagonal = Of(R"(\SI#II;)");
    EXPECT_THAT(diagonal.pieces, ElementsAre(IsPiece("I", {0, -21}), IsPiece("II", {8, -42})));
    EXPECT_NEAR(angle(diagonal.bars.at(0).from, diagonal.bars[0].to), radians(55), 1e-9);

    EXPECT_THAT(Of(R"(\SI^I;)"), FieldsAre(SizeIs(2), IsEmpty(), _));
    // An escaped slash is plain text, so nothing is stacked.
    EXPECT_THAT(Of(R"(\SI\/I;)"), FieldsAre(SizeIs(1), IsEmpty(), _));
}

}  // namespace
}  // namespace zk::test
