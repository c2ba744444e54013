#include "display/list/spatial_index.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <numeric>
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

// A renumbering moves the numbers from one on among themselves, between additions, second boxes of a number and the
// sorting of the tree, as the display list's slots move when it is put in the drawing's order.
TEST(SpatialIndex, FindsEachBoxByTheNumberThatItWasRenumberedTo) {
    std::mt19937 random(2);
    const auto anyBox = [&] {
        const double x = random() % 1000, y = random() % 1000;
        return PlanBox{x, y, x + random() % 40, y + random() % 40};
    };
    SpatialIndex index;
    std::vector<std::pair<std::uint32_t, PlanBox>> held;  // each box, by the number that it stands for now
    std::uint32_t count = 0;
    for (int round = 0; round < 400; ++round) {
        if (round % 3 != 2) {
            const std::uint32_t number = count > 0 && random() % 4 == 0 ? random() % count : count++;
            held.emplace_back(number, anyBox());
            index.Add(number, held.back().second);
        } else if (count > 1) {
            const std::uint32_t from = random() % count;
            std::vector<std::uint32_t> numbers(count - from);
            std::iota(numbers.begin(), numbers.end(), from);
            std::shuffle(numbers.begin(), numbers.end(), random);
            index.Renumber(from, numbers);
            for (auto& [number, box] : held) {
                if (number >= from) number = numbers[number - from];
            }
        }
        const PlanBox area = anyBox();
        std::vector<std::uint32_t> expected;
        for (const auto& [number, box] : held) {
            if (box.Overlaps(area)) expected.push_back(number);
        }
        std::ranges::sort(expected);
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        ASSERT_THAT(index.Find(area), testing::ElementsAreArray(expected)) << "round " << round;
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

// What comes after the tree waits in a grid of cells as wide as twice the middle size of the tree's boxes: boxes of
// none, of a few cells and of very many, beyond measure, empty or no numbers at all must each be found where they lie,
// by areas of one cell, of many and of more than a search walks cell by cell.
TEST(SpatialIndex, FindsWhatAPlainWalkFindsAmongTheBoxesAddedAfterTheTree) {
    std::mt19937 random(2);
    std::vector<PlanBox> boxes;
    for (int i = 0; i < 200; ++i) {
        const double x = random() % 1000, y = random() % 1000;
        boxes.push_back({x, y, x + 10, y + 10});
    }
    const double Nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<PlanBox> added = {
        {5, 5, 5, 5},
        {-3, -3, -3, -3},
        {0, 0, 19.9, 20},
        {-41, -1, 41, 1},
        {100, 100, 900, 101},
        {0, 0, 1000, 1000},
        {1e300, 1e300, 1e300, 1e300},
        {-1e300, -1e300, 1e300, 1e300},
        PlanBox{},
        {Nan, 0, 10, 10},
        {-1e17, 0, -1e17, 0},
        {39.99, 40, 40.01, 40},
        {60, 0, 61, 75},
        {0, 60, 75, 61},
    };
    const std::vector<PlanBox> areas = {
        {5, 5, 5, 5},         {-3, -3, -3, -3},     {0, 0, 20, 20},     {40, 40, 40, 40},
        {-50, -2, -40, 2},    {500, 100, 501, 100}, {0, 0, 1000, 1000}, {1e300, 1e300, 1e300, 1e300},
        {-1e17, 0, -1e17, 0}, {Nan, 0, 1, 1},       {60, 70, 61, 71},   {70, 60, 71, 61}};

    SpatialIndex index;
    for (std::uint32_t i = 0; i < boxes.size(); ++i) index.Add(i, boxes[i]);
    (void)index.Find(areas[0]);  // sorts the tree
    for (int round = 0; round < 3; ++round) {
        for (const PlanBox& box : added) {
            boxes.push_back(box);
            index.Add(static_cast<std::uint32_t>(boxes.size() - 1), box);
        }
        for (const PlanBox& area : areas) {
            std::vector<std::uint32_t> expected;
            for (std::uint32_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].Overlaps(area)) expected.push_back(i);
            }
            EXPECT_THAT(index.Find(area), testing::ElementsAreArray(expected))
                << "round " << round << ", area from " << area.left << ", " << area.bottom;
        }
    }
}

}  // namespace
}  // namespace zk
