// Surfaces of revolution from drawn and clicked profiles, and markers dropped onto 3D polygons.
#include "base/text/lines.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_point.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/support/model_tool_test.h"
#include "model3d/tools/messages.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

class RevolutionTools : public ModelToolTest {
protected:
    // Returns the points as stored, without applying the surface's matrix, so the expected values
    // below are relative to the axis.
    std::vector<Point> Profile(const TEntityRec& surface) const {
        std::vector<Point> points;
        for (const TPolyvertRec& vertex : Vertices(surface)) points.push_back(vertex.point);
        return points;
    }
};

// The first two clicks are the profile, Shift+F10 ends it, and the next two are the axis. The
// profile stands at x 150 and the axis at x 100, so the stored x is 50; y is measured along the
// axis from its first point, giving 0 and 100.
TEST_F(RevolutionTools, ADrawnProfileTurnsAboutItsAxisInTheSurfacesOwnCoordinates) {
    Vars().surfaces.profile = RevProfile::Open;
    Begin(StateId::RevolvedSurface);
    Pick({150, 100});
    Pick({150, 200});
    Press(Key::ShiftF10);
    Pick({100, 100});
    Pick({100, 300});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    const TEntityRec surface = AllEntities()[0];
    EXPECT_EQ(surface.kind, EntityKind::RevSurface);
    EXPECT_THAT(Profile(surface), ElementsAre(IsPoint({50, 0, 0}), IsPoint({50, 100, 0})));
    EXPECT_THAT(mat_origin(surface.matrix), IsPoint({100, 100, 10}));
    EXPECT_FALSE(surface.reversed);
}

TEST_F(RevolutionTools, AnAxisStraightDownIsTurnedRoundAndMarked) {
    Vars().surfaces.profile = RevProfile::Open;
    Begin(StateId::RevolvedSurface);
    Pick({150, 100});
    Pick({150, 200});
    Press(Key::ShiftF10);
    // The same axis as in the test before, clicked from the top down.
    Pick({100, 300});
    Pick({100, 100});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_TRUE(AllEntities()[0].reversed);
}

TEST_F(RevolutionTools, ShiftF8LeavesAtTheProfileWithOrWithoutItsFirstPoints) {
    for (const int points : {0, 1, 3}) {
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::RevolvedSurface); }), {}, {}); });
        // The depth is taken while the outer question waits, so equality after Shift+F8 means that
        // no state of the command is left on the stack.
        const std::size_t outside = CurrentMachine().StateDepth();
        Press(Key::F1);
        for (int i = 0; i < points; ++i) Pick({150.0 + 10 * i, 100.0 + 50 * i});
        // Shows that the command was really running; without this, the depth check would also pass
        // if F1 had started nothing.
        EXPECT_EQ(ShownLabels().titleTag, lbl::Revolution.number);
        Press(Key::ShiftF8);
        EXPECT_EQ(CurrentMachine().StateDepth(), outside) << points;
        EXPECT_THAT(AllEntities(), IsEmpty());
    }
}

// The source polyline may be erased only after the surface has been stored, or a refusal would
// lose the user's drawing. A refusal also keeps the clicked profile, so the second try needs only
// the two axis points.
TEST_F(RevolutionTools, AClickedPolylineGoesOnlyOnceTheSurfaceIsIn) {
    AddPolyline({{150, 100}, {200, 150}, {150, 200}});
    Begin(StateId::RevolvedSurface);
    Vars().model.divisions = 3;
    Press(Key::ShiftF3);
    // The middle of the polyline's first segment, from (150, 100) to (200, 150).
    Pick({175, 125});
    Pick({100, 100});
    Pick({100, 300});
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsg(msg::RevolutionRefused)));
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_EQ(AllEntities()[0].kind, EntityKind::Polyline);

    // With enough divisions the surface is accepted. There is still one entity, but its kind has
    // changed: the surface has taken the polyline's place.
    Vars().model.divisions = 36;
    Pick({100, 100});
    Pick({100, 300});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_EQ(AllEntities()[0].kind, EntityKind::RevSurface);
    EXPECT_THAT(Profile(AllEntities()[0]), SizeIs(3));
}

TEST_F(RevolutionTools, DroppedMarkersLieOnThePlaneOfThePolygonBelow) {
    const auto polygon = [](std::vector<Point> corners) {
        TEntityRec ent = InitEntity(EntityKind::Polygon);
        ent.polygon.count = static_cast<int>(corners.size());
        std::copy(corners.begin(), corners.end(), ent.polygon.vertices.begin());
        EXPECT_TRUE(ent_add(ent));
    };
    // This plane rises with y, so z equals y on it and the marker at (50, 50) lands at 50. The
    // second polygon is level at 50.
    polygon({{0, 0, 0}, {100, 0, 0}, {100, 100, 100}, {0, 100, 100}});
    polygon({{200, 0, 50}, {300, 0, 50}, {300, 100, 50}});
    Vars().selection.mode = SelectionMode::Area;
    Begin(StateId::DropPoint);
    // Two corners of an area around both polygons come first; the three clicks after them drop
    // markers.
    Pick({-10, -10});
    Pick({400, 400});
    Pick({50, 50});
    Pick({290, 10});
    Pick({500, 500});
    const auto all = AllEntities();
    // Two polygons and then three markers, in the order they were added, hence the indices from 2.
    ASSERT_THAT(all, SizeIs(5));
    EXPECT_THAT(all[2].marker.position, IsPoint({50, 50, 50}));
    EXPECT_THAT(all[3].marker.position, IsPoint({290, 10, 50}));
    // This spot is over neither polygon. It is expected at 50, the height of the marker before it,
    // and not at the 500 that the sloping plane would reach there.
    EXPECT_THAT(all[4].marker.position, IsPoint({500, 500, 50}));
}

}  // namespace
}  // namespace zk::test
