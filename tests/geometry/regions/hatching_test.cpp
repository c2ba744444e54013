/*
 * Checks the hatch lines that fill a boundary. A family of parallel lines is first placed with
 * TransformPatternLine or PlacePattern, then swept over the boundary by GenerateHatchLines, which
 * hands each drawn piece to one callback and asks another whether to go on. The first tests use
 * fresh state through Hatch. The last ones reuse a HatchSweepRoom and compare with those fresh
 * results, since whatever a room keeps from earlier work must not show in the output.
 */
#include "geometry/regions/hatching.h"

#include <bit>

#include "geometry/angles.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

HatchBoundary Squares(std::initializer_list<std::pair<double, double>> extents) {
    HatchBoundary boundary;
    for (const auto& [low, high] : extents) {
        boundary.AddLoop(std::vector<Point>{{low, low}, {high, low}, {high, high}, {low, high}});
    }
    return boundary;
}

// The offset is given in the line's own frame: x shifts the dashes from one line to the next, y is
// the spacing. A positive dash is drawn, a negative one is a gap and zero is a dot.
THatchLineRec Family(double inDegrees, Point origin, Point offset, std::initializer_list<double> dashes = {}) {
    THatchLineRec line{.angle = radians(inDegrees), .origin = origin, .offset = offset};
    for (const double dash : dashes) line.AddDash(dash);
    return line;
}

std::vector<Segment> Hatch(const HatchBoundary& boundary, const THatchLineRec& line,
                           IslandRule rule = IslandRule::Alternate, const HatchPlacement& placement = {}) {
    std::vector<Segment> segments;
    const auto keep = [&](Point from, Point to) { segments.push_back({from, to}); };
    // The sweep returns true when it was not stopped, and here the callback never stops it.
    EXPECT_TRUE(GenerateHatchLines(boundary, TransformPatternLine(line, placement), rule, keep, [] { return true; }));
    return segments;
}

auto Level(double y, double from, double to) { return IsSegment({from, y}, {to, y}); }

TEST(Hatching, ALineThroughCornersCrossesEachOnceAndOneThatTouchesDrawsNothing) {
    HatchBoundary diamond;
    diamond.AddLoop(std::vector<Point>{{0, -2}, {2, 0}, {0, 2}, {-2, 0}});
    // The lines at y = -2 and y = 2 only touch a corner and give nothing. The one at y = 0 goes
    // through two corners; counting either twice would upset inside and outside and lose the
    // piece.
    EXPECT_THAT(Hatch(diamond, Family(0, {}, {0, 1})), ElementsAre(Level(-1, -1, 1), Level(0, -2, 2), Level(1, -1, 1)));
}

TEST(Hatching, IslandRules) {
    const HatchBoundary nested = Squares({{0, 10}, {2, 8}, {4, 6}});
    // With a spacing of 100 just one line of the family meets the squares.
    const THatchLineRec middle = Family(0, {0, 5}, {0, 100});
    EXPECT_THAT(Hatch(nested, middle), ElementsAre(Level(5, 0, 2), Level(5, 4, 6), Level(5, 8, 10)));
    EXPECT_THAT(Hatch(nested, middle, IslandRule::Outermost), ElementsAre(Level(5, 0, 2), Level(5, 8, 10)));
    // With islands ignored everything is drawn, yet the line is still split where it crosses a
    // loop.
    EXPECT_THAT(Hatch(nested, middle, IslandRule::Ignore),
                ElementsAre(Level(5, 0, 2), Level(5, 2, 4), Level(5, 4, 6), Level(5, 6, 8), Level(5, 8, 10)));
}

TEST(Hatching, DashesKeepTheirPhaseAcrossAnIslandAndAZeroIsADot) {
    // The pattern repeats every 2 + 0.5 + 0 + 0.5 = 3 units from x = -1, so dashes start at -1, 2,
    // 5 and 8. The one from 5 to 7 starts within the island and appears from 6 on; restarting the
    // pattern at the island's edge would draw 6 to 8 instead.
    EXPECT_THAT(Hatch(Squares({{0, 10}, {3, 6}}), Family(0, {-1, 5}, {0, 100}, {2, -0.5, 0, -0.5})),
                ElementsAre(Level(5, 0, 1), Level(5, 1.5, 1.5), Level(5, 2, 3), Level(5, 6, 7), Level(5, 7.5, 7.5),
                            Level(5, 8, 10)));
}

