// Cylinders, cones, truncated cones, domes and tori, worked as a user would.
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "geometry/angles.h"
#include "geometry/space/transforms.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/support/model_tool_test.h"
#include "model3d/tools/messages.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// The fixture leans on the heights set by ModelToolTest, base 10 and top 100. That is why solids
// here stand at z 10 and an upright one comes out 100 - 10 = 90 high.
class RoundTools : public ModelToolTest {
protected:
    RoundTools() {
        Vars().model.arcMethod = 4;  // a centre and a point on the circle
    }

    // The two picks are 50 apart, which gives the radius of 50 the tests expect. This reading
    // holds only while arcMethod is 4, as the constructor sets it.
    void Circle() {
        Pick({100, 100});
        Pick({100, 150});
    }
};

TEST_F(RoundTools, AnUprightCylinderTakesItsHeightFromTheSlabModeAndNeedsOne) {
    Begin(StateId::CylinderVertical);
    Circle();
    // With top equal to base there is no height left, so the second circle must be refused and
    // store nothing.
    Vars().z.height = Vars().z.base;
    Circle();
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsg(msg::CylinderRefused)));
    // Base and top are still equal here, so the third cylinder can get its 384 only from the mode
    // this key selects, not from the two heights.
    Press(Key::ShiftF1);
    Circle();
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));
    EXPECT_THAT(mat_origin(all[0].matrix), IsPoint({100, 100, 10}));
    EXPECT_DOUBLE_EQ(all[0].cylinder.radius, 50);
    EXPECT_DOUBLE_EQ(all[0].cylinder.height, 90);
    EXPECT_DOUBLE_EQ(all[1].cylinder.height, 384);
}

TEST_F(RoundTools, ALyingCylinderRunsFromItsFirstPointToItsSecond) {
    Begin(StateId::CylinderHorizontal);
    Press(Key::F6);
    Pick({0, 0});
    Pick({30, 40});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    const TEntityRec cylinder = AllEntities()[0];
    // The picks form a 3-4-5 triangle: the length is 50 and the axis is (30/50, 40/50, 0), so the
    // cylinder's own z axis lies flat in the plan.
    EXPECT_DOUBLE_EQ(cylinder.cylinder.height, 50);
    EXPECT_THAT(mat_zaxis(cylinder.matrix), IsPoint({0.6, 0.8, 0}));
    EXPECT_THAT(mat_origin(cylinder.matrix), IsPoint({0, 0, 10}));
    EXPECT_NEAR(cylinder.cylinder.endAngle - cylinder.cylinder.startAngle, Pi, 1e-12);
}

TEST_F(RoundTools, AConeStandsOnItsBaseOrLeansToAClickedApex) {
    Vars().solids.vertical = true;
    Begin(StateId::Cone);
    Circle();
    Press(Key::F10);
    Circle();
    // The apex is stored relative to the centre of the base: (130, 140) less (100, 100) gives (30,
    // 40), and the height is again 90.
    Pick({130, 140});
    Vars().z.height = Vars().z.base;
    // After this second F10 the circle alone completes the cone, with no apex to click, so the
    // refusal comes straight after it.
    Press(Key::F10);
    Circle();
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsg(msg::ConeRefused)));
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));
    EXPECT_THAT(all[0].cone.apex, IsPoint({0, 0, 90}));
    EXPECT_THAT(all[1].cone.apex, IsPoint({30, 40, 90}));
}

TEST_F(RoundTools, ATruncatedConeHasItsTopAboveOrWhereClicked) {
    Vars().solids.vertical = true;
    Begin(StateId::TruncatedCone);
    Circle();
    // This pick is 20 from the centre and sets only the top radius. After F10 the top takes two
    // picks: its centre, 50 along x from the base centre, and then a point 10 away from that for
    // the radius.
    Pick({100, 120});
    Press(Key::F10);
    Circle();
    Pick({150, 100});
    Pick({160, 100});
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));
    EXPECT_THAT(all[0].truncatedCone.topCentre, IsPoint({0, 0, 90}));
    EXPECT_DOUBLE_EQ(all[0].truncatedCone.topRadius, 20);
    EXPECT_THAT(all[1].truncatedCone.topCentre, IsPoint({50, 0, 90}));
    EXPECT_DOUBLE_EQ(all[1].truncatedCone.topRadius, 10);
}

