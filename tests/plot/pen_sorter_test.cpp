#include <gmock/gmock.h>

#include "plot/record/pen_sorter.h"

#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/support/figures.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;

// The commands of strokes given one by one, or all at once.
std::vector<PlotCommand> Sorted(std::span<const Stroke> strokes, bool atOnce) {
    PenTable table;
    table.pens[1].width = 2.54;
    table.penOfColour[2 - 1] = 2;
    const Inks inks(table, 600);
    const PenSorterOptions options{.mapping = DeviceMapping::Between(Box{{0, 0}, {100, 100}}, {0, 0, 1000, 1000})};
    PenSorter sorter(inks, options);
    if (atOnce) {
        sorter.AddStrokes(strokes);
    } else {
        for (const Stroke& stroke : strokes) sorter.AddStroke(stroke);
    }
    return sorter.TakeCommands();
}

// A run changes colour and width within itself, leaves the window and comes back to where it left off.
TEST(PenSorter, TakesARunOfStrokesAsItTakesThemOneByOne) {
    const std::vector<Stroke> strokes{
        {.from = {10, 10}, .to = {20, 10}, .colour = 1},
        {.from = {20, 10}, .to = {20, 150}, .colour = 1},
        {.from = {200, 10}, .to = {300, 10}, .colour = 2},
        {.from = {30, 30}, .to = {40, 30}, .colour = 2},
        {.from = {40, 30}, .to = {40, 40}, .width = 5, .colour = 2},
        {.from = {40, 40}, .to = {50, 40}, .width = 5, .colour = 2},
        {.from = {20, 100}, .to = {10, 10}, .colour = 1},
    };
    const std::vector<PlotCommand> alone = Sorted(strokes, false);
    const std::vector<PlotCommand> together = Sorted(strokes, true);
    ASSERT_THAT(alone, SizeIs(3));  // the last stroke goes on with the first pen's lines
    ASSERT_EQ(together.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        const auto& one = std::get<PlotLines>(alone[i].mark);
        const auto& other = std::get<PlotLines>(together[i].mark);
        EXPECT_EQ(other.pen, one.pen) << i;
        EXPECT_EQ(other.points, one.points) << i;
        EXPECT_EQ(other.starts, one.starts) << i;
    }
}

// An entity's strokes of its own colour take the ink that it was given, and those of another colour their own: either
// way as if the strokes came with no entity about them.
class EntityPlot : public PlotTest {};

TEST_F(EntityPlot, GivesItsStrokesTheInksOfTheirOwnColours) {
    const std::vector<Stroke> strokes{
        {.from = {10, 10}, .to = {20, 10}, .colour = 2},
        {.from = {20, 10}, .to = {20, 20}, .colour = 1},
        {.from = {20, 20}, .to = {30, 20}, .colour = 2},
    };
    TEntityRec ent = LineFigure({0, 0}, {1, 0});
    ent.colour = 2;
    const DrawPipe pipe;
    const std::vector<PlotCommand> bare = Sorted(strokes, true);
    ASSERT_THAT(bare, SizeIs(2));
    for (const bool atOnce : {false, true}) {
        PenTable table;
        table.pens[1].width = 2.54;
        table.penOfColour[2 - 1] = 2;
        const Inks inks(table, 600);
        PenSorter sorter(inks, {.mapping = DeviceMapping::Between(Box{{0, 0}, {100, 100}}, {0, 0, 1000, 1000})});
        sorter.BeginEntity(pipe, ent, DrawMode::Draw, Listing::Listed);
        if (atOnce) {
            sorter.AddStrokes(strokes);
        } else {
            for (const Stroke& stroke : strokes) sorter.AddStroke(stroke);
        }
        sorter.EndEntity();
        const std::vector<PlotCommand> inEntity = sorter.TakeCommands();
        ASSERT_EQ(inEntity.size(), bare.size()) << atOnce;
        for (std::size_t i = 0; i < bare.size(); ++i) {
            const auto& one = std::get<PlotLines>(bare[i].mark);
            const auto& other = std::get<PlotLines>(inEntity[i].mark);
            EXPECT_EQ(other.pen, one.pen) << atOnce << i;
            EXPECT_EQ(other.points, one.points) << atOnce << i;
            EXPECT_EQ(other.starts, one.starts) << atOnce << i;
        }
    }
    EXPECT_NE(std::get<PlotLines>(bare[0].mark).pen, std::get<PlotLines>(bare[1].mark).pen);
}

