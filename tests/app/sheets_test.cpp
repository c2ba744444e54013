#include <gmock/gmock.h>

#include "base/settings/preferences.h"
#include "base/text/strings.h"
#include "display/output/device_mapping.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "driver/driver.h"
#include "engine/status/coordinates.h"
#include "fileio/document.h"
#include "fileio/documents.h"
#include "geometry/plan/distance.h"
#include "kernel/journal/journal.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/records/drawing.h"
#include "kernel/store/messages.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "plot/layout/detail_rects.h"
#include "plot/layout/sheets.h"
#include "plot/menu/plot_frame.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Metre = 1000 / 25.4;  // inches

std::vector<int> DetailScales(int sheet) {
    std::vector<int> scales;
    for (const SavedViewRec& detail : SheetDetails(CurrentDrawing(), sheet)) scales.push_back(detail.scaleIndex);
    return scales;
}

// From the plot scale, Page Up goes to the next scale of the list.
void NewDetail(Driver& app, int scalesUp, Inches at, std::string_view name) {
    app.Press("New Detail");
    for (int step = 0; step < scalesUp; ++step) app.Key("PgUp");
    app.Pick(at).Type(name);
}

TEST(Sheets, ADetailAtEachScaleIsCopiedMovedAndPlottedOnOnePage) {
    Driver app;
    app.Line({0, 0}, {Metre, 0});
    TDrawingVars& vars = CurrentDrawing().Vars();
    const int fifty = 11;
    const int hundred = 13;
    ASSERT_EQ(ScaleName(vars.lists.scales, fifty), "1:50");
    ASSERT_EQ(ScaleName(vars.lists.scales, hundred), "1:100");
    vars.plot.scaleIndex = 10;

    app.Menu("mPrintSetup").Menu("mPrint").Key("Shift+F5");  // no preview
    app.Key("Shift+F7");
    EXPECT_EQ(app.MenuTitle(), "Layout");
    NewDetail(app, 1, {0, 0}, "Fifty");
    NewDetail(app, 3, {0, 100}, "Hundred");
    EXPECT_THAT(DetailScales(0), ElementsAre(fifty, hundred));
    EXPECT_EQ(vars.plot.detailCount, 2);
    // The sheet lies about the origin at the plot scale, and each detail's line where the sheet has it.
    Drawing& drawing = CurrentDrawing();
    const Point sheet = SheetWindowSize(drawing, vars.plot.scaleIndex);
    const std::vector<DetailRect>& rects = DetailRects(drawing);
    ASSERT_THAT(rects, SizeIs(2));
    const double onSheet = Metre * 32 * ScaleEnlargement(vars.lists.scales, 10);
    EXPECT_NEAR(rects[0].box.Size().x, onSheet / 50, 1e-6);
    EXPECT_NEAR(rects[1].box.Size().x, onSheet / 100, 1e-6);
    EXPECT_NEAR(rects[0].box.min.x, 0, 1e-6) << "the window of the detail at 1:50 is centred on the line's start";
    EXPECT_NEAR(vars.view.originX + drawing.Get<Viewport>().SizeAt(vars.view.zoom).x / 2, 0, 1e-6);
    EXPECT_NEAR(drawing.Get<Viewport>().SizeAt(vars.view.zoom).y, sheet.y, 1e-6) << "the sheet fills the window";
    const Point middle = rects[0].box.Centre() / 32;
    app.Pick({middle.x, middle.y});  // on the detail at 1:50, whose frame then follows the mouse over the drawing
    EXPECT_THAT(app.MessageLine(), HasSubstr("at the detail's scale"));
    const Point window = SheetWindowSize(drawing, fifty);
    EXPECT_NEAR(drawing.Get<Viewport>().SizeAt(vars.view.zoom).y, window.y, 1e-6)
        << "the detail's window fills the screen as the sheet does";
    app.Key("Shift+F10");
    EXPECT_NEAR(drawing.Get<Viewport>().SizeAt(vars.view.zoom).y, sheet.y, 1e-6) << "the sheet is shown again";

    app.Press("Details").Press("Copy Detail").Key("F1").Key("F2");
    EXPECT_THAT(DetailScales(1), ElementsAre(fifty));
    EXPECT_EQ(vars.plot.detailCount, 3);
    app.Key("Shift+F10").Press("Layout").Key("F2");  // the second sheet
    app.Press("Details").Press("Move Detail").Key("F1").Key("F1");
    EXPECT_THAT(DetailScales(1), IsEmpty());
    EXPECT_THAT(DetailScales(0), ElementsAre(fifty, hundred, fifty));
    EXPECT_EQ(vars.plot.detailCount, 3);
    app.Key("Shift+F10").Press("Layout").Key("F1");
    app.Press("Details").Press("Delete Detail").Key("F3");
    EXPECT_EQ(vars.plot.detailCount, 2);
    app.Key("Shift+F10");

    app.Key("Shift+F10").ChooseFile("sheet.pdf").Press("Plot");
    EXPECT_THAT(OutputOf("pdfinfo " + app.PathOf("sheet.pdf").native()), ContainsRegex("Pages: +1\n"));
    // The pen's round ends reach beyond each line by half its width.
    const Box atFifty = PdfPicture(app.PathOf("sheet.pdf"), {{0, 0}, {842, 342}}, 4).Inked();
    const Box atHundred = PdfPicture(app.PathOf("sheet.pdf"), {{0, 342}, {842, 612}}, 4).Inked();
    EXPECT_NEAR(atFifty.Size().x - atFifty.Size().y, 56.69, 0.25);
    EXPECT_NEAR(atHundred.Size().x - atHundred.Size().y, 28.35, 0.25);

    app.Key("Shift+F10").Plot("x.pdf");  // as the script's verb plots
    EXPECT_THAT(OutputOf("pdfinfo " + app.PathOf("x.pdf").native()), ContainsRegex("Pages: +1\n"));
    const Box plottedFifty = PdfPicture(app.PathOf("x.pdf"), {{0, 0}, {842, 342}}, 4).Inked();
    EXPECT_NEAR(plottedFifty.Size().x - plottedFifty.Size().y, 56.69, 0.25);

    // Composed at 1:100, the detail at 1:50 is drawn twice as large as the one at 1:100; again, the layer is emptied.
    const auto composed = [&] {
        std::vector<double> lengths;
        const auto layer = FindLayerByName(drawing, "Layout Layout1");
        if (!layer) return lengths;
        TModeRec mode = mode_init(drawing);
        mode_1lyr(mode, layer->addr);
        for (const TEntityRec& ent : Entities(mode)) {
            lengths.push_back(distance2(xform_pnt({}, ent.matrix), xform_pnt({Metre * 32, 0, 0}, ent.matrix)));
        }
        return lengths;
    };
    for (int again = 0; again < 2; ++again) {
        app.Menu("mPrint").Key("Shift+F7").Press("Compose Sheet").Press("Scale").Press("1:100");
        EXPECT_THAT(composed(), ElementsAre(DoubleNear(Metre * 32 * 2, 1e-6), DoubleNear(Metre * 32, 1e-6)));
        app.Key("Shift+F10").Key("Shift+F10");
    }
}

