#include "fileio/import/import_settings.h"

#include <gmock/gmock.h>

#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "fileio/import/colour_map.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

TEST(ImportSettings, ParsesTheEnlargement) {
    const std::pair<std::string_view, double> cases[] = {{"", 1},  {"2", 2},  {"2,5", 2.5}, {" 0.5 ", 0.5},
                                                         {"0", 1}, {"-3", 1}, {"abc", 1},   {"2x", 1}};
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(ParseEnlargement(text), value) << text;
}

TEST(ImportSettings, ProposesTheUnitOfTheCommentThenOfTheHeader) {
    DxfInHeader header;
    EXPECT_EQ(ProposedImportUnit(header), ImportUnit::Inches);
    header.measurement = 1;
    EXPECT_EQ(ProposedImportUnit(header), ImportUnit::Millimetres);
    header.insertionUnits = 6;
    EXPECT_EQ(ProposedImportUnit(header), ImportUnit::Metres);
    header.commentUnit = DxfInUnit::Feet;
    EXPECT_EQ(ProposedImportUnit(header), ImportUnit::Feet);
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
    const auto written = TZKIniFile::Load(ImportSettingsPath());
    EXPECT_EQ(written->ReadString("DEFAULTS", "LINETYPE"), "Solid");
}

TEST(ColourMap, TakesTheNearestColourAndTheLowestOfEqualOnes) {
    ColourArray source{}, target{};
    for (int n = 1; n < 256; ++n) target[n] = {255, 255, 255};
    target[4] = {100, 0, 0};
    target[9] = {0, 0, 100};
    target[12] = {100, 0, 0};  // as near as 4
    source[1] = {90, 0, 0};
    source[2] = {0, 0, 90};
    const ColourMapTable mapped = NearestColors(source, target);
    EXPECT_EQ(mapped[0], 7);
    EXPECT_EQ(mapped[1], 4);
    EXPECT_EQ(mapped[2], 9);
}

TEST(ColourMap, KeepsEveryNumberWithoutTheTableAndTakesTheCorrectionsOfItsFile) {
    test::FreshProfile profile;
    const ColourMapTable plain = LoadColorMapTable(ColourDirection::FromFile, false);
    EXPECT_EQ(plain[0], 7);
    for (int n = 1; n < 256; ++n) EXPECT_EQ(plain[n], n);

    ASSERT_TRUE(WriteFile(ColourTableFile(), "[Import]\nA_Color_3=42\n[Export]\nD_Custom_Color=5\nD_Color_1=9\n"));
    const ColourMapTable in = LoadColorMapTable(ColourDirection::FromFile, true);
    EXPECT_EQ(in[3], 42);
    EXPECT_EQ(in[0], 5);
    EXPECT_EQ(LoadColorMapTable(ColourDirection::ToFile, true)[1], 9);
}

}  // namespace
}  // namespace zk
