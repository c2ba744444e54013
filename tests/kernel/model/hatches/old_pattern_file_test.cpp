/*
 * Checks how one old pattern file that holds many hatch patterns becomes a library with a file for
 * each pattern. The fixture writes the old file and its companion settings into a fresh profile;
 * the tests run the conversion and read the results back by pattern name. A second run over the
 * same profile shows what happens to files that are already there, and the answer for the box has
 * to be set before the call that asks.
 */
#include "kernel/model/hatches/old_pattern_file.h"

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "geometry/angles.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using namespace testing;

// The profile is the first base, so it stands before the drawing is made and before the
// constructor writes into its folders.
class OldPatternFile : private FreshProfile, public DrawingTest {
protected:
    OldPatternFile() {
        EXPECT_TRUE(WriteFile(DefaultOldHatchPatternFile(), OldFile));
        EXPECT_TRUE(WriteFile(GetPathDir(PathEntry::Support) / "zdrkwin.pat.ini", Companion));
    }

    // Empty for a file that is not there and also for one without a usable pattern, so a test can
    // recognise its own stub by it.
    static std::optional<HatchPatternFile> Converted(std::string_view name) {
        return ReadHatchPatternFile(HatchPatternLibrary().FileOf(name));
    }

    // Two titles that clean to one name, a line before the first title, and a pattern that an empty line ends.
    static constexpr std::string_view OldFile =
        "0,0,45,0,0,0,8\n*Brick/Wall\n0,0,0,0,0,0,8\n0,0,90,0,0,0,16,8,-8\n*Brick:Wall\n0,0,45,0,0,0,4\n\n"
        "0,0,90,0,0,0,4\n*Plain\n0,0,0,0,0,0,2\n";
    static constexpr std::string_view Companion =
        "[General]\nScale to View=0\n[Brick/Wall]\nScale=50\nAngle=30\nDisplay Scale=3\n";
};

TEST_F(OldPatternFile, EachPatternGetsAFileOfItsOwnWithItsDefaults) {
    ASSERT_TRUE(ConvertOldHatchPatternFile());

    const std::optional<HatchPatternFile> brick = Converted("Brick_Wall");
    ASSERT_TRUE(brick);
    EXPECT_THAT(brick->lines, SizeIs(2));
    EXPECT_EQ(brick->defaults.scale, 50);
    EXPECT_NEAR(brick->defaults.angle, radians(30), 1e-12);
    EXPECT_EQ(brick->defaults.displayScale, 3);

    const std::optional<HatchPatternFile> second = Converted("Brick_Wall0");
    ASSERT_TRUE(second);
    EXPECT_THAT(second->lines, SizeIs(1));  // the empty line ends it
    // The companion has a section for Brick/Wall alone, so this pattern gets the general defaults.
    EXPECT_EQ(second->defaults, (HatchDefaults{200, 0, 10}));
    EXPECT_TRUE(Converted("Plain"));
    // The fallback is true, so false can only come from the setting carried over from the
    // companion.
    EXPECT_FALSE(Read_Ini_Bool("HatchPatterns", "Scale to View", true));
}

TEST_F(OldPatternFile, TheStartIsConvertedOnceAndAChosenFileAsksBeforeReplacing) {
    ASSERT_TRUE(ConvertOldHatchPatternFile());
    // Had the conversion replaced this stub, the file would read as a pattern again.
    ASSERT_TRUE(WriteFile(HatchPatternLibrary().FileOf("Brick_Wall"), "[Header]\n"));
    ASSERT_TRUE(RemoveFile(HatchPatternLibrary().FileOf("Plain")));

    ASSERT_TRUE(ConvertOldHatchPatternFile());
    EXPECT_FALSE(Converted("Plain"));
    EXPECT_THAT(boxes.Texts(), IsEmpty());

    // Brick_Wall and Brick_Wall0 both exist by now, yet one box is expected: the answer holds for
    // the rest of the run.
    boxes.WillAnswer(Button::NoToAll);
    ASSERT_TRUE(ConvertOldHatchPatternFile(DefaultOldHatchPatternFile()));
    EXPECT_THAT(boxes.Texts(), SizeIs(1));
    EXPECT_THAT(boxes.Texts(), Each(HasSubstr("The hatch pattern file Brick_Wall.zhp exists already.")));
    EXPECT_FALSE(Converted("Brick_Wall"));  // left as it was
    EXPECT_TRUE(Converted("Plain"));        // which did not exist
}

TEST_F(OldPatternFile, CancelEndsAtOnceAndAMissingFileChangesNothing) {
    // A missing file counts as success but leaves the Converted mark unset, so the call below
    // still does its work.
    ASSERT_TRUE(ConvertOldHatchPatternFile(GetPathDir(PathEntry::Support) / "missing.pat"));
    EXPECT_FALSE(Read_Ini_Bool("HatchPatterns", "Converted", false));

    ASSERT_TRUE(ConvertOldHatchPatternFile());
    ASSERT_TRUE(RemoveFile(HatchPatternLibrary().FileOf("Plain")));
    // The box comes up at Brick_Wall, before Plain is reached, so Plain stays missing.
    boxes.WillAnswer(Button::Cancel);
    ASSERT_TRUE(ConvertOldHatchPatternFile(DefaultOldHatchPatternFile()));
    EXPECT_FALSE(Converted("Plain"));
}

}  // namespace
}  // namespace zk::test
