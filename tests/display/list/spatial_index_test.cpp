#include "display/list/spatial_index.h"

#include <gmock/gmock.h>

#include <random>

namespace zk {
namespace {

TEST(SpatialIndex, FindsWhatAPlainWalkFindsWhileItGrows) {
    std::mt19937 random(1);
    const auto anyBox = [&] {
        const double x = random() % 1000, y = random() % 1000;
        const unsigned most = random() % 20 == 0 ? 1000 : 30;
        return PlanBox{x, y, x + random() % most, y + random() % most};
    };

    SpatialIndex index;
    std::vector<PlanBox> boxes;
    while (boxes.size() < 1000) {
        boxes.push_back(anyBox());
        index.Add(static_cast<std::uint32_t>(boxes.size() - 1), boxes.back());
        const PlanBox area = anyBox();
        std::vector<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].Overlaps(area)) expected.push_back(i);
        }
        ASSERT_EQ(index.Find(area), expected);
    }
}

}  // namespace
}  // namespace zk
