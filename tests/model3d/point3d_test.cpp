// The question for a point in space: clicked in any view, or typed in the six 3D input styles.
#include "engine/prompts/model/point3d.h"
#include "engine/machine/state_id.h"

#include "base/text/lines.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/hooks.h"
#include "engine/status/coordinates.h"
#include "engine/support/command_test.h"
#include "geometry/angles.h"
#include "geometry/space/transforms.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// The fixture keeps the question's two ways out apart: a point that was answered lands in points,
// and a key that the question does not use itself lands in keys. A test can so tell what was
// handled inside from what the caller got back.
class Point3dTest : public CommandTest {
protected:
    static constexpr Point Last{100, 100, 10};

    // One Ask serves a whole test: the question stays open after an answer, so the tests pick or
    // type several times without calling this again.
    void Ask() {
        Run([this] {
            const Menu menu = Menu().Otherwise([this](Key key) { keys.push_back(key); });
            return AskPoint3d(menu, {}, [this](Point p) { points.push_back(p); });
        });
    }

    // Sets the view by hand, so both matrices must be written together: a click is taken through
    // the inverse, and the tests project the result back through the full one.
    void Isometric() {
        Vars().view.projection = ProjectionKind::Parallel;
        ViewMatrices& matrices = CurrentMatrices(*drawing);
        matrices.full = setrotate(-Pi / 4, Axis::Z) * setrotate(-radians(54.7356), Axis::X) * settran({500, 300, 0});
        matrices.inverse = *matinvert(matrices.full);
    }

    std::vector<Point> points;
    std::vector<Key> keys;
};

// The three typed values are x, y, z, or radius, angle, height, or distance, angle, elevation. For
// example, 10, 90 and -30 from the origin at x 1000 give y = 3840 * cos 30° and z = -3840 * sin
// 30° = -1920.
TEST_F(Point3dTest, TypedValuesInEachStyleLeadFromTheLastPointOrTheOrigin) {
    constexpr double Foot = 384;  // a typed distance of 1
    Vars().input.origin = {1000, 0, 0};
    const struct {
        InputStyle3d style;
        const char* typed;
        Point wanted;
    } cases[] = {
        {InputStyle3d::RelativeCartesian, "1\r2\r3\r", Last + Point{1, 2, 3} * Foot},
        {InputStyle3d::AbsoluteCartesian, "1\r2\r3\r", Point{1000, 0, 0} + Point{1, 2, 3} * Foot},
        {InputStyle3d::RelativeCylindrical, "1\r90\r-5\r", Last + Point{0, 1, -5} * Foot},
        {InputStyle3d::AbsoluteCylindrical, "1\r180\r5\r", Point{1000 - Foot, 0, 5 * Foot}},
        {InputStyle3d::RelativeSpherical, "10\r0\r90\r", Last + Point{0, 0, 10 * Foot}},
        {InputStyle3d::AbsoluteSpherical, "10\r90\r-30\r", Point{1000, 10 * Foot * std::cos(Pi / 6), -5 * Foot}},
    };
    Ask();
    for (const auto& [style, typed, wanted] : cases) {
        SCOPED_TRACE(static_cast<int>(style));
        Vars().input.style3d = style;
        // Each answer becomes the new last point, as the check on the cursor shows, so it is put
        // back here; otherwise the next relative style would measure from the previous case's
        // answer.
        SetLastPoint(*drawing, Last);
        Press(Key::Space);
        Type(typed);
        ASSERT_THAT(points, SizeIs(1));
        EXPECT_THAT(points[0], IsPoint(wanted, 1e-9));
        EXPECT_THAT(Cursor().lastPoint, IsPoint(wanted, 1e-9));
        points.clear();
    }
}

