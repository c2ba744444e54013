// How the edges of walls are split where they cross or overlap, and linked where they meet.
#include "arch/network/edge_network.h"
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "engine/support/command_test.h"
#include "geometry/angles.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

class Network : public CommandTest {
protected:
    Network() { RegisterArch(); }

    TZKArch& Wall(Point from, Point to) {
        const std::optional<TEntityRec> ent = AddWall(*drawing, {.points = {from, to}});
        RebuildChangedArches(*drawing);
        return *ArchOf(*ent);
    }

    std::vector<Segment> EdgesOf(const TZKArch& wall) const {
        std::vector<Segment> lines;
        for (const TArchEdge* edge : EdgeNetwork::Of(*drawing)->EdgesOf(wall)) lines.push_back(edge->line);
        return lines;
    }

    // The edges of other objects that an edge of the wall is linked with at a point.
    std::size_t LinksAt(const TZKArch& wall, Point at) const {
        std::size_t count = 0;
        for (const TArchEdge* edge : EdgeNetwork::Of(*drawing)->EdgesOf(wall)) {
            if (!edge->HasEndpoint(at)) continue;
            for (const TArchEdge* link : edge->links) count += link->owner != &wall && link->HasEndpoint(at);
        }
        return count;
    }
};

TEST(SegmentPointPosition, TellsEndsFromTheFootBetweenThem) {
    const Point a{0, 0}, b{10, 0};
    EXPECT_EQ(SegmentPointPosition(a, b, {5, 5}, 1e-6), Along::Inside);
    EXPECT_EQ(SegmentPointPosition(a, b, {10.5, 0}, 1.0), Along::AtEnd);
    EXPECT_EQ(SegmentPointPosition(a, b, {11.5, 0.5}, 1.0), Along::BeyondEnd);
    EXPECT_EQ(SegmentPointPosition(a, b, {0, 0}, 1e-6), Along::AtStart);
    EXPECT_EQ(SegmentPointPosition(a, b, {-3, 0}, 1e-6), Along::BeforeStart);
}

// Their cross product far exceeds the threshold for parallel lines.
TEST(IntersectLines, CountsLongSegmentsHalfADegreeApartAsCrossing) {
    const double slope = std::tan(radians(0.5));
    const auto crossing = IntersectLines({{0, 0}, {100, 0}}, {{0, 10}, {100, 10 + 100 * slope}});
    ASSERT_TRUE(crossing);
    EXPECT_THAT(*crossing, IsPoint({-10 / slope, 0}, 1e-6));
}

TEST_F(Network, SplitsAndLinksTwoWallsThatCross) {
    TZKArch& first = Wall({0, 0}, {1000, 0});
    TZKArch& second = Wall({500, -500}, {500, 500});
    EXPECT_THAT(EdgesOf(first), ElementsAre(IsSegment({0, 0}, {500, 0}), IsSegment({500, 0}, {1000, 0})));
    EXPECT_THAT(EdgesOf(second), ElementsAre(IsSegment({500, -500}, {500, 0}), IsSegment({500, 0}, {500, 500})));
    EXPECT_EQ(LinksAt(first, {500, 0}), 4U);  // each of its two edges with both of the other's
}

TEST_F(Network, SplitsAWallThatAnotherStopsJustShortOfWithoutLinkingThem) {
    TZKArch& through = Wall({0, 0}, {1000, 0});
    TZKArch& shortOne = Wall({500, 500}, {500, 0.5});
    EXPECT_THAT(EdgesOf(through), ElementsAre(IsSegment({0, 0}, {500, 0}), IsSegment({500, 0}, {1000, 0})));
    EXPECT_THAT(EdgesOf(shortOne), ElementsAre(IsSegment({500, 500}, {500, 0.5})));
    EXPECT_EQ(LinksAt(through, {500, 0}), 0U);
}

TEST_F(Network, GivesEachOfTwoOverlappingWallsItsOwnEdgeOfTheSharedPiece) {
    TZKArch& first = Wall({0, 0}, {600, 0});
    TZKArch& second = Wall({400, 0}, {1000, 0});
    EXPECT_THAT(EdgesOf(first), ElementsAre(IsSegment({0, 0}, {400, 0}), IsSegment({400, 0}, {600, 0})));
    EXPECT_THAT(EdgesOf(second), ElementsAre(IsSegment({400, 0}, {600, 0}), IsSegment({600, 0}, {1000, 0})));
}

}  // namespace
}  // namespace zk::test
