// Partial erase and intersect worked through their keys, on every kind of entity that they take.
#include <gmock/gmock.h>

#include <numbers>

#include "arch/walls/new_wall.h"
#include "display/draw_entity.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "driver/matchers.h"
#include "geometry/angles.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/selection/sets.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;
using std::numbers::pi;

// Drawing units to the inch. It scales the radii and the coordinates that are written without
// In(), so it must agree with what InUnits() yields, or the expected points would miss the drawn
// ones.
constexpr double Inch = 32;

Point In(Inches at) { return at.InUnits(); }

// Drawn, so that a click finds it, on the layer given or the current one.
TEntityRec Put(TEntityRec ent, lgl_addr layer = {}) {
    Drawing& drawing = CurrentDrawing();
    // A null layer address stands for the current layer, so callers name one only to put the
    // entity elsewhere.
    EXPECT_TRUE(AddEntityToLayer(drawing, ent, drawing.Vars().style, layer ? layer : drawing.Vars().layers.current));
    ent_draw_dl(ent, DrawMode::Draw);
    // The parameter is a copy, so the caller's own record stays as it was. Anyone who goes on to
    // update the entity or to read its layer must use the record returned here.
    return ent;
}

TEntityRec Circle(Inches centre, double radius) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc = {In(centre), radius * Inch, 0, 2 * pi};
    return circle;
}

// On a layer of its own, coloured, with an attribute: what each piece must keep.
TEntityRec Marked(TEntityRec ent, lgl_addr layer) {
    ent = Put(ent, layer);
    ent.colour = 5;
    TAttribRec note = atr_init(AttribKind::LongText, "note");
    note.text = "kept";
    // The colour has so far been set in the local record only. The update, which runs only if the
    // attribute went in, carries it to the drawing.
    EXPECT_TRUE(AddAtrToChain(ent, note) && ent_update(ent));
    return ent;
}

void ExpectKeptLayerAndAttributes(const TEntityRec& piece, lgl_addr layer) {
    EXPECT_EQ(piece.layer, layer);
    EXPECT_EQ(piece.colour, 5);
    const auto kept = AtrFindInChain(piece, "note");
    // A fatal failure here leaves this helper alone, so a caller looping over pieces still checks
    // the next one.
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string_view(kept->text), "kept");
}

// Angles are given in degrees and compared as stored, in radians, without wrapping: an arc that
// ends at 360 does not match one that ends at 0.
Matcher<const TEntityRec&> IsArc(Inches centre, double startDegrees, double endDegrees) {
    return Truly([=](const TEntityRec& ent) {
        return ent.kind == EntityKind::Arc && distance2(ent.arc.centre, In(centre)) < 1e-6 &&
               std::abs(ent.arc.startAngle - startDegrees * pi / 180) < 1e-9 &&
               std::abs(ent.arc.endAngle - endDegrees * pi / 180) < 1e-9;
    });
}

// Works in inches, with degrees counted from the positive x axis towards positive y: centre {2,
// 2}, radius 1 and 90 degrees give {2, 3}.
Inches OnCircle(Inches centre, double radius, double degrees) {
    return {centre.x + radius * std::cos(degrees * pi / 180), centre.y + radius * std::sin(degrees * pi / 180)};
}

class PartialErase : public Test {
protected:
    PartialErase() {
        app.Settle();
        // Layer search starts switched on, so the first press of Layer Search in a test turns it
        // off. The arc test relies on this, for its arc lies on a layer that is not current.
        Vars().selection.allLayers = true;
        Vars().objects.joinWalls = false;
    }

    // Looked up at each call, so it follows whichever drawing is current at that moment.
    static TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

    // Erase must be on the menu shown, so a test that starts twice has to step back out of the
    // Erase menu first.
    Driver& Start() { return app.Press("Erase").Press("Partial"); }

    // Members are built before the constructor's body runs, so the driver is up by the time the
    // body sets the drawing's variables.
    Driver app;
};

TEST_F(PartialErase, SplitsAnArcIntoPiecesThatKeepItsLayerAndAttributes) {
    const lgl_addr layer = AddLayer();
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc = {In({2, 2}), Inch, 30 * pi / 180, 300 * pi / 180};
    Marked(arc, layer);

    // The clicks are the entity, then the two ends of the gap, and for a curve a fourth on the
    // side to erase. Here 150 lies between 100 and 200, so 30 to 100 and 200 to 300 remain.
    Start().Pick(OnCircle({2, 2}, 1, 150)).Pick(OnCircle({2, 2}, 1, 100)).Pick(OnCircle({2, 2}, 1, 200));
    EXPECT_EQ(app.MessageLine(), "Click a point on the part of the curve to erase.");
    app.Pick(OnCircle({2, 2}, 1, 150));
    const auto pieces = app.Entities();
    ASSERT_THAT(pieces, ElementsAre(IsArc({2, 2}, 30, 100), IsArc({2, 2}, 200, 300)));
    for (const TEntityRec& piece : pieces) ExpectKeptLayerAndAttributes(piece, layer);
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 0);

    // One undo takes away both pieces and brings the whole arc back.
    app.Undo();
    EXPECT_THAT(app.Entities(), ElementsAre(IsArc({2, 2}, 30, 300)));
}

