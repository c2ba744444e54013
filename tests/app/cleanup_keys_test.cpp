// The keys of the clean-up tools as a user works them: the menu, the weld, the one-line trim, the free trim, the
// fence joins' own keys and refusals, and the linked wall lines of older drawings.
#include <gmock/gmock.h>

#include <functional>

#include "display/draw_entity.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "driver/matchers.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/selection/sets.h"
#include "kernel/records/style.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// Works the clean-up menu by keys and clicks on lines of known coordinates, then compares the
// drawing's entities, the prompts and the refusals with what is expected. PutLine supplies the
// lines, and the clicks of a test are chosen to hit them, so the two sets of numbers have to be
// changed together. CleanupKeys prepares the drawing, and the fixtures for fences and linked walls
// build on it. Shift+F10 steps back one level at a time, and several tests leave the tool and the
// menu this way before they check what one Undo takes back.
constexpr double Pi = 3.14159265358979323846;

// Drawn, so that clicks find it; in inches, with a wall-line mark when one is given.
TEntityRec PutLine(Inches from, Inches to, std::uint8_t tag = 0, GroupWords group = {}) {
    Drawing& drawing = CurrentDrawing();
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from.InUnits(), to.InUnits()};
    EXPECT_TRUE(AddEntityToLayer(line, drawing.Vars().style, drawing.Vars().layers.current));
    // The mark and the group are set after the add, so the record has to be updated before the
    // drawing holds them. The fence joins read the mark to tell wall lines from others.
    line.tag = tag;
    line.group = group;
    EXPECT_TRUE(ent_update(line));
    ent_draw_dl(line, DrawMode::Draw);
    return line;
}

class CleanupKeys : public Test {
protected:
    CleanupKeys() {
        app.Settle();
        Vars().input.ortho = false;
        Vars().objects.joinWalls = false;
    }

    // Asks for the current drawing on each call. A kept reference would not follow a test that
    // closes one drawing and opens another.
    static TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

    Driver& Cleanup() { return app.Press("Cleanup"); }

    Driver app;
};

TEST_F(CleanupKeys, EachKeyOfTheMenuStartsItsToolAndLinkedWallLinesOfferTheirOwn) {
    const std::pair<std::string, std::string> keys[] = {
        {"Fillet", "Fillet"},
        {"Chamfer", "Chamfer"},
        {"One-Line Trim", "One-Line Trim"},
        {"Two-Line Trim", "Two-Line Trim"},
        {"Weld", "Weld"},
        {"Fence Trim", "Fence Trim"},
        {"T Intersection", "T Intersection"},
        {"L Intersection", "L Intersection"},
        {"X Intersection", "X Intersection"},
        {"Free Trim", "Free Trim"},
    };
    for (const auto& [key, title] : keys) {
        Cleanup().Press(key);
        EXPECT_EQ(app.MenuTitle(), title) << key;
        EXPECT_TRUE(Vars().cleanup.menuActive) << key;
        // The tools lie at different depths, so the loop steps back until the menu's title
        // returns. The limit of four keeps a tool that cannot be left from hanging the test; the
        // check below then fails.
        for (int i = 0; i < 4 && app.MenuTitle() != "Cleanup"; ++i) app.Key("Shift+F10");
        EXPECT_EQ(app.MenuTitle(), "Cleanup") << "back in the menu after " << key;
        app.Key("Shift+F10");
        EXPECT_FALSE(Vars().cleanup.menuActive) << key;
    }

    // An older drawing's linked wall lines take the fillet's and chamfer's keys away and have a tool of their own.
    Vars().walls.linkLines = true;
    // The menu is opened after the setting is changed, and its first two captions are then blank.
    // With unlinked lines the first one reads "Fillet".
    Cleanup();
    EXPECT_EQ(app.Caption(1), "");
    EXPECT_EQ(app.Caption(2), "");
    app.Press("Linked Walls");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("Not available"));
    EXPECT_EQ(app.MenuTitle(), "Cleanup");
}

