#include "app/startup.h"

#include <gmock/gmock.h>

#include "app/command_line.h"
#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/program_ini.h"
#include "base/text/message_files.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "support/box_recorder.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using testing::ElementsAre;

class Startup : public testing::Test {
protected:
    test::FreshProfile profile_;
    test::BoxRecorder boxes_;
};

TEST_F(Startup, TheFirstStartFillsTheProfileAndAsksNothing) {
    SwitchProfile(profile_ / "new user");
    EXPECT_TRUE(RunStartupChecks());
    EXPECT_THAT(boxes_.Texts(), ElementsAre());
    EXPECT_TRUE(LoadedMsgFiles());
    EXPECT_GT(VectorTextWidth(DefaultFontSlot, "Plan"), 0);
}

TEST_F(Startup, ConvertsALineTypeFileOfTheOlderFormOnce) {
    ASSERT_TRUE(RunStartupChecks());
    profile_.Write("Support Files/zdrkwin.lin", ">Hedge row ; planted\r\n2.5\r\n0 75\r\n0 -25\r\n");
    ASSERT_TRUE(RunStartupChecks());
    const FilePath converted = LineTypeLibrary().FileOf("Hedge row");
    EXPECT_TRUE(FileExists(converted));
    EXPECT_TRUE(Read_Ini_Bool("LineTypes", "Converted", false));

    ASSERT_TRUE(RemoveFile(converted));
    ASSERT_TRUE(RunStartupChecks());
    EXPECT_FALSE(FileExists(converted)) << "only once";
    EXPECT_THAT(boxes_.Texts(), ElementsAre());
}

TEST_F(Startup, EndsWithOneBoxWhenTheProfileCannotBeMade) {
    SwitchProfile(profile_.Write("a file", "") / "profile");
    EXPECT_FALSE(RunStartupChecks());
    EXPECT_THAT(boxes_.Texts(), ElementsAre(testing::HasSubstr("a file")));
}

TEST_F(Startup, NamesTheFileThatIsMissing) {
    Write_Ini_String("PaletteFile", "RGBFile", "Lost.rgb");
    EXPECT_FALSE(RunStartupChecks());
    Write_Ini_String("Paths", "PATH_DEFAULTS", "Elsewhere/");
    EXPECT_FALSE(RunStartupChecks());
    EXPECT_THAT(boxes_.Texts(),
                ElementsAre((profile_ / "Support Files/Color Palettes/Lost.rgb does not exist.").string(),
                            (profile_ / "Elsewhere/ZdrkWin.scl does not exist.").string()));
}

TEST_F(Startup, RefusesALabelFileOfOneLine) {
    profile_.Write("Support Files/Messages and Labels/ZdrkWin.zlb", "Exit|Exit|Go back\r\n");
    EXPECT_FALSE(RunStartupChecks());
    EXPECT_THAT(boxes_.Texts(), ElementsAre(testing::HasSubstr("ZdrkWin.zlb holds no labels")));
}

TEST(CommandLine, MakesNamesAbsoluteAndTellsThemFromOptions) {
    const FilePath here = std::filesystem::current_path();
    EXPECT_THAT(ParseCommandLine(std::array{"plan.qaf", "", "--", "--help"})->files,
                ElementsAre(here / "plan.qaf", here / "--help"));
    EXPECT_THAT(ParseCommandLine(std::array{"plan.qaf", "--version"})->answer, testing::HasSubstr("Version: "));
    EXPECT_FALSE(ParseCommandLine(std::array{"--verbose"}));
}

TEST_F(Startup, EndsWhenNoFontCanBeRead) {
    for (const FileInfo& font : ListFolder(profile_ / "Fonts")) profile_.Write(font.name.string(), "damaged");
    EXPECT_FALSE(RunStartupChecks());
    EXPECT_THAT(boxes_.Texts(), ElementsAre("RomanS does not exist."));
}

}  // namespace
}  // namespace zk
