/*
 * Follows what an import needs before it converts anything: an enlargement, a unit, a completed
 * settings file, assignments for the names in the drawing file, and colour tables for both
 * directions. CheckImportSettingsFile yields the settings object that the defaults and assignments
 * are read from, and changes to it reach the disk only through a save. The colour tests start with
 * the plain nearest-colour search, then check that both tables agree with each other, and end with
 * the corrections from a file.
 */
#include "fileio/import/import_settings.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <algorithm>

#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "fileio/import/assignments.h"
#include "fileio/import/colour_map.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

TEST(ImportSettings, ParsesTheEnlargement) {
    // Comma and point both work and outer blanks are ignored. Zero, negative numbers and text give
    // 1, and so does "2x": the number must fill the whole text.
    const std::pair<std::string_view, double> cases[] = {{"", 1},  {"2", 2},  {"2,5", 2.5}, {" 0.5 ", 0.5},
                                                         {"0", 1}, {"-3", 1}, {"abc", 1},   {"2x", 1}};
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(ParseEnlargement(text), value) << text;
}

TEST(ImportSettings, ProposesTheUnitOfTheCommentThenOfTheHeader) {
    DxfInHeader header;
    EXPECT_EQ(ProposedImportUnit(header), ImportUnit::Inches);
    // Each step adds a stronger source and leaves the weaker ones set, so the result shows which
    // one wins: insertionUnits over measurement, and commentUnit over both.
    header.measurement = 1;
    EXPECT_EQ(ProposedImportUnit(header), ImportUnit::Millimetres);
    header.insertionUnits = 6;
    EXPECT_EQ(ProposedImportUnit(header), ImportUnit::Metres);
    header.commentUnit = DxfInUnit::Feet;
    EXPECT_EQ(ProposedImportUnit(header), ImportUnit::Feet);
    // The factors count 32nds of an inch: a foot is 12 * 32 = 384, a metre 100 / 2.54 * 32.
    EXPECT_DOUBLE_EQ(ImportUnitFactor(ImportUnit::Feet), 384);
    EXPECT_DOUBLE_EQ(ImportUnitFactor(ImportUnit::Metres), 3200 / 2.54);
}

TEST(ImportSettings, CompletesTheDefaultsOfTheSettingsFile) {
    test::FreshProfile profile;
    ASSERT_TRUE(WriteFile(ImportSettingsPath(), "[DEFAULTS]\nLINETYPE=NoSuchType\nBASE UNIT=9\nENLARGEMENT=abc\n"));
    const auto settings = CheckImportSettingsFile();
    ASSERT_TRUE(settings) << settings.error().text;
    const ImportDefaults defaults = ReadImportDefaults(*settings);
    EXPECT_EQ(defaults.lineType, "Solid");
    EXPECT_EQ(defaults.baseUnit, 0);
    EXPECT_EQ(defaults.enlargement, 1);
    EXPECT_FALSE(defaults.font.empty());
    // Loading the file again shows that the replacement for NoSuchType was stored, not just
    // returned.
    const auto written = TZKIniFile::Load(ImportSettingsPath());
    EXPECT_EQ(written->ReadString("DEFAULTS", "LINETYPE"), "Solid");
}

// A safe write replaces the file, so a file that keeps its inode was not written.
TEST(ImportSettings, WritesTheSettingsFileOnlyWhenItChanges) {
    test::FreshProfile profile;
    // A failed stat gives 0, so a file lost after the first call counts as changed.
    const auto inode = [] {
        struct stat status {};
        return ::stat(ImportSettingsPath().c_str(), &status) == 0 ? status.st_ino : 0;
    };
    auto settings = CheckImportSettingsFile();
    ASSERT_TRUE(settings) << settings.error().text;
    // Taken after the first check, which may itself write the file. The second check and the save
    // of unchanged settings must then leave it alone.
    const auto first = inode();
    ASSERT_TRUE(CheckImportSettingsFile());
    ASSERT_TRUE(SaveImportSettings(*settings, ImportSettingsPath()));
    EXPECT_EQ(inode(), first);

    settings->WriteString("DEFAULTS", "ENLARGEMENT", "2");
    ASSERT_TRUE(SaveImportSettings(*settings, ImportSettingsPath()));
    EXPECT_NE(inode(), first);
    EXPECT_EQ(TZKIniFile::Load(ImportSettingsPath())->ReadString("DEFAULTS", "ENLARGEMENT"), "2");
}