// On the sheet only the details draw: the drawing's own picture shows neither at once nor after the view is drawn
// again, as a resize draws it.
TEST(Sheets, TheDrawingItselfDoesNotShowThroughTheSheet) {
    Driver app;
    app.Line({0, 0}, {Metre, 0});
    Drawing& drawing = CurrentDrawing();
    app.Menu("mPrintSetup").Menu("mPrint").Key("Shift+F5").Key("Shift+F7");
    NewDetail(app, 0, {Metre / 2, 0}, "Middle");  // the line's middle lies at the sheet's
    const Screen& screen = ScreenOf(drawing);
    const auto inked = [&](Point at) { return screen.Picture().ColourAt(screen.Mapping().PixelAt(at)) != Rgb{}; };
    const Box shown = DetailRects(drawing).front().box;
    ASSERT_LT(shown.max.x, Metre * 32 * 0.9) << "the detail shows the line shorter than the drawing has it";
    const Point beyondTheDetail{(shown.max.x + Metre * 32) / 2, 0};
    EXPECT_TRUE(inked(shown.Centre()));
    EXPECT_FALSE(inked(beyondTheDetail));
    RedrawAll(drawing);
    EXPECT_TRUE(inked(shown.Centre()));
    EXPECT_FALSE(inked(beyondTheDetail));
    app.Key("Shift+F10");
}

