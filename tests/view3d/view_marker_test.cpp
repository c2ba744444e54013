/*
 * Places the view marker by picks and keys, and reads the result from the drawing's own variables.
 * The fixture registers the marker and starts its state before each test, so the first pick sets
 * the centre and the second a point on the circle. Both tests end on what outlasts the command:
 * the values after reopening, or after hiding.
 */
#include "view3d/views/view_marker.h"
#include "engine/machine/state_id.h"

#include <gmock/gmock.h>

#include "engine/support/command_test.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

class ViewMarkerTest : public CommandTest {
protected:
    ViewMarkerTest() {
        RegisterViewMarker();
        Run([] { return Next::Start(StateId::ViewMarker); });
    }

    const ViewMarkerVars& Marker() const { return Vars().viewMarker; }
};

TEST_F(ViewMarkerTest, IsPlacedByFractionsOfTheWindowUnlessItsCircleIsTooSmall) {
    Pick({256, 384});
    Pick({358.4, 384});
    // Fractions of a window 1024 by 768: 256 / 1024 and 384 / 768. The radius is a share of the
    // width, 102.4 / 1024.
    EXPECT_DOUBLE_EQ(Marker().x, 0.25);
    EXPECT_DOUBLE_EQ(Marker().y, 0.5);
    EXPECT_NEAR(Marker().radius, 0.1, 1e-12);
    EXPECT_TRUE(ViewMarkerShown(drawing));

    Pick({512, 384});
    Pick({550, 384});
    // A radius of 38 / 1024, about 0.037, is refused, and the new centre goes with it.
    EXPECT_DOUBLE_EQ(Marker().x, 0.25);
    EXPECT_NEAR(Marker().radius, 0.1, 1e-12);

    Reopen();
    EXPECT_DOUBLE_EQ(Marker().x, 0.25);
    EXPECT_NEAR(Marker().radius, 0.1, 1e-12);
}

TEST_F(ViewMarkerTest, F1PutsItBackAndExitHidesIt) {
    Press(Key::F1);
    EXPECT_DOUBLE_EQ(Marker().x, 0.175);
    EXPECT_DOUBLE_EQ(Marker().y, 0.8);
    EXPECT_DOUBLE_EQ(Marker().radius, 0.12);
    EXPECT_TRUE(ViewMarkerShown(drawing));

    // From the circle, Exit goes back to the centre; from the centre, it leaves.
    Pick({256, 384});
    Press(Key::ShiftF10);
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    Press(Key::ShiftF10);
    EXPECT_FALSE(ViewMarkerShown(drawing));
    EXPECT_DOUBLE_EQ(Marker().x, 0.175);
}

}  // namespace
}  // namespace zk::test
