/*
 * Checks the tree of drawings, views and sheets that a batch plot is chosen from, in its two
 * modes: ForDrawing builds it for a drawing at hand, and a default-built setup holds a list of
 * files. In the first mode BuildSession also stores the ticks in the drawing and the next
 * ForDrawing reads them back, so the order of those calls carries state from one setup to another.
 * In the second mode Save and Load carry the list through a file. The last test needs no tree: it
 * follows a set of options to the output and copies of the run.
 */
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/batch/batch_setup.h"
#include "plot/batch/drawing_choice.h"
#include "plot/layout/sheets.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;
using enum BatchCommand;

class BatchSetupOfADrawing : public PlotTest {
protected:
    void AddView(std::string_view name) {
        SavedViewRec view = *NewViewFromCurrent(*drawing);
        view.name = name;
        ASSERT_TRUE(AddSavedView(view, Vars().views.saved, WithLayers::No));
    }

    // Each node as its text, with "+" for a tick and "~" for a partial one, and its children indented.
    static std::vector<std::string> Shown(const BatchSetup& setup) {
        std::vector<std::string> lines;
        const TickTree& tree = setup.Tree();
        for (int node = 0; node < tree.Size(); ++node) {
            const char* mark = tree.TickOf(node) == Tick::On ? "+" : tree.TickOf(node) == Tick::Partly ? "~" : " ";
            // The mark takes one character even when it is a blank, so an unticked child starts
            // with three spaces and a ticked one with two spaces and a plus.
            lines.push_back((tree.ParentOf(node) < 0 ? "" : "  ") + std::string(mark) + setup.TextOf(node));
        }
        return lines;
    }

    // Finds a node by its text, because positions shift with whether the 2D views are listed. A
    // text that is not there is reported as a failure and gives node 0, so the caller goes on with
    // a valid index.
    int NodeNamed(const BatchSetup& setup, std::string_view text) {
        for (int node = 0; node < setup.Tree().Size(); ++node) {
            if (setup.TextOf(node) == text) return node;
        }
        ADD_FAILURE() << text;
        return 0;
    }
};

TEST_F(BatchSetupOfADrawing, ListsItsTargetsUnderGroupsAndRemembersTheTicksInTheDrawing) {
    AddView("Entrance");
    AddView("Garden");
    ASSERT_TRUE(CreateDetail(*drawing, "Plan", 1, {.windowCorner = {800, 600}}));
    SetSheetName(*drawing, 1, "Ground floor");
    Vars().views.quick.at(2).name = "Stair";

    BatchSetup plain = BatchSetup::ForDrawing(*drawing, false);
    EXPECT_THAT(Shown(plain),
                ElementsAre("+Current view", " Saved views", "   Entrance", "   Garden", " Sheets", "   Ground floor"))
        << "a drawing that keeps no choice plots its current view; details are no views of their own";

    BatchSetup setup = BatchSetup::ForDrawing(*drawing, true);
    // The current view, then a group with its ten 2D views, a group with two saved views and a
    // group with one sheet. Node 1 is the first group, so the third 2D view, index 2, is node 4.
    ASSERT_THAT(Shown(setup), SizeIs(1 + 11 + 3 + 2));
    EXPECT_EQ(setup.TextOf(4), "Stair");
    // The current view starts ticked, so this click takes its tick away. The click on the Sheets
    // group further down ticks the sheet under it, which gives three leaves: Stair, Garden and
    // Ground floor.
    setup.Click(0);
    setup.Click(4);
    setup.Click(NodeNamed(setup, "Garden"));
    setup.Click(NodeNamed(setup, "Sheets"));
    EXPECT_EQ(setup.Tree().TickOf(NodeNamed(setup, "Saved views")), Tick::Partly);
    EXPECT_EQ(setup.CountText(), "3 views and sheets selected");

    // The drawing is passed in, so the session has no Open or Close step, and the ticks are
    // written to it as the session is built.
    EXPECT_THAT(setup.BuildSession(&*drawing),
                ElementsAre(BatchStep{Prepare}, BatchStep{GetViewsToPlot}, BatchStep{End}));
    EXPECT_EQ(ReadDrawingBatchChoice(*drawing), (batchstates{1U << 4, {"3DV-Garden", "Sheet-Ground floor"}}))
        << "the third 2D view is bit 4";
    EXPECT_THAT(Shown(BatchSetup::ForDrawing(*drawing, false)),
                ElementsAre(" Current view", "~Saved views", "   Entrance", "  +Garden", "+Sheets", "  +Ground floor"));

    // The session itself is thrown away here; the call is made for what it stores. Its tree came
    // without 2D views, so bit 4 from the earlier session has no node to keep it.
    BatchSetup withoutTwoD = BatchSetup::ForDrawing(*drawing, false);
    (void)withoutTwoD.BuildSession(&*drawing);
    EXPECT_EQ(ReadDrawingBatchChoice(*drawing).bits, 0U) << "the bits of 2D views that are not listed are cleared";

    withoutTwoD.ClearAll();
    EXPECT_EQ(withoutTwoD.TickedLeaves(), 0);
    EXPECT_THAT(Shown(withoutTwoD), SizeIs(6)) << "drawing mode keeps its nodes";
    withoutTwoD.Remove(2);
    EXPECT_THAT(Shown(withoutTwoD), SizeIs(6));
}