TEST(Sheets, ADetailsLayersAreShownAndHiddenByKeyAndByName) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    Drawing& drawing = CurrentDrawing();
    TLayerRec walls = *CreateLayer(drawing);
    ASSERT_TRUE(StoreLayerNameAt(drawing, walls.addr, "Walls"));
    walls = GetLayerChecked(drawing, walls.addr);
    walls.on = false;
    DbPutLayer(walls);
    const lgl_addr first = LyrFirstAddr(drawing);
    app.Menu("mPrint").Key("Shift+F7");
    NewDetail(app, 0, {0, 0}, "Plan");
    const auto listed = [&](lgl_addr layer) { return ViewHasLayer(SheetDetails(drawing, 0).front(), layer); };
    ASSERT_EQ(listed(walls.addr), Listed::No);

    app.Press("Details").Press("Detail Layers").Key("F1");
    EXPECT_EQ(app.MenuTitle(), "Detail Layers");
    EXPECT_EQ(app.Caption(2), "Walls");
    app.Key("F2");
    EXPECT_EQ(listed(walls.addr), Listed::Yes);
    app.Type("walls");
    EXPECT_EQ(listed(walls.addr), Listed::No) << "a typed name ignores case";
    app.Type("Roof");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("No layer has that name."));
    EXPECT_NE(listed(first), Listed::No);
    app.Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "Details");
}

// A sheet whose detail hides a layer is looked at and plotted without a step or a change to save: each showed the
// detail's layers and put the drawing's back, which counted as an edit, so that Undo offered to take back the plot
// and the close of a drawing that was only plotted asked whether to save it.
TEST(Sheets, LookingAtAndPlottingASheetChangesNothing) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    Drawing& drawing = CurrentDrawing();
    ASSERT_TRUE(StoreLayerNameAt(drawing, CreateLayer(drawing)->addr, "Roof"));
    app.Menu("mPrintSetup").Menu("mPrint").Key("Shift+F7");
    NewDetail(app, 0, {0, 0}, "Plan");
    app.Press("Details").Press("Detail Layers").Key("F1").Type("Roof");
    ASSERT_EQ(ViewHasLayer(SheetDetails(drawing, 0).front(), FindLayerByName(drawing, "Roof")->addr), Listed::No);
    app.Key("Shift+F10").Key("Shift+F10").Key("Shift+F10");
    const UndoItem undo = drawing.Journal().GetUndoItem();
    app.ChooseFile("sheet.pdf").Press("Plot").Key("Shift+F10");
    EXPECT_EQ(drawing.Journal().GetUndoItem(), undo) << drawing.Journal().GetUndoItem().caption;
    app.Save();

    app.Menu("mPrint").Key("Shift+F7").Key("Shift+F10");
    app.ChooseFile("again.pdf").Press("Plot").Key("Shift+F10");
    EXPECT_EQ(drawing.Journal().GetUndoItem(), undo) << drawing.Journal().GetUndoItem().caption;
    EXPECT_FALSE(DocumentOf(drawing).HasUnsavedChanges());
    app.Close();
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
}

