/*
 * Checks the drawing's current view: how it is set from a view record, switched between
 * projections, clipped, stepped back through and kept over a save. A test fills the fixture's
 * record with one of the view_calc functions, makes it current with view_setcurr and then asks
 * Seen where a point of the drawing lands in the picture. The record alone changes nothing on show
 * until view_setcurr is called. The last tests fit an area to the listed scales and turn paper
 * sizes into drawing sizes.
 */
#include "kernel/model/views/current_view.h"

#include "base/text/lines.h"
#include "geometry/matrix.h"
#include "geometry/space/transforms.h"

#include "kernel/model/layers/layers.h"
#include "kernel/model/lists/preset_lists.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/texts/plot_sized.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/projections.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using enum ProjectionKind;
using testing::Optional;

class CurrentViewTest : public DrawingTest {
protected:
    CurrentViewTest() {
        drawing->Get<Viewport>() = {200, 100};
        // The listed scales come to 2, 1 and 0.5 pixels a unit, so the viewport of 200 by 100
        // pixels shows 100 by 50 units at the first, 200 by 100 at the second and 400 by 200 at
        // the third.
        for (const double zoom : {2.0, 1.0, 0.5}) EXPECT_TRUE(AddScale(drawing, "", zoom / 3));
    }

    // Takes the point through a pipe made afresh from the current view; the result is empty where
    // the point is cut away or lies behind the eye. The depth is set to 0 so that the tests
    // compare the place in the picture alone.
    std::optional<Point> Seen(Point p) {
        const DrawPipe pipe = pipe_init(drawing);
        const std::optional<Point> seen = pipe_xformpnt(pipe, p, pipe.view.matrices.entity);
        return seen ? std::optional(AtZ(*seen, 0)) : seen;
    }

    SavedViewRec view = view_init();
};

TEST_F(CurrentViewTest, MapsPixelsBothWaysOnAStretchedScreen) {
    drawing->Get<Viewport>().aspect = 2;
    view_calcorth(view, {100, 100}, 1);
    view_setcurr(view, Redraw::No);
    const View current = CurrentView(drawing);
    // At 2 pixels a unit, 200 pixels show 100 units across. The aspect of 2 makes it 4 pixels a
    // unit upwards, so 100 pixels show 25.
    EXPECT_THAT(current.window, IsBox({50, 87.5}, {150, 112.5}));
    EXPECT_THAT(current.drw_to_scr({100, 100}), IsPoint({100, 50}));
    EXPECT_THAT(current.scr_to_drw({100, 50}), IsPoint({100, 100}));
}

TEST_F(CurrentViewTest, SideViewsTurnAboutTheCentreOfTheParallelView) {
    view_calcpara(view, {10, 10, 0}, 1, 1, 1);
    view_setcurr(view, Redraw::No);
    // The point lies 1 in x, 2 in y and 3 in z from the centre (10, 10, 0). Front and back show x
    // as 10 + 1 and 10 - 1, right and left show y as 10 + 2 and 10 - 2, and the height gives 10 +
    // 3 = 13 in each.
    const std::pair<ProjectionKind, double> cases[] = {{Front, 11}, {Back, 9}, {Right, 12}, {Left, 8}};
    for (const auto& [side, x] : cases) {
        ChangeViewMode(drawing, side);
        EXPECT_THAT(Seen({11, 12, 3}), Optional(IsPoint({x, 13})));
    }
}

TEST_F(CurrentViewTest, EachProjectionComesBackAsItWasLeftEvenAfterASave) {
    Vars().view.originX = 77;
    view_calcpara(view, {}, 0, 0, 1);  // from the east
    view_setcurr(view, Redraw::No);
    ChangeViewMode(drawing, Plan);
    EXPECT_EQ(Vars().view.originX, 77);

    ChangeViewMode(drawing, Parallel);
    Reopen();
    EXPECT_THAT(Seen({1, 2, 3}), Optional(IsPoint({2, 3})));
}