// Strokes of a pen go on with the last lines of that pen while those are the last mark of their pass and of the same
// layer: the outline of an area, of the same pen, takes the strokes after it, and another layer starts lines of its
// own.
TEST(PenSorter, GoesOnWithTheLastLinesOfAPenOnlyWhileNothingElseCameAfterThem) {
    const Inks inks(PenTable{}, 600);
    PenSorter sorter(inks, {.mapping = DeviceMapping::Between(Box{{0, 0}, {100, 100}}, {0, 0, 1000, 1000})});
    sorter.AddStroke({.from = {10, 10}, .to = {20, 10}});
    Tgpc_polygon square;
    const Point corners[] = {{50, 50}, {60, 50}, {60, 60}, {50, 60}};
    square.AddContour(corners);
    sorter.AddArea({.region = square, .outline = Rgb{}}, DrawMode::Draw);
    sorter.AddStroke({.from = {30, 30}, .to = {40, 30}});
    sorter.AnnounceLayer(1);
    sorter.AddStroke({.from = {40, 30}, .to = {40, 40}});

    const std::vector<PlotCommand> commands = sorter.TakeCommands();
    ASSERT_THAT(commands, SizeIs(4));
    EXPECT_EQ(std::get<PlotLines>(commands[0].mark).points, (std::vector<DevicePoint>{{100, 100}, {200, 100}}));
    ASSERT_TRUE(std::holds_alternative<PlotFill>(commands[1].mark));
    const auto& outlineThenStroke = std::get<PlotLines>(commands[2].mark);
    EXPECT_THAT(outlineThenStroke.starts, ElementsAre(0, 5));
    EXPECT_THAT(outlineThenStroke.points, Contains(DevicePoint{300, 300}));
    EXPECT_EQ(commands[3].layer, 1);
    EXPECT_EQ(std::get<PlotLines>(commands[3].mark).points, (std::vector<DevicePoint>{{400, 300}, {400, 400}}));
}

// A solid chain goes on from the pen's last point, a stroke of no length there adds nothing, and one that ends there is
// turned round only where the joining says so.
TEST(PenSorter, JoinsAChainOfStrokesAsItsJoiningSays) {
    const std::vector<Stroke> strokes{
        {.from = {10, 10}, .to = {20, 10}},
        {.from = {20, 10}, .to = {20, 20}},
        {.from = {20, 20}, .to = {20, 20}},
        {.from = {30, 30}, .to = {20, 20}},
    };
    struct Case {
        Joining joining;
        std::vector<DevicePoint> points;
        std::vector<std::uint32_t> starts;
    };
    const Case cases[] = {
        {Joining::Never,
         {{100, 100}, {200, 100}, {200, 100}, {200, 200}, {200, 200}, {200, 200}, {300, 300}, {200, 200}},
         {0, 2, 4, 6}},
        {Joining::AsGiven, {{100, 100}, {200, 100}, {200, 200}, {300, 300}, {200, 200}}, {0, 3}},
        {Joining::FromNearerEnd, {{100, 100}, {200, 100}, {200, 200}, {300, 300}}, {0}},
    };
    const Inks inks(PenTable{}, 600);
    for (const Case& c : cases) {
        PenSorter sorter(inks, {.mapping = DeviceMapping::Between(Box{{0, 0}, {100, 100}}, {0, 0, 1000, 1000}),
                                .joining = c.joining});
        sorter.AddStrokes(strokes);
        const std::vector<PlotCommand> commands = sorter.TakeCommands();
        ASSERT_THAT(commands, SizeIs(1));
        const auto& lines = std::get<PlotLines>(commands[0].mark);
        EXPECT_EQ(lines.points, c.points) << static_cast<int>(c.joining);
        EXPECT_EQ(lines.starts, c.starts) << static_cast<int>(c.joining);
    }
}