TEST_F(Point3dTest, AClickIsTakenThroughTheInverseViewOnlyInAParallelView) {
    Ask();
    Pick({200, 150});
    Isometric();
    Pick({200, 150});
    ASSERT_THAT(points, SizeIs(2));
    EXPECT_THAT(points[0], IsPoint({200, 150, 0}));
    EXPECT_THAT(points[1], IsPoint(xform_pnt({200, 150, 0}, CurrentMatrices(*drawing).inverse)));
    EXPECT_THAT(xform_pnt(points[1], CurrentMatrices(*drawing).full), IsPoint({200, 150, 0}));
}

// The styles are numbered 0 to 5, so presses one to five give 1 to 5 and the sixth wraps to 0.
// Changing the style is no answer: the same question still waits and no point has come.
TEST_F(Point3dTest, InsertGoesRoundTheSixStylesAndKeepsAsking) {
    Ask();
    for (int n = 1; n <= 6; ++n) {
        Press(Key::Insert);
        EXPECT_EQ(static_cast<int>(Vars().input.style3d), n % 6);
    }
    EXPECT_THAT(GetErrLineText(), HasSubstr("from the last point"));
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    EXPECT_THAT(points, IsEmpty());
}

TEST_F(Point3dTest, KeysAndAStyleOfNoKindGoBackToTheCommand) {
    Ask();
    Press(Key::F3);
    // A value outside 0 to 5 has no values to ask for, so Space is not taken as the start of
    // typing and goes to the caller like F3.
    Vars().input.style3d = InputStyle3d{9};
    Press(Key::Space);
    EXPECT_THAT(keys, ElementsAre(Key::F3, Key::Space));
    EXPECT_FALSE(Vars().session.entering3dPoint && keys.size() != 2);
}

TEST_F(Point3dTest, OrthoIsOffAndTheAxesFollowWhileAsking) {
    Vars().input.ortho = true;
    Ask();
    EXPECT_FALSE(Vars().input.ortho);
    EXPECT_TRUE(Vars().session.entering3dPoint);
    EXPECT_EQ(Rubber().Mode(), DragMode::ModelBox);
    Pick({10, 10});
    // Another step takes the question's place, and only then are the user's ortho setting and the
    // session flag checked for being back as they were.
    Run([] { return Next::Wait(); });
    EXPECT_TRUE(Vars().input.ortho);
    EXPECT_FALSE(Vars().session.entering3dPoint);
}

TEST_F(Point3dTest, ShownValuesTypedInTheirStyleGiveTheOffsetBack) {
    // The offsets include one with no direction in plan, one at 180 degrees, and one whose plan
    // distance of 5 equals its drop of 5, an elevation of -45 degrees.
    const Point offsets[] = {{30, -40, 12}, {0, 0, -7}, {-5, 0, 0}, {3, 4, -5}};
    for (int style = 0; style < 6; ++style) {
        for (const Point offset : offsets) {
            const auto kind = InputStyle3d{style};
            EXPECT_THAT(OffsetOfValues(kind, ValuesOfOffset(kind, offset)), IsPoint(offset, 1e-9));
        }
    }
    // Straight down is given as a negative distance with an elevation of +90 degrees: -7 times the
    // upward direction is again (0, 0, -7).
    const Values3d below = ValuesOfOffset(InputStyle3d::RelativeSpherical, {0, 0, -7});
    EXPECT_THAT(below, ElementsAre(-7, 0, DoubleNear(HalfPi, 1e-12)));
}

TEST_F(Point3dTest, TheDisplayShowsAnElevationBelowThePlanWithItsSign) {
    Vars().input.style3d = InputStyle3d::RelativeSpherical;
    Vars().z.base = 0;
    SetLastPoint(*drawing, {0, 0, 10});
    // From (0, 0, 10) to (10, 0, 0) the run is 10 and the drop is 10, so the elevation is -45
    // degrees.
    EngineHooks().show3dCoordinates(*drawing, {10, 0, 0});
    const CoordFields& shown = ShownCoordinates().Get();
    EXPECT_THAT(shown.x, StartsWith("dR "));
    EXPECT_THAT(shown.y, StartsWith("Angle "));
    EXPECT_THAT(shown.angle, StartsWith("Up -45"));
}

}  // namespace
}  // namespace zk::test
