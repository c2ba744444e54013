// Hatching what the user clicks, with and without its island, and removing it again.
#include <gmock/gmock.h>

#include "arch/walls/new_wall.h"
#include "base/scoped.h"
#include "driver/driver.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/storage/entity_hooks.h"
#include "kernel/store/messages.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"
#include "text/hatch/messages.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Unit = 32;  // of the drawing, in an inch

class Hatching : public Test {
protected:
    // A square yard of 10 inches with a square island of 2 in its middle.
    Hatching() {
        Square({0, 0}, 10);
        Square({4, 4}, 2);
    }

    void Square(Inches corner, double side) {
        app.Menu("mPolyline");
        app.Pick(corner).Pick({corner.x + side, corner.y}).Pick({corner.x + side, corner.y + side});
        app.Pick({corner.x, corner.y + side}).Key("Shift+F10").Key("Shift+F10");
    }

    std::vector<TEntityRec> HatchLines() const {
        std::vector<TEntityRec> lines;
        for (const TEntityRec& ent : app.Entities())
            if (ent.kind == EntityKind::Line && ent.tag == HatchLineTag) lines.push_back(ent);
        return lines;
    }

    Driver app;
};

TEST_F(Hatching, PlainHatchEndsOnTheBoundaryAndLeavesTheIslandOpen) {
    app.Menu("mHatch");
    ASSERT_EQ(app.Caption(9), "Associative");
    app.Key("F9");  // plain
    app.Key("F3").Pick({-1, -1}).Pick({11, 11});

    const std::vector<TEntityRec> lines = HatchLines();
    ASSERT_THAT(lines, Not(IsEmpty()));
    const double eps = 1e-6;
    for (const TEntityRec& line : lines) {
        for (const Point end : {line.line.from, line.line.to}) {
            EXPECT_THAT(end.x, AllOf(Ge(-eps), Le(10 * Unit + eps)));
            EXPECT_THAT(end.y, AllOf(Ge(-eps), Le(10 * Unit + eps)));
        }
        const Point middle = (line.line.from + line.line.to) / 2;
        const bool inIsland = middle.x > 4 * Unit + eps && middle.x < 6 * Unit - eps && middle.y > 4 * Unit + eps &&
                              middle.y < 6 * Unit - eps;
        EXPECT_FALSE(inIsland) << middle.x << ", " << middle.y;
    }

    app.Key("Shift+F10").Undo();
    EXPECT_THAT(HatchLines(), IsEmpty());
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

// A wall 4 1/2" thick from (0, 40) to (100, 40), beside the yard; its outline is the area.
TEST_F(Hatching, WallsSelectedByAnAreaAreHatchedWithinTheirOutlines) {
    const auto wall = AddWall(CurrentDrawing(), {.points = {Inches{0, 40}.InUnits(), Inches{100, 40}.InUnits()}});
    ASSERT_TRUE(wall);
    app.Menu("mHatch").Key("F9");  // plain
    app.Key("F3").Pick({-1, 30}).Pick({101, 50});
    const std::vector<TEntityRec> lines = HatchLines();
    ASSERT_THAT(lines, Not(IsEmpty()));
    const double eps = 1e-6;
    for (const TEntityRec& line : lines) {
        for (const Point end : {line.line.from, line.line.to}) {
            EXPECT_THAT(end.x, AllOf(Ge(-eps), Le(100 * Unit + eps)));
            EXPECT_THAT(end.y, AllOf(Ge(37.75 * Unit - eps), Le(42.25 * Unit + eps)));
        }
    }
    app.Key("Shift+F10").Undo();
    ASSERT_THAT(HatchLines(), IsEmpty());

    app.Menu("mHatch").Key("F9");  // associative again
    app.Key("F3").Pick({-1, 30}).Pick({101, 50});
    EXPECT_TRUE(GetHatchDefinition(*ent_get(wall->addr))) << "the wall carries it, and it follows the wall";
    app.Key("Shift+F10");
}

TEST_F(Hatching, AssociativeHatchIsCarriedAndRemovedWithRemoveMode) {
    app.Menu("mHatch").Pick({0, 5});
    const auto carriers = [&] {
        int count = 0;
        for (const TEntityRec& ent : app.Entities()) count += GetHatchDefinition(ent).has_value();
        return count;
    };
    EXPECT_EQ(carriers(), 1);
    EXPECT_THAT(HatchLines(), IsEmpty());

    app.Press("Remove Hatching").Pick({0, 5});
    EXPECT_EQ(carriers(), 0);
    app.Key("Shift+F10");
}

TEST_F(Hatching, ScaleOfZeroBecomesOneAndTheStatusSaysSo) {
    app.Menu("mHatch").Key("Shift+F2").Type("0");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("Scale: 1.0 "));
    app.Key("F9");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("Pattern: STEEL"));
    app.Key("F9").Key("Shift+F10");
}