// A chain that leaves the sheet is cut where it leaves, and what starts at that cut goes on from it. A chain that
// comes back starts a line where it comes back, and the strokes after it go on from there.
TEST(PenSorter, CutsAChainWhereItLeavesTheSheetAndTakesItUpWhereItComesBack) {
    const std::vector<Stroke> strokes{
        {.from = {10, 10}, .to = {20, 10}},    {.from = {20, 10}, .to = {20, 150}},
        {.from = {20, 100}, .to = {25, 90}},   {.from = {25, 90}, .to = {25, 120}},
        {.from = {25, 120}, .to = {30, 150}},  {.from = {30, 150}, .to = {30, 50}},
        {.from = {30, 50}, .to = {40, 50.04}},
    };
    const Inks inks(PenTable{}, 600);
    PenSorter sorter(inks, {.mapping = DeviceMapping::Between(Box{{0, 0}, {100, 100}}, {0, 0, 1000, 1000})});
    sorter.AddStrokes(strokes);
    const std::vector<PlotCommand> commands = sorter.TakeCommands();
    ASSERT_THAT(commands, SizeIs(1));
    const auto& lines = std::get<PlotLines>(commands[0].mark);
    const std::vector<DevicePoint> points{{100, 100},  {200, 100},  {200, 1000}, {250, 900},
                                          {250, 1000}, {300, 1000}, {300, 500},  {400, 500}};
    EXPECT_EQ(lines.points, points);
    EXPECT_THAT(lines.starts, ElementsAre(0, 5));
}

class DashedPlot : public PlotTest {};

// The two faces of a curved wall come a chord of each in turn: each face goes on with its dashes from its last chord,
// as on the screen, and the next entity starts afresh.
TEST_F(DashedPlot, CarriesTheDashesOfEachFaceOnFromChordToChord) {
    WinLineTypes(drawing).Put(30, {.penStyle = 7, .name = "Dashed", .pattern = {4, 2}});
    TEntityRec wall = LineFigure({0, 0}, {1, 0});
    wall.penStyle = 30;
    wall.penFactor = UnitsPerInch;
    DrawPipe pipe;
    pipe.lineTypesOn = true;
    const Inks inks(PenTable{}, 600);
    PenSorter sorter(inks, {.mapping = DeviceMapping::Between(Box{{0, 0}, {100, 100}}, {0, 0, 1000, 1000})});
    const auto chord = [&](Point from, Point to) { sorter.AddStroke({.from = from, .to = to, .colour = 1}); };
    sorter.BeginEntity(pipe, wall, DrawMode::Draw, Listing::Listed);
    chord({0, 0}, {10, 0});
    chord({0, 5}, {10, 5});
    chord({10, 0}, {20, 0});
    chord({10, 5}, {20, 5});
    chord({20, 5}, {30, 5});  // goes on from the chord before
    chord({30, 5}, {40, 5});
    sorter.EndEntity();
    sorter.BeginEntity(pipe, wall, DrawMode::Draw, Listing::Listed);
    chord({40, 5}, {50, 5});
    sorter.EndEntity();
    const std::vector<PlotCommand> commands = sorter.TakeCommands();
    ASSERT_THAT(commands, SizeIs(1));
    const auto& lines = std::get<PlotLines>(commands[0].mark);
    ASSERT_FALSE(lines.pen.dashes.empty());
    ASSERT_THAT(lines.starts, SizeIs(5));
    std::vector<double> starts = lines.dashStarts;
    starts.resize(lines.starts.size());
    // A chord of 10 units is 100 dots long.
    EXPECT_THAT(starts, ElementsAre(0, 0, 100, 100, 0));
}

}  // namespace
}  // namespace zk::test