TEST(CleanupWeld, JoinsTwoLinesFromFarEndToFarEnd) {
    struct Row {
        const char* name;
        Inches a1, a2, b1, b2;
        Inches onB;  // where the second line is clicked
        Inches from, to;
    };
    // The weld draws one straight line between the far ends and drops whatever lay between. In
    // "angle", a line along x from (0, 0) and one up to (20, 40) become a single diagonal from (0,
    // 0) to (20, 40), so the corner near (20, 0) is lost.
    const Row rows[] = {
        {"gap", {0, 0}, {20, 0}, {30, 0}, {50, 0}, {45, 0}, {0, 0}, {50, 0}},
        {"overlap", {0, 0}, {30, 0}, {20, 0}, {50, 0}, {45, 0}, {0, 0}, {50, 0}},
        {"angle", {0, 0}, {20, 0}, {20, 5}, {20, 40}, {20, 35}, {0, 0}, {20, 40}},
    };
    for (const Row& row : rows) {
        Driver app;
        CurrentDrawing().Vars().input.ortho = false;
        PutLine(row.a1, row.a2);
        PutLine(row.b1, row.b2);
        // The point (10, 0) lies on the first line in each row and clear of the second, even in
        // "overlap", where the second begins at x = 20.
        app.Press("Cleanup").Press("Weld").Pick({10, 0}).Pick(row.onB);
        EXPECT_THAT(app.Entities(), ElementsAre(IsLine(row.from, row.to))) << row.name;
        app.Key("Shift+F10").Key("Shift+F10").Undo();
        EXPECT_THAT(app.Entities(), SizeIs(2)) << row.name;
    }
}

TEST_F(CleanupKeys, WeldStepsBackFromTheSecondClickAndLeavesOneLineAlone) {
    PutLine({0, 0}, {20, 0});
    PutLine({0, 40}, {20, 40});
    const auto before = app.Entities();
    Cleanup().Press("Weld").Pick({10, 0});
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 1);
    EXPECT_EQ(app.MessageLine(), "Click the line or wall to weld it to.");
    app.Key("Shift+F10");
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 0);
    EXPECT_EQ(app.MessageLine(), "Click the first line or wall to weld.");
    // The same line twice welds nothing.
    app.Pick({10, 0}).Pick({12, 0});
    EXPECT_EQ(app.Entities().size(), before.size());
    app.Press("Layer Search");
    EXPECT_EQ(app.ErrorLine(), "Layer search is off: only the current layer is searched.");
    app.Pick({100, 100});
    EXPECT_EQ(app.ErrorLine(), "There is nothing to select there. Click closer to an entity.");
    // Full dumps are compared because an equal count would not show a line whose ends or
    // properties had changed.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(DumpEntity(app.Entities()[i]), DumpEntity(before[i]));
}

// The trim line runs up x = 50; the side to cut away lies to its right.
TEST_F(CleanupKeys, OneLineTrimCutsAPassAtATimeEachUndoneAlone) {
    PutLine({50, 0}, {50, 100});
    PutLine({20, 20}, {80, 20});  // crosses the trim line
    PutLine({20, 40}, {40, 40});  // short of it on the side that stays
    PutLine({60, 60}, {80, 60});  // wholly on the side that goes
    Cleanup().Press("One-Line Trim");
    EXPECT_EQ(app.MessageLine(), "Click the line or wall to trim to.");
    // The first click takes the trim line itself, the second, at x = 70, names the right side as
    // the one to cut away.
    app.Pick({50, 90}).Pick({70, 90});
    // The fence reaches the lines at y = 20 and y = 40 but not the one at y = 60. The first is cut
    // back from x = 80 to 50, and the second, which ended at 40, is drawn out to 50.
    app.Key("F3").Pick({15, 15}).Pick({85, 45});
    EXPECT_THAT(app.Entities(), Contains(IsLine({20, 20}, {50, 20})));
    EXPECT_THAT(app.Entities(), Contains(IsLine({20, 40}, {50, 40})));

    // The other side: the line on the right is drawn to the trim line, a second pass.
    app.Press("Other Side").Key("F3").Pick({55, 55}).Pick({85, 65});
    EXPECT_THAT(app.Entities(), Contains(IsLine({50, 60}, {80, 60})));
    app.Key("Shift+F10").Key("Shift+F10").Undo();
    EXPECT_THAT(app.Entities(), Contains(IsLine({60, 60}, {80, 60})));
    EXPECT_THAT(app.Entities(), Contains(IsLine({20, 20}, {50, 20})));
    // The first Undo took back just the pass on the other side, so this one reaches the first pass
    // and restores the cut line to x = 80.
    app.Undo();
    EXPECT_THAT(app.Entities(), Contains(IsLine({20, 20}, {80, 20})));
}

