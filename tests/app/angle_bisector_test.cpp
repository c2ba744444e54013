// The angle setting's bisector, worked as a user works it: the cursor follows the bisector, and a mark shows where the
// two lines cross.
#include <gmock/gmock.h>

#include "display/output/device_mapping.h"
#include "display/screen.h"
#include "driver/driver.h"
#include "engine/cursor/cursor.h"
#include "geometry/angles.h"
#include "kernel/records/drawing.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr int SetAngle = 566;  // the command code of the angle setting

// The pixels of the picture round a point of the drawing that are not the screen's ground.
int InkedAround(Inches at) {
    const Screen& screen = ScreenOf();
    const DevicePoint centre = screen.Mapping().PixelAt(at.InUnits());
    int inked = 0;
    for (int dx = -4; dx <= 4; ++dx) {
        for (int dy = -4; dy <= 4; ++dy) {
            inked += screen.Picture().ColourAt({centre.x + dx, centre.y + dy}) != ScreenBackground();
        }
    }
    return inked;
}

TEST(AngleBisector, MarksWhereTheTwoLinesCross) {
    Driver app;
    // Two lines that would cross at (40, 0), where neither of them reaches.
    app.Line({0, 0}, {20, 0}).Line({40, 10}, {40, 30});
    const Inches crossing{40, 0};
    ASSERT_EQ(InkedAround(crossing), 0);

    app.Code(SetAngle).Press("Bisector").Pick({10, 0}).Pick({40, 20});
    EXPECT_NEAR(CurrentDrawing().Get<WorkingPlane>().angle, Pi / 4, 1e-9);
    EXPECT_GT(InkedAround(crossing), 0);

    app.Menu("mRefresh");
    EXPECT_EQ(InkedAround(crossing), 0) << "the mark goes with the next redraw, as it is not an entity";
}

}  // namespace
}  // namespace zk::test
