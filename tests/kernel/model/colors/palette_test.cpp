/*
 * Checks the table of colours, its text and blob forms, and the materials stored by colour.
 * Palettes made from PushSettings{} do not depend on the profile, and the one test that needs
 * settings writes them first and then constructs its palette without arguments. Entries start out
 * black, which several expected values rely on.
 */
#include "kernel/model/colors/palette.h"

#include <gmock/gmock.h>

#include "base/settings/program_ini.h"
#include "kernel/model/colors/entity_materials.h"
#include "kernel/model/colors/palette_format.h"
#include "kernel/records/drawing.h"
#include "kernel/store/blob.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

constexpr Rgb Red{255, 0, 0};

TEST(Palette, GivesEveryNumberAColour) {
    Palette palette(PushSettings{});
    palette.SetPaletteColor(1, {1, 2, 3});
    palette.SetPaletteColor(255, White);

    // Numbers from 1000 on carry a colour themselves: 1000 is black and 1255, 255 above it, is
    // pure red. 300 and -1 lie outside the table and fall back to entry 1.
    const std::pair<int, Rgb> cases[] = {{1255, Red},      {1000, Black},   {255, White},
                                         {300, {1, 2, 3}}, {-1, {1, 2, 3}}, {RGBtoZDRKRGB({7, 8, 9}), {7, 8, 9}}};
    for (const auto& [number, colour] : cases) EXPECT_EQ(palette.ColorNumToRGB(number), colour) << number;
    // A name comes out padded to eight characters, and an entry without one is named after its
    // number.
    EXPECT_EQ(palette.GetPaletteColorName(2), "Red     ");
    EXPECT_EQ(palette.GetPaletteColorName(160), "Color_160");
}

// Entry 0 is red itself but is passed over, and 12 and 3 are equally near, so 3 wins. When the
// colour asked for is the background's own, the answer is the light entry 9 and not the black
// entry 1, although that is nearer. One step away, at {2, 2, 2}, entry 1 is given again.
TEST(Palette, FindsTheLowestOfTheNearestEntriesButNeverTheFirst) {
    Palette palette(PushSettings{});
    palette.SetPaletteColor(0, Red);
    for (const int index : {12, 3}) palette.SetPaletteColor(index, {200, 0, 0});
    palette.SetPaletteColor(9, {250, 250, 250});
    palette.AdjustPaletteToBackground({1, 1, 1});

    EXPECT_EQ(palette.NearestPaletteIndex(Red), 3);
    EXPECT_EQ(palette.NearestColorNum({2, 2, 2}), 1);
    EXPECT_EQ(palette.NearestColorNum({1, 1, 1}), 9);
}

// The answer to a colour asked for again is kept only while no entry changes.
TEST(Palette, FindsTheNearestAfreshOnceAnEntryChanges) {
    Palette palette(PushSettings{});
    palette.SetPaletteColor(3, {200, 0, 0});
    // Asked once before the change, so that there is a kept answer that could go stale.
    ASSERT_EQ(palette.NearestPaletteIndex(Red), 3);

    palette.SetPaletteColor(7, Red);
    EXPECT_EQ(palette.NearestPaletteIndex(Red), 7);
    palette.AdjustPaletteToBackground(Red);  // which inverts entry 7
    // Entry 7 is no longer red once it has been inverted, which leaves entry 3 the nearest.
    EXPECT_EQ(palette.NearestPaletteIndex(Red), 3);
    palette.ResetPalette();
    EXPECT_NE(palette.NearestPaletteIndex(Red), 3);
}

TEST(Palette, KeepsColoursVisibleAsTheSettingsAsk) {
    const test::FreshProfile profile;
    Write_Ini_Bool("PaletteFile", "Display RGB Push", true);
    Write_Ini_Bool("PaletteFile", "Plotter RGB Push", true);
    Write_Ini_Integer("PaletteFile", "Plotter RGB Push Percentage", -50);

    // The second row moves by 0.0703 of the way to white: 0 becomes 17.9 and 80 becomes 92.3, both
    // cut to whole numbers. The third moves by 0.03: 4 + 251 * 0.03 = 11.53, cut to 11.
    const struct {
        Rgb stored, screen;
    } cases[] = {
        {Black, White},              // the background itself
        {{0, 0, 80}, {17, 17, 92}},  // 0.15 * (56 - 9.12) / 100 of the way to white
        {{4, 4, 4}, {11, 11, 11}},   // all but the background: 0.15 / 5 of the way
        {{0, 100, 0}, {0, 100, 0}},  // light enough
    };
    Palette palette;
    for (const auto& [stored, screen] : cases) {
        palette.SetPaletteColor(7, stored);
        palette.AdjustPaletteToBackground(Black);
        EXPECT_EQ(palette.ColorNumToRGB(7), screen);
        // GetColorRGB leaves out the push towards white but not the inversion of a colour that
        // equals the background.
        EXPECT_EQ(palette.GetColorRGB(7), stored == Black ? White : stored);
    }
    // White comes out at nine tenths, 229.5 cut to 229. Without the settings, as in the next line,
    // it stays white.
    EXPECT_EQ(palette.PushPlotColor(White), (Rgb{229, 229, 229}));
    EXPECT_EQ(Palette(PushSettings{}).PushPlotColor(White), White);
}

