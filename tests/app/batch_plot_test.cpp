/*
 * Runs batch plots in three ways: from a script, step by step on a run object, and through the
 * set-up and run windows. Several cases share two saved drawings and a session list that names a
 * third file between them. They check the report, the PDF files written and which drawings are
 * left open. In the window cases the answers and dialog handlers are handed to the driver before
 * the menu command that opens the windows.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDialog>
#include <QTreeWidget>
#include <filesystem>
#include <sstream>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "driver/driver.h"
#include "driver/script.h"
#include "fileio/documents.h"
#include "fileio/ui/prompts.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/batch/batch_run.h"
#include "plot/batch/drawing_choice.h"
#include "plot/batch/session_files.h"
#include "plot/layout/sheets.h"

namespace zk::test {
namespace {

using namespace testing;
using enum BatchCommand;

// Two drawings of a line each, saved and closed.
void TwoDrawings(Driver& app) {
    // Both are closed again, so the run has to open them from their files, and a drawing still
    // open at the end of a test was left by the run.
    for (const char* name : {"a.qaf", "b.qaf"}) {
        app.New(name).Line({0, 0}, {100, 0}).Save().Close();
    }
    (void)app.TakeBoxes();
}

// Lists a.qaf, missing.qaf and b.qaf in that order. Nothing here makes the middle one: a test that
// wants it to exist writes it first, and otherwise the run meets a failure between two drawings
// that open.
FilePath Session(Driver& app) {
    const FilePath session = app.PathOf("job.bps");
    const std::string text = "Zandrik Batch Plot Drawing List\n" + app.PathOf("a.qaf").native() + "\n" +
                             app.PathOf("missing.qaf").native() + "\n" + app.PathOf("b.qaf").native() + "\n";
    EXPECT_TRUE(WriteFile(session, text));
    return session;
}

TEST(BatchPlot, PlotsEveryDrawingThatOpensAndLogsTheOneThatDoesNot) {
    Driver app({.newDrawing = false});
    TwoDrawings(app);
    std::istringstream script("batch " + Session(app).native());
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, script, out));

    EXPECT_THAT(out.str(), HasSubstr("the file is not there."));
    // The list has three names, but a drawing that does not open leaves the count of plots and is
    // told of on its own: 2 of 2, not 2 of 3.
    EXPECT_THAT(out.str(), HasSubstr("2 of 2 plots done. 1 of the drawings could not be opened."));
    EXPECT_TRUE(FileExists(app.PathOf("a-Current view.pdf")));
    EXPECT_TRUE(FileExists(app.PathOf("b-Current view.pdf")));
    EXPECT_THAT(*ReadFile(app.PathOf("ZKPlot.log")), HasSubstr("2 of 2 plots done."));
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
    EXPECT_THAT(OpenDrawings(), IsEmpty()) << "the run's drawings are closed";
}

TEST(BatchPlot, LogsADamagedDrawingWithoutABoxThatWouldStopTheRun) {
    Driver app({.newDrawing = false});
    TwoDrawings(app);
    // The file exists this time, so the run gets past the check that it is there and fails on what
    // it holds.
    ASSERT_TRUE(WriteFile(app.PathOf("missing.qaf"), std::string(5000, '\x5a')));
    std::istringstream script("batch " + Session(app).native());
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, script, out));

    EXPECT_THAT(out.str(), HasSubstr("it is damaged or no drawing."));
    EXPECT_THAT(out.str(), HasSubstr("2 of 2 plots done. 1 of the drawings could not be opened."));
    EXPECT_THAT(out.str(), Not(HasSubstr("box: "))) << "the script prints each box that came";
    EXPECT_THAT(OpenDrawings(), IsEmpty());
}

// Neither waits for someone to answer: the run logs what the user would have been told, and goes on.
TEST(BatchPlot, LogsADrawingWithAPasswordAndOneThatIsPartlyDamagedWithoutWaitingForAnAnswer) {
    Driver app({.newDrawing = false});
    TwoDrawings(app);
    app.New("missing.qaf").Line({0, 0}, {100, 0});
    // The password is set before the save, so it is in the file when the run opens it.
    CurrentDrawing().Vars().project.password = "Oak";
    app.Save().Close();
    // The view that the drawing keeps for its projection lies at an address that is no block's: the fix-up that
    // restores it gives up there.
    app.New("damaged.qaf").Line({0, 0}, {100, 0});
    // Each view kept for a projection gets the same bad address, so whichever of them is restored
    // meets it.
    std::ranges::fill(CurrentDrawing().Vars().views.ofProjection, lgl_addr{.page = 1, .offset = 13});
    app.Save().Close();
    (void)app.TakeBoxes();
    const FilePath session = Session(app);
    // Adds a fourth name to the list. The drawing with the password stays shut and the other three
    // plot, which gives the 3 of 3 and the 1 below.
    ASSERT_TRUE(WriteFile(session, *ReadFile(session) + app.PathOf("damaged.qaf").native() + "\n"));
    int asked = 0;
    // The typist knows the right password and counts how often it is asked. A run that did ask
    // would therefore open the drawing, and both the count of zero and the totals would fail.
    const ScopedPasswordTypist typist([&](std::string_view) -> std::optional<std::string> {
        ++asked;
        return "Oak";
    });

    std::istringstream script("batch " + session.native());
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, script, out));

    EXPECT_THAT(out.str(), HasSubstr("it has a password, which nobody is there to type."));
    EXPECT_THAT(out.str(),
                HasSubstr("Open " + app.PathOf("damaged.qaf").native() + ": Parts of this drawing are damaged."));
    EXPECT_THAT(out.str(), HasSubstr("3 of 3 plots done. 1 of the drawings could not be opened.")) << out.str();
    EXPECT_THAT(*ReadFile(app.PathOf("ZKPlot.log")), HasSubstr("Parts of this drawing are damaged."));
    EXPECT_EQ(asked, 0);
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
    EXPECT_THAT(OpenDrawings(), IsEmpty());
}

// The project file lies elsewhere than the program's folder, names its drawing in other letters and plots it twice.
TEST(BatchPlot, FindsAProjectsDrawingsBesideItAndKeepsEachPlotInAFileOfItsOwn) {
    Driver app({.newDrawing = false});
    app.New("D1.qaf").Line({0, 0}, {100, 0}).Save().Close();
    (void)app.TakeBoxes();
    const FilePath project = app.PathOf("job.bps");
    ASSERT_TRUE(WriteFile(project, "ZKPLOT Project Plot File Version 1.0\nzkplot d1.QAF /pdf /q /q\n"));
    // If the two folders were the same, a name looked up from the current folder would be found as
    // well, and the test would prove nothing about looking beside the project.
    ASSERT_NE(std::filesystem::current_path(), project.parent_path());
    std::istringstream script("batch " + project.native());
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, script, out));

    EXPECT_THAT(out.str(), HasSubstr("2 of 2 plots done.")) << out.str();
    // The plot takes the letters of the file on disk, D1, and not the d1 of the project. The
    // second plot gets a number, so it does not write over the first.
    EXPECT_TRUE(FileExists(app.PathOf("D1-Current view.pdf")));
    EXPECT_TRUE(FileExists(app.PathOf("D1-Current view-2.pdf")));
}

// The program writes its lists in its code page, and an editor writes a project in UTF-8.
TEST(BatchPlot, OpensADrawingWhoseNameHasAccentsAndPlotsTheSheetThatAProjectNames) {
    Driver app({.newDrawing = false});
    // The literal is in two pieces because a hex escape takes every hex digit that follows: with
    // the d joined on, it would be read as part of the escape.
    const std::string south =
        "S\xC3\xBC"
        "d.qaf";
    app.New(south).Line({0, 0}, {100, 0});
    // One byte, E9, stands for the accented letter in the drawing. The project below spells the
    // same letter in UTF-8 as C3 A9, and so does the name of the PDF, so the sheet is found only
    // if the two are converted. The t that follows is no hex digit, so this literal needs no
    // split.
    SetSheetName(CurrentDrawing(), 1, "D\xE9tails");
    ASSERT_TRUE(CreateDetail(CurrentDrawing(), "Plan", 1, {.windowCorner = {800, 600}}));
    app.Save().Close();
    (void)app.TakeBoxes();
    ASSERT_TRUE(WriteDrawingList(app.PathOf("list.bps"), {app.PathOf(south)}));
    ASSERT_TRUE(WriteFile(app.PathOf("job.bps"),
                          "ZKPLOT Project Plot File Version 1.0\nZKPLOT " + south + " /PDF /SHEET:D\xC3\xA9tails\n"));
    // Both files run in one script: the list gives the plot of the current view, and the project
    // the plot of the sheet.
    std::istringstream script("batch " + app.PathOf("list.bps").native() + "\nbatch " + app.PathOf("job.bps").native());
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, script, out));

    EXPECT_THAT(out.str(), Not(HasSubstr("could not be opened"))) << out.str();
    // The line ends straight after the colon, where a damaged drawing would have its message, so
    // the drawing opened with nothing to report.
    EXPECT_THAT(out.str(), HasSubstr("Open " + app.PathOf(south).native() + ": \n"));
    EXPECT_TRUE(
        FileExists(app.PathOf("S\xC3\xBC"
                              "d-Current view.pdf")));
    EXPECT_TRUE(
        FileExists(app.PathOf("S\xC3\xBC"
                              "d-Sheet D\xC3\xA9tails.pdf")))
        << out.str();
}

TEST(BatchPlot, PlaysTheKeyboardMacroOfADrawingBeforeItsPlotAsAltAndTheLetterDo) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    const std::string root = app.MenuTitle();
    // The steps are given by hand and run on the drawing that is already open, so no step opens a
    // file.
    BatchRun run({{KeyboardMacro, "c"}, {Plot}, {End}}, {.outputFolder = app.PathOf(""), .drawing = &CurrentDrawing()});
    std::vector<StepReport> reports;
    while (!run.Ended()) {
        // A step may come back without a report, and only real ones are kept for the check that
        // each was done.
        if (auto report = run.Step()) reports.push_back(*report);
        app.Settle();
    }
    EXPECT_THAT(reports, Each(Field(&StepReport::outcome, StepOutcome::Done)));
    const std::string played = app.MenuTitle();
    // Without this, a macro and an Alt+C that both did nothing would leave the same menu and pass
    // the comparison below.
    EXPECT_NE(played, root);
    app.Key("Alt+C");
    EXPECT_EQ(app.MenuTitle(), played) << "the window's Alt+C leads to the same menu";
    EXPECT_THAT(ListFolder(app.PathOf(""), "*.pdf"), SizeIs(1)) << "and then it plots";
}

TEST(BatchPlot, AStopAfterTheFirstPlotClosesTheDrawingAndWritesNoMore) {
    Driver app({.newDrawing = false});
    TwoDrawings(app);
    const auto entries = ReadSessionFile(Session(app), {});
    ASSERT_TRUE(entries);
    // The run is built from the entries themselves, so the test can stop it at an exact step,
    // which a script could not.
    BatchRun run(BuildFilesSession(*entries), {.outputFolder = app.PathOf("")});
    std::optional<StepReport> last;
    while (!last || last->step.command != BatchCommand::Plot) last = run.Step();
    // The last report was the plot of a.qaf, and the argument now asks for a stop. That step
    // reports itself as stopped and ends the run, and a further step gives nothing. The PDF
    // already written stays, and b.qaf is never plotted.
    const std::optional<StepReport> stopped = run.Step(true);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->outcome, StepOutcome::Stopped);
    EXPECT_TRUE(run.Ended());
    EXPECT_EQ(run.Step(), std::nullopt);
    EXPECT_THAT(OpenDrawings(), IsEmpty());
    EXPECT_TRUE(FileExists(app.PathOf("a-Current view.pdf")));
    EXPECT_FALSE(FileExists(app.PathOf("b-Current view.pdf")));
}

// The run window steps by itself; its Close waits for the end.
void WaitForTheRun(OpenDialog& run, const FilePath& shot = {}) {
    while (!run.IsEnabled("Close")) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The picture is taken before Close, while the window is still there. An empty path means that
    // none is wanted.
    if (!shot.empty()) run.Shot(shot);
    run.Click("Close");
}

// Looks through all levels of the tree for a node with exactly this text and gives the first. It
// throws when there is none, so a wrong name ends the test instead of handing back a null item.
QTreeWidgetItem& TreeItem(OpenDialog& setup, std::string_view text) {
    auto* tree = setup.Window().findChild<QTreeWidget*>("DrawingTree");
    const QList<QTreeWidgetItem*> found = tree->findItems(QString::fromUtf8(text.data(), static_cast<int>(text.size())),
                                                          Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) throw std::runtime_error("no such node");
    return *found.front();
}

TEST(BatchPlot, RunsASessionLoadedInTheSetUpInItsWindow) {
    Driver app({.newDrawing = false});
    TwoDrawings(app);
    // The windows have no script to tell them a folder, so the plots are sent to the test's own
    // folder, where the checks look for them.
    SetPathDir(app.PathOf(""), PathEntry::PlotFiles);
    std::string status;
    // The chosen file answers Load, and the Yes answers the question whether to plot.
    app.ChooseFile(Session(app)).Answer(Button::Yes);
    app.InDialog([&](OpenDialog& setup) {
        // Drawings may already be in the list when the window opens, and they would spoil the
        // count of 3.
        if (setup.IsEnabled("Clear All")) setup.Click("Clear All");
        setup.Click("Load");
        // Three are counted although one file is missing: loading a session does not drop it, and
        // the run is what finds it gone.
        EXPECT_EQ(setup.Text("CountLabel"), "3 drawings selected");
        EXPECT_THAT(app.ErrorLine(), HasSubstr("Drawings added from the session: 3"));
        // A click turns the box over, so it is clicked only when it is off.
        if (!setup.IsChecked("Plot to files")) setup.Click("Plot to files");
        setup.Click("Plot");
    });
    app.InDialog([&](OpenDialog& run) {
        WaitForTheRun(run);
        status = run.Text("StatusLabel");
    });
    app.Menu("mStartBatchPlot");

    EXPECT_EQ(status, "2 of 2 plots done. 1 of the drawings could not be opened.");
    EXPECT_THAT(app.TakeBoxes(), ElementsAre("Plot 3 drawings?")) << "the run itself asks nothing";
    EXPECT_TRUE(FileExists(app.PathOf("a-Current view.pdf")));
    EXPECT_TRUE(FileExists(app.PathOf("b-Current view.pdf")));
    EXPECT_THAT(OpenDrawings(), IsEmpty());
}

TEST(BatchPlot, StopInTheRunWindowEndsTheRunAfterTheCommandThatRuns) {
    Driver app({.newDrawing = false});
    TwoDrawings(app);
    SetPathDir(app.PathOf(""), PathEntry::PlotFiles);
    std::string status;
    // Two questions come this time, first whether to plot and then whether to stop, and each takes
    // one Yes.
    app.ChooseFile(Session(app)).Answer(Button::Yes).Answer(Button::Yes);
    app.InDialog([&](OpenDialog& setup) {
        if (setup.IsEnabled("Clear All")) setup.Click("Clear All");
        setup.Click("Load");
        if (!setup.IsChecked("Plot to files")) setup.Click("Plot to files");
        setup.Click("Plot");
    });
    app.InDialog([&](OpenDialog& run) {
        auto* list = run.Window().findChild<QTreeWidget*>("CommandList");
        // The third column of the command list shows how each command went. Stop is pressed only
        // once a plot is shown there, so that one PDF is sure to exist and the other drawing is
        // still to come.
        const auto plotted = [list] { return !list->findItems("Plotted", Qt::MatchContains, 2).isEmpty(); };
        while (!plotted()) QCoreApplication::processEvents();
        run.Click("Stop");
        WaitForTheRun(run);
        status = run.Text("StatusLabel");
    });
    app.Menu("mStartBatchPlot");

    EXPECT_EQ(status, "1 of 1 plots done.") << "the plots of drawings not yet opened are not counted";
    EXPECT_TRUE(FileExists(app.PathOf("a-Current view.pdf")));
    EXPECT_FALSE(FileExists(app.PathOf("b-Current view.pdf"))) << "nothing is written after the stop";
    EXPECT_THAT(app.TakeBoxes(), ElementsAre("Plot 3 drawings?", HasSubstr("Stop the batch plot?")));
    EXPECT_THAT(OpenDrawings(), IsEmpty()) << "the run's drawing is closed";
}

TEST(BatchPlot, PlotsTheTickedViewsOfTheDrawingThatIsOpenAndLeavesItAsItWas) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    Drawing& drawing = CurrentDrawing();
    // Two views are saved but only Garden is ticked, so Porch shows that an unticked view is left
    // out.
    SavedViewRec garden = *NewViewFromCurrent(drawing);
    garden.name = "Garden";
    garden.originX += 1000;  // elsewhere, so that going there moves the view
    ASSERT_TRUE(AddSavedView(garden, drawing.Vars().views.saved, WithLayers::No));
    SavedViewRec porch = *NewViewFromCurrent(drawing);
    porch.name = "Porch";
    ASSERT_TRUE(AddSavedView(porch, drawing.Vars().views.saved, WithLayers::No));
    SetPathDir(app.PathOf(""), PathEntry::PlotFiles);
    // Read before the run, which goes to Garden, 1000 units away, and has to come back.
    const double originX = drawing.Vars().view.originX;

    app.Answer(Button::Yes);
    app.InDialog([&](OpenDialog& setup) {
        EXPECT_FALSE(setup.Control("Add").isVisible()) << "a drawing's targets are not files";
        TreeItem(setup, "Garden").setCheckState(0, Qt::Checked);
        // One of the two saved views is ticked, so their parent is neither on nor off.
        EXPECT_EQ(TreeItem(setup, "Saved views").checkState(0), Qt::PartiallyChecked);
        // The second is the current view, which is ticked from the start and is plotted below.
        EXPECT_EQ(setup.Text("CountLabel"), "2 views and sheets selected");
        if (!setup.IsChecked("Plot to files")) setup.Click("Plot to files");
        setup.Shot(app.PathOf("setup.png")).Click("Plot");
    });
    app.InDialog([&](OpenDialog& run) { WaitForTheRun(run, app.PathOf("run.png")); });
    app.Menu("mBatchPlot");

    EXPECT_TRUE(FileExists(app.PathOf("plan-Current view.pdf")));
    EXPECT_TRUE(FileExists(app.PathOf("plan-View Garden.pdf")));
    EXPECT_FALSE(FileExists(app.PathOf("plan-View Porch.pdf")));
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as ends
    // of the macro's arguments.
    EXPECT_EQ((ReadDrawingBatchChoice(drawing)), (batchstates{1, {"3DV-Garden"}})) << "the drawing keeps the ticks";
    EXPECT_THAT(OpenDrawings(), SizeIs(1)) << "the run leaves the drawing open";
    EXPECT_EQ(drawing.Vars().view.originX, originX) << "the view of the start comes back";

    // Only one handler is given and no answer, since Enter must not lead to a question or a run
    // window. Garden is still ticked from the first visit, so ticking Porch gives both names.
    app.InDialog([&](OpenDialog& setup) {
        TreeItem(setup, "Porch").setCheckState(0, Qt::Checked);
        setup.Key("Enter");
    });
    app.Menu("mBatchPlot");
    EXPECT_EQ((ReadDrawingBatchChoice(drawing)), (batchstates{1, {"3DV-Garden", "3DV-Porch"}}))
        << "Enter keeps the ticks, as OK does, and plots nothing";
    EXPECT_FALSE(FileExists(app.PathOf("plan-View Porch.pdf")));
}

}  // namespace
}  // namespace zk::test