TEST_F(CurrentViewTest, IsometricOnlyEverLeavesADistortedView) {
    ChangeViewMode(drawing, Isometric);
    view.kind = Isometric;
    view_setcurr(view, Redraw::No);
    EXPECT_EQ(Vars().view.projection, Plan);

    // From a perspective, Isometric goes back to the last undistorted projection, here Left.
    for (const ProjectionKind kind : {Left, Perspective, Isometric}) ChangeViewMode(drawing, kind);
    EXPECT_EQ(Vars().view.projection, Left);
}

// As a macro's view record of zeros: a plan whose matrix flattened everything to one point left the extents nothing to
// frame, and each zoom to them drew the drawing's far parts, patterns and all, around the origin.
TEST_F(CurrentViewTest, AViewWhoseMatrixFlattensTheDrawingKeepsTheMatricesShown) {
    view_calcpara(view, {10, 10, 0}, 1, 1, 1);
    for (const ProjectionKind kind : {Parallel, Plan}) {
        if (kind == Parallel) view_setcurr(view, Redraw::No);
        ChangeViewMode(drawing, kind);
        // Must be read after the change of mode and before the zeros are set, since it is what
        // they have to leave in place.
        const Matrix shown = CurrentMatrices(drawing).full;
        SavedViewRec zeros = view_init();
        zeros.kind = kind;
        zeros.entityMatrix = zeros.clipViewMatrix = zeros.fullMatrix = zeros.invMatrix = matfill(0);
        view_setcurr(zeros, Redraw::No);
        EXPECT_EQ(Vars().view.projection, kind);
        EXPECT_EQ(CurrentMatrices(drawing).full, shown) << static_cast<int>(kind);
    }
    Reopen();
    EXPECT_TRUE(matinvert(CurrentMatrices(drawing).full).has_value());
}

TEST_F(CurrentViewTest, TheClipCubeCutsInTheDrawingAndLeavesTheProjection) {
    view_calcpara(view, {}, 0, 0, 1);
    view_setcurr(view, Redraw::No);
    SetClipCube(drawing, {true, true, {{0, 0, 0}, {5, 5, 5}}});
    // A z of 30 is outside the cube but is still seen with the second flag set. The next point is
    // cut for its x of 6, which is depth in this view from the east: the cube is measured in the
    // drawing, not in the picture.
    EXPECT_THAT(Seen({1, 2, 30}), Optional(IsPoint({2, 30})));
    EXPECT_FALSE(Seen({6, 2, 3}));

    SetClipCube(drawing, {});
    EXPECT_THAT(Seen({6, 2, 3}), Optional(IsPoint({2, 3})));
}

TEST_F(CurrentViewTest, TheAnglesReportedAreTheViewsOwnWithTheClipCubeOnOrOff) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        SetClipCube(drawing, {on, false, {{0, 0, 0}, {5, 5, 5}}});
        // Fetched again in each pass, after the cube is set, so that the record starts from the
        // current view with the cube in that state.
        view = view_getcurr(drawing);
        view.kind = Parallel;
        SetViewMatrix(view,
                      catrot_about(setrot_about({}, Axis::Z, Pi / 4), {}, Axis::X, -std::asin(std::sqrt(2.0 / 3))));
        view_setcurr(view, Redraw::No);
        EXPECT_EQ(GetErrLineText(), "Turned 30.00 degrees in plan, tilted 45.00 about x and 35.26 about y.");
    }
}

