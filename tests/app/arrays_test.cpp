// Arrays made from the Copy command, as a user types their spacing.
#include <gmock/gmock.h>

#include <cmath>

#include "driver/driver.h"
#include "driver/matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// A spacing typed as one distance and an angle has no distance across: those copies would stack.
TEST(Arrays, NeverPutACopyOnTopOfItsOriginal) {
    struct Case {
        const char* angle;
        const char *columns, *rows;
        std::vector<double> xs, ys;  // of the lines' lower ends
        const char* report;
    };
    const double d = 120 / std::sqrt(2.0);
    const Case cases[] = {
        {"0", "3", "2", {0, 120, 240}, {0, 0, 0}, "2 entities added. The rows would lie on top of each other"},
        {"90", "2", "3", {0, 0, 0}, {0, 120, 240}, "2 entities added. The columns would lie on top of each other"},
        {"0", "1", "3", {0}, {0}, "The copies would lie on top of the selection"},
        {"45", "2", "2", {0, d, 0, d}, {0, 0, d, d}, "3 entities added"},
    };
    for (const auto& [angle, columns, rows, xs, ys, report] : cases) {
        Driver app;
        app.Line({0, 0}, {0, 12});
        app.Menu("mZKCopy").Press("Rect. Array").Pick({0, 0}).Type("10").Type(angle);
        EXPECT_EQ(app.MessageLine(), "Enter the number of columns, side by side along x: ");
        app.Type(columns);
        EXPECT_EQ(app.MessageLine(), "Enter the number of rows, one above another along y: ");
        app.Type(rows);
        app.Pick({0, 6});
        EXPECT_THAT(app.ErrorLine(), StartsWith(report)) << angle;
        std::vector<Matcher<const TEntityRec&>> lines;
        for (std::size_t i = 0; i < xs.size(); ++i) lines.push_back(IsLine({xs[i], ys[i]}, {xs[i], ys[i] + 12}));
        EXPECT_THAT(app.Entities(), UnorderedElementsAreArray(lines)) << angle;
    }
}

}  // namespace
}  // namespace zk::test
