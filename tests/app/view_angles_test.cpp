// What the error line says about the angles of a view, and that it goes when the view does.
#include <gmock/gmock.h>

#include "base/text/lines.h"
#include "driver/driver.h"

namespace zk::test {
namespace {

TEST(ViewAngles, AreNamedAndGoWithTheViewButLeaveOtherReports) {
    Driver app;
    app.Line({0, 0}, {120, 0}).Line({0, 0}, {0, 96});
    app.Menu("mViewIsometric");
    EXPECT_EQ(app.ErrorLine(), "Turned 30.00 degrees in plan, tilted 45.00 about x and 35.26 about y.");
    app.Menu("mViewOrtho");
    EXPECT_EQ(app.ErrorLine(), "");

    app.Menu("mViewIsometric");
    wrterr("Something else.");
    app.Menu("mViewOrtho");
    EXPECT_EQ(app.ErrorLine(), "Something else.");
}

}  // namespace
}  // namespace zk::test
