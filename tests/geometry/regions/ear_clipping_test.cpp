#include "geometry/regions/ear_clipping.h"

#include <cmath>
#include <numbers>

#include "geometry/regions/polygons.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::Each;
using testing::SizeIs;

// Turns a polygon about the x axis.
std::vector<Point> Tilted(std::vector<Point> points, double angle) {
    for (Point& p : points) p = {p.x, p.y * std::cos(angle) - p.z * std::sin(angle), p.y * std::sin(angle)};
    return points;
}

SurfaceArea AreaOf(const std::vector<Point>& points) { return TriangulatedArea(points, PlaneToXY(AreaVector(points))); }

TEST(EarClipping, MeasuresPolygonsInTheirOwnPlane) {
    const std::vector<Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Point> ell{{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
    // The first three lie on one line, so they give no plane of their own.
    const std::vector<Point> straightStart{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}};
    const struct {
        std::vector<Point> points;
        double area;
    } cases[] = {
        {square, 100},
        {Tilted(square, std::numbers::pi / 4), 100},
        {Tilted(square, std::numbers::pi / 2), 100},
        {{square.rbegin(), square.rend()}, 100},
        {Tilted(ell, 1.0), 75},
        {Tilted(straightStart, std::numbers::pi / 4), 100},
        {Tilted(straightStart, 2.5), 100},
    };
    for (const auto& [points, area] : cases) {
        const SurfaceArea measured = AreaOf(points);
        EXPECT_TRUE(measured.complete);
        EXPECT_NEAR(measured.area, area, 1e-9);
    }
}

TEST(EarClipping, CutsAConcavePolygonIntoTrianglesThatCoverIt) {
    std::vector<Point> comb{{0, 0},   {30, 0},  {30, 20}, {25, 20}, {25, 5}, {20, 5},
                            {20, 20}, {10, 20}, {10, 5},  {5, 5},   {5, 20}, {0, 20}};
    const auto pieces = TriangulatePolygonList(comb);
    EXPECT_THAT(pieces, SizeIs(comb.size() - 2));
    EXPECT_THAT(pieces, Each(SizeIs(3)));
    double area = 0;
    for (const PolygonPiece& piece : pieces) area += AreaVector(piece).z;
    EXPECT_NEAR(area, 30 * 20 - 2 * 5 * 15 - 10 * 0, 1e-9);
}

TEST(EarClipping, GivesWhatCannotBeCutAsOneRemainder) {
    // A figure of eight: its loops run opposite ways round, and once the larger has been cut off every corner of the
    // smaller turns the wrong way.
    const std::vector<Point> eight{{-20, -10}, {-20, 10}, {10, -5}, {15, -5}, {15, 5}, {10, 5}};
    auto pieces = TriangulatePolygonList(eight);
    ASSERT_THAT(pieces, SizeIs(testing::Gt(1U)));
    EXPECT_THAT(pieces.back(), SizeIs(4));
    pieces.pop_back();
    EXPECT_THAT(pieces, Each(SizeIs(3)));
    EXPECT_FALSE(AreaOf(eight).complete);

    // Points in line with their neighbours leave the remainder.
    const auto straight = TriangulatePolygonList({{0, 0}, {10, 0}, {10, 10}, {10, 10.05}, {10, 20}, {0, 20}});
    EXPECT_THAT(straight, Each(SizeIs(3)));
}

TEST(EarClipping, GivesNothingForFewerThanThreePoints) {
    EXPECT_TRUE(TriangulatePolygonList({{0, 0}, {1, 1}}).empty());
}

}  // namespace
}  // namespace zk
