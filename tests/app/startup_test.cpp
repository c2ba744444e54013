/*
 * Runs the startup checks on a profile made for the test and looks at what they return, which
 * boxes they show and what they leave on disk. Tests of the fixture change settings or files
 * around their calls to RunStartupChecks, which returns false when the program can't go on. Some
 * call it several times, because a conversion or the order of the checks shows only from one run
 * to the next. The command line is tested apart from this, without a profile.
 */
#include "app/startup.h"

#include <gmock/gmock.h>

#include "app/command_line.h"
#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/program_ini.h"
#include "base/text/message_files.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/fonts/messages.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "support/box_recorder.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using testing::ElementsAre;

// A new pair of members is made for each test. Within a test, boxes_ gathers the texts of all
// runs, so a list of two boxes can come from two failed starts.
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

    // With the result removed, another run shows that a missing file alone doesn't bring the
    // conversion back.
    ASSERT_TRUE(RemoveFile(converted));
    ASSERT_TRUE(RunStartupChecks());
    EXPECT_FALSE(FileExists(converted)) << "only once";
    EXPECT_THAT(boxes_.Texts(), ElementsAre());
}

TEST_F(Startup, EndsWithOneBoxWhenTheProfileCannotBeMade) {
    // The profile is to lie below "a file", which is a regular file, so its folder can't be
    // created.
    SwitchProfile(profile_.Write("a file", "") / "profile");
    EXPECT_FALSE(RunStartupChecks());
    EXPECT_THAT(boxes_.Texts(), ElementsAre(testing::HasSubstr("a file")));
}

TEST_F(Startup, NamesTheFileThatIsMissing) {
    Write_Ini_String("PaletteFile", "RGBFile", "Lost.rgb");
    EXPECT_FALSE(RunStartupChecks());
    // The palette is still set to Lost.rgb here, yet this run names only ZdrkWin.scl: the defaults
    // are checked first, and a failed start shows one box.
    Write_Ini_String("Paths", "PATH_DEFAULTS", "Elsewhere/");
    EXPECT_FALSE(RunStartupChecks());
    EXPECT_THAT(boxes_.Texts(),
                ElementsAre((profile_ / "Support Files/Color Palettes/Lost.rgb does not exist.").string(),
                            (profile_ / "Elsewhere/ZdrkWin.scl does not exist.").string()));
}

// Messages, menu texts and labels are looked for in that order, each where it is read.
TEST_F(Startup, NamesTheFirstTextFileThatIsMissingFromItsFolder) {
    const std::string shipped = "Support Files/Messages and Labels/";
    Write_Ini_String("Paths", "PATH_MESSAGES_LABELS_MENU", "Words/");
    const std::pair<std::string, std::string> steps[] = {
        {"", "ZdrkWin.Msg"},
        {"ZdrkWin.Msg", "ZdrkWin3.Msg"},
        {"ZdrkWin3.Msg", "ZdrkWin.mnu"},
        {"ZdrkWin.mnu", "ZdrkWin.zlb"},
        {"ZdrkWin.zlb", "ZdrkWin3.zlb"},
    };
    std::vector<std::string> named;
    // Each round supplies the file that the round before found missing, and expects the next one
    // to be named. The second round, for example, copies ZdrkWin.Msg into Words and expects
    // ZdrkWin3.Msg. The last file is never supplied, so every round fails.
    for (const auto& [added, missing] : steps) {
        if (!added.empty()) profile_.Write("Words/" + added, *ReadFile(profile_ / (shipped + added)));
        EXPECT_FALSE(RunStartupChecks());
        named.push_back((profile_ / ("Words/" + missing)).string() + " does not exist.");
    }
    EXPECT_THAT(boxes_.Texts(), testing::ElementsAreArray(named));
}

TEST_F(Startup, RefusesALabelFileOfOneLine) {
    // The file exists, so this start has to fail on what it holds.
    profile_.Write("Support Files/Messages and Labels/ZdrkWin.zlb", "Exit|Exit|Go back\r\n");
    EXPECT_FALSE(RunStartupChecks());
    EXPECT_THAT(boxes_.Texts(), ElementsAre(testing::HasSubstr("ZdrkWin.zlb holds no labels")));
}