TEST_F(CurrentViewTest, ThePreviousViewBringsItsLayersAndLeavesNothingInTheStore) {
    view.name = "One layer";
    view.originX = 500;
    ASSERT_TRUE(AddSavedView(view, Vars().views.saved, WithLayers::Yes));
    // Added after the view was saved, so it is not in the view's layer list and goes off when that
    // view is shown.
    const lgl_addr later = AddLayer();
    ASSERT_TRUE(GotoViewNumber(drawing, 1));
    PreviousViewBack(drawing);
    EXPECT_FALSE(LayerIsOn(later));

    // The first call returns to the view before GotoViewNumber; the second finds nothing earlier
    // and must stay there, not swap back.
    PreviousViewShow(drawing);
    PreviousViewShow(drawing);
    EXPECT_TRUE(LayerIsOn(later));
    EXPECT_EQ(Vars().view.originX, 0);

    PreviousViewBack(drawing);
    EXPECT_EQ(Vars().view.originX, 500);
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(CurrentViewTest, APerspectiveFillsTheWindowWithItsFieldOfView) {
    const Sight sight{.eye = {0, 0, 10}, .target = {500, 0, 10}, .windowCentre = {3, 4}, .zoomIndex = 1};
    EXPECT_FALSE(view_calcpers(view, {.eye = {0, 0, 9}}, HalfPi));
    // Half of the 100 units shown is 50, and half the field of view is 45 degrees, so the picture
    // plane lies 50 / tan 45 = 50 in front of the eye. The call above fails because its eye is
    // straight over its target.
    EXPECT_THAT(view_calcpers(view, sight, HalfPi), Optional(IsPoint({50, 0, 10})));
    view_setcurr(view, Redraw::No);
    EXPECT_EQ(Vars().perspective.eye, sight.eye);
    // At a depth of 400 the point is 400 to the right and 200 up; times 50 / 400 that is (50, 25),
    // and the window centre (3, 4) makes it (53, 29).
    EXPECT_THAT(Seen({400, -400, 210}), Optional(IsPoint({53, 29})));
    EXPECT_FALSE(Seen({-100, 0, 10}));

    view_calcpers_tilt(view, sight, -HalfPi);
    view_setcurr(view, Redraw::No);
    // Here sizes are true at the target's distance of 500: 10 to the left at a depth of 250
    // becomes -20, and -20 + 3 = -17.
    EXPECT_THAT(Seen({250, 10, 10}), Optional(IsPoint({-17, 4})));
}

TEST_F(CurrentViewTest, APlanObliqueRaisesHeightsStraightUp) {
    view_calcoblq(view, {}, 0, {ObliqueType::Plan, HalfPi, 0.5}, 1);
    view_setcurr(view, Redraw::No);
    // The plan is turned a quarter, which takes (1, 0) to (0, 1), and the height adds 4 * 0.5 = 2
    // upwards.
    EXPECT_THAT(Seen({1, 0, 4}), Optional(IsPoint({0, 3})));
}

TEST_F(CurrentViewTest, FittingTakesTheLargestScaleThatShowsAll) {
    EXPECT_EQ(zoom_fit(drawing, {}, {150, 10})->zoomIndex, 2);
    EXPECT_EQ(zoom_fit(drawing, {10, 40}, {})->zoomIndex, 1);
    // No listed scale shows this much, so the smallest one is given. An area without height, as in
    // the next line, gives no fit.
    EXPECT_EQ(zoom_fit(drawing, {}, {1, 1e6})->zoomIndex, 3);
    EXPECT_FALSE(zoom_fit(drawing, {}, {100, 0}));
}

TEST_F(CurrentViewTest, PaperSizesFollowAListedScaleEvenInAFreeZoom) {
    Vars().plot.scaleIndex = 2;
    // The plot scale of 1/3 makes 4 on paper 12 in the drawing, whatever the zoom. A text sized by
    // the view goes by a listed scale near the free zoom: 0.6 is taken as 0.5 pixels a unit, a
    // scale of 1/6, and 4 * 6 = 24.
    Vars().view.zoom = 0.6;
    EXPECT_DOUBLE_EQ(ScaleByDrawingScale(drawing, 4), 12);
    EXPECT_DOUBLE_EQ(ToPaperSize(drawing, 12), 4);

    TEntityRec text = AddText("A");
    text.text.size = 4;
    text.plotSized = true;
    EXPECT_TRUE(ApplyPlotScaleToEnt(drawing, text, ScaleOf::View));
    EXPECT_FALSE(ApplyPlotScaleToEnt(drawing, text, ScaleOf::View));
    EXPECT_DOUBLE_EQ(text.text.size, 24);
}

}  // namespace
}  // namespace zk::test
