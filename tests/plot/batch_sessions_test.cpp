/*
 * Checks batch plotting from the text of a session file to the plots that come out. The text is
 * parsed into entries, BuildFilesSession turns these into a list of steps, and BatchRun works
 * through such a list with repeated calls of Step until it has ended. The first tests compare step
 * lists only. The later ones run lists against a drawing that the fixture holds, with the opening
 * and closing of documents and, where needed, the printers replaced, so that the outcome can be
 * read from reports, files and the drawing itself.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/settings/paths.h"
#include "kernel/journal/journal.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/symbols/layer_files.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"
#include "plot/batch/batch_run.h"
#include "plot/batch/messages.h"
#include "plot/batch/session_files.h"
#include "plot/batch/tick_tree.h"
#include "plot/layout/sheets.h"
#include "plot/support/plot_test.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using namespace testing;
using enum BatchCommand;
using namespace std::chrono_literals;

// The first line of a session file decides how the rest is read, so every project text needs this
// header.
std::string Project(std::string_view lines) { return std::string(ProjectFileHeader) + "\n" + std::string(lines); }

// Parses and builds in one go. A text that is refused fails the test here and gives an empty list,
// so the caller's comparison can still run without reading a missing value.
BatchCommandList Built(std::string_view lines, const ProjectSettings& settings = {}) {
    // The name job.BPS has no folder, which is why relative drawing names come out of Built as
    // they were written.
    const auto entries = ParseSessionText(Project(lines), "job.BPS", settings);
    EXPECT_TRUE(entries);
    return entries ? BuildFilesSession(*entries) : BatchCommandList{};
}

// The run window names a command in words of its own where it has them, with its argument.
TEST(BatchSessions, SayWhatEachCommandDoesBeforeItRuns) {
    EXPECT_EQ(StatusBefore({Open, "a.qaf"}), "Opening a.qaf");
    EXPECT_EQ(StatusBefore({ViewByName, "Plan"}), "Going to the 2D view \"Plan\".");
    EXPECT_EQ(StatusBefore({Plot}), "Plotting.");
    EXPECT_EQ(StatusBefore({End}), "");
    // ShowHatch has no words of its own, so its bare name is shown and its argument 1 is left out.
    EXPECT_EQ(StatusBefore({ShowHatch, "1"}), "Running ShowHatch");
}

TEST(BatchSessions, PutAProjectLinesSettingsBeforeItsFirstPlotAndCloseAfterItsLast) {
    // The digits of /V:120 are read one by one as views 1, 2 and 10, the 0 meaning the tenth, and
    // each gets its own Plot. The options may stand in any order on the line: the printer comes
    // before Prepare and the pen width after it, although /PR is written last.
    EXPECT_THAT(Built("ZKPLOT \"plans/Ground Floor.qaf\" /V:120 /PW:3 /PR:Office\n"),
                ElementsAre(BatchStep{OpenFromProject, "plans/Ground Floor.qaf"}, BatchStep{SetPrinter, "Office"},
                            BatchStep{Prepare}, BatchStep{SetPenWidth, "3"}, BatchStep{ViewByNumber, "1"},
                            BatchStep{Plot}, BatchStep{ViewByNumber, "2"}, BatchStep{Plot},
                            BatchStep{ViewByNumber, "10"}, BatchStep{Plot}, BatchStep{Close}, BatchStep{End}));
}

TEST(BatchSessions, PlotTheCurrentViewOfALineWithoutOptions) {
    // The second line names no drawing and adds no steps; the first plots the current view because
    // it asks for no other.
    EXPECT_THAT(Built("ZKPLOT a.qaf\nZKPLOT\n"),
                ElementsAre(BatchStep{OpenFromProject, "a.qaf"}, BatchStep{Prepare}, BatchStep{CurrentView},
                            BatchStep{Plot}, BatchStep{Close}, BatchStep{End}));
}

TEST(BatchSessions, KeepCommandLinesOnlyWhenAllowedAndRunThemAsOneBlock) {
    const std::string lines = "mkdir out\nZKPLOT a.qaf /SHEET:Roof /P:2\necho one\necho two\n";
    // Six steps are what is left of the list below without its two command blocks and its pause:
    // open, prepare, sheet, plot, close and end.
    EXPECT_THAT(Built(lines), SizeIs(6));
    // With debugging set, each command line gets the word ECHO in front, so that echo one becomes
    // ECHO echo one.
    ProjectSettings allowed{.commandLines = true, .debugging = true};
    EXPECT_THAT(Built(lines, allowed),
                ElementsAre(BatchStep{BeginDosCommands}, BatchStep{DosCommand, "ECHO mkdir out"},
                            BatchStep{EndDosCommands}, BatchStep{OpenFromProject, "a.qaf"}, BatchStep{Prepare},
                            BatchStep{Sheet, "Roof"}, BatchStep{Plot}, BatchStep{Close}, BatchStep{BeginDosCommands},
                            BatchStep{DosCommand, "ECHO echo one"}, BatchStep{DosCommand, "ECHO echo two"},
                            BatchStep{EndDosCommands}, BatchStep{Pause, "2"}, BatchStep{End}))
        << "the lines after a drawing go with it, and end with its pause";
}

TEST(BatchSessions, TakeTheDefaultOptionsOfEveryDrawingLine) {
    // The default /PDF counts as if it stood on the line itself, and its step comes before the
    // view and the plot.
    EXPECT_THAT(Built("ZKPLOT a.qaf /VN:Front\n", {.defaultOptions = "/PDF"}),
                ElementsAre(BatchStep{OpenFromProject, "a.qaf"}, BatchStep{Prepare}, BatchStep{SetPlotToPdfFile},
                            BatchStep{ViewByName, "Front"}, BatchStep{Plot}, BatchStep{Close}, BatchStep{End}));
}

// Linux names keep their case, so only the words of the file are read in any case; a relative name in a project
// file lies beside it.
TEST(BatchSessions, ReadKeywordsInAnyCaseAndFindDrawingsBesideTheSession) {
    const auto project = ParseSessionText(Project("zkplot D1.qaf /q /vn:Front\nZKPLOT /plans/D2.qaf /Pdf\n"),
                                          "/office/jobs/job.bps", {});
    ASSERT_TRUE(project);
    // Alone, /VN plots just the named view, as in the test above; here /q adds a plot of the
    // current view before it.
    EXPECT_THAT(
        BuildFilesSession(*project),
        ElementsAre(BatchStep{OpenFromProject, "/office/jobs/D1.qaf"}, BatchStep{Prepare}, BatchStep{CurrentView},
                    BatchStep{Plot}, BatchStep{ViewByName, "Front"}, BatchStep{Plot}, BatchStep{Close},
                    BatchStep{OpenFromProject, "/plans/D2.qaf"}, BatchStep{Prepare}, BatchStep{SetPlotToPdfFile},
                    BatchStep{CurrentView}, BatchStep{Plot}, BatchStep{Close}, BatchStep{End}));
}

TEST(BatchSessions, ReadDrawingListsAndRefuseWhatIsNoSession) {
    const test::FreshProfile profile;
    // The header is recognised in small letters too, and neither the note after the semicolon nor
    // the empty line becomes an entry.
    const FilePath list = profile.Write("list.bps", "zandrik batch plot drawing list\n; a note\n\nplans/a.qaf\n");
    const auto entries = ReadSessionFile(list, {});
    ASSERT_TRUE(entries);
    // A list gives only names, so GetViewsToPlot stands where a project line has its views and
    // plots. The relative name stays as written here, whereas a project file's name is joined to
    // the folder of the session.
    EXPECT_THAT(BuildFilesSession(*entries), ElementsAre(BatchStep{Open, "plans/a.qaf"}, BatchStep{Prepare},
                                                         BatchStep{GetViewsToPlot}, BatchStep{Close}, BatchStep{End}));

    // The first line is neither header, so the whole file is refused, even though its second line
    // could be a drawing.
    const auto other = ReadSessionFile(profile.Write("other.bps", "hello\nplans/a.qaf\n"), {});
    ASSERT_FALSE(other);
    EXPECT_THAT(other.error().text, AllOf(HasSubstr("other.bps"), HasSubstr("is no batch plot session")));
    const auto missing = ReadSessionFile((profile / "gone.bps"), {});
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.error().text, HasSubstr("gone.bps"));

    // What WriteDrawingList saves must be readable by ReadSessionFile. The blank in the second
    // name must not split it, so two names give two entries.
    ASSERT_TRUE(WriteDrawingList((profile / "saved.bps"), {"a.qaf", "b c.qaf"}));
    const auto saved = ReadSessionFile((profile / "saved.bps"), {});
    ASSERT_TRUE(saved);
    EXPECT_THAT(*saved, SizeIs(2));
}

// A name with accents reads the same whether an editor wrote the file in UTF-8 or the program in its code page: the
// steps hold the program's text, and a drawing's file name its bytes on the disk.
TEST(BatchSessions, ReadNamesWithAccentsFromFilesInUtf8AndInTheCodePage) {
    struct Written {
        std::string_view project;
        std::string_view list;
    };
    // The first row spells the names in UTF-8, with the two bytes C3 BC for ü, and the second in
    // the code page, with the single byte FC. The literals are broken after some escapes because a
    // hex escape takes in every hex digit that follows: without the break, the d of d.qaf would
    // become part of it.
    const Written files[] = {
        {"ZKPLOT S\xC3\xBC"
         "d.qaf /SHEET:D\xC3\xA9tails /VN:Fa\xC3\xA7"
         "ade\n",
         "/jobs/S\xC3\xBC"
         "d.qaf\n"},
        {"ZKPLOT S\xFC"
         "d.qaf /SHEET:D\xE9tails /VN:Fa\xE7"
         "ade\n",
         "/jobs/S\xFC"
         "d.qaf\n"},
    };
    const FilePath onDisk =
        "/jobs/S\xC3\xBC"
        "d.qaf";
    for (const Written& file : files) {
        const auto project = ParseSessionText(Project(file.project), "/jobs/job.bps", {});
        ASSERT_TRUE(project);
        // Both rows must lead to the same file, so the name from the code page is converted to
        // UTF-8 here, while the steps below need the conversion the other way for the first row.
        EXPECT_EQ(project->front().file, onDisk);
        EXPECT_THAT(BuildFilesSession(*project),
                    ElementsAre(BatchStep{OpenFromProject,
                                          "/jobs/S\xFC"
                                          "d.qaf"},
                                BatchStep{Prepare}, BatchStep{Sheet, "D\xE9tails"}, BatchStep{Plot},
                                BatchStep{ViewByName,
                                          "Fa\xE7"
                                          "ade"},
                                BatchStep{Plot}, BatchStep{Close}, BatchStep{End}));

        const auto list = ParseSessionText("Zandrik Batch Plot Drawing List\n" + std::string(file.list), "l.bps", {});
        ASSERT_TRUE(list);
        EXPECT_EQ(list->front().file, onDisk);
        EXPECT_EQ(BuildFilesSession(*list).front(), (BatchStep{Open,
                                                               "/jobs/S\xFC"
                                                               "d.qaf"}));
    }
}

TEST(BatchRun, RunsCommandLinesAsAScriptOfTheOwnersThatDeletesItself) {
    const test::FreshProfile profile;
    const FilePath marker = profile / "ran";
    // The command creates the marker file, which is the only sign the test has that the script
    // really ran. No drawing is opened, as a command block does not need one.
    BatchRun run({{BeginDosCommands}, {DosCommand, "touch '" + marker.native() + "'"}, {EndDosCommands}, {End}}, {});
    while (!run.Ended()) {
        // Step may return without a report while a command is still waiting, so the loop goes by
        // Ended and not by the reports.
        if (const auto report = run.Step()) {
            EXPECT_EQ(report->outcome, StepOutcome::Done) << report->result;
        }
    }
    // The run does not wait for the script.
    for (int wait = 0; wait < 100 && !FileExists(marker); ++wait) std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(FileExists(marker));
    // The script may still be there for a moment after the marker appears, so its removal is
    // waited for separately. Each wait gives up after 100 looks 50 ms apart, about 5 seconds.
    for (int wait = 0; wait < 100 && !ListFolder(GetPathDir(PathEntry::Temp), "BPL*").empty(); ++wait) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_THAT(ListFolder(GetPathDir(PathEntry::Temp), "BPL*"), IsEmpty());
}

// Runs command lists against the one drawing of the fixture. The replaced open hands out that
// drawing whatever the name, so a.qaf needs no file, and the replaced close only counts. The
// drawing therefore outlives a Close, can be opened again in the same list and can be examined
// after the run.
class BatchRunOnADrawing : public PlotTest {
protected:
    std::vector<StepReport> RunAll(BatchCommandList commands, BatchOutput output = BatchOutput::PdfFile) {
        BatchRun run(std::move(commands), {.output = output, .outputFolder = Path()});
        std::vector<StepReport> reports;
        while (!run.Ended()) {
            // A command that is over gives one report, so in the tests below reports.at(n) belongs
            // to the command at position n of the list.
            if (auto report = run.Step()) reports.push_back(*report);
        }
        return reports;
    }

    static std::vector<std::string> Results(const std::vector<StepReport>& reports) {
        std::vector<std::string> results;
        for (const StepReport& report : reports) results.push_back(report.result);
        return results;
    }

    // Shows whether a drawing was closed even when a stop kept the run from reaching its Close
    // command.
    int closed = 0;
    Override<BatchDocuments> documents{
        TheBatchDocuments(), BatchDocuments{.open = [this](const FilePath&, bool) -> Result<BatchDocuments::Opened> {
                                                return BatchDocuments::Opened{&*drawing};
                                            },
                                            .close = [this](Drawing&) { ++closed; }}};
};

TEST_F(BatchRunOnADrawing, GivesEachPlotOfADrawingAFileOfItsOwn) {
    AddInkedLine({0, 0}, {10, 0});
    const std::vector<StepReport> reports =
        RunAll({{Open, "a.qaf"}, {CurrentView}, {Plot}, {CurrentView}, {Plot}, {CurrentView}, {Plot}, {Close}, {End}});
    // All three plots would be called after the drawing and Current view, so the second and third
    // get -2 and -3; otherwise each would replace the one before.
    for (const std::string numbered : {"", "-2", "-3"}) {
        const FilePath file = Path() / (drawing->Path().stem().native() + "-Current view" + numbered + ".pdf");
        EXPECT_THAT(Results(reports), Contains(EndsWith("Written to " + file.native())));
        EXPECT_TRUE(FileExists(file)) << file;
    }
}

// A sheet named for its scale gives its plot a file beside the others, not in a folder that is not there.
TEST_F(BatchRunOnADrawing, NamesThePlotOfASheetWithASlashInItsNameForTheSheet) {
    AddInkedLine({0, 0}, {10, 0});
    SetSheetName(*drawing, 1, "Plans 1/50");
    ASSERT_TRUE(CreateDetail(*drawing, "Plan", 1, {.windowCorner = {800, 600}}));
    const std::vector<StepReport> reports = RunAll({{Open, "a.qaf"}, {Sheet, "plans 1/50"}, {Plot}, {Close}, {End}});
    // The slash becomes a dash, since it would part folder from file. The sheet is found in any
    // case, but the file name takes the spelling of the command, with a small p.
    const FilePath file = Path() / (drawing->Path().stem().native() + "-Sheet plans 1-50.pdf");
    EXPECT_THAT(Results(reports), Contains(EndsWith("Written to " + file.native())));
    EXPECT_TRUE(FileExists(file)) << file;
}

// The desktop's printers, with names that begin alike.
struct OfficeSpooler final : Spooler {
    // Laser 2 stands before Laser on purpose: a search that took the first name with a matching
    // beginning would choose the wrong printer.
    std::vector<std::string> Names() override { return {"Laser 2", "Laser", "Pdf Office"}; }
    std::string DefaultName() override { return "Laser 2"; }
    PrinterInfo Describe(const std::string& name) override {
        PrinterInfo info{name, "", 300, {{"A4", {2100, 2970}}, {"A3", {2970, 4200}}}, {}, {50, 50}};
        // Laser alone has bins, so asking for Tray 2 at the default printer has to fail.
        if (name == "Laser") info.bins = {{"Automatic", "Auto", "InputSlot"}, {"Tray 2", "Tray2", "InputSlot"}};
        return info;
    }
    // Keeps the ticket and reports success without drawing the page, so a test can see which
    // printer and bin a plot was sent to.
    bool Print(const PrintTicket& ticket, PageContent) override {
        tickets.push_back(ticket);
        return true;
    }
    std::vector<PrintTicket> tickets;
    // Puts this object in as the spooler, so a test only has to create an OfficeSpooler before its
    // run.
    Override<Spooler*> installed{TheSpooler(), this};
};

TEST_F(BatchRunOnADrawing, FeedsThePlotsFromTheChosenPrintersBinOfThatName) {
    OfficeSpooler office;
    AddInkedLine({0, 0}, {10, 0});
    // The choice of a printer lasts until its drawing is closed. The first tray 2 is looked up at
    // Laser and found in spite of its small letter; after the second Open the printer is Laser 2
    // again.
    const std::vector<StepReport> reports = RunAll({{Open, "a.qaf"},
                                                    {SetPrinter, "Laser"},
                                                    {SetPrinterBin, "tray 2"},
                                                    {Plot},
                                                    {Close},
                                                    {Open, "a.qaf"},
                                                    {SetPrinterBin, "Tray 2"},
                                                    {Close},
                                                    {End}},
                                                   BatchOutput::Printer);
    EXPECT_EQ(reports.at(2).outcome, StepOutcome::Done) << reports.at(2).result;
    EXPECT_THAT(reports.at(6).result, HasSubstr("Printer bin not found : Tray 2"))
        << "the drawing's own printer, Laser 2, has no bins";
    ASSERT_THAT(office.tickets, SizeIs(1));
    // The ticket carries the printer's own record of the bin, not the text typed in the command.
    EXPECT_EQ(office.tickets.front().bin, (PaperBin{"Tray 2", "Tray2", "InputSlot"}));
}

TEST_F(BatchRunOnADrawing, SendsThePlotsToThePrinterOfTheExactNameBeforeOneThatBeginsWithIt) {
    OfficeSpooler office;
    AddInkedLine({0, 0}, {10, 0});
    // Names are compared in any case, and a whole match wins: laser gives Laser although Laser 2
    // is listed first, and pdf gives PDF, which is not among the spooler's names, rather than Pdf
    // Office. Laser 3 begins like Laser but matches nothing and is an error.
    const std::vector<StepReport> reports = RunAll({{Open, "a.qaf"},
                                                    {SetPrinter, "laser"},
                                                    {Plot},
                                                    {Close},
                                                    {Open, "a.qaf"},
                                                    {SetPrinter, "pdf"},
                                                    {Close},
                                                    {Open, "a.qaf"},
                                                    {SetPrinter, "Laser 3"},
                                                    {End}},
                                                   BatchOutput::Printer);
    EXPECT_THAT(Results(reports), ElementsAre("", "Plots of this drawing go to the printer Laser", "Plotted.", "", "",
                                              "Plots of this drawing go to the printer PDF", "", "",
                                              HasSubstr("Printer not found : Laser 3"), ""));
    ASSERT_THAT(office.tickets, SizeIs(1));
    EXPECT_EQ(office.tickets.front().printer, "Laser");
}

// The Pause is reported when it is over; a stop while it waits is its own.
TEST_F(BatchRunOnADrawing, StopsAPauseThatWaitsAndLogsTheStop) {
    BatchRun run({{Open, "a.qaf"}, {Pause, "60"}, {Plot}, {Close}, {End}}, {.log = true, .outputFolder = Path()});
    ASSERT_TRUE(run.Step());
    // Step does not block during a pause: it returns at once without a report, and the caller is
    // expected to call again.
    EXPECT_EQ(run.Step(), std::nullopt) << "the pause waits";
    EXPECT_EQ(run.Step(), std::nullopt);
    EXPECT_EQ(run.NextIndex(), 1) << "the window shows the pause as the command that runs";
    const std::optional<StepReport> stopped = run.Step(true);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->index, 1);
    EXPECT_EQ(stopped->outcome, StepOutcome::Stopped);
    EXPECT_TRUE(run.Ended());
    // The Close command was never reached, so the stop itself must have closed the drawing.
    EXPECT_EQ(closed, 1);
    // The log puts two blanks after a command's name, so the missing Plot with two blanks means
    // that no plot was logged.
    EXPECT_THAT(*ReadFile(Path() / "ZKPlot.log"), AllOf(HasSubstr("Pause  60  Stopped."), Not(HasSubstr("Plot  "))));

    // Even a pause of 0 has to give its one report, so the indices run from 0 to 3 with no gap and
    // no repeat.
    BatchRun shortPause({{Open, "a.qaf"}, {Pause, "0"}, {Close}, {End}}, {});
    std::vector<StepReport> reports;
    while (!shortPause.Ended()) {
        if (auto report = shortPause.Step()) reports.push_back(*report);
    }
    EXPECT_THAT(reports, ElementsAre(Field(&StepReport::index, 0), Field(&StepReport::index, 1),
                                     Field(&StepReport::index, 2), Field(&StepReport::index, 3)));
}

TEST_F(BatchRunOnADrawing, SetsTheDrawingsSwitchesAndLeavesOutWhatFollowsAFailure) {
    // Switched on first, so that ShowHatch with 0 has something to change.
    Vars().display.hatches = true;
    // A failure does not end the run. The first Plot fails for want of a drawing, which is not
    // held against the one opened next. The unknown printer does count against it: its Plot is
    // left out, but its Close still runs. The last SetPenWidth finds no drawing, so the width
    // stays 3 and does not become 5.
    const std::vector<StepReport> reports = RunAll({{Plot},
                                                    {Open, "a.qaf"},
                                                    {ShowHatch, "0"},
                                                    {ShowLineWeight, "1"},
                                                    {SetOvershoot, "1"},
                                                    {SetPenWidth, "3"},
                                                    {SetPrinter, "Nowhere"},
                                                    {Plot},
                                                    {Close},
                                                    {SetPenWidth, "5"},
                                                    {End}});
    EXPECT_THAT(Results(reports), ElementsAre(HasSubstr("No drawing is open to plot."), "", "", "", "", "",
                                              HasSubstr("Printer not found : Nowhere"),
                                              HasSubstr("Left out, as this drawing failed before."), "",
                                              HasSubstr("No drawing is open for this command."), ""));
    EXPECT_FALSE(Vars().display.hatches);
    EXPECT_TRUE(Vars().display.weights);
    EXPECT_TRUE(Vars().display.overshoot);
    EXPECT_EQ(Vars().plot.penWidth, 3);
    EXPECT_EQ(closed, 1);
}

TEST_F(BatchRunOnADrawing, ReadsALayerFileIntoALayerThatItsPlotsShow) {
    AddInkedLine({0, 0}, {10, 0});
    const FilePath file = Path() / "walls";  // which takes the extension of layer files
    ASSERT_EQ(WriteLayerFile(*drawing, Vars().layers.current, file), WriteOutcome::Written);
    // Counted before the run, to be compared with the number of layers after both LayerFile
    // commands.
    const int layers = numlayer(*drawing);

    const std::vector<StepReport> reports = RunAll({{Open, "a.qaf"},
                                                    {LayerFile, (Path() / "none").native()},
                                                    {Close},
                                                    {Open, "a.qaf"},
                                                    {LayerFile, file.native()},
                                                    {Plot},
                                                    {Close},
                                                    {End}});
    // Index 1 is the missing file, 4 and 5 the file that exists and its plot. The Close and Open
    // between them keep the first failure from leaving out the second plot.
    EXPECT_THAT(reports.at(1).result, HasSubstr("Layer File Not Found"));
    EXPECT_EQ(reports.at(4).outcome, StepOutcome::Done) << reports.at(4).result;
    EXPECT_EQ(reports.at(5).outcome, StepOutcome::Done) << reports.at(5).result;
    // The last layer must be the one filled by the second LayerFile.
    const TLayerRec loaded = GetLayerChecked(*drawing, LyrLastAddr(*drawing));
    EXPECT_EQ(GetFullLayerName(loaded), "BATCHPLT");
    EXPECT_TRUE(loaded.on);
    EXPECT_EQ(numlayer(*drawing), layers + 2) << "the layer of the file that was not found stays empty";
}

// The user's Stop reaches the plot where it next asks for a break: the plot ends there, and what the command had
// changed in the drawing, the layer that it switched on, is taken back.
TEST_F(BatchRunOnADrawing, AStopInsideAPlotLeavesTheDrawingAsItWasBeforeThePlot) {
    AddInkedLine({0, 0}, {10, 0});
    const FilePath file = Path() / "walls";
    ASSERT_EQ(WriteLayerFile(*drawing, Vars().layers.current, file), WriteOutcome::Written);
    drawing->Journal().PlaceStopPoint();
    BatchRun run({{Open, "a.qaf"}, {LayerFile, file.native()}, {Plot}, {Close}, {End}}, {.outputFolder = Path()});
    // Open and LayerFile run before the break source below exists, so the stop can reach only the
    // plot.
    ASSERT_EQ(run.Step()->outcome, StepOutcome::Done);
    ASSERT_EQ(run.Step()->outcome, StepOutcome::Done);
    TLayerRec loaded = GetLayerChecked(*drawing, LyrLastAddr(*drawing));
    loaded.on = false;
    DbPutLayer(loaded);
    // Separates the switching off just done from what the plot will change. If the stop took back
    // both, the layer would be on again and the check below would fail.
    drawing->Journal().PlaceStopPoint();
    // A full copy, so that any drawing variable the plot changed and did not restore shows up in
    // the comparison.
    const TDrawingVars vars = Vars();

    BreakSource::Time now;
    // Plays the user: the first poll inside the plot requests the stop, and the answer is
    // Interrupt only if the run says that it breaks for it. The clock moves on a whole interval
    // each time it is read, so polls fall due without waiting.
    const BreakSource user(
        [&run] {
            run.RequestStop();
            return run.BreaksForStop() ? Break::Interrupt : Break::None;
        },
        [&] { return now += BreakPollInterval; });
    const std::optional<StepReport> plot = run.Step();
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->step.command, Plot);
    EXPECT_EQ(plot->outcome, StepOutcome::Stopped);
    EXPECT_EQ(plot->result, "Stopped. The drawing is as it was before this command.");
    EXPECT_FALSE(GetLayerChecked(*drawing, loaded.addr).on) << "the layer that the plot switched on is off again";
    EXPECT_EQ(Vars(), vars);
    // A plot that was broken off must not leave a PDF behind.
    EXPECT_THAT(ListFolder(Path(), "*.pdf"), IsEmpty());
    EXPECT_TRUE(run.Ended());
    EXPECT_EQ(closed, 1);
}

// A command that the stop did not reach ends as it would have; the one that would have run next is not run.
TEST_F(BatchRunOnADrawing, AStopBetweenCommandsSaysThatTheNextDidNotRun) {
    BatchRun run({{Open, "a.qaf"}, {SetPenWidth, "3"}, {End}}, {});
    ASSERT_EQ(run.Step()->outcome, StepOutcome::Done);
    run.RequestStop();
    // The request came while no command was running, so this call reports SetPenWidth, at index 1,
    // as stopped instead of carrying it out.
    const std::optional<StepReport> stopped = run.Step();
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->index, 1);
    EXPECT_EQ(stopped->result, "Stopped before it ran.");
    EXPECT_NE(Vars().plot.penWidth, 3);
}

TEST(TickTree, PushesATickDownAndSaysHowManyOfItsChildrenAreTicked) {
    TickTree tree;
    const int views = tree.Add("Named views");
    const int front = tree.Add("Front", views);
    const int back = tree.Add("Back", views);
    // A parent of -1 makes a top node, just as leaving the parent out does for Named views.
    const int current = tree.Add("Current view", -1, Tick::On);
    EXPECT_EQ(tree.TickedLeaves(), 1);

    tree.Click(front);
    EXPECT_EQ(tree.TickOf(views), Tick::Partly);
    // A click on a partly ticked parent ticks all its children. With Current view that makes three
    // ticked leaves; the parent itself is not counted.
    tree.Click(views);
    EXPECT_EQ(tree.TickOf(back), Tick::On);
    EXPECT_EQ(tree.TickedLeaves(), 3);
    // The parent is fully ticked now, so the same click clears it and its children.
    tree.Click(views);
    EXPECT_EQ(tree.TickOf(front), Tick::Off);
    // The way up works as well: once both children are ticked one by one, the parent counts as
    // ticked without a click of its own.
    tree.Click(back);
    tree.Click(front);
    EXPECT_EQ(tree.TickOf(views), Tick::On);
    EXPECT_THAT(tree.TopNodes(), ElementsAre(views, current));
}

}  // namespace
}  // namespace zk::test
