/*
 * Plots small drawings and checks what comes out, from the recorded commands to the printer's
 * tickets and the files written. Most tests add entities, save the fixture's pen table to the file
 * that the drawing names, run the plot and compare the widths, points and order of the recorded
 * marks. The later ones hand a plot on to a printer or a file and follow refusals, interruptions
 * and the question for a file name. Widths are in dots, 600 to the inch unless a printer with
 * another resolution is named.
 */
#include <gmock/gmock.h>

#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "geometry/plan/distance.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/linetypes/line_desc.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/support/figures.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"
#include "plot/batcher.h"
#include "plot/pens/drawing_pens.h"
#include "plot/plot_files.h"
#include "plot/plotting.h"
#include "plot/support/plot_test.h"
#include "widgets/file_dialog.h"

namespace zk::test {
namespace {

using namespace testing;

// Stands for a fill among the widths that Order() returns. The lines expected here are at least 1
// dot wide, so the two cannot be confused.
constexpr int AFill = 0;

// Holds a pen table that a test may change between plots. The drawing refers to own.DPF from the
// start, but the file is written only when a plot is recorded, so a change to the table takes
// effect with the next Record().
class Plotting : public PlotTest {
protected:
    // Colour n is on pen n, which is n tenths of an inch wide.
    Plotting() {
        for (int n = 1; n <= 3; ++n) {
            // Widths are in millimetres: 2.54 is a tenth of an inch, or 60 dots, so the three pens
            // come out at 60, 120 and 180.
            table.pens[n - 1].width = 2.54 * n;
            table.penOfColour[n - 1] = n;
        }
        SetDrawingPenTable(drawing, Path() / "own.DPF");
    }

    RecordedPlot Record(const PrintSetupType& setup = {}) {
        EXPECT_TRUE(SavePenFile(Path() / "own.DPF", table));
        return RunPlot(AllLayersOn(drawing), setup)->plot;
    }

    // The widths of the pens in the order in which they are used.
    std::vector<int> Order() {
        std::vector<int> widths;
        for (const PlotCommand& command : Record().commands) {
            // A mark that holds no lines yields null here and is counted as a fill.
            const auto* lines = std::get_if<PlotLines>(&command.mark);
            widths.push_back(lines ? lines->pen.width : AFill);
        }
        return widths;
    }

    // Throws, and so fails the test, if the plot is empty or begins with a fill.
    PlotLines FirstLines(const PrintSetupType& setup = {}) {
        return std::get<PlotLines>(Record(setup).commands.at(0).mark);
    }

