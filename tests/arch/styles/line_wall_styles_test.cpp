/*
 * Checks how line-wall styles pass between three forms: the record in memory, the text of a style
 * file and the settings of a drawing. WriteLineWallStyles and ReadLineWallStyles are run against
 * each other, and the reader also gets hand-written older text, whose line-type numbers it turns
 * into names with the help of the drawing and the older line-type file. ApplyLineWallStyle and
 * LineWallStyleOfDrawing are paired in the same way through the drawing's variables.
 */
#include <gmock/gmock.h>

#include "arch/styles/line_wall_styles.h"
#include "base/files/safe_writer.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/linetypes/old_line_type_file.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using namespace testing;

// In a profile of its own, since one test writes the older line-type file into its support folder.
class LineWallStyles : private FreshProfile, public DrawingTest {};

TEST_F(LineWallStyles, ComeBackFromTheirFileAsTheyWereWrittenForEachKindOfWall) {
    TLineWallStyleRec two{.name = "TWO", .width = 160, .highlight = true, .highlightOutside = false};
    TLineWallStyleRec three{.name = "THREE", .kind = WallKind::ThreeLine, .width = 200};
    three.centre = {.colour = 4, .weight = 2, .lineType = "", .spacing = 96};
    TLineWallStyleRec four{.name = "FOUR", .kind = WallKind::FourLine, .outside = 300, .inside = 100, .cavity = 40};
    four.cavityLine = {.colour = 6, .weight = 3, .lineType = "", .spacing = 48};
    four.face = {.colour = 7, .weight = 2, .lineType = "", .spacing = 200};

    // The styles are passed in name order, the order in which the other tests here find them after
    // reading, so the lists can be compared element by element.
    const std::string text = WriteLineWallStyles({four, three, two});
    EXPECT_THAT(ReadLineWallStyles(text, *drawing), ElementsAre(four, three, two));
}

// Older files give line types by number, of which the first four are built in.
TEST_F(LineWallStyles, ReadOldLineTypeNumbersAndStopAStyleAtItsFirstDamagedValue) {
    const std::string builtIn(LineTypeOfDrawing(*drawing, 3).name);
    // Colour, weight, line-type number and width follow one another from the third value on. In
    // BROKEN the word "heavy" stands where the weight belongs, so the colour 9 before it is kept.
    // BROKEN is second in the text but comes out at index 0, ahead of OLD.
    const auto styles = ReadLineWallStyles(
        "*OLD\n1\n384\n5\n2\n3\n150\n0\n1\n15\n2\n1\n"
        "*BROKEN\n2\n384\n9\nheavy\n1\n",
        *drawing);
    ASSERT_THAT(styles, SizeIs(2));
    EXPECT_EQ(styles[1].name, "OLD");
    EXPECT_EQ(styles[1].face.lineType, builtIn);
    EXPECT_EQ(styles[1].face.colour, 5);
    EXPECT_EQ(styles[1].width, 150);
    EXPECT_EQ(styles[0].name, "BROKEN");
    EXPECT_EQ(styles[0].kind, WallKind::ThreeLine);
    EXPECT_EQ(styles[0].face.colour, 9);
    EXPECT_EQ(styles[0].face.weight, TLineWallStyleRec{}.face.weight);  // where the reading stopped
}

// Numbers past the built-in four are the definitions of the older line-type file, in their order there.
TEST_F(LineWallStyles, FindOldLineTypeNumbersPastTheBuiltInOnesInTheOlderLineTypeFile) {
    // This must be written before the styles are read. With four numbers built in, 5 is the first
    // definition here and 6 the second; 7 finds none and falls back to the solid line.
    ASSERT_TRUE(WriteFile(DefaultOldLineTypeFile(), "*Fence\n2\n0 50\n0 -25\n*Rail\n1\n0 100\n"));
    const std::string solid(LineTypeOfDrawing(*drawing, SolidLineType).name);
    const struct {
        const char* stored;
        std::string name;
    } cases[] = {{"5", "Fence"}, {"6", "Rail"}, {"7", solid}, {"180", solid}, {"0", solid}, {"-3", solid}, {"", solid}};
    for (const auto& c : cases) {
        const auto styles =
            ReadLineWallStyles(fmt::format("*OLD\n1\n384\n5\n2\n{}\n150\n0\n1\n15\n2\n1\n", c.stored), *drawing);
        ASSERT_THAT(styles, SizeIs(1));
        EXPECT_EQ(styles[0].face.lineType, c.name) << c.stored;
        // A number that names no line type must not shift the values after it.
        EXPECT_EQ(styles[0].width, 150) << c.stored;
    }
}

TEST_F(LineWallStyles, KeepTheLaterOfTwoNeighboursOfOneNameAndAllPastTheSixtieth) {
    std::vector<TLineWallStyleRec> many;
    for (int i = 0; i < 70; ++i) many.push_back({.name = fmt::format("S{:02}", i), .width = double(i + 1)});
    std::string text = WriteLineWallStyles(many);
    // Differs from S69 in case alone, yet replaces it: the count stays 70 rather than 71, and the
    // width is 999 instead of 70.
    text += WriteLineWallStyles({{.name = "s69", .width = 999}});

    const auto styles = ReadLineWallStyles(text, *drawing);
    ASSERT_THAT(styles, SizeIs(70));
    EXPECT_EQ(styles.front().name, "S00");
    EXPECT_EQ(styles.back().name, "s69");
    EXPECT_EQ(styles.back().width, 999);
}

TEST_F(LineWallStyles, BecomeTheDrawingsSettingsAndComeBackFromThem) {
    TLineWallStyleRec four{.name = "FOUR", .kind = WallKind::FourLine, .outside = 300, .inside = 100, .cavity = 40};
    // A style holds the line type's name while the drawing holds its number, so the names are
    // taken from this drawing and the number 2 is expected back in its variables.
    four.face = {
        .colour = 7, .weight = 2, .lineType = std::string(LineTypeOfDrawing(*drawing, 2).name), .spacing = 200};
    four.cavityLine = {.colour = 6, .weight = 3, .lineType = std::string(LineTypeOfDrawing(*drawing, 1).name)};
    four.highlightLook.lineType = std::string(LineTypeOfDrawing(*drawing, 1).name);
    ApplyLineWallStyle(*drawing, four);

    EXPECT_EQ(drawing->Vars().walls.mode, DrawingMode::Walls);
    EXPECT_EQ(drawing->Vars().walls.cavity, 40);
    EXPECT_EQ(drawing->Vars().style.lineType, 2);
    TLineWallStyleRec back = LineWallStyleOfDrawing(*drawing);
    // Copying these three over takes them out of the comparison; the remaining fields must have
    // come back from the drawing itself.
    back.name = four.name;
    back.width = four.width;
    back.centre = four.centre;
    EXPECT_EQ(back, four);
}

}  // namespace
}  // namespace zk::test
