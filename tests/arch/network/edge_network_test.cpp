// How the edges of walls are split where they cross or overlap, and linked where they meet.
#include "arch/network/edge_network.h"
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "engine/support/command_test.h"
#include "geometry/angles.h"
#include "kernel/journal/journal.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/search/mode.h"
#include "support/geometry_matchers.h"

#include <fmt/format.h>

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

    // Every edge of the walls, with its id, its owner's place among them, its cover and the ids that it is linked with.
    std::vector<std::string> State(std::initializer_list<const TZKArch*> walls) const {
        std::vector<std::string> edges;
        for (std::size_t owner = 0; owner < walls.size(); ++owner) {
            for (const TArchEdge* edge : EdgeNetwork::Of(*drawing)->EdgesOf(*walls.begin()[owner])) {
                std::vector<std::uint64_t> links;
                for (const TArchEdge* link : edge->links) links.push_back(static_cast<std::uint64_t>(link->id));
                edges.push_back(fmt::format("{} #{} {},{} {},{} {} [{}]", owner, static_cast<std::uint64_t>(edge->id),
                                            edge->line.from.x, edge->line.from.y, edge->line.to.x, edge->line.to.y,
                                            edge->covered, fmt::join(links, " ")));
            }
        }
        return edges;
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

// Undo puts back the very edges that the erase took, with their links, and the split that the wall made in the one it
// crossed; redo leaves the network as the erase did.
TEST_F(Network, GivesAnErasedWallItsOwnEdgesBackOnUndo) {
    TZKArch& through = Wall({0, 0}, {1000, 0});
    TZKArch& corner = Wall({1000, 0}, {1000, 800});
    // Undo may bring its entity back at another address, with the same object.
    const TZKArch& crossing = Wall({500, -500}, {500, 500});
    drawing->Journal().PlaceStopPoint();
    const std::vector before = State({&through, &corner, &crossing});

    TModeRec mode = mode_init(*drawing);
    mode_box_pt(mode, {400, -600}, {600, 600});
    ASSERT_EQ(EraseModeEntities(mode, {.keepForRecall = false}), 1);
    drawing->Journal().PlaceStopPoint();
    const std::vector erased = State({&through, &corner});
    EXPECT_THAT(EdgesOf(through), ElementsAre(IsSegment({0, 0}, {1000, 0})));

    for (int round = 0; round < 2; ++round) {
        drawing->Journal().Undo();
        RebuildChangedArches(*drawing);
        EXPECT_EQ(State({&through, &corner, &crossing}), before) << round;
        drawing->Journal().Redo();
        RebuildChangedArches(*drawing);
        EXPECT_EQ(State({&through, &corner}), erased) << round;
    }
}

// Walls erased together keep one record of what their going changed, and the wall that both crossed is merged once,
// when the last has gone; undo puts back every edge as it was, ids and links and all, and redo leaves the network as
// the erase did.
TEST_F(Network, GivesWallsErasedTogetherTheirEdgesBackAsOne) {
    TZKArch& through = Wall({0, 0}, {1000, 0});
    TZKArch& corner = Wall({1000, 0}, {1000, 800});
    const TZKArch& first = Wall({300, -500}, {300, 500});
    const TZKArch& second = Wall({600, -500}, {600, 500});
    const TZKArch& across = Wall({300, 300}, {600, 300});
    drawing->Journal().PlaceStopPoint();
    const std::vector before = State({&through, &corner, &first, &second, &across});

    TModeRec mode = mode_init(*drawing);
    mode_box_pt(mode, {200, -600}, {700, 600});
    ASSERT_EQ(EraseModeEntities(mode, {.keepForRecall = false}), 3);
    drawing->Journal().PlaceStopPoint();
    const std::vector erased = State({&through, &corner});
    EXPECT_THAT(EdgesOf(through), ElementsAre(IsSegment({0, 0}, {1000, 0})));

    for (int round = 0; round < 2; ++round) {
        drawing->Journal().Undo();
        RebuildChangedArches(*drawing);
        EXPECT_EQ(State({&through, &corner, &first, &second, &across}), before) << round;
        drawing->Journal().Redo();
        RebuildChangedArches(*drawing);
        EXPECT_EQ(State({&through, &corner}), erased) << round;
    }
}

// Of walls that went together, the edges come back only once the last is back, and only while nothing has changed
// what they left.
TEST_F(Network, PutsBackWhatWallsThatWentTogetherKeptOnlyWhenAllAreBack) {
    TZKArch& through = Wall({0, 0}, {1000, 0});
    TZKArch& first = Wall({300, -500}, {300, 500});
    TZKArch& second = Wall({600, -500}, {600, 500});
    EdgeNetwork& network = *EdgeNetwork::Of(*drawing);
    const auto leave = [&](TZKArch& wall) {
        PlanGrid::Cells cells;
        std::shared_ptr<KeptEdges> kept = network.Keep(wall, [&] {
            cells = network.grid.Vacate(wall);
            wall.DetachEdges();
        });
        if (kept) kept->members.back().cells = std::move(cells);
        return kept;
    };
    const auto leaveTogether = [&] {
        const GeometryHold hold(*drawing);
        const std::shared_ptr<KeptEdges> kept = leave(first);
        EXPECT_EQ(leave(second), kept);
        return kept;
    };
    const std::vector before = State({&through, &first, &second});

    std::shared_ptr<KeptEdges> kept = leaveTogether();
    ASSERT_TRUE(kept);
    EXPECT_THAT(EdgesOf(through), ElementsAre(IsSegment({0, 0}, {1000, 0})));
    const std::vector gone = State({&through});
    EXPECT_FALSE(network.Restore(second, *kept));
    EXPECT_EQ(State({&through}), gone);
    EXPECT_TRUE(network.Restore(first, *kept));
    EXPECT_EQ(State({&through, &first, &second}), before);
    EXPECT_THAT(network.grid.Near(Box::Around({{300, 0}})), Contains(&first));

    kept = leaveTogether();
    ASSERT_TRUE(kept);
    TZKArch& other = Wall({800, -500}, {800, 500});
    const std::vector changed = State({&through, &first, &second, &other});
    EXPECT_FALSE(network.Restore(second, *kept));
    EXPECT_FALSE(network.Restore(first, *kept));
    EXPECT_EQ(State({&through, &first, &second, &other}), changed);
}

// What changed the neighbours since the wall left (here a wall that splits the one it crossed) makes the kept edges
// useless: the network refuses them and stays as it is, and the wall joins afresh.
TEST_F(Network, PutsKeptEdgesBackOnlyWhereNothingHasChangedThem) {
    TZKArch& through = Wall({0, 0}, {1000, 0});
    TZKArch& crossing = Wall({500, -500}, {500, 500});
    EdgeNetwork& network = *EdgeNetwork::Of(*drawing);
    const auto leave = [&] {
        PlanGrid::Cells cells;
        std::shared_ptr<KeptEdges> kept = network.Keep(crossing, [&] {
            cells = network.grid.Vacate(crossing);
            crossing.DetachEdges();
        });
        if (kept) kept->members.back().cells = std::move(cells);
        return kept;
    };
    const std::vector before = State({&through, &crossing});

    std::shared_ptr<KeptEdges> kept = leave();
    ASSERT_TRUE(kept);
    EXPECT_THAT(EdgesOf(through), ElementsAre(IsSegment({0, 0}, {1000, 0})));
    EXPECT_TRUE(network.Restore(crossing, *kept));
    EXPECT_EQ(State({&through, &crossing}), before);
    EXPECT_THAT(network.grid.Near(Box::Around({{500, 0}})), Contains(&crossing));

    kept = leave();
    ASSERT_TRUE(kept);
    TZKArch& other = Wall({700, -500}, {700, 500});
    const std::vector changed = State({&through, &crossing, &other});
    EXPECT_FALSE(network.Restore(crossing, *kept));
    EXPECT_EQ(State({&through, &crossing, &other}), changed);
    EXPECT_THAT(network.grid.Near(Box::Around({{500, 0}})), Not(Contains(&crossing)));
}

}  // namespace
}  // namespace zk::test