// Red gives its inverse. The inverse of a middle grey would be nearly the same grey, so 128 goes
// down to two thirds, 85.3, and 127 goes up to four thirds, 169.3.
TEST(Palette, ContrastsEvenWithGrey) {
    EXPECT_EQ(ContrastRGB(Red), (Rgb{0, 255, 255}));
    EXPECT_EQ(ContrastRGB({128, 128, 128}), (Rgb{85, 85, 85}));
    EXPECT_EQ(ContrastRGB({127, 127, 127}), (Rgb{169, 169, 169}));
}

TEST(PaletteFormat, ADamagedFileGivesTheEntriesBeforeTheDamage) {
    // Each damage falls on the fourth line, which is entry 3: a number missing, a number above
    // 255, a last line without its end. The good line after the first damage must not be read
    // either.
    for (const std::string damage : {"4 5 Two\n7 7 7 Next\n", "4 5 256 Wide\n", "4 5 6 Cut of"}) {
        Palette palette(PushSettings{});
        ReadPaletteFileText("  0   0   0 Ink\r\n  1  20 255   Sky blue \n9 9 9\n" + damage, palette);
        EXPECT_EQ(palette[1], (TPaletteEntry{{1, 20, 255}, "Sky blue", {1, 20, 255}}));
        // The third line has a colour but no name, so entry 2 keeps its default one.
        EXPECT_EQ(palette[2].name, "Red");
        EXPECT_EQ(palette[3].colour, Black) << damage;
        EXPECT_THAT(PaletteFileText(palette), testing::StartsWith("  0   0   0 Ink\r\n  1  20 255 Sky blue\r\n"));
    }
}

TEST(PaletteFormat, ABlobLeavesDefaultNamesOutAndMayBeShort) {
    Palette palette(PushSettings{});
    palette.SetPaletteColorName(2, "RED");
    // Three bytes for each of the entries 1 to 255 make 765, followed by one zero byte for each
    // name left out. "RED" still counts as the default name, as case is ignored.
    EXPECT_EQ(PaletteBlob(palette), std::string(765 + 255, '\0'));

    ReadPaletteBlob("\1\2\3\4\5", palette);
    // Five bytes fill entry 1 and two thirds of entry 2. The incomplete entry stays as it was, its
    // name included.
    EXPECT_EQ(palette[1].colour, (Rgb{1, 2, 3}));
    EXPECT_EQ(palette[2], (TPaletteEntry{Black, "RED", Black}));
}

// The white that a white drawing area turns black is saved white, in the palette file and in the drawing alike, and
// counts as white in an exchanged file after two changes of the background as after one: the file and the drawing
// kept it black, and a drawing opened on a black area then drew it white but sent it out black.
TEST(PaletteFormat, KeepsTheColourThatTheBackgroundInverted) {
    Palette palette(PushSettings{});
    palette.SetPaletteColor(1, White);
    palette.AdjustPaletteToBackground(White);
    EXPECT_EQ(palette[1].colour, Black);
    EXPECT_EQ(palette.OwnColour(1), White);
    EXPECT_THAT(PaletteFileText(palette), testing::HasSubstr("\n255 255 255 White\r\n"));
    EXPECT_EQ(PaletteBlob(palette).substr(0, 3), "\xff\xff\xff");
    palette.AdjustPaletteToBackground(Black);
    EXPECT_EQ(palette[1].colour, White);
    EXPECT_EQ(palette.OwnColour(1), White);

    Palette read(PushSettings{});
    palette.AdjustPaletteToBackground(White);
    // The blob is written while entry 1 shows black, so the second palette can learn of the white
    // only from what was saved.
    ReadPaletteBlob(PaletteBlob(palette), read);
    read.AdjustPaletteToBackground(Black);
    EXPECT_EQ(read.OwnColour(1), White);
    EXPECT_EQ(read[1].colour, White);
}

TEST(EntityMaterials, AreStoredOnlyForColoursThatHaveOne) {
    Drawing drawing;
    TDrawingStore& store = drawing.Store();
    lgl_addr head;
    // No colour has a material, so storing them succeeds but leaves nothing to read back.
    MaterialsByColour materials{};
    ASSERT_TRUE(SetEntityMaterials(store, head, materials));
    EXPECT_EQ(GetEntityMaterials(store, head), std::nullopt);

    materials[3] = 0x0102;
    materials[255] = 0x0304;
    ASSERT_TRUE(SetEntityMaterials(store, head, materials));
    // Three bytes for each colour that has a material: its number, then the material with the low
    // byte first, so 0x0102 under colour 3 reads 03 02 01.
    EXPECT_EQ(ReadBlobText(store, head), "\x03\x02\x01\xFF\x04\x03");
    EXPECT_EQ(GetEntityMaterials(store, head), materials);
}

}  // namespace
}  // namespace zk
