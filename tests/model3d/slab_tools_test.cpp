// 3D lines, flat and upright polygons and slabs, rectangles, the 3D arc and the polygon menus, worked as a user would.
#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/model/messages.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/support/model_tool_test.h"
#include "model3d/terrain/messages.h"
#include "model3d/tools/messages.h"
#include "model3d/tools/polygon_menu.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

class SlabTools : public ModelToolTest {
protected:
    // The corners are listed counterclockwise. Clockwise entry takes the indices 0, 3, 2, 1, so
    // both ways start at (0, 0) and differ only in direction.
    void Square(bool clockwise) {
        const Point corners[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        for (int n = 0; n < 4; ++n) Pick(corners[clockwise ? (4 - n) % 4 : n]);
    }

    // Sets up a front view by hand, with the inverse kept in step with the full matrix because the
    // tools convert picks through it. The left factor acts first, so full turns the model and then
    // shifts it 50 along the view's z. A turn and a shift can always be undone, so matinvert has a
    // result to dereference.
    void ParallelView() {
        Vars().view.projection = ProjectionKind::Front;
        ViewMatrices& matrices = CurrentMatrices(*drawing);
        matrices.full = setrotate(-HalfPi, Axis::X) * settran({0, 0, 50});
        matrices.inverse = *matinvert(matrices.full);
    }
};

TEST_F(SlabTools, AFlatPolygonTakesItsHeightAtTheEndAndFacesUpWhicheverWayItWasEntered) {
    Vars().model.firstHeight = 40;
    Begin(StateId::PolyHorizontal);
    Square(true);
    // The key comes after the four corners and still moves the whole polygon from the base at 10
    // to the first height of 40, so the height must be read when the polygon is finished and not
    // at each pick.
    Press(Key::F2);
    Press(Key::ShiftF10);
    Square(false);
    Press(Key::ShiftF10);
    Vars().slabs.flipNormal = true;
    Square(false);
    Press(Key::ShiftF10);
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(3));
    // Entered as (0, 0), (0, 100), (100, 100), (100, 0), the clockwise square is stored in
    // reverse, which makes it counterclockwise from above. The second square already runs that way
    // and keeps its order. With flipNormal set, the same entry is stored in reverse and faces
    // down.
    EXPECT_THAT(Corners(all[0]), ElementsAre(IsPoint({100, 0, 40}), IsPoint({100, 100, 40}), IsPoint({0, 100, 40}),
                                             IsPoint({0, 0, 40})));
    EXPECT_THAT(Corners(all[1]), ElementsAre(IsPoint({0, 0, 40}), IsPoint({100, 0, 40}), IsPoint({100, 100, 40}),
                                             IsPoint({0, 100, 40})));
    EXPECT_THAT(Corners(all[2]), ElementsAre(IsPoint({0, 100, 40}), IsPoint({100, 100, 40}), IsPoint({100, 0, 40}),
                                             IsPoint({0, 0, 40})));
    EXPECT_TRUE(DbIsGroupEnd(*drawing, all[0].addr));
}

TEST_F(SlabTools, OldNormalsKeepTheOrderAsEntered) {
    Prefs().oldPolygonNormals = true;
    Begin(StateId::PolyHorizontal);
    Square(true);
    Press(Key::ShiftF10);
    // Put back before the first ASSERT, because a failing one leaves the test at once and the
    // preference would stay on.
    Prefs().oldPolygonNormals = false;
    ASSERT_THAT(AllEntities(), SizeIs(1));
    // The second corner is enough to tell the order: as entered it is (0, 100), while the reversed
    // list would have (100, 100) there.
    EXPECT_THAT(Corners(AllEntities()[0])[1], IsPoint({0, 100, 10}));
}

TEST_F(SlabTools, ASlabFromBaseToTopRisesToTheTopHeight) {
    Vars().slabs.family = PolyMode::Slabs;
    Begin(StateId::PolyHorizontal);
    Square(false);
    Press(Key::ShiftF10);
    Press(Key::F1);
    Square(false);
    Press(Key::ShiftF10);
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));
    EXPECT_EQ(all[0].kind, EntityKind::Slab);
    // The reference lies straight above the first corner and carries the height of the far face.
    // That is the top height of 100 at first, and after F1 a fixed 384 above the base of 10.
    EXPECT_THAT(all[0].polygon.reference, IsPoint({0, 0, 100}));
    EXPECT_THAT(all[1].polygon.reference, IsPoint({0, 0, 10 + 384}));
}

TEST_F(SlabTools, ThePolygonMenuEnteredAtAStepStartsItsToolAndShowsItselfWhenTheToolEnds) {
    const struct {
        int step;
        Label title;
    } cases[] = {{16, lbl::Contours}, {13, lbl::DropPoints}, {1, lbl::Polygon3dMenu}};
    for (const auto& c : cases) {
        // Static, so that the lambda can name it without a capture. It is filled anew on each
        // pass, before Run reads it.
        static PolygonMenuArgs args;
        args = {.step = c.step};
        Run([] { return Next::Start(StateId::Polygons3d, args); });
        EXPECT_EQ(ShownLabels().titleTag, c.title.number) << c.step;
        // Step 1 is the menu itself, with no tool to leave. The other steps show the title of
        // their tool first, and the menu appears only once that tool has ended.
        if (c.step != 1) Press(Key::ShiftF10);
        EXPECT_EQ(ShownLabels().titleTag, lbl::Polygon3dMenu.number) << c.step;
    }
}