TEST_F(CleanupKeys, OneLineTrimByTwoPointsAndANewTrimLine) {
    PutLine({20, 20}, {80, 20});
    Cleanup().Press("One-Line Trim").Press("Entity");
    EXPECT_EQ(app.MessageLine(), "Click the first point of the line to trim to.");
    // Two points give the trim line and the third the side to cut. The points span y = 0 to 10,
    // yet the line at y = 20 is cut at x = 30, so the trim line counts as running on beyond them.
    app.Pick({30, 0}).Pick({30, 10}).Pick({10, 50});
    app.Key("F3").Pick({15, 15}).Pick({85, 25});
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({30, 20}, {80, 20})));
    app.Press("New Start");
    EXPECT_EQ(app.MessageLine(), "Click the first point of the line to trim to.");
    app.Pick({70, 0}).Pick({70, 10}).Pick({90, 50});
    app.Key("F3").Pick({15, 15}).Pick({85, 25});
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({30, 20}, {70, 20})));
    // Shift+F10 at the first point after a pass goes back to selecting with the last trim line.
    app.Press("New Start").Key("Shift+F10");
    EXPECT_THAT(app.MessageLine(), HasSubstr("trim"));
}

// The arc dips below the trim line along y = 40 between 210 and 330 degrees; the current layer is locked.
TEST_F(CleanupKeys, OneLineTrimPutsTheSplitOffArcOnTheArcsOwnLayer) {
    Drawing& drawing = CurrentDrawing();
    const lgl_addr layer = AddLayer();
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc = {Inches{50, 50}.InUnits(), 20 * 32, 200 * Pi / 180, 340 * Pi / 180};
    ASSERT_TRUE(AddEntityToLayer(arc, drawing.Vars().style, layer));
    ent_draw_dl(arc, DrawMode::Draw);
    // Locked after the arc is added to its own layer. A piece wrongly put on the current layer
    // would show up in the layer check below.
    DbLockLayer(drawing, Vars().layers.current);

    Cleanup().Press("One-Line Trim").Press("Entity").Pick({0, 40}).Pick({100, 40}).Pick({50, 10});
    // The arc's lowest point: its centre is at y = 50 and its radius is 20 inches. The trim line
    // lies 10 below the centre, and a sine of -10/20 gives the cuts at 210 and 330 degrees.
    app.Pick({50, 30});
    const auto arcs = app.Entities();
    ASSERT_THAT(arcs, SizeIs(2));
    std::vector<std::pair<long, long>> degrees;
    for (const TEntityRec& piece : arcs) {
        EXPECT_EQ(piece.layer, layer);
        // Rounded to whole degrees, so that small errors in the computed angles do not matter.
        degrees.emplace_back(std::lround(piece.arc.startAngle * 180 / Pi), std::lround(piece.arc.endAngle * 180 / Pi));
    }
    EXPECT_THAT(degrees, UnorderedElementsAre(Pair(200, 210), Pair(330, 340)));
}

// Three lines: one along y = 50 crossed by two at x = 40 and x = 80.
TEST_F(CleanupKeys, FreeTrimCutsPieceByPieceAndKeepsItsSetWhenItStepsBack) {
    PutLine({10, 50}, {110, 50});
    PutLine({40, 10}, {40, 110});
    PutLine({80, 10}, {80, 110});
    PutLine({10, 150}, {110, 150});  // crosses nothing in the set
    Cleanup().Press("Free Trim");
    EXPECT_EQ(app.Caption(18), "") << "nothing gathered yet";
    app.Key("F3").Pick({5, 5}).Pick({115, 115});
    ASSERT_EQ(ssLength(SelectionSet::Scratch), 3);
    app.Press("Begin");
    EXPECT_EQ(app.MessageLine(), "Click the piece to cut away.");
    EXPECT_THAT(app.Status(), HasSubstr("Trim Any Entity*"));

    // The click falls between the crossings at x = 40 and x = 80, so the middle goes and two
    // pieces stay. One of them is a new entity, which takes the set from three to four.
    app.Pick({60, 50});
    EXPECT_THAT(app.Entities(), IsSupersetOf({IsLine({10, 50}, {40, 50}), IsLine({80, 50}, {110, 50})}));
    EXPECT_EQ(ssLength(SelectionSet::Scratch), 4) << "the piece split off joins the set";
    app.Pick({40, 90});
    EXPECT_THAT(app.Entities(), Contains(IsLine({40, 10}, {40, 50})));
    // Undo works inside the tool and takes back one piece: the upright line is whole again while
    // the earlier cut stays.
    app.Undo();
    EXPECT_THAT(app.Entities(), Contains(IsLine({40, 10}, {40, 110})));
    EXPECT_THAT(app.Entities(), Not(Contains(IsLine({10, 50}, {110, 50}))));

    // Outside the set, a line is trimmed against it only while any entity may be trimmed; uncrossed, it goes whole.
    app.Press("Trim Set Only");
    EXPECT_THAT(app.Status(), HasSubstr("Trim Set Only*"));
    app.Pick({60, 150});
    EXPECT_THAT(app.Entities(), Contains(IsLine({10, 150}, {110, 150})));
    app.Press("Trim Any Entity").Pick({60, 150});
    EXPECT_THAT(app.Entities(), Not(Contains(IsLine({10, 150}, {110, 150}))));

    app.Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "Free Trim");
    EXPECT_NE(app.Caption(18), "") << "the set is kept";
    app.Key("Shift+F10");
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 0);
}

