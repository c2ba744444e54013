// Every editing command, left at each of its steps, run on a locked layer, and undone: nothing is left half done, and
// the store stays sound.
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "edit2d/edit_settings.h"
#include "edit2d/register.h"
#include "engine/machine/state_id.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/support/sketch.h"
#include "support/fresh_profile.h"
#include "tools2d/register.h"
#include "tools2d/support/safety_table.h"

namespace zk::test {
namespace {

void LevelLine() { Line({100, 100}, {120, 100}); }

// The two don't touch, but their extensions meet at (300, 100), so intersect has a corner to make
// and free trim finds no crossing on either line.
void LineAndUpright() {
    Line({100, 100}, {200, 100});
    Line({300, 200}, {300, 300});
}

// A gap from x = 200 to 250 on one level, which is what the weld has to close; it is picked at the
// middle of both lines.
void TwoInARow() {
    Line({100, 100}, {200, 100});
    Line({250, 100}, {400, 100});
}

void TwoLevelLines() {
    Line({100, 100}, {120, 100});
    // Ends the group between the lines, so that the link command has two separate ones to join.
    StopGroupAllLayers();
    Line({100, 200}, {120, 200});
}

// The second is the sample.
void LevelLineAndAColouredOne() {
    Line({100, 200}, {120, 200});
    TEntityRec coloured = InitEntity(EntityKind::Line);
    coloured.line = {{100, 100}, {120, 100}};
    coloured.colour = 5;
    EXPECT_TRUE(ent_add(coloured));
    // Set again after the add, so that the update stores 5 whatever the add wrote into the record.
    coloured.colour = 5;
    EXPECT_TRUE(ent_update(coloured));
}

// The partial erase clicks this at (250, 200), then gives points at 0 and at a quarter turn from
// the centre, and last (240, 240), which lies at an eighth, between the two.
void Circle() {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc.centre = {200, 200};
    circle.arc.radius = 50;
    EXPECT_TRUE(ent_add(circle));
}

void Crossing() { Line({400, 100}, {600, 100}); }

void Square() {
    TEntityRec polyline = AddPolyline({{100, 100}, {140, 100}, {140, 140}, {100, 140}});
    // The polyline is stored before it is closed, so the closing side reaches the store through
    // the update.
    polyline.polyline.closed = true;
    EXPECT_TRUE(ent_update(polyline));
}

// A wall drawn as two lines ends against the face of another.
void WallLinesMeeting() {
    // The window of the T join, (370, 335) to (430, 365), holds the two upright ends at y = 350
    // and nothing of the level lines. The last click at (400, 301) is one unit off the face at y =
    // 300. The uprights are drawn in opposite directions.
    Line({100, 300}, {700, 300});
    Line({100, 280}, {700, 280});
    Line({390, 350}, {390, 600});
    Line({410, 600}, {410, 350});
}

void WallLinesAtACorner() {
    // All four near ends, at x = 340 and at y = 340, fall inside the window (270, 270) to (360,
    // 360), while the far ends stay outside.
    Line({340, 300}, {700, 300});
    Line({700, 320}, {340, 320});
    Line({300, 340}, {300, 700});
    Line({320, 340}, {320, 700});
}

void WallLinesCrossing() {
    // The window (370, 270) to (450, 350) holds the four crossings, from (400, 300) to (420, 320),
    // but no line end.
    Line({100, 300}, {700, 300});
    Line({100, 320}, {700, 320});
    Line({400, 100}, {400, 600});
    Line({420, 600}, {420, 100});
}

void WallsMeeting() {
    // A failed ASSERT leaves this helper, not the test that called it. The T join clicks at x =
    // 428, 72 units from the path at x = 500, so the click depends on the width that a wall gets
    // by default.
    ASSERT_TRUE(AddWall(CurrentDrawing(), {.points = {{100, 100}, {500, 100}, {500, 600}}}));
    ASSERT_TRUE(AddWall(CurrentDrawing(), {.points = {{700, 300}, {900, 300}}}));
    RebuildChangedArches(CurrentDrawing());
}

void WallsAtACorner() {
    ASSERT_TRUE(AddWall(CurrentDrawing(), {.points = {{700, 300}, {320, 300}}}));
    ASSERT_TRUE(AddWall(CurrentDrawing(), {.points = {{300, 330}, {300, 700}}}));
    // The walls are rebuilt before the script runs, so its clicks meet finished walls.
    RebuildChangedArches(CurrentDrawing());
}

void WallsCrossing() {
    ASSERT_TRUE(AddWall(CurrentDrawing(), {.points = {{100, 400}, {700, 400}}}));
    ASSERT_TRUE(AddWall(CurrentDrawing(), {.points = {{400, 100}, {400, 700}}}));
    RebuildChangedArches(CurrentDrawing());
}

// Walls of linked lines, numbered groups whose side codes tell their sides. This leaves the drawing in linked mode.
void LinkedLines(std::initializer_list<std::pair<Segment, int>> lines) {
    TDrawingVars& vars = CurrentDrawing().Vars();
    vars.walls.linkLines = true;
    // Taken once for the whole call: the lines of one call share a number and so form one wall,
    // and a second call makes another.
    const int number = NextLayerGroupNumber(CurrentDrawing(), vars.layers.current);
    // Stopped here and again after the loop, so that neither what was drawn before nor what comes
    // next falls into this group.
    StopGroupAllLayers();
    for (const auto& [at, side] : lines) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {at.from, at.to};
        EXPECT_TRUE(ent_add(line));
        // Written after the add, so that these group words replace those the add may have given.
        line.group = {GroupWords::LinkedWall, number, side, 1};
        EXPECT_TRUE(ent_update(line));
    }
    StopGroupAllLayers();
}

// Here a single click on a line stands for its whole wall, so the script needs no window: (390,
// 500) is on the upright wall and (400, 300) on the face it should reach.
void LinkedWallsMeeting() {
    LinkedLines({{{{100, 300}, {700, 300}}, 1}, {{{100, 280}, {700, 280}}, -1}});
    LinkedLines({{{{390, 350}, {390, 600}}, -1}, {{{410, 350}, {410, 600}}, 1}});
}

void LinkedWallsCrossing() {
    LinkedLines({{{{100, 300}, {700, 300}}, 1}, {{{100, 320}, {700, 320}}, -1}});
    LinkedLines({{{{400, 100}, {400, 600}}, -1}, {{{420, 100}, {420, 600}}, 1}});
}

// Fixes every setting the scripts lean on, since a script is a bare list of clicks and keys and
// would mean something else under another setting. The three modules are registered because the
// table mixes commands and wall objects from them.
class EditSafety : public SafetyTable {
protected:
    EditSafety() {
        RegisterTools2d();
        RegisterEdit2d();
        RegisterArch();
        // Keeps neighbouring walls apart until the join command under test brings them together.
        Vars().objects.joinWalls = false;
        TheEditSwitches() = {};
        Vars().input.ortho = false;
        Vars().selection.allLayers = true;
        // Factors other than 1 in x and y, so that enlarging really changes the line.
        Vars().edit.enlargeFactors = {2, 3, 1};
        Vars().geometry.offsetTyped = false;
        Vars().geometry.offsetThroughPoint = false;
        Vars().cleanup.trimByEntity = false;
    }

