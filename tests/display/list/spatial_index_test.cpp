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
        ASSERT_THAT(index.Find(area), testing::ElementsAreArray(expected));
    }
}

// Where the middles of the boxes span no area, or one beyond measure, the tree must still find every box.
TEST(SpatialIndex, FindsWhatAPlainWalkFindsWhereTheBoxesCrowdOrSpreadWithoutMeasure) {
    const auto along = [](auto place) {
        std::vector<PlanBox> boxes;
        for (int i = 0; i < 300; ++i) boxes.push_back(place(i));
        return boxes;
    };
    const std::vector<std::vector<PlanBox>> cases = {
        along([](int) {
            return PlanBox{5, 5, 6, 6};
        }),
        along([](int i) {
            return PlanBox{1.0 * i, 7, 1.0 * i + 2, 7};
        }),
        along([](int i) {
            return i % 50 == 0 ? PlanBox{-1e300, -1e300, 1e300, 1e300} : PlanBox{1.0 * i, 1, i + 1.0, 2};
        }),
        along([](int i) {
            return i % 2 ? PlanBox{1e300, 1e300, 1e300, 1e300} : PlanBox{-1.0 * i, 0, -1.0 * i, 0};
        }),
    };
    const std::vector<PlanBox> areas = {
        {0, 0, 10, 10},    {5.5, 5.5, 5.5, 5.5},         {100, 0, 150, 10},
        {-20, -1, -10, 1}, {1e300, 1e300, 1e300, 1e300}, {-1e301, -1e301, 1e301, 1e301}};
    for (std::size_t c = 0; c < cases.size(); ++c) {
        SpatialIndex index;
        for (std::uint32_t i = 0; i < cases[c].size(); ++i) index.Add(i, cases[c][i]);
        for (const PlanBox& area : areas) {
            std::vector<std::uint32_t> expected;
            for (std::uint32_t i = 0; i < cases[c].size(); ++i) {
                if (cases[c][i].Overlaps(area)) expected.push_back(i);
            }
            EXPECT_THAT(index.Find(area), testing::ElementsAreArray(expected))
                << "case " << c << ", area from " << area.left;
        }
    }
}

}  // namespace
}  // namespace zk