class FenceKeys : public CleanupKeys {};

TEST_F(FenceKeys, RefuseWhatIsNoWallAndStepBackCornerByCorner) {
    PutLine({0, 30}, {60, 30}, TwoLineWallTag);
    PutLine({0, 40}, {60, 40}, TwoLineWallTag);
    PutLine({100, 0}, {100, 60}, HatchLineTag);  // not a wall line
    PutLine({200, 0}, {200, 60}, TwoLineWallTag);
    const auto before = app.Entities();
    struct Row {
        const char* key;
        Inches corner, opposite;
        const char* error;
    };
    // Each fence is placed for one refusal: over nothing, around two whole lines, over the end of
    // a hatch line, over a single line of a two-line wall, and over two ends where an L join needs
    // four.
    const Row rows[] = {
        {"T Intersection", {300, 0}, {310, 10}, "No line ends inside the fence. Put the fence over the end of a wall."},
        {"T Intersection", {-5, 25}, {65, 45}, "A line lies wholly inside the fence. Make the fence smaller."},
        {"T Intersection",
         {95, 55},
         {105, 65},
         "A line that reaches into the fence is not a wall line. Nothing was changed."},
        {"T Intersection",
         {195, 55},
         {205, 65},
         "The lines in the fence are not the lines of whole walls. Nothing was changed."},
        {"L Intersection", {55, 25}, {65, 45}, "Fewer than four lines reach into the fence."},
    };
    for (const Row& row : rows) {
        Cleanup().Press(row.key).Pick(row.corner).Pick(row.opposite);
        // A T join may accept the fence and ask for the face first, so its refusal comes after one
        // more click. The other joins have no such question.
        if (std::string_view(row.key) == "T Intersection" && app.MessageLine().starts_with("Click the face")) {
            app.Pick({150, 150});
        }
        // The first 20 characters are compared, enough to tell these five messages apart. A new
        // row needs a message that differs within that length.
        EXPECT_THAT(app.ErrorLine(), StartsWith(std::string(row.error).substr(0, 20))) << row.key << " " << row.error;
        app.Key("Shift+F10").Key("Shift+F10");
    }
    EXPECT_EQ(app.Entities().size(), before.size());

    Cleanup().Press("X Intersection").Pick({10, 10});
    app.Key("Shift+F10");
    EXPECT_EQ(app.MessageLine(), "Click a corner of a fence over the place where two walls cross.");
    app.Press("Layer Search");
    EXPECT_EQ(app.ErrorLine(), "Layer search is off: only the current layer is searched.");
    app.Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "Cleanup");
}

// A two-line stem against a three-line wall: its lines end on the nearest line, which stays whole.
TEST_F(FenceKeys, AStemOfAnotherWallTypeEndsOnTheLineItMeets) {
    for (const double y : {0.0, 10.0, 20.0}) PutLine({0, y}, {200, y}, ThreeLineWallTag);
    PutLine({90, 30}, {90, 100}, TwoLineWallTag);
    PutLine({110, 30}, {110, 100}, TwoLineWallTag);
    // The fence holds the stem's lower ends at y = 30, and the last click lies half an inch above
    // the wall's line at y = 20. The stem is drawn down to that line, which is not opened between
    // x = 90 and 110.
    Cleanup().Press("T Intersection").Pick({80, 25}).Pick({120, 35}).Pick({100, 20.5});
    EXPECT_EQ(app.ErrorLine(), "");
    EXPECT_THAT(app.Entities(),
                IsSupersetOf({IsLine({90, 20}, {90, 100}), IsLine({110, 20}, {110, 100}), IsLine({0, 20}, {200, 20})}));
}