    // As a member it is built before the constructor body runs, so the settings made there are
    // laid over the fresh profile.
    FreshProfile profile;
};

// A window from (5, 5) to (1000, 700) takes in every figure that is selected with it; a new figure
// must stay inside it.
const Point Corner{5, 5};
const Point Opposite{1000, 700};

// The inputs must carry the command through to a change, or the undo test has nothing to take
// back. The stretch moves by (10, 0), and its window from (115, 90) to (130, 110) holds just the
// end at (120, 100), which goes to (130, 100). The offset distance comes from two points, (0, 0)
// and (30, 40), so it is 50. The divide starts from an empty drawing.
const Script Commands[] = {
    {"mirror", StateId::Mirror, LevelLine, {Point{0, 200}, Point{10, 200}, Key::F3, Corner, Opposite}},
    {"mirror a polyline", StateId::Mirror, Square, {Point{0, 200}, Point{10, 200}, Key::F3, Corner, Opposite}},
    {"stretch", StateId::Stretch, LevelLine, {Point{300, 300}, Point{310, 300}, Point{115, 90}, Point{130, 110}}},
    {"stretch a polyline",
     StateId::Stretch,
     Square,
     {Point{300, 300}, Point{310, 300}, Point{130, 90}, Point{150, 150}}},
    {"enlarge", StateId::Enlarge, LevelLine, {Point{100, 90}, Key::F3, Corner, Opposite}},
    {"partial erase", StateId::PartialErase, LevelLine, {Point{110, 100}, Point{112, 101}, Point{105, 99}}},
    {"partial erase of a circle",
     StateId::PartialErase,
     Circle,
     {Point{250, 200}, Point{300, 200}, Point{200, 300}, Point{240, 240}}},
    {"divide", StateId::Divide, [] {}, {Point{100, 100}, Point{200, 100}}},
    {"intersect", StateId::Intersect, LineAndUpright, {Point{150, 100}, Point{300, 250}}},
    {"offset", StateId::Offset, LevelLine, {Point{0, 0}, Point{30, 40}, Point{110, 100}, Point{115, 130}}},
    {"offset a polyline", StateId::Offset, Square, {Point{0, 0}, Point{30, 40}, Point{120, 100}, Point{120, 80}}},
    {"weld", StateId::WeldLine, TwoInARow, {Point{150, 100}, Point{325, 100}}},
    {"link", StateId::LinkLines, TwoLevelLines, {Key::F3, Corner, Opposite, Key::ShiftF10}, true},
    {"one-line trim",
     StateId::OneLineTrim,
     Crossing,
     {Point{500, 0}, Point{500, 10}, Point{600, 50}, Key::F3, Corner, Opposite}},
    {"T join", StateId::TIntersection, WallLinesMeeting, {Point{370, 335}, Point{430, 365}, Point{400, 301}}},
    {"L join", StateId::LIntersection, WallLinesAtACorner, {Point{270, 270}, Point{360, 360}}},
    {"X join", StateId::XIntersection, WallLinesCrossing, {Point{370, 270}, Point{450, 350}}},
    {"T join of walls", StateId::TIntersection, WallsMeeting, {Point{680, 280}, Point{720, 320}, Point{428, 310}}},
    {"L join of walls", StateId::LIntersection, WallsAtACorner, {Point{270, 270}, Point{360, 360}}},
    {"X join of walls", StateId::XIntersection, WallsCrossing, {Point{370, 370}, Point{430, 430}}},
    {"change", StateId::Change, LevelLine, {Key::F10, Key::F3, Key::F3, Corner, Opposite}},
    {"change from a sample",
     StateId::Change,
     LevelLineAndAColouredOne,
     {Key::ShiftF6, Key::F10, Key::F3, Point{90, 190}, Point{130, 210}, Point{110, 100}}},
    {"free trim", StateId::FreeTrim, LineAndUpright, {Key::F3, Corner, Opposite, Key::ShiftF8, Point{300, 220}}},
    // Last, as they leave the drawing in linked mode.
    {"T join of linked lines", StateId::TIntersection, LinkedWallsMeeting, {Point{390, 500}, Point{400, 300}}},
    {"X join of linked lines", StateId::XIntersection, LinkedWallsCrossing, {Point{200, 300}, Point{400, 500}}},
};

TEST_F(EditSafety, LeavingAtAnyStepChangesNothing) {
    // The rows share one fixture, so a mode that one row leaves switched on also holds for the
    // rows after it.
    for (const Script& command : Commands) ExpectLeavingAtAnyStepChangesNothing(command);
}

TEST_F(EditSafety, OneUndoTakesBackAllThatOneCommandDid) {
    for (const Script& command : Commands) ExpectOneUndoTakesBackAllItDid(command);
}

TEST_F(EditSafety, ALockedLayerIsLeftAsItIs) {
    for (const Script& command : Commands) ExpectALockedLayerIsLeftAsItIs(command);
}

}  // namespace
}  // namespace zk::test
