// How the edges of walls are split where they cross or overlap, and linked where they meet.
#include "arch/network/edge_network.h"
#include "arch/objects/arch_object.h"
#include "arch/openings/door.h"
#include "arch/openings/window.h"
#include "arch/register.h"
#include "arch/support/placed_opening.h"
#include "arch/walls/new_wall.h"
#include "engine/support/command_test.h"
#include "geometry/angles.h"
#include "geometry/scalar.h"
#include "kernel/journal/journal.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/search/mode.h"
#include "support/geometry_matchers.h"

#include <fmt/format.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>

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
    std::vector<std::string> State(std::span<const TZKArch* const> walls) const {
        std::vector<std::string> edges;
        for (std::size_t owner = 0; owner < walls.size(); ++owner) {
            for (const TArchEdge* edge : EdgeNetwork::Of(*drawing)->EdgesOf(*walls[owner])) {
                std::vector<std::uint64_t> links;
                for (const TArchEdge* link : edge->links) links.push_back(static_cast<std::uint64_t>(link->id));
                edges.push_back(fmt::format("{} #{} {},{} {},{} {} [{}]", owner, static_cast<std::uint64_t>(edge->id),
                                            edge->line.from.x, edge->line.from.y, edge->line.to.x, edge->line.to.y,
                                            edge->covered, fmt::join(links, " ")));
            }
        }
        return edges;
    }

    std::vector<std::string> State(std::initializer_list<const TZKArch*> walls) const {
        return State(std::span(walls.begin(), walls.size()));
    }

    // Erases what lies within the box, the walls after the first `staying`, and undoes and redoes that twice: undo
    // puts back every edge as it was, ids and links and all, and redo leaves the network as the erase did.
    void ExpectErasedAndBack(std::span<const TZKArch* const> walls, std::size_t staying, const Box& box) {
        drawing->Journal().PlaceStopPoint();
        const std::vector before = State(walls);
        TModeRec mode = mode_init(*drawing);
        mode_box_pt(mode, box.min, box.max);
        ASSERT_EQ(EraseModeEntities(mode, {.keepForRecall = false}), static_cast<int>(walls.size() - staying));
        drawing->Journal().PlaceStopPoint();
        const std::vector erased = State(walls.first(staying));
        EXPECT_THAT(EdgesOf(*walls[0]), ElementsAre(IsSegment({0, 0}, {1000, 0})));

        for (int round = 0; round < 2; ++round) {
            drawing->Journal().Undo();
            RebuildChangedArches(*drawing);
            EXPECT_EQ(State(walls), before) << round;
            drawing->Journal().Redo();
            RebuildChangedArches(*drawing);
            EXPECT_EQ(State(walls.first(staying)), erased) << round;
        }
    }

    // Takes the wall's edges out as its withdrawal does, and keeps what that changed.
    std::shared_ptr<KeptEdges> Leave(TZKArch& wall) {
        EdgeNetwork& network = *EdgeNetwork::Of(*drawing);
        PlanGrid::Cells cells;
        std::shared_ptr<KeptEdges> kept = network.Keep(wall, [&] {
            cells = network.grid.Vacate(wall);
            wall.DetachEdges();
        });
        if (kept) kept->members.back().cells = std::move(cells);
        return kept;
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

// Where CrossesNearFinish says so, IntersectLines gives a point within a tenth of an end of each, the worst of them
// being long lines that lie nearly along each other, at the bound of their offsets and far from the origin; it says so
// only where the finish is an end of the other, with offsets and coordinates within its bounds.
TEST(IntersectLines, GivesAPointNearTheFinishWhereItIsAnEndOfTheOther) {
    const auto nearAnEnd = [](Point p, const Segment& line) {
        return samepnt2(p, line.from, 0.1) || samepnt2(p, line.to, 0.1);
    };
    std::vector<std::pair<Segment, Segment>> cases = {
        {{{0, 0}, {4608, 0}}, {{4608, 0}, {4608, 4608}}},
        {{{0, 0}, {4608, 0}}, {{4608, 4608}, {4608, 0}}},
        {{{0, 0}, {4608, 0}}, {{4608, 0}, {9216, 0}}},
        {{{0, 0}, {4608, 0}}, {{1e-9, 1e-9}, {4608, 0}}},
        {{{1, 1}, {1 + 1e-12, 1}}, {{1 + 1e-12, 1}, {1, 1 + 1e-12}}},
    };
    const double far = 0x1p40 - 16384;
    for (const double across : {0.05, 0.0523, 0.0524, 0.06, 0.1, 1.0, 3.0}) {
        for (const Point origin : {Point{}, Point{far, far}, Point{-far, 12345.678}, Point{0.1, -far}}) {
            const Point finish = origin + Point{16384, 0};
            // Back along it to within a line's width of its start, the cross product being `across`.
            const Point back = origin + Point{0.5, across / 16383.5};
            cases.push_back({{origin, finish}, {finish, back}});
            cases.push_back({{origin, finish}, {back, finish}});
            cases.push_back({{origin, origin + Point{11585, 11585}},
                             {origin + Point{11585, 11585}, origin + Point{1, 1 + across / 11585}}});
        }
    }
    for (const auto& [a, b] : cases) {
        ASSERT_TRUE(CrossesNearFinish(a, b)) << a.from.x << "," << a.from.y << " " << b.to.y;
        const std::optional<Point> crossing = IntersectLines(a, b);
        ASSERT_TRUE(crossing) << a.from.x << "," << a.from.y;
        EXPECT_TRUE(nearAnEnd(*crossing, a) && nearAnEnd(*crossing, b))
            << a.from.x << "," << a.from.y << " " << b.to.y << ": " << crossing->x << "," << crossing->y;
    }

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(CrossesNearFinish({{0, 0}, {10, 0}}, {{0, 0}, {10, 10}}));
    EXPECT_FALSE(CrossesNearFinish({{0, 0}, {10, 0}}, {{10, 1e-9}, {0, 10}}));
    EXPECT_FALSE(CrossesNearFinish({{0, 0}, {10, 0, 1}}, {{10, 0}, {0, 10}}));
    EXPECT_FALSE(CrossesNearFinish({{nan, 0}, {10, 0}}, {{10, 0}, {0, 10}}));
    EXPECT_FALSE(CrossesNearFinish({{0, 0}, {16385, 0}}, {{16385, 0}, {0, 10}}));
    EXPECT_FALSE(CrossesNearFinish({{0, 0}, {10, 0}}, {{10, 0}, {0, -16385}}));
    EXPECT_FALSE(CrossesNearFinish({{0x1p41, 0}, {0x1p41 + 10, 0}}, {{0x1p41 + 10, 0}, {0x1p41, 10}}));
    // Lines sixty times as long, nearly along each other, cross far from the end that they share.
    const Segment longLine{{-35233.4, -69830.2}, {964766.6, -39643.299999999996}};
    const Segment nearlyBack{longLine.to, {-35232.4, -69830.16981303}};
    EXPECT_FALSE(CrossesNearFinish(longLine, nearlyBack));
    const std::optional<Point> farOff = IntersectLines(longLine, nearlyBack);
    ASSERT_TRUE(farOff);
    EXPECT_FALSE(samepnt2(*farOff, longLine.to, JoinTolerance));
}

// Where CrossesAtStart says so, IntersectLines gives the start itself, at every angle and distance from the origin; it
// says so only where the start is an end of the other, and not where the offsets could overflow, as the last shows.
TEST(IntersectLines, GivesTheStartWhereItIsAnEndOfTheOther) {
    const double far = 1e9, slope = std::tan(radians(1e-7));
    const std::vector<std::pair<Segment, Segment>> crossingAtStart = {
        {{{0, 0}, {4608, 0}}, {{0, 0}, {0, 4608}}},
        {{{0, 0}, {4608, 0}}, {{-4608, 0}, {0, 0}}},
        {{{0, 0}, {4608, 0}}, {{0, 0}, {1536, 0}}},
        {{{0, 0}, {4608, 0}}, {{0, 0}, {4608, 4608 * slope}}},
        {{{far + 0.1, far}, {far + 0.3, far - 7}}, {{far + 3, far + 5}, {far + 0.1, far}}},
        {{{-0.0, 0, 12}, {3, 4, 12}}, {{0.0, 0, 12}, {-5, 1e-300, 12}}},
        {{{1, 1}, {1 + 1e-12, 1}}, {{1, 1}, {1, 1 + 1e-12}}},
        {{{1e149, -1e149}, {-1e149, 1e149}}, {{1e149, -1e149}, {1e149, 1e149}}},
    };
    for (const auto& [a, b] : crossingAtStart) {
        ASSERT_TRUE(CrossesAtStart(a, b)) << a.from.x << "," << a.from.y;
        const std::optional<Point> crossing = IntersectLines(a, b);
        ASSERT_TRUE(crossing) << a.from.x << "," << a.from.y;
        EXPECT_EQ(*crossing, a.from) << a.from.x << "," << a.from.y;
    }

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(CrossesAtStart({{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}));
    EXPECT_FALSE(CrossesAtStart({{0, 0}, {10, 0}}, {{1e-9, 0}, {0, 10}}));
    EXPECT_FALSE(CrossesAtStart({{nan, 0}, {10, 0}}, {{nan, 0}, {0, 10}}));
    EXPECT_FALSE(CrossesAtStart({{0, 0}, {1e200, 1e200}}, {{0, 0}, {-1e200, 1e200}}));
    const std::optional<Point> overflowing = IntersectLines({{0, 0}, {1e200, 1e200}}, {{0, 0}, {1e200, 2e200}});
    EXPECT_FALSE(overflowing && *overflowing == Point{});
}

// The angle is worked out only near the tolerance; elsewhere the answer is the one that it would give, at every length.
TEST(SameDirection, AgreesWithTheAngleBetweenTheDirections) {
    const auto byAngle = [](Point u, Point v) {
        return std::abs(std::atan2(vec_cross(u, v).z, u.x * v.x + u.y * v.y)) < ArchTolerance;
    };
    const double t = ArchTolerance, inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::pair<Point, Point>> pairs = {{{}, {}},
                                                  {{}, {1, 0}},
                                                  {{-0.0, 0}, {1, 0}},
                                                  {{nan, 0}, {1, 0}},
                                                  {{1, nan}, {1, 0}},
                                                  {{inf, 0}, {1, 0}},
                                                  {{inf, inf}, {1, 1}},
                                                  {{1, inf}, {1, 0}},
                                                  {{-inf, 0}, {1, 0}},
                                                  {{1e-200, 0}, {1e-200, 1e-210}},
                                                  {{5e-324, 0}, {5e-324, 5e-324}},
                                                  {{1e300, 0}, {1e300, 1e293}},
                                                  {{1e300, 1e300}, {1e300, -1e300}},
                                                  // Square to each other to the bit, either way round, and from a
                                                  // negative zero.
                                                  {{4608, 0}, {0, 4608}},
                                                  {{0, 4608}, {-4608, 0}},
                                                  {{-0.0, 1}, {1, -0.0}},
                                                  {{-0.0, 0}, {1, -1}},
                                                  {{1, 0}, {0, inf}},
                                                  {{0, 1}, {nan, 0}}};
    for (const double length : {1e-160, 1e-150, 1e-3, 1.0, 4096.0, 1e150, 1e160}) {
        for (const double angle : {0.0, t / 4, t / 2 * (1 - 1e-12), t / 2, t / 2 * (1 + 1e-12), t * (1 - 1e-9), t,
                                   t * (1 + 1e-9), 2 * t * (1 - 1e-12), 2 * t, 2 * t * (1 + 1e-12), 3 * t, 0.1,
                                   Pi / 2 - 1e-9, Pi / 2, Pi / 2 + 1e-9, Pi - t, Pi}) {
            for (const double turn : {angle, -angle}) {
                const Point u{length * std::cos(0.3), length * std::sin(0.3)};
                pairs.push_back({u, {length * 2 * std::cos(0.3 + turn), length * 2 * std::sin(0.3 + turn)}});
                pairs.push_back({{length, 0}, {length * std::cos(turn), length * std::sin(turn)}});
            }
        }
    }
    int same = 0;
    for (const auto& [u, v] : pairs) {
        EXPECT_EQ(SameDirection(u, v), byAngle(u, v)) << fmt::format("{} {} {} {}", u.x, u.y, v.x, v.y);
        same += byAngle(u, v);
    }
    EXPECT_GT(same, 0);
    EXPECT_LT(same, static_cast<int>(pairs.size()));
}

// The grid numbers its cells without a call for each rounding; the numbers are those that rounding the quotient down
// and converting it would give, far out and at NaN too.
// Each network takes its versions in runs: every touch gives one that neither it nor another network has had, past the
// end of a run too.
TEST(EdgeNetwork, GivesEachChangeAVersionOfItsOwn) {
    EdgeNetwork first, second;
    std::set<std::uint64_t> seen{first.Version(), second.Version()};
    ASSERT_EQ(seen.size(), 2u);
    constexpr int Touches = 70'000;
    for (int touch = 0; touch < Touches; ++touch) {
        first.Touch();
        second.Touch();
        ASSERT_TRUE(seen.insert(first.Version()).second) << touch;
        ASSERT_TRUE(seen.insert(second.Version()).second) << touch;
    }
}

TEST(PlanGrid, NumbersTheCellsOfAPlaceAsRoundingDownWould) {
    const double far = std::numeric_limits<double>::max();
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double cell = 4096;
    for (const double at : {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            cell,
                            -cell,
                            cell - 1e-9,
                            -cell + 1e-9,
                            2.5 * cell,
                            -2.5 * cell,
                            2147483647.0 * cell,
                            2147483648.5 * cell,
                            -2147483647.0 * cell,
                            -2147483649.5 * cell,
                            far,
                            -far,
                            infinity,
                            -infinity,
                            nan,
                            1e-300,
                            -1e-300}) {
        const std::int64_t expected = real_to_int32(std::floor(at / cell));
        const PlanGrid::Reach reach = PlanGrid::ReachOf(Box{{at, -at, 0}, {at, -at, 0}});
        EXPECT_EQ(reach, (PlanGrid::Reach{expected, expected, real_to_int32(std::floor(-at / cell)),
                                          real_to_int32(std::floor(-at / cell))}))
            << at;
    }
}

// Cells come out in order, once each, however they went in, and whether they fit in place or not; a list moved from
// is left empty, as the table's room that it leaves is taken again.
TEST(GridCells, HoldsEachCellOnceInOrder) {
    const std::vector<std::vector<GridCells::Cell>> inserts{
        {},
        {7},
        {3, 1, 2, 1},
        {4, 3, 2, 1},
        {1, 2, 3, 4, 5},
        {9, 2, 7, 2, 5, 1, 8, 5, 3},
        {0x8000'0000'8000'0000, 5, std::uint64_t{1} << 32, 0},
    };
    for (const std::vector<GridCells::Cell>& cells : inserts) {
        std::vector<GridCells::Cell> expected = cells;
        std::ranges::sort(expected);
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());

        GridCells held;
        std::size_t added = 0;
        for (const GridCells::Cell cell : cells) added += held.Insert(cell) ? 1 : 0;
        EXPECT_EQ(added, expected.size());
        EXPECT_TRUE(std::ranges::equal(held, expected));
        EXPECT_EQ(GridCells(expected), held);

        GridCells moved = std::move(held);
        EXPECT_TRUE(std::ranges::equal(moved, expected));
        EXPECT_TRUE(held.empty());
        EXPECT_TRUE(held.Insert(6));
        EXPECT_TRUE(std::ranges::equal(held, std::vector<GridCells::Cell>{6}));
        held = std::move(moved);
        EXPECT_TRUE(std::ranges::equal(held, expected));
        EXPECT_TRUE(moved.empty());
    }
}

// Reoccupying leaves a grid as vacating and occupying each box anew would: the same cells held, and the same found
// near every place, whether the object stays in its cells, moves within them or out of them, grows too large for
// cells, or has no box left; and once more from there, to the next.
TEST_F(Network, ReoccupiesAsVacatingAndOccupyingAnewWould) {
    TZKArch& moving = Wall({0, 0}, {100, 0});
    TZKArch& staying = Wall({0, 100}, {100, 100});
    const Box start{{-100, -100, 0}, {5000, 100, 0}};
    const Box huge{{-1e9, -1e9, 0}, {1e9, 1e9, 0}};
    const std::vector<std::vector<Box>> moves{
        {start},
        {start, {{10, 10, 0}, {200, 200, 0}}},
        {{{-50, -50, 0}, {5050, 150, 0}}},
        {{{8000, 8000, 0}, {9000, 9000, 0}}, {{-5000, 0, 0}, {-4000, 10, 0}}},
        {huge},
        {},
    };
    const std::vector<Box> probes{
        start, huge, {{-5000, -5000, 0}, {-4097, -4097, 0}}, {{8500, 8500, 0}, {8600, 8600, 0}}};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        PlanGrid reoccupied, anew;
        for (PlanGrid* grid : {&reoccupied, &anew}) {
            grid->Occupy(moving, start);
            grid->Occupy(staying, start);
        }
        for (const std::vector<Box>& boxes : {moves[i], moves[(i + 1) % moves.size()]}) {
            reoccupied.Reoccupy(moving, boxes);
            anew.Vacate(moving);
            for (const Box& box : boxes) anew.Occupy(moving, box);
            for (const Box& probe : probes) EXPECT_EQ(reoccupied.Near(probe), anew.Near(probe)) << i;
        }
        EXPECT_EQ(reoccupied.Occupies(moving), anew.Occupies(moving)) << i;
        EXPECT_EQ(reoccupied.Vacate(moving), anew.Vacate(moving)) << i;
        EXPECT_EQ(reoccupied.Vacate(staying), anew.Vacate(staying)) << i;
    }
}

TEST_F(Network, SplitsAndLinksTwoWallsThatCross) {
    TZKArch& first = Wall({0, 0}, {1000, 0});
    TZKArch& second = Wall({500, -500}, {500, 500});
    EXPECT_THAT(EdgesOf(first), ElementsAre(IsSegment({0, 0}, {500, 0}), IsSegment({500, 0}, {1000, 0})));
    EXPECT_THAT(EdgesOf(second), ElementsAre(IsSegment({500, -500}, {500, 0}), IsSegment({500, 0}, {500, 500})));
    EXPECT_EQ(LinksAt(first, {500, 0}), 4U);  // each of its two edges with both of the other's
}

// Placements join within the tolerance cell by cell, whatever their bits: a -0 is a 0, and a cell that is no number
// matches nothing, not even its own bits.
TEST_F(Network, JoinsWallsWhosePlacementsMatchInEveryCell) {
    TZKArch& first = Wall({0, 0}, {1000, 0});
    TZKArch& second = Wall({500, -500}, {500, 500});
    const auto with = [](int row, int column, double value) {
        Matrix matrix;
        matrix.cell[row][column] = value;
        return matrix;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        Matrix a, b;
        bool join;
    } cases[] = {
        {{}, {}, true},
        {with(0, 1, -0.0), {}, true},
        {with(3, 0, 120), with(3, 0, 120), true},
        {with(3, 0, 120), with(3, 0, 120 + 1e-7), true},
        {with(3, 0, 120), with(3, 0, 120 + 1e-5), false},
        {with(3, 0, 120), {}, false},
        {with(2, 2, nan), with(2, 2, nan), false},
        {with(3, 1, infinity), with(3, 1, infinity), false},
        {with(0, 0, nan), {}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        first.SetPlacement(cases[i].a);
        second.SetPlacement(cases[i].b);
        EXPECT_EQ(first.CanJoin(second), cases[i].join) << i;
        EXPECT_EQ(second.CanJoin(first), cases[i].join) << i;
    }
    first.ResetMatrix();
    second.ResetMatrix();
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

// Walls half a unit apart, within the join tolerance, leave pieces of edges far shorter than it, which the test for
// parallel lines finds parallel to any short edge at any angle. Split where the foot of a far end fell between its
// ends, such a piece became a long edge off its line: the last wall of each plan below (as it was drawn, reduced) ran
// thousands of units along another wall and back, or met the same edges again endlessly, splitting the same pieces
// over and over, or splitting more edges each time round. Near a crossing of such walls, a piece may also lie within
// the tolerance of the ends of two edges in turn, split at one into a piece that the other splits back into it. And
// where the ends of short edges lie within the tolerance of each other, beside a wall's line, the rest of a piece split
// at one of them may be split again at another, back where the piece began, or at a third and a fourth and then there,
// each round making a piece to and fro. Where a few such points lie within the tolerance of each other, the pieces of
// the wall being drawn went round them, each splitting the short edges of the walls beside it at a point within the
// tolerance of their ends, and the last wall never went in; or the search, at one level, split the pieces of one wall
// to and fro at such points, each split adding an edge to that wall. And an edge drawn onto a neighbour's line half a
// unit off its wall's was split at a point within the tolerance of that line but not of its wall's, its face drawn
// away from the wall. Where a wall's chain passed one point twice among the slivers at a corner, along each of its
// segments, a later wall's ends within an edge of each split both into the same pieces, which the wall then held
// twice, and every later split there made twice again; and the second segment of a wall drawn round such a corner was
// split at the ends of short edges into a piece that its first already held, or split an edge of its own from the same
// start into the piece that it was putting in. Walls at a slant off the grid by a fraction put the ends of the last two
// plans' slivers off any round figure.
struct DrawnInTurn {
    bool door;
    std::vector<Point> points;
};

struct NearWallsPlan {
    const char* name;
    std::vector<DrawnInTurn> drawn;
};

void PrintTo(const NearWallsPlan& plan, std::ostream* out) { *out << plan.name; }

const NearWallsPlan NearWallsPlans[] = {
    {"RunningAlongAnotherWallAndBack",
     {
         {false, {{0, 5760}, {3456, 5760}}},
         {false, {{3456.5, 3456}, {3456.5, 6912}}},
         {false, {{6337.25, 5760.5}, {2304, 5760.5}}},
         {false, {{3456.5, 6912}, {3456.5, 1152}}},
         {false, {{2304, 1152}, {5760, 1152}}},
         {false, {{3456, 1152}, {9216, 1152}, {9216, 2304}}},
     }},
    {"SplittingTheSamePiecesOverAndOver",
     {
         {false, {{4608, 2304}, {4608, 0}, {5760, 0}}},
         {false, {{2304, 0}, {8064, 0}, {8064, 1152}}},
         {true, {{3290, 71}, {4190, 80}}},
         {false, {{3456, 5760}, {3456, 0}}},
         {false, {{2304, 0.5}, {5760, 0.5}, {5760, 1152.5}}},
         {false, {{5308, 2029.25}, {4608, 300}}},
         {false, {{4608.5, 2304}, {4608.5, 0}}},
         {false, {{1152, 0.5}, {5760, 0.5}}},
         {false, {{5760, 0}, {4608, 0}}},
         {false, {{5760, 0}, {1152, 0}}},
         {false, {{6337.25, 0}, {0, 0}}},
     }},
    {"SplittingMoreEdgesEachTimeRound",
     {
         {false, {{8064, 2304}, {4608, 2304}}},
         {true, {{5926, 2233}, {5026, 2224}}},
         {false, {{9216, 6337.25}, {9216, 2304}, {10368, 2304}}},
         {false, {{10945.25, 2304.5}, {9216, 2304.5}}},
         {true, {{10945.25, 2233.5}, {10045.25, 2224.5}}},
         {false, {{10368.5, 0}, {10368.5, 5185.25}}},
         {false, {{10368.5, 3456}, {10368.5, 2304}}},
         {false, {{10368, 3456}, {12672, 3456}}},
         {false, {{13249.25, 2304.5}, {6912, 2304.5}, {6912, 3456.5}}},
         {true, {{11149.25, 2233.5}, {10249.25, 2224.5}}},
         {false, {{12972, 3456}, {8364, 3456}, {8364, 4608}}},
     }},
    {"SplittingAPieceAtTheEndOfEachOfTwoEdgesInTurn",
     {
         {false, {{9216, 4908}, {9216, 300}}},
         {false, {{9216.5, 1452}, {9216.5, 4333.25}}},
         {false, {{13824, 5308}, {9216, 4608}}},
         {false, {{5760, 4608}, {11520, 4608}}},
         {false, {{8764, 5760}, {8064, 4608}, {9216, 4608}}},
         {false, {{9216.5, 8064}, {9216.5, 2304}}},
         {false, {{9216.5, 4608}, {9216.5, 9216}}},
     }},
    {"SplittingTheRestOfAPieceBackWhereItBegan",
     {
         {false, {{5760.5, 10368}, {5760.5, 13824}, {6912.5, 13824}}},
         {false, {{5760, 8364}, {5760, 12972}}},
         {false, {{3456, 12672}, {7489.25, 12672}}},
         {false, {{3456, 12672.5}, {5760, 12672.5}}},
         {false, {{5760, 16128}, {5760, 12672}, {6912, 12672}}},
         {false, {{2604, 12672.5}, {8364, 12672.5}}},
     }},
    {"SplittingTheRestOfAPieceRoundFourPoints",
     {
         {false, {{1152.5, 6060}, {1152.5, 300}}},
         {false, {{1152, 5760}, {1852, 8641.25}}},
         {false, {{1152, 6912}, {1152, 3456}, {2304, 3456}}},
         {false, {{1152, 1152}, {1152, 4608}}},
         {false, {{300, 5760}, {3756, 5760}}},
         {false, {{1152, 8064}, {1152, 2304}}},
         {false, {{4908, 5760}, {300, 5760}}},
         {false, {{1152.5, 3756}, {1152.5, 7212}}},
     }},
    {"GoingRoundPointsWithinTheToleranceOfEachOther",
     {
         {false, {{6912, 9216.5}, {2304, 9216.5}}},
         {false, {{4608, 8064}, {4608, 13824}}},
         {false, {{3456.5, 10368}, {3456.5, 9216}}},
         {false, {{3456, 5760}, {4156, 10368}}},
         {false, {{0, 9216}, {5760, 9216}}},
         {false, {{10368, 9216}, {4608, 9216}, {4608, 10368}}},
         {false, {{3456, 5760}, {3456, 9793.25}}},
         {false, {{4908, 9216}, {3756, 9216}}},
         {false, {{2304, 10368}, {2304, 9216}, {3456, 9216}}},
         {false, {{3004, 11245.25}, {2304, 7212}, {3456, 7212}}},
         {false, {{4608, 9216}, {1152, 9216}}},
         {false, {{3456, 14976}, {3456, 9216}, {4608, 9216}}},
     }},
    {"SplittingOneWallsSliversToAndFroAtOneLevel",
     {
         {false, {{12672.25, 12097.25}, {12672.25, 6912}}},
         {true, {{12743.25, 10602.25}, {12752.25, 11502.25}}},
         {false, {{12672, 9216}, {12672, 13824}}},
         {false, {{14124, 10368}, {8364, 10368}}},
         {false, {{12672, 14124}, {12672, 9516}}},
         {false, {{12672, 9216}, {12672, 10368}}},
         {false, {{10368, 10368.25}, {14976, 10368.25}}},
         {false, {{12672, 14976}, {12672, 9216}}},
         {false, {{12672, 10368}, {12672, 13249.25}}},
         {false, {{12672, 5760}, {12672, 12097.25}}},
         {false, {{14401.25, 10368}, {12672, 10368}}},
     }},
    {"SplittingAnEdgeDrawnOntoANeighboursLineFartherOff",
     {
         {false, {{2604, 9216.5}, {300, 9216.5}}},
         {false, {{2304, 8064}, {2304, 13824}}},
         {false, {{1152, 12672}, {1152, 9216}}},
         {false, {{3456, 9216}, {0, 9216}}},
         {false, {{300, 9216}, {1452, 9216}}},
         {true, {{300, 9287}, {1200, 9296}}},
     }},
    {"HoldingTwiceThePiecesOfAPointThatItsChainPassesTwice",
     {
         {false, {{10368, 10945.25}, {10368, 9216}, {9216, 9216}}},
         {false, {{10368.15, 7486.75}, {10368.15, 9793.25}}},
         {false, {{10368.05, 8061.5}, {10368.05, 11645.25}}},
         {false, {{8916, 9215.9}, {10068, 9215.9}}},
         {false, {{10367.95, 11645.25}, {10367.95, 7361.5}}},
         {false, {{10368.05, 7484.25}, {10368.05, 11945.25}, {9216.05, 11945.25}}},
         {false, {{10368.1, 11645.25}, {10368.1, 9213.5}}},
         {false, {{11245.25, 9215.9}, {10368, 9215.9}, {10368, 10367.9}}},
         {false, {{10945.35, 9216.05}, {8516, 9215.95}}},
         {false, {{8816, 8064.01}, {8816, 9216.01}, {12097.35, 9216.15}}},
     }},
    {"GoingRoundItsOwnCornerOverAPieceThatItHoldsAlready",
     {
         {false, {{2578.8, 6912.02839}, {2578.8, 5760.02839}, {6912, 5759.92161}}},
         {false, {{6460, 5760.13275}, {3453.55, 5760.20683}}},
         {false, {{4605.55, 6912.27845}, {4605.55, 5760.27845}, {6160, 5760.24014}}},
         {false, {{3455.94693, 12945.3}, {3456.00118, 4780.35}, {4608.00118, 4780.35}}},
         {false, {{4608.10276, 12068.05}, {3456.10276, 12068.05}, {3456.0394, 5182.75}}},
         {false, {{3456.06591, 13497.3}, {3455.99469, 5757.5}}},
         {false, {{2004, 5760}, {3456, 5760}, {3456, 6912}}},
     }},
    {"SplittingAnEdgeOfItsOwnIntoThePieceThatItPutsIn",
     {
         {false, {{12672, 3456}, {12672, 0}}},
         {false, {{12672.05, -577.25}, {12672.05, 3456}}},
         {false, {{12672, 3456}, {12672, 0}}},
         {false, {{12672.05, 3756.05}, {12672, 300}}},
         {false, {{12672.05, -1729.25}, {12672.05, 3156}}},
         {false, {{12671.949999999999, -577.25}, {12671.949999999999, 3756}, {13823.949999999999, 3756}}},
         {false, {{12671.95, 4456}, {12671.95, -1152}}},
         {false,
          {{11519.950000000004, 300.00000072336917},
           {12671.950000000004, 300.00000072336917},
           {12672.010127168302, 4456.050000650112}}},
         {false, {{12672.15, 1152}, {12672.15, 4156}}},
         {false, {{12672.033333574454, -852.0000006028092}, {12672.104340214979, 4056.049999245235}}},
         {false, {{12672.1, 852}, {12672.1, 4156}}},
         {false,
          {{13824.164467383272, 4756.049998448609},
           {12672.164467383272, 4756.049998448609},
           {12672.078993359466, -1152.0000012947826}}},
         {false, {{12672, 3756}, {12672, -852}, {11520, -852}}},
         {false, {{12672.099999999999, -1429.25}, {12672.099999999999, 2004}, {13824.099999999999, 2004}}},
         {false, {{12672.05, 1152.05}, {18732, 1152}}},
         {false, {{12672.049999587454, 1152.0000000000016}, {19883.999999548243, 1151.9404949710827}}},
         {false, {{12672, 4608}, {12672, 1152}, {13824, 1152}}},
     }},
    {"RunningPastItsEndAndBackBetweenTwoWallsThatMeetThere",
     {
         {false, {{199.25, 301}, {200.25, 601}}},
         {false, {{99.25, 399.5}, {199.25, 499.5}}},
         {false, {{-0.75, 300.5}, {199.25, 500.5}}},
         {false, {{199.5, 499.25}, {399.5, 699.25}}},
         {false, {{200.25, 400.25}, {199.5, 800.25}}},
     }},
};

class NearWalls : public Network, public WithParamInterface<NearWallsPlan> {
protected:
    // Walls and doors, each added as drawing it adds it.
    std::vector<std::pair<const TZKArch*, std::vector<Point>>> Draw() {
        std::vector<std::pair<const TZKArch*, std::vector<Point>>> walls;
        for (const DrawnInTurn& drawn : GetParam().drawn) {
            if (drawn.door) {
                const OpeningSwitches record{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
                AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, record, drawn.points[0], drawn.points[1]);
                continue;
            }
            const std::optional<TEntityRec> ent = AddWall(*drawing, {.points = drawn.points});
            if (!ent) return {};
            walls.emplace_back(ArchOf(*ent), drawn.points);
        }
        RebuildChangedArches(*drawing);
        return walls;
    }

    // Ends the process: well where all is drawn, a failure where the drawing fails, outgrows its room or outlasts its
    // time, of which a plan of a dozen walls takes a few milliseconds.
    [[noreturn]] void DrawInBoundedRoom() {
        constexpr rlim_t Room = rlim_t{1} << 30;
        constexpr unsigned Seconds = 5;
        alarm(Seconds);
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        const auto used = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        const rlimit limit{.rlim_cur = used + Room, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        std::exit(Draw().empty() ? 1 : 0);
    }
};

// The drawing goes on in a process of its own, with its room and time bounded, so that an endless split ends as a
// failure.
TEST_P(NearWalls, JoinsEveryWallAlongItsOwnLines) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DrawInBoundedRoom(), ExitedWithCode(0), "");
    if (HasFailure()) return;

    for (const auto& [wall, points] : Draw()) {
        const auto alongTheWall = [&](Point p) {
            for (std::size_t i = 1; i < points.size(); ++i) {
                if (dis_from_seg(points[i - 1], points[i], p) < JoinTolerance * JoinTolerance) return true;
            }
            return false;
        };
        // The way of the wall's segment that both ends lie along: no edge runs back over the wall.
        const auto runsOn = [&](const Segment& edge) {
            for (std::size_t i = 1; i < points.size(); ++i) {
                const auto near = [&](Point p) {
                    return dis_from_seg(points[i - 1], points[i], p) < JoinTolerance * JoinTolerance;
                };
                if (near(edge.from) && near(edge.to) && vec_dot(edge.to - edge.from, points[i] - points[i - 1]) > 0)
                    return true;
            }
            return false;
        };
        const std::vector<Segment> edges = EdgesOf(*wall);
        ASSERT_FALSE(edges.empty());
        EXPECT_THAT(edges.front().from, IsPoint(points.front()));
        EXPECT_THAT(edges.back().to, IsPoint(points.back()));
        std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> pieces;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const bool first =
                pieces.insert({{edges[i].from.x, edges[i].from.y}, {edges[i].to.x, edges[i].to.y}}).second;
            EXPECT_TRUE(first) << fmt::format("a second edge from {},{} to {},{}", edges[i].from.x, edges[i].from.y,
                                              edges[i].to.x, edges[i].to.y);
            EXPECT_TRUE(alongTheWall(edges[i].from) && alongTheWall(edges[i].to)) << i;
            EXPECT_TRUE(runsOn(edges[i])) << i;
            if (i > 0) {
                EXPECT_THAT(edges[i].from, IsPoint(edges[i - 1].to)) << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Network, NearWalls, ValuesIn(NearWallsPlans), PrintToStringParamName());

// A wall whose ends both lie within another's edge splits it at each, whichever way it runs, and the piece between is
// linked with its edge. The ids go in the order in which the pieces are made, the halves of a split in its place;
// adding a wall makes one edge that goes again as the wall joins.
TEST_F(Network, SplitsAWallAtBothEndsOfAShorterOneWithinItEitherWayRound) {
    const struct {
        double y;
        Point from, to;
        std::vector<std::string> state;
    } cases[] = {
        {0,
         {300, 0},
         {700, 0},
         {"0 #4 0,0 300,0 false [6 8]", "0 #6 300,0 700,0 false [4 7 8]", "0 #7 700,0 1000,0 false [6 8]",
          "1 #8 300,0 700,0 false [4 6 7]"}},
        // Split first where it starts, it ends within the first half.
        {5000,
         {700, 5000},
         {300, 5000},
         {"0 #14 0,5000 300,5000 false [15 16]", "0 #15 300,5000 700,5000 false [14 13 16]",
          "0 #13 700,5000 1000,5000 false [15 16]", "1 #16 700,5000 300,5000 false [14 15 13]"}},
    };
    for (const auto& [y, from, to, state] : cases) {
        TZKArch& outer = Wall({0, y}, {1000, y});
        TZKArch& within = Wall(from, to);
        EXPECT_THAT(EdgesOf(outer), ElementsAre(IsSegment({0, y}, {300, y}), IsSegment({300, y}, {700, y}),
                                                IsSegment({700, y}, {1000, y})));
        EXPECT_EQ(State({&outer, &within}), state) << y;
    }
}

// What lies within one edge splits it at both of its ends with the ids, ends, links and order that two splits, one
// after the other, give: the states below are those that the two splits made, first where it starts and then where it
// finishes, within either half. The walls meet others at their ends, so that the pieces take over the edge's links.
TEST_F(Network, SplitsAnEdgeAtBothEndsOfWhatLiesWithinItAsTwoSplitsWould) {
    struct Placed {
        EntityKind kind;
        Point first, second;
    };
    const struct {
        const char* what;
        std::vector<std::vector<Point>> walls;
        std::size_t host;  // the wall that the openings stand in, placed just after it
        std::vector<Placed> openings;
        std::vector<std::string> state;
    } cases[] = {
        {"a door along its wall, which meets one wall at a tee and one at a corner",
         {{{0, -2000}, {0, 2000}}, {{0, 0}, {4000, 0}}, {{4000, 0}, {4000, 3000}}},
         1,
         {{EntityKind::Door, {1000, 71}, {1900, 80}}},
         {"0 #4 0,-2000 0,0 false [5 7]", "0 #5 0,0 0,2000 false [4 7]", "1 #7 0,0 1000,0 false [4 5 9 11]",
          "1 #9 1000,0 2152,0 true [7 10 11]", "1 #10 2152,0 4000,0 false [9 11 13]",
          "2 #11 1000,0 2152,0 false [7 9 10]", "3 #13 4000,0 4000,3000 false [10]"}},
        {"a door against its wall",
         {{{0, 8000}, {0, 12000}}, {{0, 10000}, {4000, 10000}}, {{4000, 10000}, {4000, 13000}}},
         1,
         {{EntityKind::Door, {1900, 10071}, {1000, 10080}}},
         {"0 #17 0,8000 0,10000 false [18 22]", "0 #18 0,10000 0,12000 false [17 22]",
          "1 #22 0,10000 748,10000 false [17 18 23 24]", "1 #23 748,10000 1900,10000 true [22 21 24]",
          "1 #21 1900,10000 4000,10000 false [23 24 26]", "2 #24 1900,10000 748,10000 false [22 23 21]",
          "3 #26 4000,10000 4000,13000 false [21]"}},
        {"a window near a corner",
         {{{0, 20000}, {4000, 20000}}, {{4000, 20000}, {4000, 23000}}},
         0,
         {{EntityKind::Window, {3990, 20071}, {3100, 20080}}},
         {"0 #31 0,20000 2838,20000 false [32 33]", "0 #32 2838,20000 3990,20000 true [31 30 33]",
          "0 #30 3990,20000 4000,20000 false [32 33 35]", "1 #33 3990,20000 2838,20000 false [31 32 30]",
          "2 #35 4000,20000 4000,23000 false [30]"}},
        {"two doors in one edge, the second within a half of the first's",
         {{{0, 30000}, {4000, 30000}}, {{4000, 30000}, {4000, 33000}}},
         0,
         {{EntityKind::Door, {500, 30071}, {1400, 30080}}, {EntityKind::Door, {3500, 30071}, {2600, 30080}}},
         {"0 #38 0,30000 500,30000 false [40 42]", "0 #40 500,30000 1652,30000 true [38 42 45]",
          "0 #45 1652,30000 2348,30000 false [40 42 46 47]", "0 #46 2348,30000 3500,30000 true [45 44 47]",
          "0 #44 3500,30000 4000,30000 false [46 47 49]", "1 #42 500,30000 1652,30000 false [38 40 45]",
          "2 #47 3500,30000 2348,30000 false [45 46 44]", "3 #49 4000,30000 4000,33000 false [44]"}},
        {"a door from a wall's end",
         {{{0, 40000}, {4000, 40000}}, {{4000, 40000}, {4000, 43000}}},
         0,
         {{EntityKind::Door, {0, 40071}, {900, 40080}}},
         {"0 #52 0,40000 1152,40000 true [53 54]", "0 #53 1152,40000 4000,40000 false [52 54 56]",
          "1 #54 0,40000 1152,40000 false [52 53]", "2 #56 4000,40000 4000,43000 false [53]"}},
        {"a wall within a wall between two that cross it",
         {{{0, 50000}, {4000, 50000}},
          {{1000, 49000}, {1000, 51000}},
          {{3000, 49000}, {3000, 51000}},
          {{2500, 50000}, {1500, 50000}}},
         0,
         {},
         {"0 #60 0,50000 1000,50000 false [62 63 72]", "0 #72 1000,50000 1500,50000 false [60 62 63 73 74]",
          "0 #73 1500,50000 2500,50000 false [72 71 74]", "0 #71 2500,50000 3000,50000 false [66 67 68 73 74]",
          "0 #66 3000,50000 4000,50000 false [67 68 71]", "1 #62 1000,49000 1000,50000 false [60 63 72]",
          "1 #63 1000,50000 1000,51000 false [60 62 72]", "2 #67 3000,49000 3000,50000 false [66 68 71]",
          "2 #68 3000,50000 3000,51000 false [66 67 71]", "3 #74 2500,50000 1500,50000 false [72 73 71]"}},
    };
    for (const auto& [what, walls, host, openings, state] : cases) {
        std::vector<const TZKArch*> objects;
        for (const std::vector<Point>& points : walls) {
            objects.push_back(ArchOf(*AddWall(*drawing, {.points = points})));
            RebuildChangedArches(*drawing);
            if (objects.size() != host + 1) continue;
            for (const Placed& opening : openings) {
                const OpeningSwitches record{.placed = 1, .inWall = 1, .bySill = 1};
                objects.push_back(ArchOf(
                    opening.kind == EntityKind::Door
                        ? AddPlacedOpening<TZKDoor>(*drawing, opening.kind, record, opening.first, opening.second)
                        : AddPlacedOpening<TZKWindow>(*drawing, opening.kind, record, opening.first, opening.second)));
            }
        }
        RebuildChangedArches(*drawing);
        EXPECT_EQ(State(objects), state) << what;
    }
}

// Undo puts back the very edges that the erase took, with their links, and the split that the wall made in the one it
// crossed; redo leaves the network as the erase did. Undo may bring its entity back at another address, with the same
// object.
// The searches and the corners read an edge's note of whether a wall owns it, in place of the owner: it holds for the
// edges that splits make, and for those that an undo puts back.
TEST_F(Network, NotesOfEveryEdgeWhetherAWallOwnsIt) {
    TZKArch& wall = Wall({100, 100}, {4000, 100});
    TZKArch& crossing = Wall({2000, -500}, {2000, 500});
    const TEntityRec door = AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door,
                                                      {.placed = 1, .inWall = 1, .bySill = 1}, {400, 171}, {600, 180});
    RebuildChangedArches(*drawing);
    TZKArch& opening = *ArchOf(door);
    EdgeNetwork& network = *EdgeNetwork::Of(*drawing);
    const auto expectNoted = [&](const char* when) {
        ASSERT_THAT(network.EdgesOf(opening), SizeIs(1)) << when;
        EXPECT_THAT(network.EdgesOf(wall), SizeIs(Ge(4U))) << when;
        for (const TZKArch* owner : {&wall, &crossing, &opening}) {
            for (const TArchEdge* edge : network.EdgesOf(*owner)) {
                EXPECT_EQ(edge->ofWall, owner->IsWall()) << when;
                for (const TArchEdge* link : edge->links) EXPECT_EQ(link->ofWall, link->owner->IsWall()) << when;
            }
        }
    };
    expectNoted("joined");

    drawing->Journal().PlaceStopPoint();
    TModeRec mode = mode_init(*drawing);
    mode_box_pt(mode, {0, -600}, {4100, 600});
    ASSERT_EQ(EraseModeEntities(mode, {.keepForRecall = false}), 3);
    drawing->Journal().PlaceStopPoint();
    drawing->Journal().Undo();
    RebuildChangedArches(*drawing);
    expectNoted("put back");
}

TEST_F(Network, GivesAnErasedWallItsOwnEdgesBackOnUndo) {
    const std::vector<const TZKArch*> walls{&Wall({0, 0}, {1000, 0}), &Wall({1000, 0}, {1000, 800}),
                                            &Wall({500, -500}, {500, 500})};
    ExpectErasedAndBack(walls, 2, Box::Around({{400, -600}, {600, 600}}));
}

// Walls erased together keep one record of what their going changed, and the wall that both crossed is merged once,
// when the last has gone.
TEST_F(Network, GivesWallsErasedTogetherTheirEdgesBackAsOne) {
    const std::vector<const TZKArch*> walls{&Wall({0, 0}, {1000, 0}), &Wall({1000, 0}, {1000, 800}),
                                            &Wall({300, -500}, {300, 500}), &Wall({600, -500}, {600, 500}),
                                            &Wall({300, 300}, {600, 300})};
    ExpectErasedAndBack(walls, 2, Box::Around({{200, -600}, {700, 600}}));
}

// So many go together that they keep their record in parts, which come back one after another.
TEST_F(Network, GivesManyWallsErasedTogetherTheirEdgesBack) {
    std::vector<const TZKArch*> walls{&Wall({0, 0}, {1000, 0}), &Wall({1000, 0}, {1000, 800})};
    for (double x = 100; x < 900; x += 7) walls.push_back(&Wall({x, -500}, {x, 500}));
    ASSERT_GT(walls.size(), 100U);
    ExpectErasedAndBack(walls, 2, Box::Around({{20, -600}, {980, 600}}));
}

// Where dozens of walls cross at one point, each edge there is linked with all the others, more than a corner's few,
// and loses the links of each wall that goes all at once.
TEST_F(Network, GivesWallsErasedFromACrowdedCrossingTheirEdgesBack) {
    std::vector<const TZKArch*> walls{&Wall({0, 0}, {1000, 0}), &Wall({1000, 0}, {1000, 800})};
    for (double across = 2; across <= 80; across += 2)
        walls.push_back(&Wall({500 - across, -500}, {500 + across, 500}));
    ASSERT_GT(LinksAt(*walls[0], {500, 0}), 64U);
    ExpectErasedAndBack(walls, 2, Box::Around({{200, -700}, {800, 700}}));
}

// A wall that leaves a crossing of dozens, whose edges there are each linked with all the others, is kept with its own
// edges' links and the few that each of the others lost, not with every link of each of them before and after: where
// thousands of slivers meet at points, an erase of half of a plan was kept in hundreds of megabytes. Each leaves in
// turn, the last first, on a record of its own, and they come back in the other order, each to the edges as the one
// after it left them.
TEST_F(Network, KeepsOfAWallThatLeavesACrowdedCrossingOnlyTheLinksThatItTook) {
    std::vector<TZKArch*> walls{&Wall({0, 0}, {1000, 0})};
    for (double across = 2; across <= 80; across += 2)
        walls.push_back(&Wall({500 - across, -500}, {500 + across, 500}));
    ASSERT_GT(LinksAt(*walls[0], {500, 0}), 64U);
    EdgeNetwork& network = *EdgeNetwork::Of(*drawing);
    const std::span<const TZKArch* const> all(walls.data(), walls.size());
    const std::vector before = State(all);

    std::vector<std::shared_ptr<KeptEdges>> kept;
    for (std::size_t leaving = walls.size(); leaving-- > walls.size() - 3;) {
        std::size_t taken = 0;
        for (const TArchEdge* edge : network.EdgesOf(*walls[leaving])) taken += edge->links.size();
        kept.push_back(Leave(*walls[leaving]));
        ASSERT_TRUE(kept.back());
        EXPECT_LE(kept.back()->LinksHeld(), 2 * taken) << leaving;
    }
    for (std::size_t back = kept.size(); back-- > 0;)
        EXPECT_TRUE(network.Restore(*walls[walls.size() - 1 - back], *kept[back])) << back;
    EXPECT_EQ(State(all), before);
}

// Of walls that went together, the edges come back only once the last is back, and only while nothing has changed
// what they left.
TEST_F(Network, PutsBackWhatWallsThatWentTogetherKeptOnlyWhenAllAreBack) {
    TZKArch& through = Wall({0, 0}, {1000, 0});
    TZKArch& first = Wall({300, -500}, {300, 500});
    TZKArch& second = Wall({600, -500}, {600, 500});
    EdgeNetwork& network = *EdgeNetwork::Of(*drawing);
    const auto leaveTogether = [&] {
        const GeometryHold hold(*drawing);
        const std::shared_ptr<KeptEdges> kept = Leave(first);
        EXPECT_EQ(Leave(second), kept);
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
    const auto leave = [&] { return Leave(crossing); };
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