TEST_F(PartialErase, TurnsACircleIntoTheArcAwayFromTheThirdPoint) {
    Put(Circle({2, 2}, 1));
    // The first click at {3, 2} chooses the circle and the second sets a cut at 0 degrees. {2, 3}
    // is the cut at 90, and 45 lies between them, so that quarter goes.
    Start().Pick({3, 2}).Pick({3, 2}).Pick({2, 3}).Pick(OnCircle({2, 2}, 1, 45));
    EXPECT_THAT(app.Entities(), ElementsAre(IsArc({2, 2}, 90, 360)));
    // The third point on the other side keeps the quarter instead.
    app.Undo().Pick({3, 2}).Pick({3, 2}).Pick({2, 3}).Pick(OnCircle({2, 2}, 1, 225));
    // The command was still running after the undo, so those clicks began again with the entity.
    // 225 degrees lies in the stretch from 90 to 360, which is erased this time.
    EXPECT_THAT(app.Entities(), ElementsAre(IsArc({2, 2}, 0, 90)));
}

TEST_F(PartialErase, TurnsAnEllipseIntoAnEllipticalArc) {
    TEntityRec ellipse = InitEntity(EntityKind::Ellipse);
    ellipse.ellipse.centre = In({3, 2});
    ellipse.ellipse.radii = {2 * Inch, Inch, 0};
    ellipse.ellipse.startAngle = 0;
    ellipse.ellipse.endAngle = 2 * pi;
    Put(ellipse);

    Start().Pick({5, 2}).Pick({5, 2}).Pick({3, 3});
    EXPECT_EQ(app.MessageLine(), "Click a point on the part of the ellipse to erase.");
    // A point on the ellipse at parameter pi/4, between the cuts at 0 and pi/2: the half axes are
    // 2 along x and 1 along y.
    app.Pick({3 + 2 * std::cos(pi / 4), 2 + std::sin(pi / 4)});
    const auto cut = app.Entities();
    ASSERT_THAT(cut, SizeIs(1));
    EXPECT_EQ(cut[0].kind, EntityKind::Ellipse);
    EXPECT_NEAR(cut[0].ellipse.startAngle, pi / 2, 1e-9);
    EXPECT_NEAR(cut[0].ellipse.endAngle, 2 * pi, 1e-9);
}

TEST_F(PartialErase, CutsA3dLineWithItsHeightsOnTheOldLineAndA2dLineWithItsOwn) {
    TEntityRec rising = InitEntity(EntityKind::Line3d);
    rising.line = {{0, 0, 0}, {4 * Inch, 0, 2 * Inch}};
    Put(rising);
    TEntityRec flat = InitEntity(EntityKind::Line);
    flat.line = {{0, 3 * Inch, 5}, {4 * Inch, 3 * Inch, 50}};  // its z base and z top
    Put(flat);

    // A line needs no fourth click, since its two points already bound the gap. The next entity
    // can be clicked at once, without starting again.
    Start().Pick({2, 0}).Pick({1, 0}).Pick({3, 0});
    app.Pick({2, 3}).Pick({1, 3}).Pick({3, 3});
    std::vector<std::pair<Point, Point>> ends;
    for (const TEntityRec& ent : app.Entities()) ends.emplace_back(ent.line.from, ent.line.to);
    // The 3D line rises 2 inches over 4, so the cuts at x = 1 and x = 3 stand at half an inch and
    // one and a half. The 2D line's 5 and 50 pass unchanged to both pieces.
    EXPECT_THAT(ends, UnorderedElementsAre(Pair(Point{0, 0, 0}, Point{Inch, 0, Inch / 2}),
                                           Pair(Point{3 * Inch, 0, 1.5 * Inch}, Point{4 * Inch, 0, 2 * Inch}),
                                           Pair(Point{0, 3 * Inch, 5}, Point{Inch, 3 * Inch, 50}),
                                           Pair(Point{3 * Inch, 3 * Inch, 5}, Point{4 * Inch, 3 * Inch, 50})));
    // One step for each cut.
    app.Undo();
    // The two cuts had made four lines. Undoing the later one leaves the two pieces of the 3D line
    // and the flat line whole.
    EXPECT_THAT(app.Entities(), SizeIs(3));
}