TEST_F(RoundTools, TypedLatitudesAreKeptWithinTheDome) {
    Begin(StateId::Dome);
    // Each row holds a reference to the live setting, so the check reads what the typing has just
    // changed. An angle typed as 171.53.14 is degrees, minutes and seconds, about 171.8872 degrees
    // or 3 radians, which needs the tolerance of 1e-5. The end stops at Pi while the start stops
    // at 90 degrees, and 300 is first taken as -60.
    const struct {
        Key key;
        const char* typed;
        double& setting;
        double wanted;
    } cases[] = {
        {Key::F10, "-30\r", Vars().solids.domeEnd, radians(-30)},
        {Key::F10, "171.53.14\r", Vars().solids.domeEnd, 3},
        {Key::F10, "200\r", Vars().solids.domeEnd, Pi},
        {Key::F9, "115\r", Vars().solids.domeStart, HalfPi},
        {Key::F9, "300\r", Vars().solids.domeStart, radians(-60)},
    };
    for (const auto& [key, typed, setting, wanted] : cases) {
        SCOPED_TRACE(typed);
        Press(key);
        Type(typed);
        EXPECT_NEAR(setting, wanted, 1e-5);
    }
    // The rows leave the latitudes at -60 degrees and Pi. The dome still runs from 0 to 90
    // degrees, so this key has to replace what was typed.
    Press(Key::ShiftF2);
    Circle();
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_NEAR(AllEntities()[0].dome.startElevation, 0, 1e-12);
    EXPECT_NEAR(AllEntities()[0].dome.endElevation, HalfPi, 1e-12);
}

TEST_F(RoundTools, FacetsAreKeptWithinTheirBounds) {
    Begin(StateId::Dome);
    // Numbers outside the bounds are moved to the nearest one instead of being refused: 2 becomes
    // 4, and 100 becomes 36.
    Press(Key::ShiftF7);
    Type("2\r");
    EXPECT_EQ(Vars().model.divisions, 4);
    Press(Key::ShiftF8);
    Type("100\r");
    EXPECT_EQ(Vars().model.secondDivisions, 36);
}

TEST_F(RoundTools, ATorusNeedsATubeThinnerThanItsRadius) {
    // The circle's radius is also 50, so this tests the limit itself: a tube exactly as thick as
    // the radius is already refused.
    Vars().solids.tubeRadius = 50;
    Begin(StateId::Torus);
    Circle();
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsg(msg::TorusRefused)));
    Press(Key::ShiftF2);
    Press(Key::F2);
    Press(Key::ShiftF10);
    Press(Key::F9);
    Type("0.01\r");
    Circle();
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_NEAR(AllEntities()[0].torus.tubeEndAngle - AllEntities()[0].torus.tubeStartAngle, Pi, 1e-12);
}

TEST_F(RoundTools, InAParallelViewThePlacementGoesThroughTheInverseView) {
    Vars().view.projection = ProjectionKind::Parallel;
    ViewMatrices& matrices = CurrentMatrices(*drawing);
    // Both matrices have to be set, because the tool places the dome through the inverse and does
    // not work it out here. A pure rotation can always be inverted, so the result can be
    // dereferenced at once.
    matrices.full = setrotate(-HalfPi, Axis::X);
    matrices.inverse = *matinvert(matrices.full);
    Begin(StateId::Dome);
    Circle();
    ASSERT_THAT(AllEntities(), SizeIs(1));
    // The left factor acts first: the dome is moved to (100, 100, 10) in view coordinates, and the
    // inverse view then carries it into the drawing.
    EXPECT_THAT(AllEntities()[0].matrix, Eq(settran({100, 100, 10}) * matrices.inverse));
}

}  // namespace
}  // namespace zk::test
