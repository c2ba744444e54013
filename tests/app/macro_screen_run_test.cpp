/*
 * These tests assemble small macros from operand and operation pieces, run them in a Driver, and
 * check what they leave behind. Drawing operations are judged by pixels of the screen's picture.
 * Values a macro computes go out through records into an ini file, which the test reads back with
 * Written. The screen, the current drawing and the palette are reached through free functions, so
 * each test creates its Driver first. Operands come before their operation, and ErrorLine is
 * checked after a run because a stopped macro would make the later comparisons meaningless.
 */
#include <gmock/gmock.h>

#include "app/macro_file.h"
#include "base/settings/paths.h"
#include "display/screen.h"
#include "driver/driver.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/assembler.h"
#include "macro/builtins/messages.h"
#include "macro/ui/screen_cells.h"
#include "plot/setup/drawing_setup.h"
#include "plot/setup/print_setup.h"

namespace zk::test {
namespace {

// Addresses in the macro's data, spaced so that strings of 80 do not overlap: a second text at
// Text + 0x80 ends at 0x30D0, below Out.
constexpr MacroAddr Text = 0x3000, Out = 0x3100, Polygon = 0x3400;

// Its rows run from the top down, as the window's pixels count for a macro.
const Image& Picture() { return ScreenOf().Picture().Picture(); }

// The pixels of a cell, as 222/80 lays them: from the top left of the window.
std::vector<Pixel> CellPixels(int column, int row) {
    const Image& picture = Picture();
    // The picture is divided into 75 by 25 cells, rounding down. At 1024 by 768 a cell is 13 by
    // 30, so column 2, row 1 is sampled from x = 91 and y = 45, through x = 173 and y = 58.
    const int w = picture.Width() / 75;
    const int h = picture.Height() / 25;
    std::vector<Pixel> pixels;
    for (int y = h * row + 15; y < h * row + 15 + 14; ++y) {
        for (int x = w * (column + 5); x < w * (column + 5) + 83; ++x) pixels.push_back(picture.At(x, y));
    }
    return pixels;
}

// The colour is converted to a pixel first and must then match exactly; a near shade does not
// count.
bool Holds(const std::vector<Pixel>& pixels, Rgb colour) {
    return std::ranges::find(pixels, ToPixel(colour)) != pixels.end();
}

// The operands must stay in this order, since the operation tells them apart only by position.
Code CellText(int column, int row, int colour, bool inverse) {
    return StringArg(Text, 80) + Int(column) + Int(row) + Int(colour) + Int(0) + Byte(inverse) + Op(222, 80);
}

TEST(MacroScreenCells, TextsInTheirCellsStayUntilTheDrawingIsRedrawn) {
    Driver app;
    IniMacro macro("cells.ini");
    macro.Lay(Text, "   Rooms: 4   ");
    macro.code = CellText(0, 0, 4, false) + CellText(2, 1, 4, true) +                        //
                 Int(3) + Int(4) + Op(222, 172) + Addr(Out) + Addr(Out + 2) + Op(222, 173);  // focus, then release
    // The release left the column at Out and the row two bytes further on; each is read back as a
    // two-byte value.
    macro.RecordInt("Column", Op(55).W(2).A(Out));
    macro.RecordInt("Row", Op(55).W(2).A(Out + 2));
    RunMacro(app, "cells.zmc", macro.Build());
    ASSERT_EQ(app.ErrorLine(), "");

    const Rgb ink = ZDRKRGBtoRGB(4);
    const Rgb paper = ScreenCellBackground();
    const std::vector<Pixel> plain = CellPixels(0, 0);
    EXPECT_TRUE(Holds(plain, paper) && Holds(plain, ink)) << "the text in its colour on the cells' ground";
    // Both colours occur in either kind of cell, so presence alone would not show the inversion.
    // Comparing counts does: the ink has to cover more of the sample than the paper.
    const std::vector<Pixel> inverse = CellPixels(2, 1);
    EXPECT_EQ(std::ranges::count(inverse, ToPixel(ink)) > std::ranges::count(inverse, ToPixel(paper)), true)
        << "an inverse cell has the two the other way round";
    EXPECT_EQ(macro.Written().ReadInteger("Macro", "Column", 0), 3);
    EXPECT_EQ(macro.Written().ReadInteger("Macro", "Row", 0), 4);

    app.Menu("mRefresh");
    EXPECT_FALSE(Holds(CellPixels(0, 0), paper)) << "a redraw paints the drawing over the cells";
    EXPECT_FALSE(Holds(CellPixels(2, 1), ink));
}

// Counts the pixels of the picture that are not the screen's ground.
long Inked() {
    const auto pixels = Picture().Pixels();
    return std::ranges::count_if(pixels, [](Pixel p) { return p != ToPixel(ScreenBackground()); });
}

TEST(MacroScreenLines, DrawTheSegmentsOfAPolygonBetweenTheirEndsOrNothingOutsideIt) {
    struct Case {
        int start, end;
        bool closed;
        bool draws;
    };
    // Points count from 1. From 3 to 3 there is no segment unless the polygon is closed, which
    // adds the one leading on from the last point. An end of 37 or a start of 0 draws nothing, yet
    // the macro still finishes without an error.
    for (const Case c : {Case{1, 3, false, true},
                         {3, 3, false, false},
                         {3, 3, true, true},
                         {1, 37, true, false},
                         {0, 3, true, false}}) {
        // A new Driver for each case keeps lines drawn by an earlier one out of the count.
        Driver app;
        Code points;
        // The points are (24, 24), (48, 48) and (48, 48) again. As the last two coincide, only a
        // segment that touches the first point has any length.
        for (const float x : {24.f, 48.f, 48.f}) points.R(x).R(x == 24.f ? 24.f : 48.f).R(0);
        std::string file = MacroFile(Int(c.start) + Int(c.end) + Byte(c.closed) + Addr(Polygon) + Int(1) + Int(4) +
                                     Op(222, 190) + End());
        file = WithData(file, Polygon, points.bytes);
        const long before = Inked();
        RunMacro(app, "lines.zmc", file);
        ASSERT_EQ(app.ErrorLine(), "");
        EXPECT_EQ(Inked() > before, c.draws) << c.start << " to " << c.end << (c.closed ? " closed" : "");
    }
}

TEST(MacroScreenPixels, APointOfTheViewLandsOnItsPixelCountedFromTheTop) {
    Driver app;
    IniMacro macro("pixels.ini");
    // Halfway across, and a quarter of the way up.
    const Box window = CurrentView(CurrentDrawing()).window;
    // A quarter is used because halfway up would give nearly the same row counted from either end,
    // hiding a missing flip.
    const Point middle{window.Centre().x, window.min.y + window.Size().y / 4};
    macro.code =
        Real(static_cast<float>(middle.x)) + Real(static_cast<float>(middle.y)) + Addr(Out) + Addr(Out + 2) + Op(147);
    macro.RecordInt("Across", Op(55).W(2).A(Out));
    macro.RecordInt("Down", Op(55).W(2).A(Out + 2));
    RunMacro(app, "pixels.zmc", macro.Build());
    ASSERT_EQ(app.ErrorLine(), "");
    const DeviceRect view = ScreenOf().ViewArea();
    const DeviceRect bounds = ScreenOf().Bounds();
    EXPECT_NEAR(macro.Written().ReadInteger("Macro", "Across", 0), (view.left + view.right) / 2, 1);
    // Device rows count upwards and the macro's count downwards, hence the subtraction from the
    // top row. With bounds.top 600 and a view from 100 to 500, the point is on device row 200 and
    // the macro should get 399. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(macro.Written().ReadInteger("Macro", "Down", 0),
                bounds.top - 1 - (view.bottom + (view.top - view.bottom) / 4), 1);
}

TEST(MacroScreenSettings, NamesPathsFontsPensAndTheInputStyle) {
    Driver app;
    IniMacro macro("settings.ini");
    macro.Lay(Text, "Turquoise blue");
    macro.Lay(Text + 0x80, "Arial");
    // Every text result goes to this one buffer, so each must be recorded before the next
    // operation overwrites it.
    const Code name = StringArg(Out, 80);
    macro.code = Op(77).W(1).W(0) + name + Op(221);
    macro.RecordText("Name", Out);
    macro.code = macro.code + name + Int(0) + Op(222, 21);
    macro.RecordText("DrawingFolder", Out);
    macro.code = macro.code + name + Int(static_cast<int>(PathEntry::Symbols)) + Op(222, 21);
    macro.RecordText("Symbols", Out);
    macro.code = macro.code + Int(5) + StringArg(Text, 80) + Op(222, 143) + Int(5) + name + Op(222, 142);
    macro.RecordText("Colour", Out);
    macro.code = macro.code + StringArg(Text + 0x80, 80) + Op(222, 85) + name + Op(222, 84);
    macro.RecordText("Font", Out);
    // The two operations take their operands in opposite order: the first gives colour 7 pen 3,
    // the second gives pen 4 to colour 200.
    macro.code = macro.code + Int(7) + Int(3) + Op(222, 149) + Int(4) + Int(200) + Op(222, 243);
    macro.RecordInt("Pen7", Int(7) + Op(222, 148));
    macro.RecordInt("Pen200", Int(200) + Op(222, 148));
    macro.code = macro.code + Int(2) + Op(223, 127) + Int(9) + Op(223, 127);
    macro.RecordInt("Style", Op(223, 126));
    // Four two-byte results in a row, of which the third is the right edge and the second the top.
    // Both rectangle queries write here, so the screen's values are recorded before the sheet's
    // replace them.
    const Code rect = Addr(Out) + Addr(Out + 2) + Addr(Out + 4) + Addr(Out + 6);
    macro.code = macro.code + rect + Op(224, 182);
    macro.RecordInt("ScreenRight", Op(55).W(2).A(Out + 4));
    macro.RecordInt("ScreenTop", Op(55).W(2).A(Out + 2));
    macro.code = macro.code + rect + Op(224, 185);
    macro.RecordInt("SheetRight", Op(55).W(2).A(Out + 4));
    RunMacro(app, "settings.zmc", macro.Build());
    ASSERT_EQ(app.ErrorLine(), "");

    const TZKIniFile written = macro.Written();
    EXPECT_EQ(written.ReadString("Macro", "Name"), "plan");
    EXPECT_EQ(written.ReadString("Macro", "DrawingFolder"), AsFolder(app.PathOf("plan.qaf").parent_path()).string())
        << "the folder of the drawing's own file, ending in a separator";
    // The expected path is cut to 80 characters because the macro's string holds no more.
    EXPECT_EQ(written.ReadString("Macro", "Symbols"), GetPathDir(PathEntry::Symbols).string().substr(0, 80));
    EXPECT_EQ(written.ReadString("Macro", "Colour"), "Turquois") << "the first 8 characters of the name";
    EXPECT_EQ(written.ReadString("Macro", "Font"), "Arial");
    EXPECT_EQ(written.ReadInteger("Macro", "Pen7", 0), 3);
    EXPECT_EQ(written.ReadInteger("Macro", "Pen200", 0), 4) << "the pen first, then the colour";
    EXPECT_EQ(written.ReadInteger("Macro", "Style", 0), 2) << "a number that is no style is left alone";
    // The macro's right and top equal the width and height of the bounds, so its rectangle is
    // measured from the screen's own corner.
    EXPECT_EQ(written.ReadInteger("Macro", "ScreenRight", 0), ScreenOf().Bounds().right - ScreenOf().Bounds().left);
    EXPECT_EQ(written.ReadInteger("Macro", "ScreenTop", 0), ScreenOf().Bounds().top - ScreenOf().Bounds().bottom);
    const SheetSize sheet = GetSheetSize(CurrentDrawing().Vars().plot, PrintSetupOf(CurrentDrawing()));
    EXPECT_EQ(written.ReadInteger("Macro", "SheetRight", 0), std::lround(sheet.width)) << "the drawing's sheet";
}

TEST(MacroScreenSettings, AColourOutsideItsRangeStopsTheMacroAndChangesNothing) {
    struct Case {
        Code code;
        Msg stop;
    };
    // Colour 0 is refused both when reading and when setting a pen, 256 when setting one, and 16
    // when naming.
    const Case cases[] = {
        {Int(0) + Op(222, 148), msg::MacroColourHasNoPen},
        {Int(256) + Int(2) + Op(222, 149), msg::MacroColourPenUnset},
        {Int(2) + Int(0) + Op(222, 243), msg::MacroColourPenUnset},
        {Int(16) + StringArg(Text, 80) + Op(222, 143), msg::MacroColourNotNameable},
    };
    Driver app;
    const std::string name16 = ThePalette().GetPaletteColorName(16);
    for (const Case& c : cases) {
        // The 8 given to operation 77 is the number that the error line must end with.
        std::string file = MacroFile(Op(77).W(8).W(0) + c.code + End());
        RunMacro(app, "colour.zmc", WithData(file, Text, MacroString("Wrong")));
        EXPECT_EQ(app.ErrorLine(), GetMsg(c.stop) + " 8");
    }
    // Only the last case carries a name to store, so finding "Wrong" here would mean the text was
    // written before the range check.
    EXPECT_EQ(ThePalette().GetPaletteColorName(16), name16);
}

TEST(MacroScreenSettings, APathChangesOnlyWhereTheSettingsLetMacrosChangeThem) {
    for (const bool enabled : {false, true}) {
        // The setting has to be there when the Driver starts, so each value gets its own.
        Driver app({.settings = enabled ? "[ZKAL]\nEnable SetPath=TRUE\n" : ""});
        const FilePath folder = GetExeDir() / "other symbols";
        std::filesystem::create_directories(folder);
        // Read before the run, since this is the value that must survive when the setting is
        // missing.
        const FilePath before = GetPathDir(PathEntry::Symbols);
        std::string file =
            MacroFile(StringArg(Text, 80) + Int(static_cast<int>(PathEntry::Symbols)) + Op(222, 22) + End());
        RunMacro(app, "path.zmc", WithData(file, Text, MacroString(folder.string())));
        EXPECT_EQ(GetPathDir(PathEntry::Symbols), enabled ? AsFolder(folder) : before) << enabled;
    }
}

}  // namespace
}  // namespace zk::test