// What a stranger's file names goes into the settings file as keys: a name can never add a section, a key or a comment.
TEST(ImportSettings, KeepTheNamesOfAFileAsKeysThatChangeNothingElse) {
    test::FreshProfile profile;
    test::TestDrawing drawing;
    auto settings = CheckImportSettingsFile();
    ASSERT_TRUE(settings) << settings.error().text;
    // Copied before SaveAssignments changes the same settings object.
    const std::vector<std::string> before = settings->Sections();

    const char* names[] = {"[Evil Section]", "KEY=VALUE", "; off", "100%"};
    DxfInFile file;
    for (const char* name : names) file.lineTypes.push_back({.name = name});
    // The key comes from the font without its .shx, not from the style name Notes.
    file.textStyles.push_back({.name = "Notes", .font = "[FONTS]=x.shx"});
    ImportAssignments assignments = ResolveImportAssignments(file, *settings, ReadImportDefaults(*settings));
    SaveAssignments(assignments, *settings, *drawing);
    ASSERT_TRUE(settings->Save(ImportSettingsPath()));

    const auto written = TZKIniFile::Load(ImportSettingsPath());
    ASSERT_TRUE(written);
    std::vector<std::string> sections = before;
    for (const std::string_view kept : {ImportLineTypeSection, ImportFontSection}) {
        // The matcher counts duplicates, so a section that was there before must not be listed
        // twice.
        if (std::ranges::find(sections, kept) == sections.end()) sections.emplace_back(kept);
    }
    EXPECT_THAT(written->Sections(), testing::UnorderedElementsAreArray(sections));
    EXPECT_THAT(written->Keys(ImportLineTypeSection), testing::UnorderedElementsAreArray(names));
    for (const LineTypeAssignment& row : assignments.lineTypes) {
        // Looking up the raw name must find its row again, so whatever is done to a name for
        // storage has to be undone on reading.
        EXPECT_EQ(written->ReadString(ImportLineTypeSection, row.fileName), row.programName) << row.fileName;
    }
    EXPECT_THAT(written->Keys(ImportFontSection), testing::ElementsAre("[FONTS]=x"));
}

TEST(ColourMap, TakesTheNearestColourAndTheLowestOfEqualOnes) {
    ColourArray source{}, target{};
    // White keeps the other entries far away: {90, 0, 0} is 10 from entries 4 and 12, and the
    // lower number wins.
    for (int n = 1; n < 256; ++n) target[n] = {255, 255, 255};
    target[4] = {100, 0, 0};
    target[9] = {0, 0, 100};
    target[12] = {100, 0, 0};  // as near as 4
    source[1] = {90, 0, 0};
    source[2] = {0, 0, 90};
    const ColourMapTable mapped = NearestColors(source, target);
    // Entry 0 is fixed at 7 and not searched: its source is black, while target 7 is white.
    EXPECT_EQ(mapped[0], 7);
    EXPECT_EQ(mapped[1], 4);
    EXPECT_EQ(mapped[2], 9);
}

// A colour written to a file and read back is the colour it was, unless a colour before it in the palette is written
// as the same file colour: the palette's green (3) went out as file colour 114 and came back as 118, a shade that is
// nearer to 114 and written as 114 too. A file colour that no colour of the palette is written as takes the nearest.
TEST(ColourMap, ReadsBackTheColourThatWasWritten) {
    test::FreshProfile profile;
    test::TestDrawing drawing;
    // The later calls take no drawing, so the palette must be loaded before them.
    ASSERT_TRUE(LoadPaletteFile(*drawing, "Default.rgb"));
    const ColourMapTable out = LoadColorMapTable(ColourDirection::ToFile, true);
    const ColourMapTable in = LoadColorMapTable(ColourDirection::FromFile, true);
    EXPECT_EQ(in[out[3]], 3);
    EXPECT_EQ(in[out[15]], 15);
    const ColourMapTable nearest = NearestColors(FileColours(), PaletteColours());
    for (int colour = 1; colour < 256; ++colour) {
        // Together these two checks pin the result to the lowest colour written as the same file
        // colour. For colour 3, file colour 114 could come back as 118 and pass the first check,
        // as 118 is written as 114 too, but 118 is above 3 and fails the second.
        EXPECT_EQ(out[in[out[colour]]], out[colour]) << colour;
        EXPECT_LE(in[out[colour]], colour) << colour;
        // From here the loop number stands for a file colour. Entry 0 of the table is skipped
        // because it is no palette colour of its own.
        const bool written = std::find(out.begin() + 1, out.end(), colour) != out.end();
        if (!written) {
            EXPECT_EQ(in[colour], nearest[colour]) << colour;
        }
    }
}

TEST(ColourMap, KeepsEveryNumberWithoutTheTableAndTakesTheCorrectionsOfItsFile) {
    test::FreshProfile profile;
    const ColourMapTable plain = LoadColorMapTable(ColourDirection::FromFile, false);
    EXPECT_EQ(plain[0], 7);
    for (int n = 1; n < 256; ++n) EXPECT_EQ(plain[n], n);

    ASSERT_TRUE(WriteFile(ColourTableFile(), "[Import]\nA_Color_3=42\n[Export]\nD_Custom_Color=5\nD_Color_1=9\n"));
    const ColourMapTable in = LoadColorMapTable(ColourDirection::FromFile, true);
    EXPECT_EQ(in[3], 42);
    // D_Custom_Color stands under Export, yet it sets entry 0 of the table for reading, in place
    // of the 7 above.
    EXPECT_EQ(in[0], 5);
    EXPECT_EQ(LoadColorMapTable(ColourDirection::ToFile, true)[1], 9);
}

}  // namespace
}  // namespace zk
