/*
 * Commits print setups to a drawing and reads them back through LoadDrawingPrinterSettings, whose
 * answer depends on the purpose passed in. The tests share the fixture's drawing, its one-printer
 * spooler and the ini values, and they provoke each status by changing one of these between calls.
 * Later tests measure papers and sheets, then carry a setup and plot position from one drawing to
 * another through a settings file.
 */
#include <gmock/gmock.h>

#include "base/settings/program_ini.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/pens/drawing_pens.h"
#include "plot/plotting.h"
#include "plot/setup/drawing_setup.h"
#include "plot/setup/settings_file.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;
using enum SetupPurpose;
using PrinterSetup = PlotTest;

// Printer, then check printer, by position, so the order of the struct's fields matters here. The
// loaded status is part of the value because the tests compare the whole struct.
PrintSetupType Unusual() {
    return {{"PDF", 23, true},  {"Laser", 1, true}, true, {2159, 4000}, false, CheckPlot::ByFactor, 40,
            SetupStatus::Loaded};
}

TEST_F(PrinterSetup, TravelsWithTheDrawing) {
    // The second commit must replace the first: a duplicate ZK-Factor would survive the single
    // deletion below.
    for (int times = 0; times < 2; ++times) ASSERT_TRUE(CommitPrintSetup(drawing, Unusual()));
    Reopen();
    EXPECT_EQ(LoadDrawingPrinterSettings(drawing, PlotterEntry), Unusual());

    // Losing one attribute is enough for the whole setup to count as not set up.
    DelAtrFromChain(*drawing, *AtrFindInChain(*drawing, "ZK-Factor"));
    EXPECT_EQ(LoadDrawingPrinterSettings(drawing, PlotterEntry).status, SetupStatus::NotSetUp);

    ClearDrawingPrinterSettings(drawing);
    EXPECT_FALSE(AtrFindInChain(*drawing, "ZK-PrnName"));
    EXPECT_THAT(LoadDrawingPrinterSettings(drawing, PrintSetup).printer, FieldsAre("Laser", 0, false));
}

TEST_F(PrinterSetup, NoticesPrintersThatHaveGone) {
    CommitPrintSetup(drawing, Unusual());
    // Renaming the single printer makes "Laser" vanish, while "PDF" is still found without the
    // spooler listing it.
    spooler.printer.name = "Inkjet";
    EXPECT_EQ(LoadDrawingPrinterSettings(drawing, Plot).status, SetupStatus::Loaded);
    EXPECT_EQ(LoadDrawingPrinterSettings(drawing, PlotterEntry).status, SetupStatus::CheckPrinterMissing);
    EXPECT_EQ(PrintSetupOf(drawing).checkPlot, CheckPlot::None);

    // Now the main printer is the missing one. For PrintSetup the existing printer takes its
    // place, with paper 0 instead of 1.
    CommitPrintSetup(drawing, {.printer = {"Laser", 1}});
    EXPECT_EQ(LoadDrawingPrinterSettings(drawing, PlotterEntry).status, SetupStatus::PrinterMissing);
    EXPECT_THAT(LoadDrawingPrinterSettings(drawing, PrintSetup).printer, FieldsAre("Inkjet", 0, false));
}

TEST_F(PrinterSetup, IsAskedForUntilThereIsAUsableOne) {
    int dialogs = 0;
    // The incremented count is never zero, so the result is that of the commit.
    const auto dialog = [&] { return ++dialogs && CommitPrintSetup(drawing, {.printer = {spooler.printer.name}}); };
    EXPECT_TRUE(PreparePlotter(drawing, dialog));
    EXPECT_TRUE(PreparePlotter(drawing, dialog));
    spooler.printer.name = "Inkjet";
    // A printer that has gone gives a message and a refusal, not another dialog, so the count
    // stays at 1.
    EXPECT_FALSE(PreparePlotter(drawing, dialog));
    EXPECT_EQ(dialogs, 1);
    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("Choose a printer"), HasSubstr("\"Laser\"")));
}

