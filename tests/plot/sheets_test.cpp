/*
 * Lays out details on the sheets of a drawing and checks what is stored and what is derived from
 * it: names, anchors, scales, hints, rectangles and plots. Most tests create details through the
 * fixture and read them back from the drawing, so they see the stored records. Vars().plot is
 * shared state: creating and placing details take the scale or turn from it, so it has to be set
 * before those calls. The undo tests close each edit with a stop point, which decides how much one
 * Undo takes back.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

#include "base/text/lines.h"
#include "base/text/strings.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/support/store_checker.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/layout/detail_rects.h"
#include "plot/layout/sheet_view.h"
#include "plot/layout/sheets.h"
#include "plot/plotting.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Fifty = 50 * 32;  // drawing units per inch of paper
constexpr double Hundred = 100 * 32;

// The base constructor has already loaded the default scales, and this one puts three known scales
// in their place. Scale indexes count from 1, so index 2 is entries[1], which is 1:50.
class Layout : public PlotTest {
protected:
    Layout() {
        ScaleList& scales = Vars().lists.scales;
        scales.count = 3;
        // The names are filled up with blanks to twelve characters; a hint shows them without the
        // blanks.
        scales.entries[0] = {.name = "Full size   ", .zoom = 1, .factor = 32};
        scales.entries[1] = {.name = "1:50        ", .zoom = 1, .factor = Fifty};
        scales.entries[2] = {.name = "1:100       ", .zoom = 1, .factor = Hundred};
    }

    // A new detail takes its scale from the plot's variables, so this leaves scaleIndex changed
    // for whatever the test does next. The sheet counts from 0.
    lgl_addr Detail(std::string_view name, int sheet, int scale) {
        Vars().plot.scaleIndex = scale;
        return *CreateDetail(*drawing, name, sheet, {.windowCorner = {800, 600}});
    }

    // Names come in the order in which SheetDetails yields the details, which lets the tests check
    // that order too.
    std::vector<std::string> Names(int sheet) {
        std::vector<std::string> names;
        for (const SavedViewRec& detail : SheetDetails(*drawing, sheet)) names.emplace_back(Trim(detail.name.view()));
        return names;
    }
};

TEST_F(Layout, CopiesAddDetailsAndMovesKeepTheirCount) {
    const lgl_addr plan = Detail("Plan", 0, 2);
    EXPECT_THAT(GetErrLineText(), HasSubstr("Plan"));
    Detail("Stair", 0, 3);
    // The count runs over the details of all sheets, not just those of the current one.
    EXPECT_EQ(Vars().plot.detailCount, 2);
    EXPECT_THAT(FindSavedView(*drawing, "Plan"), Eq(std::nullopt)) << "details are left out of the views";
    EXPECT_TRUE(IsSound(*drawing)) << "each detail's view is stored once, in the chain";

    // The result is the number of details transferred. Sheet 0 carries the name "Layout1", since
    // names count from 1.
    EXPECT_EQ(*MoveOrCopySheetDetails(*drawing, 0, 1, Transfer::Copy), 2);
    EXPECT_EQ(Vars().plot.detailCount, 4);
    EXPECT_THAT(Names(1), ElementsAre("Plan", "Stair"));
    EXPECT_THAT(GetErrLineText(), HasSubstr("Copied from \"Layout1\" to \"Layout2\"."));

    MoveOrCopyDetail(*drawing, SheetDetails(*drawing, 1).front().addr, 2, Transfer::Move);
    EXPECT_EQ(Vars().plot.detailCount, 4);
    EXPECT_THAT(Names(1), ElementsAre("Stair"));
    EXPECT_THAT(Names(2), ElementsAre("Plan"));
    // A sheet cannot be its own destination.
    EXPECT_FALSE(MoveOrCopySheetDetails(*drawing, 2, 2, Transfer::Move));

    DeleteSheetDetails(*drawing, 1);
    // Of the four details, sheet 1 loses its Stair and sheet 0 its Plan. That leaves Stair on
    // sheet 0 and Plan on sheet 2, so the count is 2.
    DeleteDetail(*drawing, plan);
    EXPECT_THAT(Names(0), ElementsAre("Stair"));
    EXPECT_EQ(Vars().plot.detailCount, 2);
    EXPECT_TRUE(IsSound(*drawing));
}

TEST_F(Layout, PlacingADetailKeepsItsAnchorAndTakesTheTurnOfThePlot) {
    const lgl_addr plan = Detail("Plan", 0, 2);
    SavedViewRec view = *ReadSavedView(*drawing, plan);
    struct Case {
        Point stored;
        int horizontal, vertical;
    };
    // A code that is none of 0, 1 and 2 leaves the anchor as it was; the others are rounded.
    for (const Case& c : {Case{{7, 1, 1}, 2, 1}, Case{{1.4, 0.4, 1}, 1, 0}, Case{{-0.4, 2.2, 1}, 0, 2}}) {
        PutAttrib(view, PointAttrib("ZK-PLOT_INS", c.stored));
        // The second argument is the anchor to start from: the stored 7 leaves its horizontal 2
        // standing, while 1.4 becomes 1 and -0.4 becomes 0.
        const DetailAnchor anchor = AnchorOf(*ReadSavedView(*drawing, plan), {2, 2});
        EXPECT_EQ(anchor.horizontal, c.horizontal) << c.stored.x;
        EXPECT_EQ(anchor.vertical, c.vertical) << c.stored.y;
    }
    // From the window's lower left corner: left, right or centre along; top, bottom or middle up.
    EXPECT_EQ(AnchorOffset({0, 0}, {40, 30}), (Point{0, 30}));
    EXPECT_EQ(AnchorOffset({1, 1}, {40, 30}), (Point{40, 0}));
    EXPECT_EQ(AnchorOffset({2, 2}, {40, 30}), (Point{20, 15}));

    Vars().plot.rotated = true;
    Vars().plot.rotation = 0.25;
    Vars().plot.rotationCentre = {5, 6};
    // The turn is not among the arguments; PlaceDetail takes it from the plot's variables as they
    // are at this moment.
    PlaceDetail(*drawing, plan, {.origin = {10, 20}, .scaleIndex = 3, .anchor = {1, 0}});
    SavedViewRec placed = *ReadSavedView(*drawing, plan);
    EXPECT_EQ((Point{placed.originX, placed.originY}), (Point{10, 20}));
    EXPECT_EQ(placed.scaleIndex, 3);
    EXPECT_EQ(DetailAngle(placed), 0.25);
    EXPECT_EQ(AnchorOf(placed).horizontal, 1);
    EXPECT_EQ(AnchorOf(placed).vertical, 0);

    Vars().plot.rotated = false;
    PlaceDetail(*drawing, plan, {.origin = {10, 20}, .scaleIndex = 3, .anchor = {1, 0}});
    EXPECT_EQ(DetailAngle(*ReadSavedView(*drawing, plan)), std::nullopt) << "an unturned plot takes the turn away";
}

TEST_F(Layout, KeepsTheAnchorTheTurnAndTheSheetsNames) {
    Vars().plot.rotated = true;
    Vars().plot.rotation = 0.5;
    // An anchor can carry an insertion point in place of the two codes. Creating a detail stores
    // the plot's turn just as placing one does.
    const lgl_addr turned = *CreateDetail(*drawing, "Roof", 255, {.anchor = {.insertion = Point{3, 4}}});
    const SavedViewRec roof = *ReadSavedView(*drawing, turned);
    EXPECT_TRUE(IsDetailOf(roof, 255));
    EXPECT_EQ(AnchorOf(roof).insertion, (Point{3, 4}));
    EXPECT_EQ(DetailAngle(roof), 0.5);

    Vars().plot.rotated = false;
    const SavedViewRec plain = *ReadSavedView(*drawing, *CreateDetail(*drawing, "Plan", 0, {.anchor = {1, 2}}));
    EXPECT_EQ(AnchorOf(plain).horizontal, 1);
    EXPECT_EQ(AnchorOf(plain).vertical, 2);
    EXPECT_EQ(DetailAngle(plain), std::nullopt);

    // A sheet without a name of its own is called after its number plus one.
    EXPECT_EQ(GetSheetName(*drawing, 255), "Layout256");
    SetSheetName(*drawing, 255, "Roofs");
    EXPECT_EQ(GetSheetName(*drawing, 255), "Roofs");
}

// Each edit of the layout is one step: the details, their attributes and layers, their neighbours and the count.
TEST_F(Layout, UndoesAndRedoesEachLayoutEditAsOneStep) {
    TZKUndoBuf& journal = drawing->Journal();
    // The stop point comes after the edit, so whatever the edit did, even in several calls, forms
    // one step.
    const auto step = [&](auto&& edit) {
        edit();
        journal.ForceStopPoint();
    };
    // A picture of the layout to compare: one string of names for each of the first three sheets,
    // then the count.
    const auto layout = [&] {
        std::vector<std::string> shown;
        for (int sheet = 0; sheet < 3; ++sheet) shown.push_back(fmt::format("{}", fmt::join(Names(sheet), " ")));
        shown.push_back(std::to_string(Vars().plot.detailCount));
        return shown;
    };
    journal.PlaceStopPoint();
    step([&] { Detail("Plan", 0, 2); });
    step([&] { Detail("Stair", 0, 3); });
    const auto twoDetails = layout();
    step([&] { std::ignore = MoveOrCopySheetDetails(*drawing, 0, 1, Transfer::Copy); });
    step([&] {
        SavedViewRec stair = SheetDetails(*drawing, 1).back();
        // A third coordinate of -1 marks the first two as an insertion point; with 1, as in the
        // anchor test, they are codes.
        PutAttrib(stair, PointAttrib("ZK-PLOT_INS", {3, 4, -1}));
        ASSERT_TRUE(view_update(stair));
        // The move shares a step with the changed anchor, so a single Undo has to take back both.
        MoveOrCopyDetail(*drawing, SheetDetails(*drawing, 1).front().addr, 2, Transfer::Move);
    });
    step([&] { DeleteDetail(*drawing, SheetDetails(*drawing, 0).front().addr); });
    // Plan and Stair were copied to sheet 1, the copied Plan moved on to sheet 2, and the Plan of
    // sheet 0 was deleted. Three of four details remain.
    const auto edited = layout();
    EXPECT_THAT(edited, ElementsAre("Stair", "Stair", "Plan", "3"));

    // Takes back the deletion, and Plan has to return in front of Stair, not at the end.
    journal.Undo();
    EXPECT_THAT(layout(), ElementsAre("Plan Stair", "Stair", "Plan", "4"));
    journal.Undo();
    EXPECT_THAT(layout(), ElementsAre("Plan Stair", "Plan Stair", "", "4"));
    EXPECT_EQ(AnchorOf(SheetDetails(*drawing, 1).back()).insertion, std::nullopt) << "the anchor went back";
    journal.Undo();
    EXPECT_EQ(layout(), twoDetails);
    // The fourth Undo reaches the creation of Stair, so the loop below needs four redos to arrive
    // at the edited layout again.
    journal.Undo();
    EXPECT_THAT(layout(), ElementsAre("Plan", "", "", "1"));

    for (int redone = 0; redone < 4; ++redone) journal.Redo();
    EXPECT_EQ(layout(), edited);
    EXPECT_EQ(AnchorOf(SheetDetails(*drawing, 1).back()).insertion, (Point{3, 4}));
    // Reading each view by its address has to agree with walking the chain, which would show a
    // link left wrong by undo or redo.
    for (const SavedViewRec& view : SavedViews(*drawing)) {
        EXPECT_EQ(ReadSavedView(*drawing, view.addr)->name, view.name) << "the chain reads whole";
    }
}

TEST_F(Layout, ChoosesASheetScaleByEachRule) {
    Detail("A", 0, 2);
    Detail("B", 0, 3);
    Detail("C", 0, 3);
    // A scale value is 32 over the scale's factor: 1:100 gives 32 / 3200 = 0.01 and 1:50 gives
    // 0.02. Here 1:100 is used twice, so it is both the smallest and the most used.
    EXPECT_DOUBLE_EQ(SheetScaleValue(*drawing, 0, SheetScaleRule::Smallest), 32 / Hundred);
    EXPECT_DOUBLE_EQ(SheetScaleValue(*drawing, 0, SheetScaleRule::Largest), 32 / Fifty);
    EXPECT_DOUBLE_EQ(SheetScaleValue(*drawing, 0, SheetScaleRule::MostUsed), 32 / Hundred);
    // A sheet without details has the value 1, whatever the rule.
    EXPECT_DOUBLE_EQ(SheetScaleValue(*drawing, 1, SheetScaleRule::Smallest), 1);
    EXPECT_DOUBLE_EQ(SheetScaleValue(*drawing, 1, SheetScaleRule::MostUsed), 1);
}

TEST_F(Layout, HintsAtTheDetailUnderTheMouseInLayoutModeOnly) {
    const lgl_addr plan = Detail("Plan", 0, 2);
    SavedViewRec view = *ReadSavedView(*drawing, plan);
    view.originX = 1000;
    view.originY = 1000;
    // The hint is worked out from the stored view, so the new origin has to be written first.
    ASSERT_TRUE(view_update(view));
    PutAttrib(view, TextAttrib("DetailLinked", "Ground floor"));
    Detail("Elsewhere", 1, 3);

    // The mouse is over the detail already, but layout mode is still off.
    EXPECT_EQ(DetailHintAt(*drawing, {1001, 1001}), std::nullopt);
    Vars().plot.layoutMode = true;
    const auto hint = DetailHintAt(*drawing, {1001, 1001});
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->detail, plan);
    EXPECT_EQ(hint->text, "\"Plan\" at 1:50, following the view \"Ground floor\"");
    // The window reaches to the left of the detail's origin, so the origin is not its left edge.
    EXPECT_LT(hint->corners[0].x, 1000);
    EXPECT_EQ(DetailHintAt(*drawing, {999 - 1e6, 0}), std::nullopt);
}

TEST_F(Layout, ASheetsPlotSaysWhichDetailDrewEachMark) {
    // Gives the details something to draw; without marks the set of details below would stay
    // empty.
    AddInkedLine({0, 0}, {10, 0});
    Detail("Plan", 0, 2);
    Detail("Stair", 0, 3);
    Detail("Elsewhere", 1, 3);
    Vars().plot.layoutMode = true;
    const Result<PrintJob> job = RunPlot(AllLayersOn(*drawing), {});
    ASSERT_TRUE(job);
    EXPECT_THAT(job->plot.details, ElementsAre("Plan", "Stair"));
    std::set<int> details;
    // Each command holds an index into the plot's list of details. Finding exactly 0 and 1 shows
    // that both details drew and that no mark belongs to anything else.
    for (const PlotCommand& command : job->plot.commands) details.insert(command.detail);
    EXPECT_THAT(details, ElementsAre(0, 1));
}

// The list of rectangles follows each change to a detail, and an undo, without being asked to.
TEST_F(Layout, TheDetailRectanglesFollowEveryChangeToTheDetails) {
    Vars().plot.layoutMode = true;
    // Asks for the rectangles anew on each call, with no refresh in between, so an outdated list
    // would show.
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const DetailRect& rect : DetailRects(*drawing)) shown.push_back(rect.name);
        return shown;
    };
    TZKUndoBuf& journal = drawing->Journal();
    journal.PlaceStopPoint();
    const lgl_addr plan = Detail("Plan", 0, 2);
    journal.ForceStopPoint();
    EXPECT_THAT(names(), ElementsAre("Plan"));
    const lgl_addr stair = Detail("Stair", 0, 3);
    journal.ForceStopPoint();
    EXPECT_TRUE(RenameDetail(*drawing, stair, "Stairs"));
    // The refused name shares a step with the accepted one and must leave "Stairs" in place.
    EXPECT_FALSE(RenameDetail(*drawing, stair, "  ")) << "a view needs a name";
    journal.ForceStopPoint();
    EXPECT_THAT(names(), ElementsAre("Plan", "Stairs"));
    MoveOrCopyDetail(*drawing, plan, 1, Transfer::Move);
    journal.ForceStopPoint();
    EXPECT_THAT(names(), ElementsAre("Stairs")) << "a detail of another sheet has no rectangle";
    DeleteDetail(*drawing, stair);
    journal.ForceStopPoint();
    EXPECT_THAT(names(), IsEmpty());
    // The undos run backwards through deletion, move and renaming. Once Plan is back beside
    // Stairs, the order of the two is left open.
    journal.Undo();
    EXPECT_THAT(names(), ElementsAre("Stairs"));
    journal.Undo();
    EXPECT_THAT(names(), UnorderedElementsAre("Plan", "Stairs"));
    journal.Undo();
    EXPECT_THAT(names(), UnorderedElementsAre("Plan", "Stair"));
}

// The sheet fills the window by the percentage, on whichever side is the tighter, about the origin.
TEST(SheetView, FitsTheSheetByThePercentageAboutTheOrigin) {
    struct Case {
        Point window, frame;
        int percent;
        double zoom;
    };
    for (const Case& c : {Case{{1000, 500}, {100, 100}, 100, 5}, Case{{1000, 500}, {100, 100}, 50, 2.5},
                          Case{{400, 800}, {200, 100}, 100, 2}, Case{{400, 800}, {200, 100}, 0, 0.02}}) {
        // The tighter side decides: 1000 / 100 = 10 and 500 / 100 = 5 give zoom 5, and 50 percent
        // halves it. A percentage of 0 counts as 1, hence 0.02 instead of 2.
        const SheetFit fit = FitSheet(c.window, c.frame, c.percent);
        EXPECT_DOUBLE_EQ(fit.zoom, c.zoom) << c.percent;
        EXPECT_EQ(fit.sheet.Centre(), Point{});
        EXPECT_EQ(fit.sheet.Size(), c.frame);
        // For the first case this is (-100, -50): half the window, divided by the zoom of 5.
        EXPECT_EQ(fit.origin, Point{} - c.window / c.zoom / 2) << "the window is centred on the origin";
    }
}

// A detail's window lands on the whole sheet, turned about its centre first.
TEST_F(Layout, MapsADetailsWindowOntoTheSheet) {
    const Box window{{100, 100}, {300, 200}};
    const Box sheet{{-10, -5}, {10, 5}};
    // The window of 200 by 100 shrinks to a sheet of 20 by 10, so corner falls on corner without
    // distortion.
    const Matrix square = DetailToSheet(*ReadSavedView(*drawing, Detail("Plan", 0, 2)), window, sheet);
    EXPECT_EQ(xform_2d({100, 100}, square), (Point{-10, -5}));
    EXPECT_EQ(xform_2d({300, 200}, square), (Point{10, 5}));

    // The turn has to be set before the detail is created, because DetailToSheet gets it from the
    // stored view.
    Vars().plot.rotated = true;
    Vars().plot.rotation = Pi / 2;
    Vars().plot.rotationCentre = {200, 150};
    const Matrix turned = DetailToSheet(*ReadSavedView(*drawing, Detail("Turned", 0, 2)), window, sheet);
    // From the centre (200, 150) the point lies at (-50, 100). A quarter turn anticlockwise takes
    // that to (-100, -50), which is the window's corner (100, 100).
    const Point corner = xform_2d({150, 250}, turned);  // turned onto the window's lower left corner
    EXPECT_NEAR(corner.x, -10, 1e-9);
    EXPECT_NEAR(corner.y, -5, 1e-9);
}

TEST(DetailRects, AClickTakesTheNearestCentreAndTheFirstOfEquals) {
    // The first and third boxes are equal, with their centre at (50, 50); the second has its
    // centre at (100, 50).
    const std::vector<DetailRect> rects{
        {.box = {{0, 0}, {100, 100}}, .view = lgl_addr{1, 0}},
        {.box = {{50, 0}, {150, 100}}, .view = lgl_addr{2, 0}},
        {.box = {{0, 0}, {100, 100}}, .view = lgl_addr{3, 0}},
    };
    // The point is in all three boxes, 10 from the second centre and 40 from the others.
    EXPECT_EQ(PickDetailAt(rects, {90, 50}), (lgl_addr{2, 0}));
    EXPECT_EQ(PickDetailAt(rects, {60, 50}), (lgl_addr{1, 0}));
    // Outside the boxes nothing is picked, however near a centre may be.
    EXPECT_EQ(PickDetailAt(rects, {200, 50}), std::nullopt);
}

}  // namespace
}  // namespace zk::test
