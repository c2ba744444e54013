#include "display/output/device_mapping.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// Where every point of a box lands within the clamping, the unclamped pixel is the clamped one; a window too thin for
// its scale, or a box that lands far off, is not such a box.
TEST(DeviceMapping, ReachesUnclampedOnlyWhatLandsWellWithinTheClamping) {
    const DeviceMapping sheet = DeviceMapping::Between(Box{{0, 0}, {100, 100}}, {0, 0, 1000, 1000});
    struct Case {
        DeviceMapping mapping;
        Box box;
        bool reaches;
    };
    const Case cases[] = {
        {sheet, sheet.window, true},
        {sheet, Box{{-1e7, -1e7}, {1e7, 1e7}}, true},
        {sheet, Box{{0, 0}, {1e8, 1}}, false},
        {sheet, Box{{-1e8, 0}, {0, 1}}, false},
        {DeviceMapping::Between(Box{{5, 0}, {5, 100}}, {0, 0, 1000, 1000}), Box{{5, 0}, {5, 100}}, false},
        {DeviceMapping::Between(Box{{0, 0}, {1e-3, 1e-3}}, {0, 0, 1'000'000'000, 1'000'000'000}),
         Box{{0, 0}, {1e-3, 1e-3}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mapping.ReachesUnclamped(c.box), c.reaches) << c.box.max.x;
        if (!c.reaches) continue;
        for (const Point p : {c.box.min, c.box.max, Point{(c.box.min.x + c.box.max.x) / 2, c.box.min.y}}) {
            EXPECT_EQ(c.mapping.PixelNear(p), c.mapping.PixelAt(p));
        }
    }
}

}  // namespace
}  // namespace zk