// With layout mode on and no stored choice, the first tick goes to the current sheet instead of
// the current view. Sheets count from 0, so sheet 2 without a name of its own is shown as Layout3.
TEST_F(BatchSetupOfADrawing, PlotsItsCurrentSheetInLayoutModeUntilItKeepsAChoice) {
    ASSERT_TRUE(CreateDetail(*drawing, "Plan", 2, {.windowCorner = {800, 600}}));
    Vars().plot.layoutMode = true;
    Vars().plot.currentSheet = 2;
    EXPECT_THAT(Shown(BatchSetup::ForDrawing(*drawing, false)), ElementsAre(" Current view", "+Sheets", "  +Layout3"));
}

TEST(BatchSetupOfFiles, ListsSavesAndLoadsDrawingsAndSaysWhatThePlotWillBe) {
    const FreshProfile profile;
    const FilePath folder = GetPathDir(PathEntry::Temp, CreateFolder::Yes);
    BatchSetup setup;
    EXPECT_FALSE(setup.MayPlot());
    EXPECT_FALSE(setup.MayClearAll());
    setup.AddDrawings({"plans/a.qaf", "plans/b.qaf", "plans/c.qaf"});
    EXPECT_EQ(setup.CountText(), "3 drawings selected");
    EXPECT_EQ(setup.Confirmation(1), "Plot 3 drawings?");
    EXPECT_EQ(setup.Confirmation(2), "Plot 2 copies of each of 3 drawings?");
    // Removing b moves c up to node 1, and the click then unticks it. Two drawings stay in the
    // tree but one is counted, confirmed and plotted.
    setup.Remove(1);
    setup.Click(1);
    EXPECT_EQ(setup.TickedLeaves(), 1);
    EXPECT_EQ(setup.CountText(), "1 drawing selected");
    EXPECT_EQ(setup.Confirmation(1), "Plot 1 drawing?");
    EXPECT_THAT(setup.BuildSession(nullptr), ElementsAre(BatchStep{Open, "plans/a.qaf"}, BatchStep{Prepare},
                                                         BatchStep{GetViewsToPlot}, BatchStep{Close}, BatchStep{End}));

    // A project's options and command lines are left out of the drawing list that it is saved as.
    const FilePath project = folder / "job.BPS";
    ASSERT_TRUE(WriteFile(project, std::string(ProjectFileHeader) + "\nZKPLOT \"d e.qaf\" /V:1\n"));
    // Load gives the number of drawings it added and keeps those already listed: a stays in front
    // of the project's drawing. The unticked c does not reach the saved list.
    EXPECT_EQ(*setup.Load(project, {}), 1);
    EXPECT_THAT(setup.BuildSession(nullptr), Contains(BatchStep{ViewByNumber, "1"}));
    const FilePath list = folder / "list.BPS";
    ASSERT_TRUE(setup.Save(list));
    const std::string beside = (folder / "d e.qaf").native();
    EXPECT_EQ(*ReadFile(list), "Zandrik Batch Plot Drawing List\r\nplans/a.qaf\r\n" + beside + "\r\n")
        << "the project's drawing keeps its folder";
    BatchSetup loaded;
    EXPECT_EQ(*loaded.Load(list, {}), 2);
    EXPECT_EQ(loaded.TextOf(1), beside);

    const FilePath stranger = folder / "notes.txt";
    ASSERT_TRUE(WriteFile(stranger, "Shopping\nbread\n"));
    const Result<int> refused = loaded.Load(stranger, {});
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().text, HasSubstr("notes.txt is no batch plot session"));
    const Result<int> missing = loaded.Load(folder / "gone.BPS", {});
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.error().text, HasSubstr("gone.BPS"));
    // A refused or missing file leaves the two drawings loaded before as they were.
    EXPECT_EQ(loaded.Tree().Size(), 2);

    loaded.ClearAll();
    EXPECT_EQ(loaded.Tree().Size(), 0) << "files mode lets its drawings go";
}

TEST(BatchSetupOptions, GiveTheRunItsOutputAndCopies) {
    struct Case {
        bool toFile;
        BatchFileFormat format;
        BatchOutput output;
        int copies;
    };
    // The format counts only when plotting to a file: the first case asks for Pdf and still gets
    // the printer. Choosing a PDF file brings the three copies down to one, while a printer and a
    // PLT file keep them.
    for (const Case& c : {Case{false, BatchFileFormat::Pdf, BatchOutput::Printer, 3},
                          Case{true, BatchFileFormat::Plt, BatchOutput::PltFile, 3},
                          Case{true, BatchFileFormat::Pdf, BatchOutput::PdfFile, 1}}) {
        BatchSetupOptions options{.plotToFile = c.toFile, .format = c.format, .copies = 3};
        OutputOptionChanged(options);
        EXPECT_EQ(OutputKindOf(options), c.output);
        EXPECT_EQ(options.copies, c.copies);
        EXPECT_EQ(RunOptionsOf(options).copies, c.copies);
        EXPECT_EQ(PdfGroupsEnabled(options), c.output == BatchOutput::PdfFile);
    }
}

}  // namespace
}  // namespace zk::test