// The wall turns up at its second point; the cut lies on that second segment, which is the one clicked.
TEST_F(PartialErase, CutsTheWallSegmentThatWasClickedIntoTwoWalls) {
    const auto wall = AddWall(CurrentDrawing(), {.points = {In({0, 0}), In({20, 0}), In({20, 20})}});
    ASSERT_TRUE(wall);
    RebuildChangedArches(CurrentDrawing());
    // Fetched again by address, because the record that AddWall returned dates from before the
    // rebuild.
    ent_draw_dl(GetEntityOrFail(wall->addr), DrawMode::Draw);

    Start().Pick({20, 10}).Pick({20, 5}).Pick({20, 15});
    std::vector<std::vector<Point>> walls;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == EntityKind::Wall) walls.push_back(ObjectOf(ent)->Points().ToVector());
    }
    // The corner at {20, 0} stays with the first wall, which therefore has three points, while the
    // rest of the clicked segment becomes a wall of two.
    EXPECT_THAT(walls, UnorderedElementsAre(ElementsAre(In({0, 0}), In({20, 0}), In({20, 5})),
                                            ElementsAre(In({20, 15}), In({20, 20}))));
}

TEST_F(PartialErase, RefusesWhatItCannotCutAndFindsOtherLayersOnlyWithLayerSearch) {
    TEntityRec linked = InitEntity(EntityKind::Line);
    linked.line = {In({0, 0}), In({4, 0})};
    linked = Put(linked);
    linked.group = {.kind = GroupWords::LinkedWall, .number = 1, .side = 1, .linkCount = 1};
    ASSERT_TRUE(ent_update(linked));
    TEntityRec elsewhere = InitEntity(EntityKind::Line);
    elsewhere.line = {In({0, 40}), In({4, 40})};
    Put(elsewhere, AddLayer());
    const TEntityRec locked = Put(Circle({60, 20}, 1), AddLayer());
    // Locked only once the circle is on it. A click on the circle then gets the same answer as a
    // click on empty space.
    DbLockLayer(CurrentDrawing(), locked.layer);
    const auto before = app.Entities();

    Start().Pick({2, 0});
    EXPECT_EQ(app.ErrorLine(), "That line is a linked wall line, which this tool leaves alone.");
    app.Pick({61, 20});
    EXPECT_EQ(app.ErrorLine(), "There is nothing to select there. Click closer to an entity.");

    app.Press("Layer Search");
    EXPECT_EQ(app.ErrorLine(), "Layer search is off: only the current layer is searched.");
    app.Pick({2, 40});
    EXPECT_EQ(app.ErrorLine(), "There is nothing to select there. Click closer to an entity.");
    EXPECT_EQ(app.MessageLine(), "Click the entity to erase a piece of.");
    app.Press("Layer Search").Pick({2, 40}).Pick({1, 40}).Pick({3, 40});
    EXPECT_THAT(app.Entities(), Contains(IsLine({0, 40}, {1, 40})));
    EXPECT_THAT(app.Entities(), Contains(IsLine({3, 40}, {4, 40})));
    // One line became two, and the refused entities still count as before.
    EXPECT_EQ(app.Entities().size(), before.size() + 1);
}

// Shift+F10 drops the entity at every step after the click, and leaves for Erase from the first.
TEST_F(PartialErase, StepsBackToTheClickFromEveryPointAndLeavesNothingCut) {
    Put(Circle({2, 2}, 1));
    const auto before = app.Entities();
    // One click only chooses the circle, two add the first end of the gap, and three add the
    // second, so that the command waits for the side to erase.
    for (int points = 1; points <= 3; ++points) {
        SCOPED_TRACE(points);
        Start();
        const Inches at[] = {{3, 2}, {3, 2}, {2, 3}};
        for (int i = 0; i < points; ++i) app.Pick(at[i]);
        EXPECT_EQ(ssLength(SelectionSet::Highlight), 1);
        app.Key("Shift+F10");
        EXPECT_EQ(ssLength(SelectionSet::Highlight), 0);
        EXPECT_EQ(app.MessageLine(), "Click the entity to erase a piece of.");
        app.Key("Shift+F10");
        EXPECT_EQ(app.MenuTitle(), "Erase");
        // Leaves the Erase menu too, so that Start() finds Erase to press in the next round.
        app.Key("Shift+F10");
    }
    ASSERT_THAT(app.Entities(), SizeIs(1));
    EXPECT_EQ(DumpEntity(app.Entities()[0]), DumpEntity(before[0]));
}

Driver& Intersect(Driver& app) { return app.Press("Utility").Press("Geometry").Press("Intersect"); }