// A saved view chosen for a new detail is made current, with its layers, only until the detail is made: the drawing
// window was left in it, and with its layers, after the plotter.
TEST(Sheets, ASavedViewChosenForADetailGivesTheDrawingItsOwnViewBack) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    Drawing& drawing = CurrentDrawing();
    const lgl_addr roof = CreateLayer(drawing)->addr;
    ASSERT_TRUE(StoreLayerNameAt(drawing, roof, "Roof"));
    app.Menu("mViewIsometric");
    SavedViewRec elsewhere = view_getcurr(drawing);
    app.Menu("mViewOrtho");
    elsewhere.name = "Elsewhere";
    elsewhere.curLayer = roof;
    ASSERT_TRUE(ViewAddLayer(elsewhere, roof));
    ASSERT_TRUE(NewSavedView(elsewhere, drawing.Vars().views.saved, WithLayers::No));
    const SavedViewRec before = view_getcurr(drawing);
    ASSERT_NE(before.kind, elsewhere.kind);
    const LayerChoice layersBefore = CurrentLayerChoice(drawing);
    ASSERT_THAT(layersBefore.on, SizeIs(2));

    app.Menu("mPrint").Key("Shift+F7").Key("Shift+F7").Press("Elsewhere").Pick({0, 0}).Type("Roof plan");
    ASSERT_THAT(SheetDetails(drawing, 0), SizeIs(1));
    EXPECT_EQ(ViewLayers(SheetDetails(drawing, 0).front()), std::vector{roof}) << "the detail shows the view's layers";
    app.Key("Shift+F10").Key("Shift+F10").Key("Shift+F10");

    EXPECT_EQ(view_getcurr(drawing).kind, before.kind);
    EXPECT_TRUE(view_getcurr(drawing).entityMatrix == before.entityMatrix) << "the plan is seen from above again";
    EXPECT_NEAR(view_getcurr(drawing).originX, before.originX, 1e-6);
    EXPECT_EQ(CurrentLayerChoice(drawing).on, layersBefore.on);
    EXPECT_EQ(CurrentLayerChoice(drawing).current, layersBefore.current);
}

TEST(Sheets, TheArrowKeysChooseWhatOfTheFrameTheCursorHoldsAndS2TurnsIt) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    Drawing& drawing = CurrentDrawing();
    app.Menu("mPrint").Key("Shift+F7").Press("New Detail");
    app.Key("Left").Key("Up");  // the top left corner
    app.Pick({0, 0}).Type("Corner");
    const SavedViewRec corner = SheetDetails(drawing, 0).front();
    const Point size = SheetWindowSize(drawing, corner.scaleIndex);
    EXPECT_NEAR(corner.originX, 0, 1e-6);
    EXPECT_NEAR(corner.originY, -size.y, 1e-6);
    EXPECT_EQ(AnchorOf(corner).horizontal, 0);
    EXPECT_EQ(AnchorOf(corner).vertical, 0);

    app.Key("F1");                                          // the frame follows again, held where it was
    app.Key("Right").Key("Right").Key("Down").Key("Down");  // over the middle to the bottom right corner
    app.Press("Rotate Plot").Type("30");
    app.Pick({0, 0});
    const SavedViewRec moved = SheetDetails(drawing, 0).front();
    EXPECT_NEAR(moved.originX, -size.x, 1e-6);
    EXPECT_NEAR(moved.originY, 0, 1e-6);
    ASSERT_TRUE(DetailAngle(moved));
    EXPECT_NEAR(*DetailAngle(moved), 30 * Pi / 180, 1e-9);
    EXPECT_FALSE(drawing.Vars().plot.rotated) << "the drawing's own turn comes back";

    app.Key("F1");  // the detail's turn while it is edited
    EXPECT_TRUE(drawing.Vars().plot.rotated);
    EXPECT_NEAR(drawing.Vars().plot.rotation, 30 * Pi / 180, 1e-9);
    app.Key("Shift+F10");
    EXPECT_FALSE(drawing.Vars().plot.rotated);
}

// On sheets the plot turns by an angle alone and settings load without a frame to place, and Move Frame goes back to
// plotting what the frame holds.
TEST(Sheets, RotatePlotAndLoadSettingsOnSheetsPlaceNoFrameAndMoveFrameLeavesTheSheets) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    PlotVars& plot = CurrentDrawing().Vars().plot;
    plot.rotationCentre = {7, 8};
    app.Menu("mPrint").Key("Shift+F7").Key("Shift+F10");  // the layout page, then the plotter's own
    ASSERT_TRUE(plot.layoutMode);
    ASSERT_EQ(app.MenuTitle(), "Plot");

    app.Press("Rotate Plot").Type("30");
    EXPECT_TRUE(plot.rotated);
    EXPECT_NEAR(plot.rotation, 30 * Pi / 180, 1e-9);
    EXPECT_EQ(plot.rotationCentre, Point(7, 8)) << "no centre is asked for";
    EXPECT_EQ(app.MenuTitle(), "Plot");
    app.Press("Rotate Plot");
    EXPECT_FALSE(plot.rotated);
    EXPECT_EQ(app.MenuTitle(), "Plot");
    app.ChooseFile(app.PathOf("sheet.DPS")).Press("Save Settings");
    app.ChooseFile(app.PathOf("sheet.DPS")).Press("Load Settings");
    EXPECT_EQ(app.MenuTitle(), "Plot") << "no frame is placed over the sheets";

    app.Press("Move Frame");
    EXPECT_FALSE(plot.layoutMode) << "the frame placed is what a plot then prints";
    app.Pick({0, 0}).Key("Shift+F10");
}

