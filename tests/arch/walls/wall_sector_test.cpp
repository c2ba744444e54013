// The sector in which the faces of a corner meet tells a direction by cross products as its angle would.
#include "arch/walls/wall_sector.h"

#include <gtest/gtest.h>

#include <vector>

namespace zk {
namespace {

// The sector of a corner between two edges that leave a junction this way, as a corner forms it.
Sector CornerSector(Point from, Point to) {
    const Way first = WayOf(from), second = WayOf(to);
    return Sector::Between(first, WrapAngle(second.angle - first.angle), second);
}

TEST(WallSector, TellsDirectionsAsWorkedOutByHand) {
    struct Case {
        Point from, to, towards;
        bool inside;
    };
    const Case cases[] = {
        {{1, 0}, {0, 1}, {1, 1}, true},
        {{1, 0}, {0, 1}, {-1, 1}, false},
        {{1, 0}, {0, 1}, {1, 0}, false},  // a bound is outside
        {{1, 0}, {0, 1}, {0, 3}, false},
        {{1, 0}, {-1, 0}, {0, 1}, true},  // a straight run on
        {{1, 0}, {-1, 0}, {0, -1}, false},
        // Round the outside of a corner, wider than a half turn, the faces meet opposite its inside.
        {{1, 0}, {0, -1}, {-1, 1}, true},
        {{1, 0}, {0, -1}, {1, -1}, false},
        {{1, 0}, {0, -1}, {1, 1}, false},
        // A component below the snap counts as 0: this lies on the bound.
        {{1, 0}, {0, 1}, {5, 5e-7}, false},
        {{1, 0}, {0, 1}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        const Sector sector = CornerSector(c.from, c.to);
        EXPECT_EQ(sector.Contains(c.towards), c.inside) << c.from.x << "," << c.from.y << " to " << c.to.x << ","
                                                        << c.to.y << " towards " << c.towards.x << "," << c.towards.y;
    }
}

// Every direction, and above all those within a hair of a bound or of its opposite, and vectors of every length,
// gets the answer of the angles, for sectors of every width.
TEST(WallSector, AnswersAsTheAnglesDoEvenBesideABound) {
    std::vector<Point> ways;
    for (int step = 0; step < 16; ++step) ways.push_back(sincos(1, step * Pi / 8));
    for (const Point odd : {Point{3, 4}, Point{-7, 1e-7}, Point{2e-6, -9}, Point{1, 1e-9}, Point{-5, -5.000001}})
        ways.push_back(odd);
    for (const double hair : {1e-4, 1e-7}) {
        ways.push_back(sincos(1, Pi - hair));
        ways.push_back(sincos(1, Pi + hair));
        ways.push_back(sincos(1, -hair));
    }

    const double offsets[] = {0, 1e-15, -1e-15, 1e-12, -1e-12, 1e-10, -1e-10, 1e-8, -1e-8, 1e-6, -1e-6, 0.3, -0.3};
    const double lengths[] = {3e-6, 1, 1234.5, 1e7};
    for (const Point from : ways) {
        for (const Point to : ways) {
            const Sector sector = CornerSector(from, to);
            if (sector.width <= 0) continue;
            for (const double bound : {sector.start, sector.start + sector.width, sector.start + Pi,
                                       sector.start + sector.width + Pi, sector.start + sector.width / 2}) {
                for (const double offset : offsets) {
                    for (const double length : lengths) {
                        const Point towards = sincos(length, bound + offset);
                        ASSERT_EQ(sector.Contains(towards), sector.ContainsAngle(vec_angle(towards)))
                            << "sector " << sector.start << " + " << sector.width << " towards " << towards.x << ","
                            << towards.y;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace zk