// A plain hatch takes the boundaries that were drawn for it; an associative one is carried by them. What is drawn and
// left unhatched goes when another command takes over.
TEST_F(Hatching, DrawnBoundariesGoWithPlainHatchingAndStayWithAssociative) {
    const auto drawSquare = [&](double x) {
        app.Pick({x, 0}).Pick({x + 4, 0}).Pick({x + 4, 4}).Pick({x, 4}).Key("Shift+F10");
    };
    const auto polylines = [&] {
        int count = 0;
        for (const TEntityRec& ent : app.Entities()) count += ent.kind == EntityKind::Polyline;
        return count;
    };
    app.Menu("mHatch").Key("F8");
    drawSquare(20);  // hatched as soon as it is closed
    EXPECT_EQ(polylines(), 3);
    EXPECT_EQ(app.MenuTitle(), "Draw Boundaries");
    app.Key("Shift+F10").Undo();
    EXPECT_EQ(polylines(), 2);

    app.Menu("mHatch").Key("F9").Key("F8");
    drawSquare(20);
    EXPECT_THAT(HatchLines(), IsEmpty());
    app.Key("Shift+F10");  // hatches what was drawn, and erases it
    EXPECT_EQ(polylines(), 2);
    EXPECT_THAT(HatchLines(), Not(IsEmpty()));
    app.Undo();
    EXPECT_THAT(HatchLines(), IsEmpty());
    EXPECT_EQ(polylines(), 2);

    app.Key("F8");
    drawSquare(30);
    EXPECT_EQ(polylines(), 3);
    app.Menu("mPolyline");
    EXPECT_EQ(polylines(), 2);
}

}  // namespace
}  // namespace zk::test
namespace zk::test {
namespace {

TEST_F(Hatching, AssociativeKeyTurnsEachIslandRuleIntoItsOtherKind) {
    struct Case {
        int before, after;
    };
    for (const Case& c : {Case{2, 12}, Case{12, 2}, Case{7, 1}, Case{13, 3}}) {
        CurrentDrawing().Vars().hatch.style = static_cast<HatchStyle>(c.before);
        app.Menu("mHatch").Key("F9");
        EXPECT_EQ(static_cast<int>(CurrentDrawing().Vars().hatch.style), c.after) << c.before;
        app.Key("Shift+F10");
    }
}

TEST_F(Hatching, PatternChoiceTurnsPagesRefusesUnknownNamesAndTakesTheDefaults) {
    app.Menu("mHatch").Key("Shift+F1");
    ASSERT_EQ(app.MenuTitle(), "Hatch Pattern");
    const std::string first = app.Caption(1);
    EXPECT_EQ(app.Caption(16), "");
    EXPECT_EQ(app.Caption(17), "Scroll Forward");

    app.Key("Shift+F7");
    const std::string second = app.Caption(1);
    EXPECT_NE(second, first);
    EXPECT_EQ(app.Caption(16), "Scroll Back");
    EXPECT_EQ(app.Caption(17), "");
    app.Key("PgDown");  // on the last page
    EXPECT_EQ(app.Caption(1), second);
    app.Key("PgUp");
    EXPECT_EQ(app.Caption(1), first);

    app.Type("nosuch");
    EXPECT_EQ(app.MenuTitle(), "Hatch Pattern");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("neither in the drawing nor in the pattern folder"));