// An older drawing's walls of linked lines: each wall a numbered group, its sides told by the sign of their codes.
class LinkedLines : public CleanupKeys {
protected:
    LinkedLines() { Vars().walls.linkLines = true; }

    int LinkedWall(std::initializer_list<std::pair<Inches, Inches>> sides) {
        Drawing& drawing = CurrentDrawing();
        const int number = NextLayerGroupNumber(drawing, Vars().layers.current);
        StopGroupAllLayers();
        // The sign flips with each line, so a wall of two gets -1 for the first and 1 for the
        // second, both under the same number.
        int side = -1;
        for (const auto& [from, to] : sides) {
            PutLine(from, to, 0, {GroupWords::LinkedWall, number, side, 1});
            side = -side;
        }
        StopGroupAllLayers();
        return number;
    }
};

TEST_F(LinkedLines, TJoinAndXJoinTakeOneClickOnEachWall) {
    LinkedWall({{{0, 100}, {200, 100}}, {{0, 90}, {200, 90}}});
    LinkedWall({{{95, 130}, {95, 200}}, {{105, 130}, {105, 200}}});
    Cleanup().Press("T Intersection");
    EXPECT_EQ(app.MessageLine(), "Click a line of the wall that ends against another, on the part to keep.");
    // The stem's lines run down from y = 130 to the clicked face at y = 100, and that face is
    // opened between x = 95 and 105. The four lines become five, which one Undo turns back into
    // four.
    app.Pick({95, 180}).Pick({60, 100});
    EXPECT_EQ(app.ErrorLine(), "");
    EXPECT_THAT(app.Entities(), IsSupersetOf({IsLine({95, 100}, {95, 200}), IsLine({105, 100}, {105, 200}),
                                              IsLine({0, 100}, {95, 100}), IsLine({105, 100}, {200, 100})}));
    app.Key("Shift+F10").Key("Shift+F10").Undo();
    EXPECT_THAT(app.Entities(), SizeIs(4));

    Cleanup().Press("X Intersection");
    EXPECT_EQ(app.MessageLine(), "Click a line of one of the two walls that cross.");
    // This relies on the Undo above: the stem starts at y = 130 again, clear of the other wall, so
    // there is no crossing to join.
    app.Pick({95, 180}).Pick({60, 100});
    EXPECT_EQ(app.ErrorLine(), "Those two walls do not cross each other. Nothing was changed.");
}

TEST_F(LinkedLines, AreKeptWithTheDrawingAndOffInANewOne) {
    app.Save().Close().Open("plan.qaf");
    EXPECT_TRUE(Vars().walls.linkLines);
    Cleanup();
    EXPECT_EQ(app.Caption(13), "Linked Walls");
    app.Key("Shift+F10").New("other.qaf");
    EXPECT_FALSE(Vars().walls.linkLines);
    Cleanup();
    EXPECT_EQ(app.Caption(1), "Fillet");
}

TEST_F(LinkedLines, WeldOnlyLinesOfOneSideOfOneWall) {
    LinkedWall({{{0, 100}, {40, 100}}, {{0, 90}, {40, 90}}});
    LinkedWall({{{60, 100}, {100, 100}}, {{60, 90}, {100, 90}}});
    PutLine({0, 200}, {40, 200});
    PutLine({60, 200}, {100, 200});
    const std::pair<std::pair<Inches, Inches>, const char*> rows[] = {
        {{{20, 100}, {80, 100}}, "Those lines belong to different walls, so they were not welded."},
        {{{20, 200}, {80, 200}}, "Only linked wall lines can be welded while wall lines are linked."},
    };
    const auto before = app.Entities();
    Cleanup().Press("Weld");
    // Both rows run in one start of the tool, so a refused weld must go back to asking for a first
    // line. The first pair lies on one straight line but in two numbered walls; the second pair
    // carries no wall group.
    for (const auto& [picks, error] : rows) {
        app.Pick(picks.first).Pick(picks.second);
        EXPECT_EQ(app.ErrorLine(), error);
    }
    EXPECT_EQ(app.Entities().size(), before.size());
}

}  // namespace
}  // namespace zk::test
