/*
 * Checks how the palette in use, the palette files and what a drawing stores of its colours work
 * together. ThePalette() is shared state: the tests change it, write it out, reset it and load it
 * again, either by the configured file or by the file the drawing names. The reset between writing
 * and loading matters, as colours left in memory would otherwise pass for loaded ones.
 */
#include "kernel/model/colors/drawing_palette.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/palette.h"
#include "kernel/support/test_drawing.h"
#include "support/failing_files.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

constexpr Rgb Moss{60, 90, 20};

class DrawingPalette : public test::DrawingTest {
protected:
    // Leaves entry 200 in the file alone, since the palette is reset at the end. The blanks around
    // the name are there to be trimmed.
    void WriteMossFile() {
        ThePalette().SetPaletteColor(200, Moss);
        ThePalette().SetPaletteColorName(200, " Moss ");
        ASSERT_TRUE(WritePaletteFile(drawing, "Site.rgb"));
        ThePalette().ResetPalette();
    }

    test::FreshProfile profile;
};

TEST_F(DrawingPalette, TheShippedOneIsNamedAndShowsOnBlackAndOnWhite) {
    LoadDrawingPalette(drawing, PaletteChoice::Configured);
    for (const Rgb background : {White, Black}) {
        ThePalette().AdjustPaletteToBackground(background);
        for (int index = 1; index < PaletteSize; ++index) {
            const TPaletteEntry& entry = ThePalette()[index];
            // It is the screen colour that must stand out from the background. Entry 0 is left out
            // of the loop.
            EXPECT_GT(std::abs(Luminance(entry.screen) - Luminance(background)), 35) << entry.name;
            EXPECT_THAT(entry.name, testing::Not(testing::StartsWith("Color_")));
        }
    }
}

TEST_F(DrawingPalette, ADrawingKeepsTheColoursOfItsFileWhenTheFileIsGone) {
    WriteMossFile();
    SetDrawingPaletteAttr(drawing, "SITE.RGB");
    LoadDrawingPalette(drawing, PaletteChoice::OfDrawing);
    EXPECT_EQ(CurrentPaletteFileName(), "SITE.RGB");

    // With the file gone, the palette reset and the drawing reopened, the moss can come from
    // nowhere but the drawing. The current file is then Default.rgb, while entry 200 keeps its
    // colour and name.
    ASSERT_TRUE(RemoveFile(GetPathDir(PathEntry::Palettes) / "Site.rgb"));
    ThePalette().ResetPalette();
    Reopen();
    LoadDrawingPalette(drawing, PaletteChoice::OfDrawing);
    EXPECT_EQ(CurrentPaletteFileName(), "Default.rgb");
    EXPECT_EQ(ThePalette()[200], (TPaletteEntry{Moss, "Moss", Moss}));
}

// Each activation of its window asks again, and a drawing whose file is gone keeps one note of the file it is shown in.
TEST_F(DrawingPalette, NotesTheFileThatStandsInOnce) {
    const auto notes = [&] {
        std::vector<std::string> names;
        // Collects the notes in chain order, so the test sees duplicates as well as names.
        for (const TAttribRec& atr : Attributes(AttribChain(*drawing)))
            if (atr.name.view() == "ZK_RGB") names.emplace_back(atr.text.view());
        return names;
    };
    LoadDrawingPalette(drawing, PaletteChoice::Configured);
    LoadDrawingPalette(drawing, PaletteChoice::Configured);
    EXPECT_THAT(notes(), testing::ElementsAre("Default.rgb"));

    SetDrawingPaletteAttr(drawing, "Gone.rgb");
    for (int activation = 0; activation < 3; ++activation) LoadDrawingPalette(drawing, PaletteChoice::OfDrawing);
    EXPECT_THAT(notes(), testing::ElementsAre("Gone.rgb", "Default.rgb"));
}

TEST_F(DrawingPalette, ADrawingCannotNameAFileOutsideTheFolder) {
    profile.Write("Support Files/Outside.rgb", "0 0 0 A\n1 1 1 B\n");
    // Had the path been followed, entry 1 would bear the name B from that file.
    SetDrawingPaletteAttr(drawing, "..\\Outside.rgb");
    LoadDrawingPalette(drawing, PaletteChoice::OfDrawing);
    EXPECT_EQ(ThePalette()[1].name, "White");
}

TEST_F(DrawingPalette, FailuresChangeNothing) {
    WriteMossFile();
    {
        // The failing files last until the end of this block, so the loads below work with real
        // ones.
        const test::FailingFiles files(2, test::FailingFiles::Fails::FromThenOn);
        EXPECT_FALSE(WritePaletteFile(drawing, "Site.rgb", {.setIni = true}));
    }
    EXPECT_FALSE(LoadPaletteFile(drawing, "Missing.rgb", {.setIni = true}));
    EXPECT_THAT(boxes.Texts(), testing::ElementsAre(testing::MatchesRegex("Error opening : /.*/Missing.rgb")));
    // Both failed calls asked for the setting to be changed, and it must still name the default.
    EXPECT_EQ(ConfiguredPaletteFileName(), "Default.rgb");

    EXPECT_TRUE(LoadPaletteFile(drawing, "Site.rgb", {.setIni = true}));
    EXPECT_EQ(ThePalette()[200].colour, Moss);
    EXPECT_EQ(ConfiguredPaletteFileName(), "SITE.RGB");
}

}  // namespace
}  // namespace zk