TEST(Hatching, DashesRunDownwardsAtMinusNinetyDegreesAndShiftFromLineToLine) {
    // The dashes repeat every 4 units downwards, so on the first line one starts at y = 4. The
    // next line is 2 to the right and shifted by 1 along its direction, which is down, so its dash
    // starts at 3.
    EXPECT_THAT(Hatch(Squares({{0, 4}}), Family(-90, {1, 0}, {1, 2}, {1, -3})),
                ElementsAre(IsSegment({1, 4}, {1, 3}), IsSegment({3, 3}, {3, 2})));
}

TEST(Hatching, ThePlacementScalesTurnsAndMovesTheFamily) {
    // The line's origin comes to (3, 1) + (-2, 0), and its dashes run upwards from there.
    EXPECT_THAT(Hatch(Squares({{0, 6}}), Family(0, {0, 1}, {0, 50}, {1, -1}), {}, {{3, 1}, HalfPi, 2}),
                ElementsAre(IsSegment({1, 1}, {1, 3}), IsSegment({1, 5}, {1, 6})));
}

TEST(Hatching, NothingComesOfAnOpenBoundaryOrASenselessFamily) {
    HatchBoundary open;
    // A single edge is crossed once, so there is a way in but no way out.
    open.AddHatchEdge({0, 0}, {0, 9});
    EXPECT_THAT(Hatch(open, Family(0, {}, {0, 1})), IsEmpty());

    const double nan = std::nan("");
    // An offset of (1, 0) has no spacing, so the lines would never advance. At 1e100 adding 1 does
    // not change a double, so stepping from that origin could not reach the square either. NaN in
    // the angle, origin or dashes must also end in nothing rather than an endless loop.
    for (const THatchLineRec& line : {Family(0, {}, {1, 0}), Family(nan, {}, {0, 1}), Family(0, {nan, 0}, {0, 1}),
                                      Family(0, {}, {0, 1}, {nan}), Family(0, {0, 1e100}, {0, 1})}) {
        EXPECT_THAT(Hatch(Squares({{0, 9}}), line), IsEmpty());
    }
}

TEST(Hatching, CanBeStoppedWithinOneEndlessLine) {
    int steps = 0;
    // Ten units of such dashes are about five billion pieces on one line, so asking only between
    // lines would be far too late. The count of exactly 100 also shows that the callback is not
    // asked again once it has said no.
    const PlacedHatchLine fine = TransformPatternLine(Family(0, {0, 5}, {0, 100}, {1e-9, -1e-9}), {});
    EXPECT_FALSE(GenerateHatchLines(
        Squares({{0, 10}}), fine, {}, [](Point, Point) {}, [&] { return ++steps < 100; }));
    EXPECT_EQ(steps, 100);
}

// A family swept in the room of one that was stopped halfway, over a boundary with fewer or more loops, comes out as
// it does alone.
TEST(Hatching, ARoomUsedAgainLeavesNothingOfTheSweepBefore) {
    HatchSweepRoom room;
    int steps = 0;
    const HatchBoundary islands = Squares({{0, 10}, {2, 8}, {4, 6}});
    // Stopping at the fifth question leaves the room in the middle of a sweep over three loops.
    // The next sweep has one loop, another angle and another rule, so leftovers of any of these
    // would change its pieces.
    EXPECT_FALSE(GenerateHatchLines(
        islands, TransformPatternLine(Family(0, {}, {0, 1}), {}), IslandRule::Outermost, [](Point, Point) {},
        [&] { return ++steps < 5; }, room));

    const THatchLineRec slanted = Family(45, {}, {0, 1.5});
    std::vector<Segment> again;
    const auto keep = [&](Point from, Point to) { again.push_back({from, to}); };
    EXPECT_TRUE(GenerateHatchLines(
        Squares({{0, 9}}), TransformPatternLine(slanted, {}), IslandRule::Alternate, keep, [] { return true; }, room));
    EXPECT_EQ(again, Hatch(Squares({{0, 9}}), slanted));
    // Two empty results would compare equal and prove nothing.
    EXPECT_FALSE(again.empty());

    // and one over more loops than the room has swept before
    again.clear();
    const HatchBoundary more = Squares({{0, 20}, {2, 18}, {4, 16}, {6, 14}});
    EXPECT_TRUE(GenerateHatchLines(
        more, TransformPatternLine(slanted, {}), IslandRule::Outermost, keep, [] { return true; }, room));
    EXPECT_EQ(again, Hatch(more, slanted, IslandRule::Outermost));
    EXPECT_FALSE(again.empty());
}