    app.Type("brick");
    EXPECT_EQ(app.MenuTitle(), "Hatch");
    const HatchVars& hatch = CurrentDrawing().Vars().hatch;
    EXPECT_EQ(hatch.pattern, "brick");
    const std::optional<THatchHeader> brick = FindHatchPattern(CurrentDrawing(), "brick");
    ASSERT_TRUE(brick);
    EXPECT_EQ(hatch.scale, brick->defaults.scale);
    EXPECT_THAT(app.ErrorLine(), HasSubstr("Pattern: BRICK"));
    app.Key("Shift+F10");
}

// A wall that the store no longer takes back, as one whose length its editing has made nothing, is neither hatched nor
// unhatched, and the user is told so; a full drawing says that it is full.
TEST_F(Hatching, ARefusedHatchSaysWhy) {
    const auto wall = AddWall(CurrentDrawing(), {.points = {Inches{0, 40}.InUnits(), Inches{100, 40}.InUnits()}});
    ASSERT_TRUE(wall);
    const auto hatched = [&] { return GetHatchDefinition(*ent_get(wall->addr)).has_value(); };
    EntityHooks& hooks = EntityFloorHooks();
    {
        const Override refused(hooks.objectHasLength, [](const TEntityRec&) { return false; });
        app.Menu("mHatch").Key("F3").Pick({-1, 30}).Pick({101, 50});
        EXPECT_FALSE(hatched());
        EXPECT_THAT(app.ErrorLine(), HasSubstr(GetMsg(msg::BoundaryNotHatched)));
        app.Key("Shift+F10");
    }
    app.Menu("mHatch").Key("F3").Pick({-1, 30}).Pick({101, 50});
    ASSERT_TRUE(hatched());
    app.Key("Shift+F10");
    {
        const Override refused(hooks.objectHasLength, [](const TEntityRec&) { return false; });
        app.Menu("mHatch").Press("Remove Hatching").Key("F3").Pick({-1, 30}).Pick({101, 50});
        EXPECT_TRUE(hatched());
        EXPECT_THAT(app.ErrorLine(), HasSubstr(GetMsg(msg::HatchNotRemoved)));
        app.Press("Remove Hatching").Key("Shift+F10");
    }

    FillStore(2);  // room to select the yard, but not for its hatch
    app.Menu("mHatch").Pick({0, 5});
    EXPECT_THAT(app.ErrorLine(), HasSubstr(GetMsg(msg::DrawingFull)));
    for (const TEntityRec& ent : app.Entities())
        EXPECT_FALSE(ent.kind == EntityKind::Polyline && GetHatchDefinition(ent));
    app.Key("Shift+F10");
}

// A plain hatch of a line alone finds no area, and says so; the lines of a room around one do not.
TEST_F(Hatching, APlainHatchThatFindsNoAreaSaysSo) {
    app.Line({20, 0}, {30, 0}).Line({30, 0}, {30, 10}).Line({30, 10}, {20, 10}).Line({20, 10}, {20, 0});
    app.Menu("mHatch").Key("F9");  // plain
    app.Pick({25, 0});
    EXPECT_THAT(HatchLines(), IsEmpty());
    EXPECT_THAT(app.ErrorLine(), HasSubstr(GetMsg(msg::NothingEnclosed)));
    app.Key("F3").Pick({19, -1}).Pick({31, 11});
    EXPECT_THAT(HatchLines(), Not(IsEmpty()));
    EXPECT_THAT(app.ErrorLine(), Not(HasSubstr(GetMsg(msg::NothingEnclosed))));
    app.Key("Shift+F10");
}

// The error line keeps the reason, rather than saying that the pattern is nowhere to be found.
TEST_F(Hatching, APatternThatFindsNoRoomSaysThatTheDrawingIsFull) {
    app.Menu("mHatch").Key("Shift+F1");
    FillStore(0);
    app.Type("earth");
    EXPECT_EQ(app.MenuTitle(), "Hatch Pattern");
    EXPECT_THAT(app.ErrorLine(), HasSubstr(GetMsg(msg::DrawingFull)));
    EXPECT_FALSE(HatchPatternExists(CurrentDrawing(), "earth"));
    app.Key("Shift+F10");
}

}  // namespace
}  // namespace zk::test
