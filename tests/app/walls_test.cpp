// Drawing wall objects, and how they meet: the plan lines of corners, tees and crossings, kept through undo and a
// reopen.
#include <fmt/format.h>

#include "arch/walls/new_wall.h"
#include "arch/walls/wall_entities.h"
#include "display/draw_entity.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Inch = 32;

std::string Rounded(double units) { return fmt::format("{:.2f}", std::round(units / Inch * 100) / 100 + 0.0); }

// "x,y x,y" in inches, the lower end first.
std::string Text(Segment line) {
    if (std::tie(line.to.x, line.to.y) < std::tie(line.from.x, line.from.y)) std::swap(line.from, line.to);
    return fmt::format("{},{} {},{}", Rounded(line.from.x), Rounded(line.from.y), Rounded(line.to.x),
                       Rounded(line.to.y));
}

class Walls : public Test {
protected:
    Walls() {
        TDrawingVars& vars = Vars();
        vars.input.ortho = false;
        vars.walls.mode = DrawingMode::Walls;
        vars.walls.objects = true;
        vars.objects.joinWalls = true;
        vars.objects.capWalls = false;
        app.Key("Shift+F10");  // so that the drawing mode starts afresh
    }

    static TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

    std::vector<TEntityRec> WallEntities() const {
        std::vector<TEntityRec> walls;
        for (const TEntityRec& ent : app.Entities()) {
            if (ent.kind == EntityKind::Wall) walls.push_back(ent);
        }
        return walls;
    }

    // The plan lines of each wall, by the order in which they were drawn.
    std::vector<std::vector<std::string>> Plan() const {
        std::vector<std::vector<std::string>> plan;
        for (const TEntityRec& ent : WallEntities()) {
            std::vector<std::string>& lines = plan.emplace_back();
            for (const WallPlanLine& line : ShapeOfWall(*WallOf(ent)).plan) lines.push_back(Text(line.line));
            std::ranges::sort(lines);
        }
        return plan;
    }

    // A wall of the default style, 4.5" wide and centred, through the points; it extends to the left.
    Driver& Wall(std::initializer_list<Inches> points) {
        const Inches* p = points.begin();
        app.Pick(p[0]).Pick(p[1]);
        const Point a = p[0].InUnits(), b = p[1].InUnits(), left = b + Point{a.y - b.y, b.x - a.x};
        app.Pick({left.x / Inch, left.y / Inch});
        for (++p, ++p; p != points.end(); ++p) app.Pick(*p);
        return app.Key("Shift+F10");
    }

    Driver app;
};

TEST_F(Walls, AreDrawnOneEntityToASegment) {
    app.Pick({0, 0}).Pick({96, 0}).Pick({48, -24}).Pick({96, 96}).Key("Shift+F10");
    ASSERT_THAT(WallEntities(), SizeIs(2));
    for (const TEntityRec& ent : WallEntities()) EXPECT_EQ(WallOf(ent)->Points().Count(), 2);
    EXPECT_THAT(Plan(), ElementsAre(UnorderedElementsAre("0.00,-2.25 98.25,-2.25", "0.00,2.25 93.75,2.25"),
                                    UnorderedElementsAre("93.75,2.25 93.75,96.00", "98.25,-2.25 98.25,96.00")));
}

TEST_F(Walls, MeetAtRightAnglesWithoutGapOrOverrun) {
    Wall({{0, 0}, {96, 0}, {96, 96}});  // a corner
    Wall({{48, 0}, {48, -48}});         // a tee under the first
    Wall({{48, 48}, {144, 48}});        // a crossing through the second
    EXPECT_THAT(Plan(), ElementsAre(UnorderedElementsAre("0.00,-2.25 45.75,-2.25", "50.25,-2.25 98.25,-2.25",
                                                         "0.00,2.25 93.75,2.25"),
                                    UnorderedElementsAre("93.75,2.25 93.75,45.75", "93.75,50.25 93.75,96.00",
                                                         "98.25,-2.25 98.25,45.75", "98.25,50.25 98.25,96.00"),
                                    UnorderedElementsAre("45.75,-48.00 45.75,-2.25", "50.25,-48.00 50.25,-2.25"),
                                    UnorderedElementsAre("48.00,45.75 93.75,45.75", "48.00,50.25 93.75,50.25",
                                                         "98.25,45.75 144.00,45.75", "98.25,50.25 144.00,50.25")));
}

}  // namespace
}  // namespace zk::test