TEST_F(PrinterSetup, MeasuresPapers) {
    const PrinterInfo pdf = *LookUpPrinter("pdf");
    EXPECT_EQ(PaperOf(pdf, 22), (PaperSize{9170, 12970}));
    // Paper 23 takes the size given with it, fractions dropped; without a size it measures the
    // same as paper 0.
    EXPECT_EQ(PaperOf(pdf, 23, {2159.7, 4318}), (PaperSize{2159, 4318}));
    EXPECT_EQ(PaperOf(pdf, 23), PaperOf(pdf, 0));
    EXPECT_FALSE(CheckPaper({.printer = {"PDF", 23}}));
    // Sizes are in tenths of a millimetre: 2100 less two margins of 50 is 2000, or 200.00 mm.
    EXPECT_EQ(EffectiveSizeText({.printer = {"Laser"}, .englishUnits = false}),
              "Printable area: 200.00 mm x 287.00 mm");

    // Drawing units, 32 to the inch: 8.5 by 11 inches is 272 by 352, and -1 gives that sheet on
    // its side.
    const std::tuple<int, double, double> sheets[] = {
        {1, 272, 352}, {7, 264.57, 374.17}, {99, 1059.53, 1497.95}, {0, 768, 1152}, {-1, 352, 272}};
    for (const auto& [kind, width, length] : sheets) {
        EXPECT_THAT(GetSheetSize({.sheetKind = kind}, {}),
                    FieldsAre(DoubleNear(width, 0.01), DoubleNear(length, 0.01)));
    }
}

TEST_F(PrinterSetup, FitsACheckPlotToItsPaper) {
    const PrintSetupType a2OnA4{.printer = {"PDF", 8}, .checkPrinter = {"Laser"}, .checkPlot = CheckPlot::FitToPaper};
    CommitPrintSetup(drawing, a2OnA4);
    EXPECT_EQ(PrintSetupOf(drawing).factorPercent, 48);

    // Both values are read at the time of the call, so the same setup now gives another factor.
    Write_Ini_Bool("Printer", "New FitTo", false);
    Write_Ini_Integer("Printer", "FitTo Adjustment", 5);
    EXPECT_DOUBLE_EQ(ComputeCheckPlotFactor(a2OnA4), 0.55);
}

TEST_F(PrinterSetup, GoesThroughASettingsFile) {
    const FilePath file = Write("a.DPS", "[Office]\nBy=Ann\n");
    CommitPrintSetup(drawing, Unusual());
    // The file keeps just the name of the pen table, without its folder.
    SetDrawingPenTable(drawing, "/elsewhere/Office.DPF");
    Vars().plot = {
        .scaleIndex = 3, .centreX = 1.5, .centreY = 2, .rotated = true, .rotation = 0.5, .rotationCentre{1, 2, 3}};
    ASSERT_TRUE(SavePlotSettings(drawing, file));
    EXPECT_THAT(Read("a.DPS"), AllOf(HasSubstr("By=Ann"), HasSubstr("Last Pen Table=Office.DPF")));

    const TestDrawing other;
    // With equal lists, scale index 3 means the same entry in both drawings.
    other->Vars().lists = Vars().lists;
    Write_Ini_String("Printer", "Settings Auto Load", file.native());
    AutoLoadPlotSettings(other);
    EXPECT_EQ(LoadDrawingPrinterSettings(other, PlotterEntry), Unusual());
    // Loading automatically brings the printers but leaves the plot's position alone.
    EXPECT_EQ(other->Vars().plot.centreX, 0);
    EXPECT_TRUE(*LoadPlotSettings(other, file, WithPosition::Yes));
    EXPECT_EQ(other->Vars().plot, Vars().plot);
}

TEST_F(PrinterSetup, AFileForAnotherPrinterAppliesAllTheSame) {
    const FilePath file = Write("a.DPS", "[Printer]\nLast Printer=Gone\nLastX=1,5\nLast Rotated=yes\n");
    // The outer result tells whether the file could be read, the inner one whether its printer was
    // found.
    EXPECT_FALSE(*LoadPlotSettings(drawing, file, WithPosition::Yes));
    EXPECT_EQ(PrintSetupOf(drawing).printer.name, "PDF");
    // A decimal comma is read as a point, and "yes" does not turn the plot.
    EXPECT_EQ(Vars().plot, (PlotVars{.scaleIndex = 1, .centreX = 1.5}));
    EXPECT_FALSE(LoadPlotSettings(drawing, "missing.DPS", WithPosition::Yes));
    // The server part goes, angle brackets become round ones, and the slash, bar and quote become
    // dashes.
    EXPECT_EQ(PrinterNameToFileName("\\\\server\\A1 <roll>/2|\""), "A1 (roll)-2--");
}

}  // namespace
}  // namespace zk::test