TEST_F(SlabTools, ThreeCornersEndingOnTheFirstMakeATwoCornerPolygon) {
    Begin(StateId::PolyHorizontal);
    Pick({0, 0});
    Pick({100, 0});
    // Clicking the first corner again closes the polygon without Shift F10, and the closing click
    // is not stored as a corner. Two corners remain, which are stored all the same, along with a
    // message.
    Pick({0, 0});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_EQ(AllEntities()[0].polygon.count, 2);
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsg(msg::PolygonOfTwo)));
}

TEST_F(SlabTools, InAParallelViewTheCornersComeThroughTheInverseView) {
    ParallelView();
    Begin(StateId::PolyRectangular);
    Pick({0, 0});
    Pick({100, 200});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    for (const Point corner : Corners(AllEntities()[0])) {
        // The picks lie at z 10 in the view. Undoing the shift gives 10 - 50 = -40, and undoing
        // the quarter turn makes that y = 40 for each corner. The rectangle therefore stands
        // upright in the drawing and must not be marked horizontal.
        EXPECT_THAT(corner.y, DoubleNear(-10 + 50, 1e-9));
    }
    EXPECT_FALSE(AllEntities()[0].polygon.horizontal);
}

TEST_F(SlabTools, AnUprightSlabLiesOnItsSideOfTheBaseLine) {
    Vars().slabs = {.family = PolyMode::Slabs, .thickness = 10, .alignment = SlabAlignment::Centre};
    Begin(StateId::PolyVertical);
    Pick({0, 0});
    Pick({100, 0});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    const TEntityRec slab = AllEntities()[0];
    // Centred on a base line at y 0, a thickness of 10 puts the corners at y -5 and the reference
    // on the other face at y 5. The face itself runs from the base at 10 to the top at 100.
    EXPECT_THAT(Corners(slab), ElementsAre(IsPoint({0, -5, 10}), IsPoint({100, -5, 10}), IsPoint({100, -5, 100}),
                                           IsPoint({0, -5, 100})));
    EXPECT_THAT(slab.polygon.reference, IsPoint({0, 5, 10}));
}

TEST_F(SlabTools, ChainedUprightPolygonsAndLinesFormOneGroupEach) {
    Begin(StateId::PolyVertical);
    Pick({0, 0});
    Pick({100, 0});
    Pick({100, 100});
    Press(Key::ShiftF10);
    Press(Key::ShiftF10);
    Begin(StateId::Line3d);
    Press(Key::F5);
    Pick({0, 0});
    Pick({50, 0});
    Pick({50, 50});
    Press(Key::ShiftF10);
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(4));
    // Entities 0 and 1 are the upright pieces, 2 and 3 the lines. The group end belongs on the
    // last member of a chain, so it is absent from the first piece and from the first line.
    EXPECT_FALSE(DbIsGroupEnd(*drawing, all[0].addr));
    EXPECT_TRUE(DbIsGroupEnd(*drawing, all[1].addr));
    EXPECT_FALSE(DbIsGroupEnd(*drawing, all[2].addr));
    // The second line starts again at the base of 10 and rises to 100, so it does not begin at the
    // height where the first one ended.
    EXPECT_THAT(all[3].line.from, IsPoint({50, 0, 10}));
    EXPECT_THAT(all[3].line.to, IsPoint({50, 50, 100}));
}

TEST_F(SlabTools, A3dArcSitsAtItsHeightAndARadiusOfNothingIsRefused) {
    Vars().model.arcMethod = 4;
    Begin(StateId::Arc3d);
    Press(Key::ShiftF2);
    Pick({100, 100});
    Pick({100, 150});
    Pick({200, 200});
    // Centre and rim fall on the same point, so the radius is 0. The arc is refused, and only the
    // first one is in the store.
    Pick({200, 200});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    const TEntityRec arc = AllEntities()[0];
    // The arc sits at the top height of 100 and not at the base, which follows from the key
    // pressed before the picks.
    EXPECT_THAT(mat_origin(arc.matrix), IsPoint({100, 100, 100}));
    EXPECT_DOUBLE_EQ(arc.arc3d.radius, 50);
    EXPECT_TRUE(arc.arc3d.closed);
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsg(msg::ArcRefused)));
}

TEST_F(SlabTools, TheSlabMenuBuildsSlabs) {
    Begin(StateId::Slab);
    EXPECT_EQ(Vars().slabs.family, PolyMode::Slabs);
    Press(Key::F3);
    Pick({0, 0});
    Pick({50, 50});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_EQ(AllEntities()[0].kind, EntityKind::Slab);
}

}  // namespace
}  // namespace zk::test