bool IsMarkerAt(const TEntityRec& ent, Point at) {
    return ent.kind == EntityKind::Marker && distance2(ent.marker.position, at) < 1e-6;
}

TEST(Intersect, MarksWhereTheLinesWouldCrossAtTheBaseHeightOnTheCurrentLayer) {
    Driver app;
    CurrentDrawing().Vars().input.ortho = false;
    CurrentDrawing().Vars().z.base = 7;
    app.Line({0, 0}, {2, 0}).Line({5, 1}, {5, 3});
    Intersect(app).Pick({1, 0});
    EXPECT_EQ(app.MessageLine(), "Click the second line.");
    app.Pick({5, 2});
    const auto all = app.Entities();
    ASSERT_THAT(all, SizeIs(3));
    // The first line runs along y = 0 but ends at x = 2, and the second stands at x = 5 from y = 1
    // up. Only their extensions meet, at {5, 0}; the 7 is the base height set above.
    EXPECT_TRUE(IsMarkerAt(all[2], {5 * Inch, 0, 7})) << DumpEntity(all[2]);
    EXPECT_EQ(all[2].layer, CurrentDrawing().Vars().layers.current);
    // Ready for the next pair; one undo takes the marker.
    EXPECT_EQ(app.MessageLine(), "Click the first line.");
    app.Undo();
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

TEST(Intersect, SaysSoOfParallelLinesAndOfALockedLayer) {
    Driver app;
    CurrentDrawing().Vars().input.ortho = false;
    app.Line({0, 0}, {2, 0}).Line({0, 1}, {2, 1});
    Intersect(app).Pick({1, 0}).Pick({1, 1});
    EXPECT_EQ(app.ErrorLine(), "The lines are parallel, so they never meet.");
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("Lines do not intersect.")));
    EXPECT_THAT(app.Entities(), SizeIs(2));

    TEntityRec across = InitEntity(EntityKind::Line);
    across.line = {In({5, -1}), In({5, 3})};
    Put(across);
    Drawing& drawing = CurrentDrawing();
    // The lines lie on this layer as well as the marker to come, yet the clicks are answered with
    // the lock message and not with "nothing to select", as partial erase answers for a locked
    // entity.
    DbLockLayer(drawing, drawing.Vars().layers.current);
    app.Pick({1, 0}).Pick({5, 2});
    EXPECT_EQ(app.ErrorLine(), "That layer is locked. Nothing was changed.");
    EXPECT_THAT(app.Entities(), SizeIs(3));
}

TEST(Intersect, SearchesOtherLayersOnlyWithLayerSearchAndLeavesFromEitherStep) {
    Driver app;
    CurrentDrawing().Vars().input.ortho = false;
    CurrentDrawing().Vars().selection.allLayers = true;
    app.Line({0, 0}, {2, 0});
    TEntityRec other = InitEntity(EntityKind::Line);
    other.line = {In({50, 1}), In({50, 3})};
    Put(other, AddLayer());

    Intersect(app).Press("Layer Search").Pick({1, 0}).Pick({50, 2});
    EXPECT_EQ(app.ErrorLine(), "There is nothing to select there. Click closer to an entity.");
    // Switching the search back on keeps the first line chosen, so one more click completes the
    // pair and adds the marker to the two lines.
    app.Press("Layer Search").Pick({50, 2});
    EXPECT_THAT(app.Entities(), SizeIs(3));

    // One step back from the second line leads straight to the menu, unlike partial erase, which
    // returns to its first click.
    app.Pick({1, 0}).Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "Geometry");
    EXPECT_EQ(app.Caption(1), "Divide");
    EXPECT_EQ(app.Caption(3), "Offset");
    app.Key("Shift+F10");
    EXPECT_NE(app.MenuTitle(), "Geometry");
}

TEST(GeometryMenu, EachKeyStartsItsCommandAndComesBack) {
    Driver app;
    app.Press("Utility").Press("Geometry");
    EXPECT_EQ(app.MessageLine(), "Choose what to construct.");
    for (int key = 1; key <= 4; ++key) {
        const std::string caption = app.Caption(key);
        ASSERT_NE(caption, "") << key;
        app.Press(caption);
        EXPECT_NE(app.MenuTitle(), "Geometry") << caption;
        // Commands may take more than one step to leave. The loop stops as soon as Geometry shows,
        // since a further key would go on to Utility.
        for (int i = 0; i < 3 && app.MenuTitle() != "Geometry"; ++i) app.Key("Shift+F10");
        EXPECT_EQ(app.MenuTitle(), "Geometry") << "back after " << caption;
    }
    app.Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "Utility");
}

}  // namespace
}  // namespace zk::test
