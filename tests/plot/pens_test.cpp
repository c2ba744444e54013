/*
 * Checks pen tables on their way from file to ink: saving and loading, the conversion of older
 * text files, the choice of the file that a drawing ends up with, and the widths and colours that
 * Inks derives from the table. Pens and colours are numbered from 1 but stored from 0, so the pen
 * of colour 3 stands in penOfColour[2].
 */
#include <gmock/gmock.h>

#include "base/settings/paths.h"
#include "kernel/model/colors/palette.h"
#include "plot/pens/drawing_pens.h"
#include "plot/pens/inks.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;
using Pens = PlotTest;

constexpr Rgb Red{255, 0, 0};

// The table is saved into a file that already exists, and a section that has nothing to do with
// pens must survive. Red is written by its name, {1, 2, 3} as a hexadecimal number with blue
// foremost.
TEST_F(Pens, AFileKeepsTheTableAndWhatElseItHeld) {
    const FilePath file = Write("a.DPF", "[Office]\nBy=Ann\n");
    PenTable table{.fillOrder = FillPlotOrder::WithTheirPens, .mapFillColours = true, .allBlack = true};
    table.pens[0] = {0.35, 40, Red};
    table.pens[14] = {0, 0, Rgb{1, 2, 3}};
    table.penOfColour[254] = 15;
    ASSERT_TRUE(SavePenFile(file, table));
    EXPECT_EQ(*LoadPenFile(file), table);
    EXPECT_THAT(Read("a.DPF"), AllOf(HasSubstr("By=Ann"), HasSubstr("=clRed"), HasSubstr("=$00030201")));
}

// A decimal comma counts as a point, a density is held between 0 and 100 and loses its fraction,
// and a width that is missing or not a number becomes 0.25.
TEST_F(Pens, ReadsOddAndMissingValues) {
    const PenTable table = *LoadPenFile(Write("a.DPF",
                                              "[Zandrik Pen Assignment File]\nVersion=2.00\n"
                                              "[Pen 1]\nThickness=0,35\nDensity=150\nMap To Color=true\n"
                                              "[Pen 2]\nThickness=wide\nDensity=50.5\n[Pen 3]\nDensity=-5\n"));
    EXPECT_EQ(table.Pen(1), (PlotPen{0.35, 100, Black}));
    EXPECT_EQ(table.Pen(2), (PlotPen{0.25, 50}));
    EXPECT_EQ(table.Pen(3), (PlotPen{0.25, 0}));
    EXPECT_EQ(table.fillOrder, FillPlotOrder::Last);
}

// The minus sign before a density is dropped, so -80:clRed gives 80 in red. Colours without a line
// stay on pen 1.
TEST_F(Pens, AnOldFileIsConvertedAndTheDrawingFollows) {
    std::string lines = "1 0.5;\n2 0.7;-80:clRed\n3 1;60\n";
    for (int pen = 4; pen <= PenCount; ++pen) lines += "  0.1;\n";
    SetDrawingPenTable(drawing, Write("old.pen", lines + "White [  3]\nRed [ 12]\n"));

    const auto [file, table] = *InitPenTable(drawing);
    EXPECT_EQ(file, Path() / "old.DPF");
    EXPECT_EQ(GetDrawingPenTable(drawing), file);
    EXPECT_THAT(std::span(table.pens).first(3), ElementsAre(PlotPen{0.5}, PlotPen{0.7, 80, Red}, PlotPen{1, 60}));
    EXPECT_THAT(std::span(table.penOfColour).first(3), ElementsAre(3, 12, 1));
}

TEST_F(Pens, AnOldFileMapsFillColoursOnlyWhenItsLastLineSaysSo) {
    std::string pensAndColours;
    for (int pen = 1; pen <= PenCount; ++pen) pensAndColours += "  0.1;\n";
    for (int colour = 1; colour <= PlotColourCount; ++colour) pensAndColours += "Colour [  2]\n";
    // The ending's first line is the fill order. The second turns mapping on for 1 and 3 but not
    // for 2, and its key may differ in case and blanks.
    for (const auto& [ending, maps, order] : {std::tuple("0\nMapFillColors=1\n", true, FillPlotOrder::First),
                                              {"2\nMapFillColors=2\n", false, FillPlotOrder::WithTheirPens},
                                              {"0\nmapfillcolors = 3\n", true, FillPlotOrder::First},
                                              {"0\nFillColours=1\n", false, FillPlotOrder::First},
                                              {"", false, FillPlotOrder::Last}}) {
        const PenTable table = *LoadPenFile(Write("fills.pen", pensAndColours + ending));
        EXPECT_EQ(table.mapFillColours, maps) << ending;
        EXPECT_EQ(table.fillOrder, order) << ending;
        EXPECT_EQ(table.penOfColour[PlotColourCount - 1], 2);
    }
}

TEST_F(Pens, AreFoundBesideTheDrawingOrElseAreTheDefault) {
    drawing->SetPath(Path() / "plan.qaf");
    SetDrawingPenTable(drawing, "C:\\Pens\\Office.DPF");
    const auto [fallback, shipped] = *InitPenTable(drawing);
    EXPECT_THAT(shipped.pens, Each(Field(&PlotPen::colour, Black)));
    EXPECT_LT(shipped.Pen(2).width, shipped.Pen(4).width);

    // With the fallback gone as well, the plain default table is used and also written in its
    // place.
    std::filesystem::remove(fallback);
    EXPECT_EQ(InitPenTable(drawing)->table, PenTable{});
    EXPECT_EQ(*LoadPenFile(fallback), PenTable{});

    // The setting names another folder, but a file of the same name beside the drawing is taken.
    ASSERT_TRUE(SavePenFile(Path() / "Office.DPF", {.allBlack = true}));
    EXPECT_TRUE(InitPenTable(drawing)->table.allBlack);
}

TEST_F(Pens, TintMapAndBlackenColours) {
    PenTable table;
    table.pens[0] = {0.35, 40, Red};
    table.pens[1] = {0, 100, White};
    table.penOfColour[3 - 1] = 2;
    // A density of 40 mixes red with white: the other two channels become 255 - 0.4 * 255 = 153.
    const Rgb pink{255, 153, 153};
    const Rgb own = ThePalette().GetColorRGB(2);
    const int trueColour = RGBtoZDRKRGB({9, 8, 7});

    // 0.35 mm at 600 dots to the inch is 8.27 dots, taken as 8. The line gets the pen's tint,
    // while the fill keeps the colour's own until fill colours are mapped.
    EXPECT_THAT(Inks(table, 600).Of(2), FieldsAre(1, true, false, 8, pink, own));
    EXPECT_THAT(Inks(table, 600).Of(3), FieldsAre(2, false, false, _, Black, _));
    EXPECT_THAT(Inks(table, 600).Of(trueColour), FieldsAre(TrueColourPass, true, false, 1, Rgb{9, 8, 7}, Rgb{9, 8, 7}));
    table.mapFillColours = true;
    EXPECT_EQ(Inks(table, 600).Of(2).fill, pink);
    table.allBlack = true;
    for (const int colour : {2, trueColour})
        EXPECT_THAT(Inks(table, 600).Of(colour), FieldsAre(_, _, _, _, Black, Black));
}

}  // namespace
}  // namespace zk::test