TEST(Sheets, ANameThatNoViewMayHaveIsExplainedAndAnotherAskedForTheFramePlaced) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    Drawing& drawing = CurrentDrawing();
    app.Menu("mPrint").Key("Shift+F7").Press("New Detail");
    app.Pick({0, 0}).Type("Plan at 1/50");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("cannot hold any of"));
    EXPECT_EQ(app.MessageLine(), "Name of the detail:");
    EXPECT_THAT(SheetDetails(drawing, 0), IsEmpty());

    app.Type("Plan at 1:50");
    EXPECT_THAT(SheetDetails(drawing, 0), IsEmpty());
    app.Type("Plan at 1-50");
    ASSERT_THAT(SheetDetails(drawing, 0), SizeIs(1));
    const SavedViewRec plan = SheetDetails(drawing, 0).front();
    EXPECT_EQ(Trim(plan.name.view()), "Plan at 1-50");
    const Point size = SheetWindowSize(drawing, plan.scaleIndex);
    EXPECT_NEAR(plan.originX, -size.x / 2, 1e-6) << "the detail lies where its frame was placed";
    EXPECT_NEAR(plan.originY, -size.y / 2, 1e-6);
}

// Either way of giving the sheet's scale composes once, says so, and goes back to the layout page.
TEST(Sheets, ComposingASheetAtTheScaleOfADetailSaysSoAndGoesBackToTheLayout) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    app.Menu("mPrint").Key("Shift+F7");
    NewDetail(app, 0, {0, 0}, "Plan");
    const std::string layout = app.MenuTitle();
    app.Press("Compose Sheet").Press("Plan");
    EXPECT_EQ(app.ErrorLine(), "Sheets composed into layers: 1");
    EXPECT_EQ(app.MenuTitle(), layout);
    const auto layer = FindLayerByName(CurrentDrawing(), "Layout Layout1");
    ASSERT_TRUE(layer);
    TModeRec mode = mode_init(CurrentDrawing());
    mode_1lyr(mode, layer->addr);
    EXPECT_EQ(std::ranges::distance(Entities(mode)), 1);

    app.Press("Layout").Press("Compose All").Press("Smallest Scale");
    EXPECT_EQ(app.ErrorLine(), "Sheets composed into layers: 1");
}

// A detail whose copy finds no room leaves nothing of the composition behind, so that the drawing has its room again.
TEST(Sheets, ComposingASheetThatFindsNoRoomSaysSoAndTakesItselfBack) {
    Driver app;
    for (int line = 0; line < 400; ++line) app.Line({0, line * 1.0}, {100, line * 1.0});
    app.Menu("mPrint").Key("Shift+F7");
    NewDetail(app, 0, {0, 0}, "Plan");
    FillStore(100);
    app.Press("Compose Sheet").Press("Plan");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::DrawingFull));
    EXPECT_FALSE(FindLayerByName(CurrentDrawing(), "Layout Layout1"));
    app.Key("Shift+F10").Key("Shift+F10");
    app.Line({0, -10}, {100, -10});
    EXPECT_THAT(app.Entities(), SizeIs(401)) << "a line still finds room";
}

// The sheets page shows what moving or copying a sheet's details did, rather than the sheet's name over it.
TEST(Sheets, MovingTheDetailsOfASheetSaysWhereTheyWent) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    app.Menu("mPrint").Key("Shift+F7");
    NewDetail(app, 0, {0, 0}, "Plan");
    app.Press("Layout").Press("Move Details").Press("Layout1").Press("Layout3");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("Moved from \"Layout1\" to \"Layout3\"."));
    EXPECT_THAT(SheetDetails(CurrentDrawing(), 2), SizeIs(1));
    app.Press("Copy Details").Press("Layout3").Press("Layout2");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("Copied from \"Layout3\" to \"Layout2\"."));
}

