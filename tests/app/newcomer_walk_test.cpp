// What a newcomer meets on a first walk through the guide: the menus lead to the commands that the keys start.
#include <gmock/gmock.h>

#include "driver/driver.h"

namespace zk::test {
namespace {

// Create > Polyline starts what Curves > Polyline starts, and draws a polyline.
TEST(NewcomerWalk, PolylineFromTheCreateMenu) {
    Driver app;
    app.Menu("mPolyline");
    EXPECT_EQ(app.MessageLine(), "Click the first point of the polyline.");
    app.Pick({0, 0}).Pick({24, 0}).Pick({24, 12}).Key("Shift+F10").Key("Ctrl+C");
    const std::vector<TEntityRec> drawn = app.Entities();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, EntityKind::Polyline);
}

}  // namespace
}  // namespace zk::test