// Bit for bit: a kept family that differed from a fresh one in the sign of a zero would be a different hatch.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
// Comparing with == would take 0.0 and -0.0 for the same value.
bool SameBits(Point a, Point b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
bool SameFamily(const PlacedHatchLine& a, const PlacedHatchLine& b) {
    if (!SameBits(a.angle, b.angle) || !SameBits(a.direction, b.direction) || !SameBits(a.origin, b.origin) ||
        !SameBits(a.offset, b.offset) || a.dashes.size() != b.dashes.size())
        return false;
    return std::ranges::equal(a.dashes, b.dashes, [](const auto& x, const auto& y) {
        return SameBits(x.length, y.length) && x.drawn == y.drawn;
    });
}

// One room placing pattern after pattern, each differing from the one before it in a single field, answers each
// time what placing that pattern afresh gives; and the lines that it sweeps are those of the fresh families.
TEST(Hatching, APatternPlacedInARoomIsPlacedAsAfreshWhateverWasPlacedBefore) {
    // The turns below hold spans into these vectors, so the vectors must stay alive and unchanged
    // while the loop runs.
    const std::vector<THatchLineRec> steel{Family(45, {}, {0, 192}), Family(45, {0, 67.88225}, {0, 192})};
    std::vector<THatchLineRec> dashed{Family(0, {1, 2}, {0.5, 3}, {2, -1, 0, -1}), Family(90, {}, {0, 3})};
    std::vector<THatchLineRec> redashed = dashed;
    // Turns the dot into a short dash and leaves the number of dashes as it was, so a check of
    // sizes alone would miss the change.
    redashed[0].dashLengths[2] = 0.25;
    const std::vector<THatchLineRec> shorter(dashed.begin(), dashed.begin() + 1);
    // The order of the turns matters, as each one tests what the room kept from the turn before.
    // An angle of 0.0 followed by -0.0 compares equal but differs in its bits, so a room that used
    // == to decide what to keep would fail there. The empty pattern checks that nothing of the
    // longer ones before it is left.
    const struct {
        std::span<const THatchLineRec> pattern;
        HatchPlacement placement;
    } turns[] = {
        {steel, {}},
        {steel, {}},  // the same again
        {steel, {.origin = {0.00017, 0.00011}}},
        {steel, {.origin = {0.00017, 0.00011}, .angle = 0.0}},
        {steel, {.origin = {0.00017, 0.00011}, .angle = -0.0}},
        {steel, {.origin = {0.00017, 0.00011}, .angle = 0.3}},
        {steel, {.origin = {0.00017, 0.00011}, .angle = 0.3, .scale = -2}},
        {dashed, {.origin = {0.00017, 0.00011}, .angle = 0.3, .scale = -2}},
        {redashed, {.origin = {0.00017, 0.00011}, .angle = 0.3, .scale = -2}},
        {shorter, {.origin = {0.00017, 0.00011}, .angle = 0.3, .scale = -2}},
        {{}, {}},
        {steel, {.scale = 0.5}},
    };
    HatchSweepRoom room;
    const HatchBoundary holed = Squares({{0, 40}, {10, 30}});
    for (const auto& [pattern, placement] : turns) {
        const std::span<const PlacedHatchLine> placed = PlacePattern(pattern, placement, room);
        // Asserted rather than expected, because the loop below indexes placed by the pattern's
        // size.
        ASSERT_EQ(placed.size(), pattern.size());
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            EXPECT_TRUE(SameFamily(placed[i], TransformPatternLine(pattern[i], placement)));
            std::vector<Segment> swept;
            const auto keep = [&](Point from, Point to) { swept.push_back({from, to}); };
            // The same room does the sweep while placed is still being read, so sweeping must
            // leave the placed families as they were.
            EXPECT_TRUE(GenerateHatchLines(
                holed, placed[i], IslandRule::Alternate, keep, [] { return true; }, room));
            // Hatch places and sweeps the line without this room, which makes it the independent
            // reference.
            EXPECT_EQ(swept, Hatch(holed, pattern[i], IslandRule::Alternate, placement));
        }
    }
}

}  // namespace
}  // namespace zk::test