TEST(Sheets, AnInsertionPointHoldsTheFrameByThatPointOfTheDrawing) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    Drawing& drawing = CurrentDrawing();
    app.Menu("mPrint").Key("Shift+F7").Press("New Detail");
    app.Press("Insertion Point");
    EXPECT_THAT(app.MessageLine(), HasSubstr("by which the frame is to be held"));
    app.Pick({10, 10});
    app.Pick({50, 50}).Type("Held");
    const SavedViewRec held = SheetDetails(drawing, 0).front();
    const Point size = SheetWindowSize(drawing, held.scaleIndex);
    const Point at = Inches{50, 50}.InUnits() - (Inches{10, 10}.InUnits() + size / 2);
    EXPECT_NEAR(held.originX, at.x, 1e-6);
    EXPECT_NEAR(held.originY, at.y, 1e-6);
    ASSERT_TRUE(AnchorOf(held).insertion);
    EXPECT_EQ(*AnchorOf(held).insertion, Inches({10, 10}).InUnits());

    app.Key("F1").Press("Insertion Point");  // off again: held by the anchor, which is the middle
    app.Pick({0, 0});
    EXPECT_FALSE(AnchorOf(SheetDetails(drawing, 0).front()).insertion);
    EXPECT_NEAR(SheetDetails(drawing, 0).front().originX, -size.x / 2, 1e-6);
}

// F1 sizes the frame once to the drawing's extents, F2 for good; Shift+F5 lets the drawing follow the cursor under
// a frame that stays, so that the point under the frame is where the cursor went from it, the other way.
TEST(Sheets, TheFrameTakesTheExtentsOrStaysWhileTheDrawingFollowsTheCursor) {
    Driver app;
    app.Line({0, 0}, {100, 0}).Line({100, 0}, {100, 50});
    Drawing& drawing = CurrentDrawing();
    PlotVars& plot = drawing.Vars().plot;
    app.Menu("mPrint").Key("Shift+F7").Press("New Detail");
    EXPECT_EQ(app.Caption(1), "Measure Again");
    app.Key("F1").Pick({0, 0}).Type("Extents");
    const SavedViewRec extents = SheetDetails(drawing, 0).back();
    EXPECT_NEAR(extents.originX, -50 * 32, 1e-6) << "held by the middle of a frame as large as the extents";
    EXPECT_NEAR(extents.originY, -25 * 32, 1e-6);

    app.Press("New Detail").Press("Extents Frame");
    EXPECT_TRUE(plot.frameFromExtents);
    EXPECT_EQ(app.Caption(1), "") << "the frame has the extents already";
    EXPECT_THAT(app.ErrorLine(), HasSubstr("size of the drawing's extents"));
    app.Press("Extents Frame");
    EXPECT_FALSE(plot.frameFromExtents);
    EXPECT_EQ(app.Caption(1), "Measure Again");

    app.Press("Drag Frame");
    EXPECT_TRUE(plot.dragEntities);
    EXPECT_THAT(app.ErrorLine(), HasSubstr("The drawing follows the cursor under the frame"));
    const Point still = AtZ(CurrentView(drawing).window.Centre(), 0);
    app.Move({10, 5});
    app.Pick({10, 5}).Type("Dragged");
    const SavedViewRec dragged = SheetDetails(drawing, 0).back();
    const Point size = SheetWindowSize(drawing, dragged.scaleIndex);
    const Point expected = still * 2 - Inches{10, 5}.InUnits() - size / 2;
    EXPECT_NEAR(dragged.originX, expected.x, 1e-6);
    EXPECT_NEAR(dragged.originY, expected.y, 1e-6);
    app.Press("New Detail").Press("Drag Frame");
    EXPECT_FALSE(plot.dragEntities);
    app.Key("Shift+F10");
    EXPECT_EQ(plot.detailCount, 2) << "leaving the frame makes no detail";
}

