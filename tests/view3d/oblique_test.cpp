// Setting up the oblique view, as the user works it.
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "geometry/angles.h"
#include "geometry/space/transforms.h"
#include "kernel/model/views/current_view.h"
#include "kernel/vars/drawing_vars.h"
#include "support/geometry_matchers.h"
#include "view3d/views/oblique.h"

namespace zk::test {
namespace {

// The variables are looked up on each call, so checks made after the drawing is closed and
// reopened read the loaded drawing and not an old reference.
ObliqueVars& Oblique() { return CurrentDrawing().Vars().oblique; }
const Matrix& Seen() { return CurrentMatrices(CurrentDrawing()).full; }

TEST(Oblique, StartsAsAPlanObliqueAndAsksForADirectionBeforeTheElevationOblique) {
    Driver app;
    const FilePath file = app.PathOf("oblique.qaf");
    app.New(file).Menu("mViewSetOblique");
    EXPECT_EQ(CurrentDrawing().Vars().view.projection, ProjectionKind::Oblique);
    EXPECT_EQ(Oblique().type, ObliqueType::Plan);
    EXPECT_EQ(app.MenuTitle(), "Oblique View");
    EXPECT_EQ(app.Caption(4), "");  // no direction yet

    app.Press("Elevation View");
    EXPECT_EQ(app.MessageLine(), "Click where the direction to look in starts.");
    // The second click lands on the first, so the direction has no length and is refused. The
    // start point is kept: one more click, due north, completes the direction.
    app.Pick({0, 0}).Pick({0, 0});
    EXPECT_EQ(app.ErrorLine(), "The direction needs a length. Click another point.");
    app.Pick({0, 100});
    EXPECT_EQ(Oblique().type, ObliqueType::Elevation);
    EXPECT_EQ(app.Caption(4), "New Direction");

    // Looking north, heights stand up and the depth runs aslant by the ratio.
    app.Press("Ratio").Type("0");
    // The typed 0 does not take hold. The ratio reads 1, which the depth length checked below
    // relies on.
    EXPECT_EQ(Oblique().ratio, 1);
    app.Press("Angle").Type("45");
    EXPECT_EQ(Oblique().type, ObliqueType::Elevation);
    EXPECT_DOUBLE_EQ(Oblique().angle, radians(45));
    const Point up = TransformVector({0, 0, 1}, Seen());
    EXPECT_NEAR(up.x, 0, 1e-9);
    EXPECT_NEAR(up.y, 1, 1e-9);
    const Point deep = TransformVector({0, 1, 0}, Seen());
    // At ratio 1, a unit of depth stays one unit long however it slants. At 45 degrees its x is
    // about 0.71 in size, so the next check only proves a lean, to either side.
    EXPECT_NEAR(std::hypot(deep.x, deep.y), 1, 1e-9);
    EXPECT_GT(std::abs(deep.x), 0.1);

    app.Press("Plan Oblique");
    EXPECT_EQ(Oblique().type, ObliqueType::Plan);
    app.Key("Shift+F10").Save().Close().Open(file);
    EXPECT_EQ(CurrentDrawing().Vars().view.projection, ProjectionKind::Oblique);
    // The angle typed for the elevation oblique outlasts both the switch to the plan type and the
    // trip through the file.
    EXPECT_DOUBLE_EQ(Oblique().angle, radians(45));
}

TEST(Oblique, APlanObliqueDrawsHeightsStraightUp) {
    Driver app;
    SetObliqueView(CurrentDrawing(), ObliqueType::Plan, {}, {}, radians(30), 0.5);
    const Point up = TransformVector({0, 0, 100}, Seen());
    EXPECT_NEAR(up.x, 0, 1e-9);
    // The ratio scales heights: 100 * 0.5 = 50.
    EXPECT_NEAR(up.y, 50, 1e-9);
    const Point east = TransformVector({100, 0, 0}, Seen());
    // Plan lengths are turned but not shortened by the ratio: 100 east at 30 degrees lands at
    // about (86.6, 50).
    EXPECT_NEAR(east.x, 100 * std::cos(radians(30)), 1e-9);
    EXPECT_NEAR(east.y, 100 * std::sin(radians(30)), 1e-9);
}

}  // namespace
}  // namespace zk::test