TEST(CommandLine, MakesNamesAbsoluteAndTellsThemFromOptions) {
    const FilePath here = std::filesystem::current_path();
    // The empty argument is dropped, and "--" ends the options, so the "--help" after it counts as
    // a file name.
    EXPECT_THAT(ParseCommandLine(std::array{"plan.qaf", "", "--", "--help"})->files,
                ElementsAre(here / "plan.qaf", here / "--help"));
    EXPECT_THAT(ParseCommandLine(std::array{"plan.qaf", "--version"})->answer, testing::HasSubstr("Version: "));
    // An unknown option gives no result at all, so test the result before reading files or answer
    // from it.
    EXPECT_FALSE(ParseCommandLine(std::array{"--verbose"}));
}

// A stroke font of the old kind, with a cell of 20 above and 6 below, a space and an "A" of one stroke up and right.
struct StrokeRecord {
    int code;
    int hundredths;  // of the width
    // May hold zero bytes, so its size counts and not a terminator.
    std::string bytes;
};

// Takes the signature from the program's messages, so call it only after RunStartupChecks has
// loaded them.
std::string OldStrokeFont() {
    using namespace std::literals;
    // The s suffix keeps the zero byte at the end of the second record, where a plain literal
    // would stop short of it.
    const StrokeRecord records[] = {{0, 0, "\x14\x06"s}, {32, 1000, "\x02\x08\x0A\x00"s}, {'A', 600, "\x44"s}};
    std::string file = GetMsg(msg::ChrFontSignature) + "\x01";
    for (const StrokeRecord& record : records) {
        // Five bytes go before each record's own: code, length, a zero, and the width with its low
        // byte first. 1000 is 0x03E8 and goes out as E8 03.
        const char header[] = {static_cast<char>(record.code), static_cast<char>(record.bytes.size()), '\0',
                               static_cast<char>(record.hundredths & 0xFF), static_cast<char>(record.hundredths >> 8)};
        file.append(header, sizeof header);
        file += record.bytes;
    }
    return file;
}

TEST_F(Startup, ConvertsAnOldStrokeFontBeforeTheFontsAreListed) {
    ASSERT_TRUE(RunStartupChecks());
    Write_Ini_Integer("General", "SHX Conversion", 0);
    profile_.Write("Fonts/Stencil.chr", OldStrokeFont());
    ASSERT_TRUE(RunStartupChecks());
    EXPECT_TRUE(FileExists(profile_ / "Fonts/Stencil.shx"));
    // Found in the same run that converted it, so the conversion came before the listing.
    const int slot = FontIndexByName("Stencil", FontKind::Shx);
    ASSERT_GE(slot, 0);
    // The text uses both characters that the font has, the "A" and the space.
    EXPECT_GT(VectorTextWidth(slot, "A A"), 0);
    EXPECT_THAT(boxes_.Texts(), ElementsAre());
}

TEST_F(Startup, EndsWhenNoFontCanBeRead) {
    for (const FileInfo& font : ListFolder(profile_ / "Fonts")) profile_.Write(font.name.string(), "damaged");
    EXPECT_FALSE(RunStartupChecks());
    // A font file that is there but can't be read gets the same message as a missing one.
    EXPECT_THAT(boxes_.Texts(), ElementsAre("RomanS does not exist."));
}

// The start registers the commands there while the installed fonts are still being read.
TEST_F(Startup, RunsWhatNeedsNoFontOnceTheOtherChecksPassAndBeforeTheFonts) {
    int runs = 0;
    const auto run = [&] { ++runs; };
    EXPECT_TRUE(RunStartupChecks(run));
    EXPECT_EQ(runs, 1);

    for (const FileInfo& font : ListFolder(profile_ / "Fonts")) profile_.Write(font.name.string(), "damaged");
    EXPECT_FALSE(RunStartupChecks(run));
    EXPECT_EQ(runs, 2) << "before the fonts are checked";

    // The fonts are still damaged, but only the palette is named: the start ends before it gets to
    // them.
    Write_Ini_String("PaletteFile", "RGBFile", "Lost.rgb");
    EXPECT_FALSE(RunStartupChecks(run));
    EXPECT_EQ(runs, 2) << "not once another check has failed";
    EXPECT_THAT(boxes_.Texts(), ElementsAre("RomanS does not exist.", testing::HasSubstr("Lost.rgb does not exist.")));
}

}  // namespace
}  // namespace zk