// The keys of the frame that set how it is shown and measured, and the scale that Page Down and Page Up step through.
TEST(Sheets, TheFramesOwnKeysSetItsPanesExtentsAndScale) {
    Driver app;
    app.Line({0, 0}, {100, 0});
    PlotVars& plot = CurrentDrawing().Vars().plot;
    plot.columns = 2;
    app.Menu("mPrint").Key("Shift+F7").Press("New Detail");
    app.Press("Snap to Panes");
    EXPECT_TRUE(TheFrameOptions().paneSnap);
    app.Press("Pane Crosses");
    EXPECT_EQ(TheFrameOptions().paneMarks, PaneMarks::Crosses);
    app.Press("Pane Lines").Press("All Extents");
    EXPECT_EQ(TheFrameOptions().paneMarks, PaneMarks::Lines);
    EXPECT_FALSE(ClipSwitch(ClipSetting::Extents));
    app.Press("Clip Extents");
    EXPECT_TRUE(ClipSwitch(ClipSetting::Extents));
    app.Press("Snap to Panes");
    const int scale = plot.scaleIndex;
    app.Key("PgDown").Key("PgDown").Key("PgUp");
    // Beside the prompt, which would cover it on the message line.
    const ScaleList& scales = CurrentDrawing().Vars().lists.scales;
    EXPECT_EQ(ShownCoordinates().Get().text,
              "Scale " + std::string(TrimRight(scales.entries[static_cast<std::size_t>(scale - 2)].name)));
    app.Pick({0, 0}).Type("Lower");
    EXPECT_EQ(SheetDetails(CurrentDrawing(), 0).front().scaleIndex, scale - 1);
    EXPECT_EQ(ShownCoordinates().Get().text, "");  // the frame's scale goes with the frame

    app.Key("F1").Key("PgUp").Key("Shift+F10");  // leaving an edited detail keeps the scale chosen
    EXPECT_EQ(SheetDetails(CurrentDrawing(), 0).front().scaleIndex, scale);
    EXPECT_EQ(app.MenuTitle(), "Layout");
    TheFrameOptions() = {};
}

TEST(Sheets, ThePlotOptionsDivideTheSheetAndSayHowItIsMeasuredAndShown) {
    Driver app;
    PlotVars& plot = CurrentDrawing().Vars().plot;
    app.Menu("mPrint").Key("Shift+F7").Press("Plot Options");
    EXPECT_EQ(app.MenuTitle(), "Plot Options");
    EXPECT_EQ(app.Caption(6), "") << "no marks to choose while the sheet is undivided";
    app.Key("F1").Type("3").Type("2");
    EXPECT_EQ(plot.columns, 3);
    EXPECT_EQ(plot.rows, 2);
    app.Press("Pane Crosses");
    EXPECT_EQ(TheFrameOptions().paneMarks, PaneMarks::Crosses);
    EXPECT_EQ(OutlineOf(CurrentDrawing(), {10, 10}).marks, PaneMarks::Crosses);
    app.Press("Pane Lines").Press("Extents Frame").Press("Extents Only").Press("Snap to Panes");
    EXPECT_EQ(TheFrameOptions().paneMarks, PaneMarks::Lines);
    EXPECT_TRUE(plot.frameFromExtents);
    EXPECT_TRUE(TheFrameOptions().paneSnap);
    EXPECT_TRUE(plot.extentsOnly);

    app.Press("All Extents");
    EXPECT_FALSE(ClipSwitch(ClipSetting::Extents));
    EXPECT_THAT(app.ErrorLine(), HasSubstr("over the whole drawing"));
    app.Press("Clip Extents");
    EXPECT_TRUE(ClipSwitch(ClipSetting::Extents));

    const auto shownHeight = [] {
        Drawing& drawing = CurrentDrawing();
        return drawing.Get<Viewport>().SizeAt(drawing.Vars().view.zoom).y;
    };
    const double filled = shownHeight();
    app.Press("Sheet Fill").Type("50");
    EXPECT_EQ(MultiLayoutPercentage(), 50);
    EXPECT_NEAR(shownHeight(), 2 * filled, 1e-6) << "the sheet fills half the window's height";
    app.Press("Sheet Fill").Type("0");
    EXPECT_EQ(MultiLayoutPercentage(), 50) << "a percentage below 1 changes nothing";
    app.Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "Layout") << "back at the sheets";
    TheFrameOptions() = {};
}

}  // namespace
}  // namespace zk::test