    PenTable table;
};

TEST_F(Plotting, GoesPenByPenEvenThroughSymbolsAndEndsWithTrueColours) {
    AddInkedLine({0, 0}, {9, 0}, RGBtoZDRKRGB({1, 2, 3}));
    const TSymbolRec door = SymbolWith("Door", {LineFigure({0, 0}, {99, 9}), LineFigure({0, 0}, {9, 99})});
    // Only the symbol's first line is recoloured. The second stays on pen 1, so one reference has
    // marks in two passes, with the plain line of colour 2 between them.
    TEntityRec leaf = *ent_get(door.entities.first);
    leaf.colour = 3;
    ent_update(leaf);
    Added(ReferenceTo(door));
    AddInkedLine({0, 0}, {9, 0}, 2);
    EXPECT_THAT(Order(), ElementsAre(60, 120, 180, 1));

    // The 120 disappears with its colour, while a pen number beyond the table falls back on a
    // width of 60 instead of losing the line.
    table.penOfColour[2 - 1] = NonPrintingPen;
    table.penOfColour[3 - 1] = 999;
    EXPECT_THAT(Order(), ElementsAre(60, 60, 1));

    // A table in which no numbered colour prints still gives lines of 6 dots, the default width of
    // 0.25 mm: 0.25 / 25.4 * 600 is 5.9.
    table.penOfColour.fill(NonPrintingPen);
    EXPECT_THAT(Order(), Contains(6));
}

// The walk reads a line after a line by what the second stores alone, so each must still bring its own pen and place.
TEST_F(Plotting, TakesEachOfTheLinesInARowWithItsOwnPenAndPlace) {
    AddInkedLine({0, 0}, {96, 0}, 3);
    AddInkedLine({0, 96}, {96, 96}, 1);
    AddInkedLine({0, 192}, {96, 192}, 3);
    const RecordedPlot plot = Record();
    std::vector<std::pair<int, std::vector<DevicePoint>>> lines;
    for (const PlotCommand& command : plot.commands) {
        const PlotLines& marks = std::get<PlotLines>(command.mark);
        lines.emplace_back(marks.pen.width, marks.points);
    }
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_EQ(lines[0].first, 60);
    EXPECT_THAT(lines[0].second, SizeIs(2));
    EXPECT_EQ(lines[1].first, 180);
    ASSERT_THAT(lines[1].second, SizeIs(4));
    // The lines lie 96 apart, so the one on pen 1 must be midway between the two on pen 3. Points
    // 0 and 2 are the starts of those two strokes.
    EXPECT_EQ(lines[1].second[0].y - lines[0].second[0].y, lines[0].second[0].y - lines[1].second[2].y);
}

TEST_F(Plotting, PutsFillsWhereTheTableSays) {
    // The entities are added in the order of pens 3, 2 and 1, so an order of marks that merely
    // followed the drawing would fail.
    AddInkedLine({0, 0}, {9, 0}, 3);
    TEntityRec room = AddPolygon({{0, 0}, {320, 0}, {320, 320}});
    room.colour = 2;
    TAttribRec fill = InitSolidFillAttribute(drawing, 5, FillPattern::Solid, 5);
    fill.visible = true;
    ASSERT_TRUE(SetEntityFill(room, fill));
    AddInkedLine({0, 0}, {9, 0}, 1);

    // The outline, 120 wide, follows its fill directly in all three orders. With fills first or
    // last it therefore leaves its place between pens 1 and 3.
    EXPECT_THAT(Order(), ElementsAre(AFill, 120, 60, 180));
    table.fillOrder = FillPlotOrder::Last;
    EXPECT_THAT(Order(), ElementsAre(60, 180, AFill, 120));
    table.fillOrder = FillPlotOrder::WithTheirPens;
    EXPECT_THAT(Order(), ElementsAre(60, AFill, 120, 180));
}

TEST_F(Plotting, GivesLinesAndArcsTheSameWeightAtAnyZoom) {
    Vars().display.weights = true;
    // The loop works on copies, so the new weight counts only once ent_update has stored it.
    for (TEntityRec ent : {Added(LineFigure({0, 0}, {99, 0})), Added(ArcFigure({{0, 0}, 500}, {0, Pi}))}) {
        ent.weight = 3;
        ent_update(ent);
    }
    // A single 72 means that the line and the arc share one set of lines, which they could not do
    // if their widths differed.
    EXPECT_THAT(Order(), ElementsAre(72));
    Vars().view.zoom *= 40;
    EXPECT_THAT(Order(), ElementsAre(72));
}

TEST_F(Plotting, KeepsWithinTheMarginsAndShrinksACheckPlotTowardsTheirCorner) {
    AddInkedLine({-9000, 0}, {9000, 0});
    // The printer has 300 dots to the inch, so 297 mm of paper is 3508 dots. A margin of 5 mm is
    // 59 dots, which leaves 59 to 3508 - 59 = 3449.
    EXPECT_THAT(FirstLines({.printer = {"Laser"}}).points, ElementsAre(DevicePoint{59, 1240}, DevicePoint{3449, 1240}));

    // Without a printer the sheet is 6600 dots wide, so half of it ends at 3300. The pen shrinks
    // along with the drawing, from 60 to 30.
    const PlotLines half = FirstLines({.checkPlot = CheckPlot::ByFactor, .factorPercent = 50});
    EXPECT_THAT(half.points, ElementsAre(DevicePoint{0, 1275}, DevicePoint{3300, 1275}));
    EXPECT_EQ(half.pen.width, 30);
}

TEST_F(Plotting, TurnsStrokesRoundOnlyForAPlotterThatDrawsThemOneByOne) {
    AddInkedLine({5, 5}, {10, 5});
    // This line ends where the first one ends, so the two make one chain only if it is drawn
    // backwards.
    AddInkedLine({20, 5}, {10, 5});
    EXPECT_THAT(FirstLines().starts, SizeIs(2));
    Write_Ini_Bool("Printer", "Optimized Draw", false);
    EXPECT_THAT(FirstLines().starts, SizeIs(1));
    // The setting before this one still holds: strokes are drawn one by one, but turning them
    // round is now switched off.
    Write_Ini_Bool("General", "PlotMoveOptimize", false);
    EXPECT_THAT(FirstLines().starts, SizeIs(2));
}

TEST_F(Plotting, PrefersThePenTableOfTheScale) {
    AddInkedLine({0, 0}, {9, 0});
    // The number in the attribute's name is that of the scale in force. The drawing's own table
    // would give 60 dots here, so 6 shows that the scale's table was used.
    AddAtrToChain(*drawing, TextAttrib("ZK-PLTSCL10", "Default.DPF"));
    EXPECT_EQ(FirstLines().pen, (PagePen{Black, 6}));
}

// The table is kept from one plot to the next, but every way of changing the pens shows in the next plot.
TEST_F(Plotting, APlotAfterAChangeOfThePensUsesTheChangedPens) {
    AddInkedLine({0, 0}, {9, 0});
    // Plots without Record(), which would save the table first and so overwrite the change under
    // test.
    const auto width = [&] {
        return std::get<PlotLines>(RunPlot(AllLayersOn(drawing), {})->plot.commands.at(0).mark).pen.width;
    };
    const FilePath own = Path() / "own.DPF";
    const auto edit = [&](std::string_view from, std::string_view to) {
        std::string text = Read("own.DPF");
        // Takes the first match, which is pen 1. That matters for the second edit, when pens 1 and
        // 2 both have a thickness of 5.08.
        const std::size_t at = text.find(from);
        ASSERT_NE(at, text.npos) << text;
        Write("own.DPF", text.replace(at, from.size(), to));
    };
    ASSERT_TRUE(SavePenFile(own, table));
    EXPECT_EQ(width(), 60);

    // By hand, to the same size, within a tick of the clock that stamps files.
    edit("Thickness=2.54", "Thickness=5.08");
    EXPECT_EQ(width(), 120);
    // As a copy that keeps its source's time does.
    const auto time = std::filesystem::last_write_time(own);
    edit("Thickness=5.08", "Thickness=7.62");
    // With the old time put back and the size unchanged, the content alone tells that the file is
    // different.
    std::filesystem::last_write_time(own, time);
    EXPECT_EQ(width(), 180);
    // Replaced by another file.
    table.pens[0].width = 2.54 * 4;
    ASSERT_TRUE(SavePenFile(Path() / "new.DPF", table));
    // The new file is moved over the old one, so the path stays the same although nothing was
    // written through it.
    std::filesystem::rename(Path() / "new.DPF", own);
    EXPECT_EQ(width(), 240);
    // Through the program.
    table.pens[0].width = 2.54;
    ASSERT_TRUE(SavePenFile(own, table));
    EXPECT_EQ(width(), 60);

    // Another table chosen, and the first chosen again.
    table.pens[0].width = 2.54 * 2;
    ASSERT_TRUE(SavePenFile(Path() / "wide.DPF", table));
    SetDrawingPenTable(drawing, Path() / "wide.DPF");
    EXPECT_EQ(width(), 120);
    // Going back must not leave the wide table in use: own.DPF still holds 2.54, whatever the
    // table in memory says by now.
    SetDrawingPenTable(drawing, own);
    EXPECT_EQ(width(), 60);
    // The scale's own table.
    AddAtrToChain(*drawing, TextAttrib("ZK-PLTSCL10", (Path() / "wide.DPF").string()));
    // The drawing still names own.DPF at 60, but the scale's table goes before it.
    EXPECT_EQ(width(), 120);
}

TEST_F(Plotting, AnInterruptedPlotWritesNoFile) {
    AddInkedLine({0, 0}, {9, 0});
    BreakSource::Time now;
    // The clock moves on by a second whenever it is read, so a poll that waits for time to pass
    // need not really wait. The answer is an interruption from the first question on.
    const BreakSource user([] { return Break::Interrupt; }, [&] { return now += std::chrono::seconds(1); });
    EXPECT_FALSE(PlotToPdf(drawing, Path() / "part.pdf"));
    EXPECT_FALSE(std::filesystem::exists(Path() / "part.pdf"));
    EXPECT_THAT(GetErrLineText(), HasSubstr("interrupted"));
}

TEST_F(Plotting, TellsThePrinterHowTheSheetLiesAndReportsARefusal) {
    // The ticket is marked as turned only when neither the device nor the layout is rotated
    // already.
    for (const auto& [device, layout, turned] :
         {std::tuple(false, false, true), {true, false, false}, {false, true, false}}) {
        ASSERT_TRUE(EndPrintJob(*StartPrintJob({.printer = {"laser", 1, device}, .layoutRotated = layout}, "plan")));
        // The printer was asked for as "laser", but the ticket carries the name as the printer
        // itself spells it.
        EXPECT_THAT(spooler.tickets.back(),
                    FieldsAre("Laser", "plan", PaperSize{2970, 4200}, 300, device, turned, 1, "", std::nullopt));
    }
    // A job can fail at either end: a spooler that takes no jobs shows when the job is ended, a
    // printer that is not ready when it is started.
    spooler.takesJobs = false;
    EXPECT_THAT(EndPrintJob(*StartPrintJob({.printer = {"Laser"}}, "")).error().text, HasSubstr("Laser"));
    spooler.printer.ready = false;
    EXPECT_FALSE(StartPrintJob({.printer = {"Laser"}}, ""));
}

// A printer that is gone by the time of the plot: the user is told in a box, a driver in its log.
TEST_F(Plotting, APrinterThatRefusesTheJobIsReported) {
    AddInkedLine({0, 0}, {120, 0});
    spooler.printer.ready = false;
    EXPECT_FALSE(RunPlot(AllLayersOn(drawing), {.printer = {"Laser"}}));
    ASSERT_THAT(boxes.Boxes(), SizeIs(1));
    EXPECT_EQ(boxes.Boxes()[0].caption, "Nothing was plotted");
    EXPECT_THAT(boxes.Boxes()[0].text, HasSubstr("\"Laser\" did not take the plot"));

    struct Logged final : PlotDriver {
        bool Preview() const override { return false; }
        bool WantsFile() const override { return false; }
        bool SetupOnly() const override { return false; }
        std::string PrinterName() const override { return {}; }
        int PrinterIndex() const override { return 0; }
        std::string PenTableName() const override { return {}; }
        std::string OutputFile() const override { return {}; }
        void SetMessage(const std::string& text) override { log = text; }
        std::string log;
    } driver;
    // The driver is a local of this test, so it is taken back below before the test ends. The
    // check in between is an EXPECT, which lets the test run on to that line even when it fails.
    Batcher().SetMacro(&driver);
    EXPECT_FALSE(RunPlot(AllLayersOn(drawing), {.printer = {"Laser"}}));
    Batcher().SetMacro(nullptr);
    // Still the one box from the first plot: with a driver set, the message went to its log
    // instead.
    EXPECT_THAT(boxes.Boxes(), SizeIs(1));
    EXPECT_THAT(driver.log, HasSubstr("\"Laser\" did not take the plot"));
    EXPECT_TRUE(spooler.tickets.empty());
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// A plot to a file asks for its name: the PDF printer's goes through our writer, a desktop printer's to the desktop.
TEST_F(Plotting, GoesIntoAFileThatTheUserNamesOrThatADriverGives) {
    AddInkedLine({0, 0}, {120, 0});
    std::vector<FileRequest> asked;
    std::optional<FilePath> answer = Path() / "plan.plt";
    // Keeps each request and replies with whatever answer holds at that moment. An empty list of
    // names is how a cancelled dialog looks.
    const ScopedFileChooser chooser([&](const FileRequest& request) {
        asked.push_back(request);
        return FileChoice{.names = answer ? std::vector{*answer} : std::vector<FilePath>{}};
    });
    const auto deliver = [&](std::string printer, JobOutput output) {
        DeliverJob(drawing, *RunPlot(AllLayersOn(drawing), {.printer = {std::move(printer)}}), output);
    };

    deliver("Laser", JobOutput::File);
    ASSERT_THAT(spooler.tickets, SizeIs(1));
    EXPECT_EQ(spooler.tickets.back().outputFile, answer->native());
    EXPECT_EQ(asked.back().extension, "plt");

    answer = std::nullopt;
    deliver("Laser", JobOutput::File);
    deliver("Laser", JobOutput::Paper);
    // Three deliveries but two tickets: the cancelled one sent nothing, and the one to paper
    // needed no name.
    EXPECT_THAT(spooler.tickets, SizeIs(2));
    EXPECT_EQ(spooler.tickets.back().outputFile, "");

    answer = Path() / "plan.pdf";
    // The PDF printer asks for a name even when the output is paper, since a file is all that it
    // makes.
    deliver("PDF", JobOutput::Paper);
    EXPECT_EQ(asked.back().extension, "pdf");
    EXPECT_THAT(OutputOf("pdfinfo '" + answer->native() + "'"), ContainsRegex("Pages: +1\n"));

    // Wants a file and names it, so the chooser must not be asked: the number of questions stays
    // as it was.
    struct Named final : PlotDriver {
        bool Preview() const override { return false; }
        bool WantsFile() const override { return true; }
        bool SetupOnly() const override { return false; }
        std::string PrinterName() const override { return {}; }
        int PrinterIndex() const override { return 0; }
        std::string PenTableName() const override { return {}; }
        std::string OutputFile() const override { return file; }
        void SetMessage(const std::string&) override {}
        std::string file;
    } driver;
    driver.file = (Path() / "driven.plt").native();
    const std::size_t questions = asked.size();
    Batcher().SetMacro(&driver);
    deliver("Laser", JobOutput::File);
    Batcher().SetMacro(nullptr);
    EXPECT_EQ(asked.size(), questions);
    EXPECT_EQ(spooler.tickets.back().outputFile, driver.file);
}

TEST_F(Plotting, ACircleStraysLessThanATenthOfAPointFromItsTrueShape) {
    drawing->Vars().plot.scaleIndex = 10;  // 1/4" = 1'-0"
    // At this scale a foot is a quarter of an inch on paper, so the radii run from 0.25 to 3.5
    // inches. A tenth of a point is 0.83 dots at 600 to the inch.
    for (const double feet : {1.0, 4.0, 10.0, 14.0}) {
        const TEntityRec circle = Added(ArcFigure({{}, feet * 12 * UnitsPerInch}, {0, TwoPi}));
        EXPECT_LT(MostChordStray(Record()), 0.1) << feet;
        TEntityRec gone = circle;
        // Deleted so that the next circle is measured alone and not together with the smaller
        // ones.
        ent_del(gone);
    }
}

// Plain lines go to the pens a short way of their own. A walk that looks at kinds reads every entity whole, which
// takes each line the general way: both must come to the same plot, whatever decides how a line is plotted.
TEST_F(Plotting, PlotsEachKindOfLineTheShortWayAsTheGeneralWayDoes) {
    table.penOfColour[4 - 1] = NonPrintingPen;
    // Gives each line a height of its own, so that a line plotted with its neighbour's place or
    // left out changes the points that are compared.
    const auto line = [&](double y, auto change) {
        TEntityRec ent = AddInkedLine({-20, y}, {8, y + 1}, 2);
        change(ent);
        ent_update(ent);
        return ent;
    };
    line(0, [](TEntityRec&) {});
    line(1, [](TEntityRec& ent) { ent.weight = 3; });
    line(2, [](TEntityRec& ent) { ent.weight = 0; });
    line(3, [](TEntityRec& ent) { ent.lineType = DashedLineType; });
    line(4, [](TEntityRec& ent) { ent.penStyle = FineDashWinLineType; });
    line(5, [](TEntityRec& ent) { ent.noPrint = true; });
    line(6, [](TEntityRec& ent) { ent.colour = 4; });
    line(7, [](TEntityRec& ent) { ent.colour = RGBtoZDRKRGB({1, 2, 3}); });
    line(8, [](TEntityRec& ent) { ent.tag = HatchLineTag; });
    TEntityRec noted = line(9, [](TEntityRec&) {});
    ASSERT_TRUE(AddAtrToChain(noted, IntegerAttrib("Note", 1)));
    // Puts another kind of entity into the row of lines, so the line added next does not follow a
    // line.
    Added(ArcFigure({{0, 0}, 500}, {0, Pi}));
    line(10, [](TEntityRec& ent) { ent.colour = 3; });
    line(11, [](TEntityRec& ent) { ent.line = {{-9000, 0}, {-8000, 0}}; });
    TLayerRec unshown = GetLayerChecked(*drawing, AddLayer());
    // This layer shows only in 3D and such layers are switched off, so its line tests the choice
    // of layers rather than of pens.
    SetLayerShow2D3DOnly(unshown, {.only3d = true});
    Vars().session.show3dLayers = false;
    AddLine(12, unshown.addr);
    AddLine(14, AddLayer());
    line(13, [](TEntityRec& ent) { ent.weight = 2; });

    const auto plotted = [&](const TModeRec& search) {
        EXPECT_TRUE(SavePenFile(Path() / "own.DPF", table));
        // The marks are compared with their layer, pen, points, starts and dashes, so a difference
        // in any of these between the two ways shows.
        std::vector<std::tuple<int, PagePen, std::vector<DevicePoint>, std::vector<std::uint32_t>, std::vector<double>>>
            marks;
        const RecordedPlot plot = RunPlot(search, {})->plot;
        for (const PlotCommand& command : plot.commands) {
            const PlotLines& lines = std::get<PlotLines>(command.mark);
            marks.emplace_back(command.layer, lines.pen, lines.points, lines.starts, lines.dashStarts);
        }
        return marks;
    };
    // Weights and line types both change how a line is drawn, so the four combinations of the two
    // are plotted.
    for (const bool weights : {false, true}) {
        for (const bool lineTypes : {false, true}) {
            Vars().display.weights = weights;
            Vars().display.lineTypes = lineTypes;
            TModeRec eachWhole = AllLayersOn(drawing);
            // The drawing holds just lines and arcs, so naming these kinds leaves nothing out and
            // merely makes the walk read entities whole.
            mode_enttype(eachWhole, EntityKind::Line, EntityKind::Arc);
            const auto general = plotted(eachWhole);
            // Two empty plots would be equal too, so this makes sure that there is something to
            // compare.
            EXPECT_THAT(general, SizeIs(Gt(3)));
            EXPECT_EQ(plotted(AllLayersOn(drawing)), general) << weights << lineTypes;
        }
    }
}

}  // namespace
}  // namespace zk::test
